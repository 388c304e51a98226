/*
 * Turns the status codes of the prompts into optionals, so that a caller tests for a value and not
 * for a code. ShapeJig and AddFromUcs let commands build their entities in the UCS and transform
 * them to the world when they are shown or appended.
 */
#include "platform/editor/builtin/Asking.h"

#include "platform/base/Numbers.h"
#include "platform/drawing/AcDbDatabase.h"

namespace {

constexpr int kShownDecimals = 4;

// The value must stay a reference: callers pass the variable that the prompt in the first argument
// fills, and the order of evaluating arguments is not fixed. A copy could be taken before the
// answer arrives.
template <class T>
std::optional<T> If(bool condition, const T& value) {
    return condition ? std::optional(value) : std::nullopt;
}

// The rounding is for display. Enter keeps the full default, so 2.123456 is not cut to four
// decimals.
CString WithDefault(const CString& message, double value) {
    return Format("\n%s <%s>: ", message, NT::ftoa(value, kShownDecimals));
}

std::optional<CString> AskText(bool allowBlanks, const CString& prompt) {
    CString text;
    return If(acedGetString(allowBlanks, prompt, text) == RTNORM && !text.Trim().IsEmpty(), text);
}

}  // namespace

std::optional<AcGePoint3d> AskPoint(const CString& prompt, const std::optional<AcGePoint3d>& base) {
    AcGePoint3d point;
    return If(acedGetPoint(base, prompt, point) == RTNORM, point);
}

std::optional<double> AskNumber(const CString& message, double value, int refused) {
    acedInitGet(refused);
    // The same variable carries the default in and the answer out. Anything but a cancel counts as
    // an answer, so Enter returns the default.
    return If(acedGetReal(WithDefault(message, value), value) != RTCAN, value);
}

std::optional<double> AskDistance(const CString& message, double value, int refused,
                                  const std::optional<AcGePoint3d>& base) {
    acedInitGet(refused);
    return If(acedGetDist(base, WithDefault(message, value), value) != RTCAN, value);
}

std::optional<double> AskRotation(const AcGePoint3d& base) {
    double radians = 0;
    // A default of 0 reads the same in degrees and radians, so it needs no conversion for display.
    return If(acedGetAngle(base, WithDefault("指定旋转角度", 0), radians) != RTCAN, radians);
}

std::optional<CString> AskKeyword(const CString& prompt, const CString& keywords) {
    CString keyword;
    acedInitGet(0, keywords);
    return If(acedGetKword(prompt, keyword) == RTNORM, keyword);
}

std::optional<CString> AskName(const CString& prompt) {
    return AskText(true, prompt);
}

std::optional<CString> AskWord(const CString& prompt) {
    return AskText(false, prompt);
}

AcDbObjectIdArray AskEntities(const ResBufList& filter) {
    AcDbObjectIdArray ids;
    acedSSGet({}, filter, ids);
    return ids;
}

ShapeJig::ShapeJig(const CString& prompt, const CString& keywords, const std::optional<AcGePoint3d>& base,
                   Shaper shaper)
    : m_shaper(std::move(shaper)) {
    // The jig works in world coordinates while dragging, so the base is converted here and Point()
    // converts back.
    if (base)
        m_base = UcsToWcs(*base);
    setDispPrompt(prompt);
    setKeywordList(keywords);
    setUserInputControls(kAccept3dCoordinates | kNullResponseAccepted);
}

bool ShapeJig::update() {
    // The shape is built anew at each update. A null one is allowed and shows nothing, as when the
    // points make no arc.
    m_shape = m_shaper(Point());
    if (m_shape) {
        m_shape->transformBy(UcsToWcsMatrix());
        m_shape->setLayer(WorkingDatabase().clayer());
    }
    return true;
}

// Takes ownership; the entity must not be null.
AcDbObjectId AddFromUcs(std::unique_ptr<AcDbEntity> entity) {
    entity->transformBy(UcsToWcsMatrix());
    return AddToCurrentSpace(std::move(entity));
}
