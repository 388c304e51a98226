#pragma once

#include "tools/label/marks/PipeMarkJig.h"

// KNT_PDBZ: writes a grade beside pipes.
class CNTGradeLabelJig : public PipeMarkJig {
public:
    void Go();

private:
    void LabelLine(AcDbObjectId pipe, const CString& grade);
    void LabelHvacPipe(AcDbObjectId pipe, const CString& grade);
};
