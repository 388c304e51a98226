#pragma once

#include "tools/label/common/LabelJig.h"

// KNT_DHBZ: writes pipe codes on pipes, dragged one by one or at the middles of a selection.
class CNTMarkLabelJig : public LabelJig {
public:
    void Go();

private:
    // One turn of each form. False ends the command.
    bool LabelSingle();
    bool LabelMultiple();
    bool DragCode(AcDbObjectId pipe, const CString& code);
    // After a prompt that gave no pipes.
    bool SwitchFormOrEnd(SelectStatus status, const CString& keyword);

    bool m_single = true;
};
