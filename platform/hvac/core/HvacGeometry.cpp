/*
 * Supplies a length tolerance that grows with the coordinate, a projection onto a plane and the
 * mapping of plan angles.
 */
#include "platform/hvac/core/HvacGeometry.h"

namespace HVAC {

double GetGeTolAccuracy(double coordinate) {
    constexpr double kRelativeError = 1e-11;
    // At a coordinate of 5e8 the relative part is 0.005.
    return std::max(g_distZero, std::abs(coordinate) * kRelativeError);
}

AcGePoint3d GetPointShadowToPlanOfPoint(const AcGePoint3d& point, const AcGePoint3d& origin,
                                        const AcGeVector3d& normal) {
    return origin + (point - origin).orthoProject(normal.normal());
}

double MapAngle(const AcGeMatrix3d& matrix, double angle) {
    const AcGeVector3d before = AcGeVector3d::FromAngle(angle), after = matrix * before;
    // Returning the given angle spares moves and scalings the rounding of a recomputed one.
    return after.isCodirectionalTo(before) ? angle : after.angle();
}

}  // namespace HVAC
