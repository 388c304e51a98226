#pragma once

#include "platform/drawing/AcDbObjectId.h"

// The sets of curves that are joined end to end, each in the order of a depth-first walk that prefers earlier ones.
std::vector<AcDbObjectIdArray> GroupCoilLoops(const AcDbObjectIdArray& curves);

// The least distance from the first straight pipe of these loops to a parallel one; 0 when there is none. For a
// polyline pipe alone, the distance between its ends.
double GetCoilSpacing(const std::vector<AcDbObjectIdArray>& loops);

struct LoopMeasure {
    double length = 0;   // mm
    double spacing = 0;  // 0 for pipes alone, -1 when plain curves show none
};

LoopMeasure MeasureLoop(const AcDbObjectIdArray& loop);
