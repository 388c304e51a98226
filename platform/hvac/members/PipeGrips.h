#pragma once

#include "platform/base/CString.h"
#include "platform/drawing/AcDbObjectId.h"
#include "platform/geometry/Point.h"

// The grip whose click has started the running command, which resets the record when it ends.
struct KyDbHvacCreateByGripInfo {
    bool active = false;
    AcDbObjectId entity;
    AcGePoint3d startPoint;
    AcGeVector3d direction;  // out of the pipe
    double diameter = 0;
};

extern KyDbHvacCreateByGripInfo g_HvacGripInfo;

// The command that draws on from a free end of a floor-heating pipe. Without one, pipes show no grips.
extern CString g_floorPipeGripCommand;
