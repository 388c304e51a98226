#pragma once

#include "platform/base/CString.h"
#include "platform/drawing/AcDbEntity.h"

// One floor of a building section, above the origin: a short line, its name and its elevation mark.
struct CNTFloorline {
    CString name;
    double elevation = 0;  // m

    AcGePoint3d Start() const;
    AcDbObjectIdArray Draw() const;
};

// KNT_SCLBX.
void DrawFloorLines();
