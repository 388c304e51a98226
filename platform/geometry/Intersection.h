#pragma once

#include "platform/geometry/CurvePath.h"

namespace AcDb {
// Which of two curves goes on beyond its ends: a straight end as its line, an arc as its circle.
enum Intersect { kOnBothOperands, kExtendThis, kExtendArg, kExtendBoth };
}  // namespace AcDb

struct AcGePlane {
    AcGePoint3d origin;
    AcGeVector3d normal = AcGeVector3d::kZAxis;

    static const AcGePlane kXYPlane;
};

inline constexpr AcGePlane AcGePlane::kXYPlane{};

// Where two paths meet in space, in the order of the first. Shared ends count, a tangent gives one point, parallel
// and concentric pieces give none, and a piece without length is a point.
AcGePoint3dArray Intersect(const CurvePath& first, const CurvePath& second,
                           AcDb::Intersect mode = AcDb::kOnBothOperands);

// The same as seen along the plane's normal. The points lie on the first path.
AcGePoint3dArray Intersect(const CurvePath& first, const CurvePath& second, AcDb::Intersect mode,
                           const AcGePlane& plane);

// Where two unbounded lines cross in plan, at the height of the first.
std::optional<AcGePoint3d> IntersectLines2d(const AcGePoint3d& a, const AcGeVector3d& aDirection, const AcGePoint3d& b,
                                            const AcGeVector3d& bDirection);

// Whether any part of the segment lies in the box, in plan.
bool MeetsBox2d(const CurveSegment& segment, const AcDbExtents& box);

// Appends the point unless the list already has it.
void AddDistinctPoint(AcGePoint3dArray& points, const AcGePoint3d& point);
