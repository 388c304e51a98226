#pragma once

#include "tools/label/common/LabelJig.h"

class CNTPipeLabelDialog;
class SizeLabelGroup;

// KNT_GJBZ: labels pipes with their size, code and elevation, in the mode that the panel shows.
class CNTPipeLabelJig : public LabelJig {
public:
    void Go();

private:
    // One turn of a mode. False when it was cancelled, by the user or by a change of mode.
    bool LabelInMode();
    bool LabelAlongLine();
    bool LabelAutomatic();
    bool LabelLeader();
    bool LabelWindow();

    bool LabelTogether(const AcDbObjectIdArray& pipes, bool custom, const CString& atCursorPrompt);
    bool DragLeader(SizeLabelGroup& group);
    KeyedDrag DragGroup(SizeLabelGroup& group, const CString& prompt, const CString& hotKeys = {});

    CNTPipeLabelDialog* m_panel = nullptr;
    std::optional<AcGePoint3d> m_lastPick;
    bool m_switched = false;  // of custom leader labels; it holds for the whole command
};
