/*
 * Asks the user for a point, number, angle, string, keyword or entity and reduces the editor's
 * result codes to the four statuses a command branches on. go() composes the text once, then
 * repeats the derived class's Ask() until the result may end the prompt. Ask() stores the answer
 * in the object itself, so a caller reads it after go() returns.
 */
#include "platform/editor/ArxDbg.h"

#include "platform/base/Numbers.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/editor/Screen.h"

namespace {

constexpr int kDefaultDecimals = 2;

// Message "Width:", keywords "Left Right" and default "5" give "Width [Left/Right]<5>: " on a new
// line. The message loses its own colon first, since one is added after the default.
CString Compose(const CString& message, const CString& keywords, const std::optional<CString>& byDefault) {
    CString prompt = message.Trimmed().TrimRight(":：");
    if (!keywords.IsEmpty() && !prompt.Contains("["))
        prompt += " [" + Join(keywords.SplitSkippingEmpty(" "), "/") + "]";
    if (byDefault)
        prompt += "<" + *byDefault + ">";
    return "\n" + prompt + ": ";
}

}  // namespace

ArxDbgUiPrBase::Status ArxDbgUiPrBase::go() {
    const std::optional<CString> byDefault = DefaultText();
    const CString prompt = Compose(m_message, m_keywords, byDefault);
    for (;;) {
        // Set again in each round, because acedInitGet holds only for the next input call.
        acedInitGet(m_refused, m_keywords);
        switch (Ask(prompt)) {
            case RTNORM: return kOk;
            case RTCAN: return kCancel;
            case RTKWORD: m_keywordPicked = acedGetInput(); return kKeyWord;
            case RTNONE:
                // If none is allowed, Enter is kNone even with a default. With neither, the loop
                // asks again, as it does for codes without a case here, such as RTERROR.
                if (m_allowNone || byDefault)
                    return m_allowNone ? kNone : kOk;
        }
    }
}

ArxDbgUiPrDouble::ArxDbgUiPrDouble(CString message, CString keywords, DoubleType type)
    : ArxDbgUiPrBase(std::move(message), std::move(keywords)) {
    // The types are bits: kNoNegNoZero is 3, that is kNoZero (1) with kNoNeg (2), and sets both
    // flags.
    m_refused = (type & kNoZero ? RSG_NOZERO : 0) | (type & kNoNeg ? RSG_NONEG : 0);
}

ArxDbgUiPrDoubleDef::ArxDbgUiPrDoubleDef(CString message, CString keywords, DoubleType type, double byDefault)
    : ArxDbgUiPrDouble(std::move(message), std::move(keywords), type) {
    m_value = byDefault;
}

std::optional<CString> ArxDbgUiPrDoubleDef::DefaultText() const {
    // Only the text is rounded: a default of 2.345 stays 2.345 in m_value when the user presses
    // Enter.
    return NT::ftoa(m_value, kDefaultDecimals);
}

ArxDbgUiPrAngleDef::ArxDbgUiPrAngleDef(CString message, CString keywords, std::optional<AcGePoint3d> base,
                                       double byDefault)
    : ArxDbgUiPrAngle(std::move(message), std::move(keywords), base) {
    m_value = byDefault;
}

std::optional<CString> ArxDbgUiPrAngleDef::DefaultText() const {
    return NT::ftoa(ToDegrees(m_value), kDefaultDecimals);
}

ArxDbgUiPrString::ArxDbgUiPrString(CString message, bool allowBlanks, CString keywords)
    : ArxDbgUiPrBase(std::move(message), std::move(keywords)), m_allowBlanks(allowBlanks) {
    setAllowNone(true);
}

int ArxDbgUiPrString::Ask(const CString& prompt) {
    const int status = acedGetString(m_allowBlanks, prompt, m_value);
    // An empty answer counts as Enter, so go() returns kNone for it and not kOk.
    return status == RTNORM && m_value.IsEmpty() ? RTNONE : status;
}

int ArxDbgUiPrKeyWord::Ask(const CString& prompt) {
    CString keyword;
    // The local keyword is dropped; go() fetches it with acedGetInput once it sees RTKWORD.
    const int status = acedGetKword(prompt, keyword);
    return status == RTNORM ? RTKWORD : status;
}

int ArxDbgUiPrEntity::Ask(const CString& prompt) {
    const int status = acedEntSel(prompt, m_entity, m_pickPoint);
    if (status == RTERROR)
        PrintLine("未选中对象。");
    if (status != RTNORM || m_allowed.empty())
        return status;
    const auto* entity = Peek<AcDbEntity>(m_entity);
    if (std::ranges::any_of(m_allowed, [&](const AcRxClass* type) { return entity->isKindOf(type); }))
        return RTNORM;
    PrintLine("所选对象的类型不符。");
    return RTERROR;
}

void ArxDbgSelSet::setKeywordCallback(CString keywords, std::function<void(const CString&)> callback) {
    m_prompt.keywords = std::move(keywords);
    m_prompt.onKeyword = std::move(callback);
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::userSelect(const CString& prompt, const ResBufList& filter) {
    m_prompt.prompt = prompt;
    const int status = acedSSGet(m_prompt, filter, m_ids);
    return status == RTNORM ? kSelected : status == RTCAN ? kCanceled : kNone;
}

void ArxDbgUtils::rxErrorMsg(Acad::ErrorStatus status) {
    PrintLine(ErrorStatusText(status));
}

CString ArxDbgUtils::doubleToStr(double value, int precision) {
    return NT::ftoa(value, precision, false);
}

AcDbObjectId ArxDbgUtils::defineNewAnonymousBlock() {
    return WorkingDatabase().blockTable().add(std::make_unique<AcDbBlockTableRecord>("*U"));
}
