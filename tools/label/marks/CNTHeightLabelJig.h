/*
 * Declares the elevation command, which shares one panel, passed by reference, between its two
 * ways of marking.
 */
#pragma once

#include "tools/label/marks/PipeMarkJig.h"

// The methods take only references, so the panel's header is not needed here.
class CNTHeightLabelDialog;

// KNT_BGBZ: puts elevation marks on pipes.
class CNTHeightLabelJig : public PipeMarkJig {
public:
    void Go();

private:
    void LabelLine(AcDbObjectId pipe, CNTHeightLabelDialog& panel);
    void LabelHvacPipe(AcDbObjectId pipe, CNTHeightLabelDialog& panel);
};
