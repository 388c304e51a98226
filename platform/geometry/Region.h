#pragma once

#include "platform/geometry/Point.h"

// A part of the plan with straight sides: outlines that run counter-clockwise, and holes that run clockwise.
// Results are exact to about 1e-5, for coordinates up to kLargestRegionCoordinate.
using Region = std::vector<AcGePoint3dArray>;

inline constexpr double kLargestRegionCoordinate = 1e12;

double SignedAreaOf(const AcGePoint3dArray& outline);
bool CrossesItself(const AcGePoint3dArray& outline);  // or touches itself

// Grown by the distance, or shrunk by a negative one. Corners stay sharp, but a point that would be narrower than 60
// degrees is cut off.
Region OffsetRegion(const Region& region, double distance);
Region UniteRegions(const Region& first, const Region& second);
Region SubtractRegion(const Region& from, const Region& part);
