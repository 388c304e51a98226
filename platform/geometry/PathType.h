#pragma once

#include "platform/geometry/Point.h"

enum PathType { kCounterClockwisePath = 0, kClockwisePath = 1 };

// The way that a path turns in plan at the second of three points. One that does not turn counts as counter-clockwise.
constexpr PathType GetPathType(const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& third) {
    return (second - first).cross2d(third - second) < 0 ? kClockwisePath : kCounterClockwisePath;
}
