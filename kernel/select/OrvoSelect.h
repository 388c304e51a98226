#pragma once

#include <optional>

#include "platform/base/Export.h"
#include "platform/drawing/ResBuf.h"

// How a prompt ended. The values are the editor's own result codes.
enum class SelectStatus { Normal = 5100, None = 5000, Cancel = -5002, Keyword = -5005 };

// The service through which commands ask for points, entities and keywords.
//
// A prompt is shown with ":" appended. Keywords are separated by blanks, and one of a single letter is a hot key that
// ends the prompt without Enter. Without `allowNone` a typed Enter or Space, or a right click, gives Cancel, while a
// blank that a panel sends gives None. Points are in world coordinates. An empty filter lets everything pass.
class TALMIRO_EXPORT OrvoSelect {
public:
    using SelectStatus = ::SelectStatus;
    static constexpr int kNoKey = -1;
    static constexpr double kPickBoxHalfSize = -1;

    static OrvoSelect* GetInstance();

    SelectStatus SelectPoint(const CString& prompt, AcGePoint3d& point, bool allowNone = false);
    SelectStatus SelectPoint(const CString& prompt, AcGePoint3d& point, const AcGePoint3d& base,
                             bool allowNone = false);
    SelectStatus SelectPoint(const CString& prompt, const CString& keywords, CString& keyword, AcGePoint3d& point,
                             bool allowNone = false);
    SelectStatus SelectPoint(const CString& prompt, const CString& keywords, CString& keyword, AcGePoint3d& point,
                             const std::optional<AcGePoint3d>& base, bool allowNone = false);

    // Several entities, or with `single` one pick. A hot key after some picks gives Normal; see GetPressKey.
    SelectStatus SelectEntity(const CString& prompt, const CString& keywords, CString& keyword, AcDbObjectIdArray& ids,
                              const ResBufList& filter = {}, bool allowNone = false, bool single = false);
    SelectStatus SelectEntity(const CString& prompt, AcDbObjectIdArray& ids, const ResBufList& filter = {},
                              bool allowNone = false);
    // One pick.
    SelectStatus SelectEntity(const CString& prompt, const CString& keywords, CString& keyword, AcDbObjectId& id,
                              const ResBufList& filter = {}, bool allowNone = false);
    SelectStatus SelectEntity(const CString& prompt, AcDbObjectId& id, const ResBufList& filter = {},
                              bool allowNone = false);

    // One pick with its point, which on a duct or a double-line pipe snaps to the centre line or the nearer outline.
    SelectStatus SingleSelectEntity(const CString& prompt, const CString& keywords, CString& keyword, AcDbObjectId& id,
                                    AcGePoint3d& point, const ResBufList& filter = {});
    SelectStatus SingleSelectEntity(const CString& prompt, const CString& keywords, CString& keyword, AcDbObjectId& id,
                                    const ResBufList& filter = {});
    SelectStatus SingleSelectEntity(const CString& prompt, AcDbObjectId& id, AcGePoint3d& point,
                                    const ResBufList& filter = {});
    SelectStatus SingleSelectEntity(const CString& prompt, AcDbObjectId& id, const ResBufList& filter = {});

    // Asks for a point until a matching entity lies under it. A base point gives a rubber band.
    SelectStatus PointSelectEntity(const CString& prompt, const CString& keywords, CString& keyword, AcDbObjectId& id,
                                   AcGePoint3d& point, const ResBufList& filter = {},
                                   const std::optional<AcGePoint3d>& base = {});
    SelectStatus PointSelectEntity(const CString& prompt, AcDbObjectId& id, AcGePoint3d& point,
                                   const ResBufList& filter = {}, const std::optional<AcGePoint3d>& base = {});

    // These ask nothing. A crossing of the box around the point gives all that it meets, in handle order, or the one
    // that a pick there would take.
    void AllSelectEntity(AcDbObjectIdArray& ids, const ResBufList& filter = {});
    SelectStatus SelectEntityWithPt(const AcGePoint3d& point, AcDbObjectIdArray& ids, const ResBufList& filter = {},
                                    double halfSize = kPickBoxHalfSize);
    SelectStatus SelectEntityWithPt(const AcGePoint3d& point, AcDbObjectId& id, const ResBufList& filter = {},
                                    double halfSize = kPickBoxHalfSize);

    // Between these two, one of the keys ends the waiting prompt or drag as Enter would. See HotKeyCapture.
    bool StartGetPressKey(const CString& keys);
    bool EndGetPressKey();
    void AddPressKey(const CString& keys) { s_szPressKeyList += keys.Upper(); }
    void PauseGetPressKey(bool pause) { s_JpGz_bPause = pause; }

    // The key that was captured last, or empty. A panel may also leave a code of its own here for its command.
    CString GetPressKey() const;
    int GetPressKeyInt() const { return s_nPressKey; }
    void SetPressKey(const CString& key) { s_nPressKey = key.IsEmpty() ? kNoKey : key[0]; }
    void SetPressKey(int code) { s_nPressKey = code; }

    // Notes the keywords of the current prompt and gives those of one letter.
    void AnalyzeKeyWords(const CString& keywords, CString& hotKeys);

    // While it is set, a selection takes what was selected before the command. Set it with a KyPushVar.
    bool m_keepPickFirst = false;

    static CString s_szPressKeyList;
    static int s_nPressKey;
    static bool s_JpGz_bPause;
    static CStringArray s_selEntity_KeyWordArr;  // upper case
    static CString s_selEntity_KeyWord;          // typed during an entity selection

private:
    OrvoSelect() = default;

    // Resets the state and returns the keys to capture during the prompt.
    CString BeginPrompt(const CString& keywords);
    SelectStatus StatusOfEmptyAnswer(bool allowNone, CString& keyword) const;
};

// Captures hot keys for the length of a scope, which stands around one drag:
//
//     { HotKeyCapture capture("CS"); status = drag(); }
//     if (OrvoSelect::GetInstance()->GetPressKey() == "C") ...
class [[nodiscard]] HotKeyCapture {
public:
    explicit HotKeyCapture(const CString& keys) { OrvoSelect::GetInstance()->StartGetPressKey(keys); }
    HotKeyCapture(const HotKeyCapture&) = delete;
    HotKeyCapture& operator=(const HotKeyCapture&) = delete;
    ~HotKeyCapture() { OrvoSelect::GetInstance()->EndGetPressKey(); }
};
