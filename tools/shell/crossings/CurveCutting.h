#pragma once

#include "platform/drawing/AcDbCurve.h"

// Lines, arcs and open lightweight polylines: the curves whose ends can be moved.
bool CanCut(const AcDbCurve& curve);

// A closed curve has no ends.
bool IsEndOf(const AcDbCurve& curve, const AcGePoint3d& point);

// From the start to the curve's nearest point.
double DistanceAlong(const AcDbCurve& curve, const AcGePoint3d& point);

// A copy, with all data, that runs between two distances from the start. Null when that leaves no length.
std::unique_ptr<AcDbCurve> PieceOf(const AcDbCurve& curve, double from, double to);
