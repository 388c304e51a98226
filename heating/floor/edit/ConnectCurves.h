#pragma once

#include "platform/drawing/AcDbObjectId.h"

// Lengthens each plain curve, and a target on its layer, by a polyline to where they meet, and rounds those corners.
// It stops at the first curve that meets no unused target. False when it connected none.
bool ConnectCoilCurves(const AcDbObjectIdArray& sources, const AcDbObjectIdArray& targets, double radius);
