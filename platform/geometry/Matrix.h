#pragma once

#include "platform/geometry/Point.h"

// An affine map, kept as the images of the origin and of the three axes. `a * b` applies b first.
struct AcGeMatrix3d {
    AcGePoint3d origin;
    AcGeVector3d xAxis = AcGeVector3d::kXAxis;
    AcGeVector3d yAxis = AcGeVector3d::kYAxis;
    AcGeVector3d zAxis = AcGeVector3d::kZAxis;

    static AcGeMatrix3d translation(const AcGeVector3d& offset) { return {AcGePoint3d::kOrigin + offset}; }
    static AcGeMatrix3d rotation(double radians, const AcGeVector3d& axis = AcGeVector3d::kZAxis,
                                 const AcGePoint3d& center = {});
    static AcGeMatrix3d scaling(double factor, const AcGePoint3d& center = {});
    static AcGeMatrix3d scaling(const AcGeVector3d& factors, const AcGePoint3d& center = {});
    // Mirrors in plan about the line through the point; heights stay.
    static AcGeMatrix3d mirroring(const AcGePoint3d& point, const AcGeVector3d& direction);
    // From the object coordinates that DXF defines for a plane with this normal.
    static AcGeMatrix3d planeToWorld(const AcGeVector3d& normal);

    AcGeVector3d operator*(const AcGeVector3d& v) const { return xAxis * v.x + yAxis * v.y + zAxis * v.z; }
    AcGePoint3d operator*(const AcGePoint3d& p) const { return origin + *this * p.asVector(); }
    AcGeMatrix3d operator*(const AcGeMatrix3d& m) const {
        return {*this * m.origin, *this * m.xAxis, *this * m.yAxis, *this * m.zAxis};
    }
    bool operator==(const AcGeMatrix3d&) const = default;

    // The identity for a map that has no inverse.
    AcGeMatrix3d inverse() const;
    double det() const { return xAxis.crossProduct(yAxis).dotProduct(zAxis); }
    bool isMirroring() const { return det() < 0; }
    // Whether circles in a plane with this normal stay circles.
    bool keepsCircles(const AcGeVector3d& normal) const;
    // The unit normal of such a plane afterwards; a mirror in plan leaves +Z as it is.
    AcGeVector3d mapNormal(const AcGeVector3d& normal) const;
};
