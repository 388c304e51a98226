/*
 * Defines the vector and the point that the geometry computes with, and lets the compiler keep
 * them apart. The difference of two points is a vector, a point plus a vector is a point, and two
 * points can't be added. Operator == compares exactly, while the isEqualTo and Equal methods allow
 * a tolerance. The short operations are inline here, and those that handle special directions are
 * in Point.cpp.
 */
#pragma once

#include <cmath>
#include <iosfwd>
#include <vector>

#include "platform/geometry/Tolerance.h"

// Points and vectors are values: every operation returns its result. Plan work uses the same types with z = 0.

struct AcGeVector3d {
    double x = 0, y = 0, z = 0;

    constexpr AcGeVector3d() = default;
    constexpr AcGeVector3d(double x, double y, double z = 0) : x(x), y(y), z(z) {}
    // A unit vector in plan, with z at 0.
    static AcGeVector3d FromAngle(double radians) { return {std::cos(radians), std::sin(radians)}; }

    // The struct is incomplete inside its own body, so constants of its own type are declared here
    // and defined below it.
    static const AcGeVector3d kXAxis, kYAxis, kZAxis;

    constexpr AcGeVector3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr AcGeVector3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    // A component of 0 becomes -0. It compares equal to 0, but atan2 tells them apart, which is
    // why the angle functions add 0.0.
    constexpr AcGeVector3d operator-() const { return {-x, -y, -z}; }
    constexpr AcGeVector3d operator*(double k) const { return {x * k, y * k, z * k}; }
    // The divisor is not checked: 0 gives infinities or NaN, so callers such as normal() test it
    // first.
    constexpr AcGeVector3d operator/(double k) const { return {x / k, y / k, z / k}; }
    friend constexpr AcGeVector3d operator*(double k, const AcGeVector3d& v) { return v * k; }
    AcGeVector3d& operator+=(const AcGeVector3d& v) { return *this = *this + v; }
    AcGeVector3d& operator-=(const AcGeVector3d& v) { return *this = *this - v; }
    AcGeVector3d& operator*=(double k) { return *this = *this * k; }
    // Exact, component by component, so a result that carries rounding may differ; isEqualTo is
    // for those.
    bool operator==(const AcGeVector3d&) const = default;

    constexpr double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr AcGeVector3d crossProduct(const AcGeVector3d& v) const {
        // Right-handed: X x Y is +Z, and swapping the operands changes the sign.
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    // The z of the cross product: positive when v points to the left in plan.
    constexpr double cross2d(const AcGeVector3d& v) const { return x * v.y - y * v.x; }
    double length() const { return std::sqrt(dotProduct(*this)); }
    constexpr AcGeVector3d inPlan() const { return {x, y}; }

    // The unit vector; the zero vector stays zero.
    [[nodiscard]] AcGeVector3d normal() const;
    // A unit vector a quarter turn counter-clockwise in plan; one within 1/64 of the Z axis turns about Y instead
    // (+Z gives +X, -Z gives -X).
    [[nodiscard]] AcGeVector3d perpVector() const;
    // Counter-clockwise when the axis points at the viewer: +X turned by pi/2 about +Z is +Y. The
    // axis may have any length above 0.
    [[nodiscard]] AcGeVector3d rotatedBy(double radians, const AcGeVector3d& axis = kZAxis) const;
    // What is left after removing the part along the normal: (1, 2, 3) with the normal +Z gives
    // (1, 2, 0). The normal need not be a unit vector.
    [[nodiscard]] AcGeVector3d orthoProject(const AcGeVector3d& planeNormal) const;

    double angle() const;                                                    // in plan from +X, [0, 2 pi)
    double angleTo(const AcGeVector3d& v) const;                             // [0, pi]
    // From +X to -Y this is 3 pi/2 about +Z but pi/2 about -Z; without `about` it is pi/2.
    double angleTo(const AcGeVector3d& v, const AcGeVector3d& about) const;  // counter-clockwise, [0, 2 pi)

    // The tolerance is an absolute length, so a very short vector counts as zero even if it has a
    // clear direction.
    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const { return length() <= tol.equalVector; }
    // Length matters here: (1, 0) and (2, 0) differ, although they are codirectional.
    bool isEqualTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const {
        return (*this - v).isZeroLength(tol);
    }
    // These three are false when either vector is zero.
    bool isParallelTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    // Stricter than isParallelTo, which also accepts the opposite direction.
    bool isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;

    // True for any angle below a quarter turn, so (1, 0) and (1, 5) pass. A perpendicular or zero
    // vector does not.
    bool IsSameDirection(const AcGeVector3d& v) const { return dotProduct(v) > 0; }
    // The angle in plan from this vector to v, in [0, 2 pi).
    double GetAngleWith(const AcGeVector3d& v, bool counterClockwise) const;
};

// Inline, so that the files that include this header share one definition, and constexpr, so that
// it can be used in constant expressions.
inline constexpr AcGeVector3d AcGeVector3d::kXAxis{1, 0, 0};
inline constexpr AcGeVector3d AcGeVector3d::kYAxis{0, 1, 0};
inline constexpr AcGeVector3d AcGeVector3d::kZAxis{0, 0, 1};

// A location. It has no length or direction of its own; asVector() is the explicit step to
// treating it as an offset from the origin.
struct AcGePoint3d {
    double x = 0, y = 0, z = 0;

    constexpr AcGePoint3d() = default;
    constexpr AcGePoint3d(double x, double y, double z = 0) : x(x), y(y), z(z) {}

    static const AcGePoint3d kOrigin;

    constexpr AcGePoint3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr AcGePoint3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr AcGeVector3d operator-(const AcGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    AcGePoint3d& operator+=(const AcGeVector3d& v) { return *this = *this + v; }
    AcGePoint3d& operator-=(const AcGeVector3d& v) { return *this = *this - v; }
    bool operator==(const AcGePoint3d&) const = default;

    constexpr AcGeVector3d asVector() const { return {x, y, z}; }
    [[nodiscard]] constexpr AcGePoint3d atZ(double level) const { return {x, y, level}; }
    [[nodiscard]] constexpr AcGePoint3d inPlan() const { return {x, y}; }
    // Turns about the vertical through the centre, so the height stays: (1, 0, 5) by pi/2 about
    // the origin gives (0, 1, 5).
    [[nodiscard]] AcGePoint3d rotatedBy(double radians, const AcGePoint3d& center = kOrigin) const {
        return center + (*this - center).rotatedBy(radians);
    }

    // AcDbExtents relies on this to keep NaN and infinity out of a box.
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
    double distanceTo(const AcGePoint3d& p) const { return (*this - p).length(); }
    bool isEqualTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const {
        return distanceTo(p) <= tol.equalPoint;
    }
    // Heights are ignored: (0, 0, 0) and (3, 4, 9) are 5 apart.
    double Distance2d(const AcGePoint3d& p) const { return (*this - p).inPlan().length(); }
    // Points above one another count as equal here, but not in Equal3d.
    bool Equal2d(const AcGePoint3d& p, double tol = g_distZero) const { return Distance2d(p) <= tol; }
    bool Equal3d(const AcGePoint3d& p, double tol = g_distZero) const { return distanceTo(p) <= tol; }
};

inline constexpr AcGePoint3d AcGePoint3d::kOrigin{};

using AcGePoint3dArray = std::vector<AcGePoint3d>;

// Fractions outside 0..1 go on along the line. At 1, rounding can miss `to` by a little, so
// CurveSegment::PointAt returns its ends directly.
constexpr AcGePoint3d Lerp(const AcGePoint3d& from, const AcGePoint3d& to, double fraction) {
    return from + (to - from) * fraction;
}

constexpr AcGePoint3d MidPoint(const AcGePoint3d& a, const AcGePoint3d& b) {
    // Done by coordinate, because points can't be added to each other.
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

// The angle is in plan from +X and the height stays: from (1, 1) by pi/2 and 2 it reaches (1, 3).
inline AcGePoint3d acutPolar(const AcGePoint3d& from, double radians, double distance) {
    return from + AcGeVector3d::FromAngle(radians) * distance;
}

// The forward declarations of <iosfwd> are enough here; Point.cpp includes the full <ostream>.
std::ostream& operator<<(std::ostream& out, const AcGeVector3d& v);
std::ostream& operator<<(std::ostream& out, const AcGePoint3d& p);
