/*
 * Builds affine maps and tells what they do to planes and circles. Rotation, scaling and mirroring
 * work out the linear part and leave it to About to place the origin. keepsCircles and mapNormal
 * both send the axes of a plane through the map and judge by their images.
 */
#include "platform/geometry/Matrix.h"

namespace {

AcGeMatrix3d About(const AcGePoint3d& center, AcGeMatrix3d linear) {
    // Chosen so that the centre maps to itself: doubling about (3,0) gives the origin (-3,0), and
    // 2 * 3 - 3 is 3 again.
    linear.origin = center - linear * center.asVector();
    return linear;
}

}  // namespace

AcGeMatrix3d AcGeMatrix3d::rotation(double radians, const AcGeVector3d& axis, const AcGePoint3d& center) {
    return About(center, {{},
                          AcGeVector3d::kXAxis.rotatedBy(radians, axis),
                          AcGeVector3d::kYAxis.rotatedBy(radians, axis),
                          AcGeVector3d::kZAxis.rotatedBy(radians, axis)});
}

AcGeMatrix3d AcGeMatrix3d::scaling(double factor, const AcGePoint3d& center) {
    return scaling({factor, factor, factor}, center);
}

AcGeMatrix3d AcGeMatrix3d::scaling(const AcGeVector3d& factors, const AcGePoint3d& center) {
    return About(center, {{}, {factors.x, 0, 0}, {0, factors.y, 0}, {0, 0, factors.z}});
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePoint3d& point, const AcGeVector3d& direction) {
    const AcGeVector3d across = direction.perpVector();
    // A reflection takes away twice the part across the line. For a line along X, `across` is +Y,
    // so X stays and Y becomes -Y.
    return About(point,
                 {{}, AcGeVector3d::kXAxis - across * (2 * across.x), AcGeVector3d::kYAxis - across * (2 * across.y)});
}

AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGeVector3d& normal) {
    if (normal == AcGeVector3d::kZAxis || normal.isZeroLength())
        return {};
    constexpr double kNearPole = 1.0 / 64;
    const AcGeVector3d z = normal.normal();
    // Near the pole Z and the normal are almost parallel and their cross product is unreliable, so
    // Y takes over. The normal -Z gives the X axis -X and the Y axis +Y.
    const bool nearPole = std::abs(z.x) < kNearPole && std::abs(z.y) < kNearPole;
    const AcGeVector3d x = (nearPole ? AcGeVector3d::kYAxis : AcGeVector3d::kZAxis).crossProduct(z).normal();
    return {{}, x, z.crossProduct(x), z};
}

AcGeMatrix3d AcGeMatrix3d::inverse() const {
    const double volume = det();
    if (volume == 0)
        return {};
    const AcGeVector3d a = yAxis.crossProduct(zAxis) / volume;
    const AcGeVector3d b = zAxis.crossProduct(xAxis) / volume;
    const AcGeVector3d c = xAxis.crossProduct(yAxis) / volume;
    // The three cross products are the rows of the inverse, while the struct stores columns, hence
    // the transposed order.
    AcGeMatrix3d result{{}, {a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}};
    result.origin -= result * origin.asVector();
    return result;
}

bool AcGeMatrix3d::keepsCircles(const AcGeVector3d& normal) const {
    const AcGeMatrix3d plane = *this * planeToWorld(normal);
    const double size = plane.xAxis.length();
    // Circles survive if two perpendicular axes of their plane stay perpendicular and equally
    // long. Scaling by (2, 2, 1) passes for the normal +Z, but for +X the lengths are 2 and 1.
    return std::abs(size - plane.yAxis.length()) <= g_fZero * size &&
           plane.xAxis.isPerpendicularTo(plane.yAxis, g_fZero);
}

AcGeVector3d AcGeMatrix3d::mapNormal(const AcGeVector3d& normal) const {
    const AcGeMatrix3d plane = *this * planeToWorld(normal);
    // Rebuilt from two directions in the plane, since uneven scaling would tilt a normal that was
    // mapped as a plain vector.
    const AcGeVector3d mapped = plane.xAxis.crossProduct(plane.yAxis).normal();
    // A mirror reverses the cross product, and this turns it back; TransformInto negates the sweep
    // to match. Subtracting from zero avoids components of -0.
    return isMirroring() ? AcGeVector3d() - mapped : mapped;
}
