#include "kernel/select/OrvoSelect.h"

#include "platform/editor/Editor.h"

namespace {

constexpr char16_t kEnter = u'\r';
constexpr char16_t kBlank = u' ';

bool IsCaptured(int code) {
    const bool isPlainKey =
        (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9') || code == kBlank || code == kEnter;
    return isPlainKey && !OrvoSelect::s_JpGz_bPause &&
           OrvoSelect::s_szPressKeyList.Find(static_cast<char16_t>(code)) >= 0;
}

bool HookProc(const KeyPress& key) {
    if (key.isRepeat || key.withAlt || !IsCaptured(key.code))
        return false;
    OrvoSelect::s_nPressKey = key.code;
    KySendRETURN();
    return true;
}

void FilterKeyPress_S() {
    if (IsCaptured(kEnter))
        OrvoSelect::s_nPressKey = kEnter;
}

}  // namespace

CString OrvoSelect::s_szPressKeyList;
int OrvoSelect::s_nPressKey = kNoKey;
bool OrvoSelect::s_JpGz_bPause = false;
CStringArray OrvoSelect::s_selEntity_KeyWordArr;
CString OrvoSelect::s_selEntity_KeyWord;

OrvoSelect* OrvoSelect::GetInstance() {
    static OrvoSelect instance;
    return &instance;
}

bool OrvoSelect::StartGetPressKey(const CString& keys) {
    s_nPressKey = kNoKey;
    s_szPressKeyList = keys.Upper();
    acedSetKeyHook(HookProc);
    return acedRegisterFilterWinMsg(FilterKeyPress_S);
}

bool OrvoSelect::EndGetPressKey() {
    acedSetKeyHook(nullptr);
    return acedRemoveFilterWinMsg(FilterKeyPress_S);
}

CString OrvoSelect::GetPressKey() const {
    return s_nPressKey < 0 ? CString() : CString(static_cast<unsigned char>(s_nPressKey));
}

void OrvoSelect::AnalyzeKeyWords(const CString& keywords, CString& hotKeys) {
    hotKeys.Empty();
    CString token;
    for (const char16_t character : keywords.Upper() + kBlank) {
        if (character != kBlank && character != u'_') {
            token += character;
        } else if (!token.IsEmpty()) {
            s_selEntity_KeyWordArr.push_back(token);
            if (token.GetLength() == 1)
                hotKeys += token;
            token.Empty();
            if (character == u'_')
                break;
        }
    }
}

CString OrvoSelect::BeginPrompt(const CString& keywords) {
    s_selEntity_KeyWord.Empty();
    s_selEntity_KeyWordArr.clear();
    s_JpGz_bPause = false;
    CString hotKeys;
    AnalyzeKeyWords(keywords, hotKeys);
    return hotKeys + kBlank + kEnter;
}

SelectStatus OrvoSelect::StatusOfEmptyAnswer(bool allowNone, CString& keyword) const {
    const CString key = GetPressKey();
    if (allowNone || key.IsEmpty())
        return SelectStatus::None;
    if (key[0] == kBlank || key[0] == kEnter)
        return SelectStatus::Cancel;
    keyword = key;
    return SelectStatus::Keyword;
}

SelectStatus OrvoSelect::SelectPoint(const CString& prompt, AcGePoint3d& point, bool allowNone) {
    CString keyword;
    return SelectPoint(prompt, "", keyword, point, allowNone);
}

SelectStatus OrvoSelect::SelectPoint(const CString& prompt, AcGePoint3d& point, const AcGePoint3d& base,
                                     bool allowNone) {
    CString keyword;
    return SelectPoint(prompt, "", keyword, point, base, allowNone);
}

SelectStatus OrvoSelect::SelectPoint(const CString& prompt, const CString& keywords, CString& keyword,
                                     AcGePoint3d& point, bool allowNone) {
    return SelectPoint(prompt, keywords, keyword, point, std::nullopt, allowNone);
}

SelectStatus OrvoSelect::SelectPoint(const CString& prompt, const CString& keywords, CString& keyword,
                                     AcGePoint3d& point, const std::optional<AcGePoint3d>& base, bool allowNone) {
    const HotKeyCapture capture(BeginPrompt(keywords));
    if (!keywords.IsEmpty())
        acedInitGet(0, keywords);
    AcGePoint3d picked;
    switch (acedGetPoint(base ? std::optional(WcsToUcs(*base)) : std::nullopt, prompt + ":", picked)) {
        case RTNORM: point = UcsToWcs(picked); return SelectStatus::Normal;
        case RTKWORD: keyword = acedGetInput(); return SelectStatus::Keyword;
        case RTNONE:
        case RTERROR: return StatusOfEmptyAnswer(allowNone, keyword);
        default: return SelectStatus::Cancel;
    }
}
