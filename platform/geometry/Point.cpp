/*
 * Computes directions and angles for vectors. Angles over a full turn pass through GetStdAngle,
 * which gives them one common range, and the zero vector is caught before it could lead to a
 * division by zero.
 */
#include "platform/geometry/Point.h"

#include <ostream>

double GetStdAngle(double radians) {
    constexpr double kRounding = 1e-12;
    // fmod keeps the sign, so -pi/2 first stays negative and then becomes 3 pi/2.
    double angle = std::fmod(radians, kTwoPi);
    if (angle < 0)
        angle += kTwoPi;
    // A rounding error just below 0 would otherwise come out as nearly a full turn. Adding 0.0
    // turns -0 into 0.
    return angle >= kTwoPi - kRounding ? 0 : angle + 0.0;
}

AcGeVector3d AcGeVector3d::normal() const {
    const double size = length();
    return size > 0 ? *this / size : *this;
}

AcGeVector3d AcGeVector3d::perpVector() const {
    // Z x v, or Y x v when v stands within 1/64 of the Z axis.
    constexpr double kNearAxis = 1.0 / 64;
    const double size = length();
    if (size == 0)
        return kXAxis;
    const bool upright = std::abs(x) < kNearAxis * size && std::abs(y) < kNearAxis * size;
    return (upright ? kYAxis : kZAxis).crossProduct(*this).normal();
}

AcGeVector3d AcGeVector3d::rotatedBy(double radians, const AcGeVector3d& axis) const {
    const AcGeVector3d unit = axis.normal();
    const AcGeVector3d along = unit * dotProduct(unit);
    // The part along the axis stays and the rest turns within its plane.
    return along + (*this - along) * std::cos(radians) + unit.crossProduct(*this) * std::sin(radians);
}

AcGeVector3d AcGeVector3d::orthoProject(const AcGeVector3d& planeNormal) const {
    const AcGeVector3d unit = planeNormal.normal();
    // A zero normal removes nothing and returns the vector as it is.
    return *this - unit * dotProduct(unit);
}

double AcGeVector3d::angle() const {
    // Without this test, atan2 would give pi for an x of -0.
    return x == 0 && y == 0 ? 0 : GetStdAngle(std::atan2(y, x));
}

double AcGeVector3d::angleTo(const AcGeVector3d& v) const {
    // atan2 stays accurate near 0 and pi, where an arc cosine loses digits. The added 0.0 makes a
    // zero vector give 0 rather than pi.
    return std::atan2(crossProduct(v).length(), dotProduct(v) + 0.0);
}

double AcGeVector3d::angleTo(const AcGeVector3d& v, const AcGeVector3d& about) const {
    // Opposite vectors have no cross product to take a sign from and give pi.
    return GetStdAngle(crossProduct(v).dotProduct(about) < 0 ? -angleTo(v) : angleTo(v));
}

bool AcGeVector3d::isParallelTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    return isCodirectionalTo(v, tol) || isCodirectionalTo(-v, tol);
}

bool AcGeVector3d::isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    // Unit vectors are compared, so the tolerance applies to direction and not to length.
    return !isZeroLength() && !v.isZeroLength() && normal().isEqualTo(v.normal(), tol);
}

bool AcGeVector3d::isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    return !isZeroLength() && !v.isZeroLength() && std::abs(normal().dotProduct(v.normal())) <= tol.equalVector;
}

double AcGeVector3d::GetAngleWith(const AcGeVector3d& v, bool counterClockwise) const {
    // Clockwise is the same measurement about -Z.
    return inPlan().angleTo(v.inPlan(), counterClockwise ? kZAxis : -kZAxis);
}

std::ostream& operator<<(std::ostream& out, const AcGeVector3d& v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

std::ostream& operator<<(std::ostream& out, const AcGePoint3d& p) {
    return out << p.asVector();
}
