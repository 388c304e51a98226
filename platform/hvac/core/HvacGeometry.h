#pragma once

#include "platform/geometry/Matrix.h"

inline constexpr double kMmPerMetre = 1000;

namespace HVAC {

constexpr AcGeTol GetGeTol(double tolerance = g_distZero) {
    return tolerance;
}

// The length tolerance at a coordinate of this size: g_distZero, and more far from the origin.
double GetGeTolAccuracy(double coordinate);

// The foot of the point on the plane through `origin`.
AcGePoint3d GetPointShadowToPlanOfPoint(const AcGePoint3d& point, const AcGePoint3d& origin,
                                        const AcGeVector3d& normal);

// The angle in plan that a direction has after the map. One that the map does not turn comes back as it is.
double MapAngle(const AcGeMatrix3d& matrix, double angle);

using ::MidPoint;

}  // namespace HVAC
