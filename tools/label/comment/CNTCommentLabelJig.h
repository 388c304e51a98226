#pragma once

#include "tools/label/common/LabelJig.h"

class CNTCommentLabelDialog;

// KNT_ZSBZ: places comments, each a text with a leader.
class CNTCommentLabelJig : public LabelJig {
public:
    void Go();

private:
    bool PlaceComment(const AcGePoint3d& base, CNTCommentLabelDialog& panel);
};
