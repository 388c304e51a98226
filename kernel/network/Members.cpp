/*
 * Answers questions about the centre lines of pipes and ducts and makes small changes to them. The
 * lookups intersect a member's path with another path or with a short guide line and reduce the
 * hits to one point or none. StretchOver and ReleaseForBreak write to the member they are given.
 */
#include "kernel/network/Members.h"

namespace {

constexpr double kGuideLength = 100;

// The intersections extend this line, so its length only has to differ from zero.
CurveSegment GuideLine(const AcGePoint3d& point, const AcGeVector3d& direction) {
    return CurveSegment::Line(point, point + direction * kGuideLength);
}

}  // namespace

std::optional<AcGePoint3d> FirstOf(const AcGePoint3dArray& points) {
    return points.empty() ? std::nullopt : std::optional(points.front());
}

std::optional<AcGePoint3d> NearestInPlan(const AcGePoint3dArray& points, const AcGePoint3d& to) {
    std::optional<AcGePoint3d> nearest;
    for (const AcGePoint3d& point : points) {
        if (!nearest || nearest->Distance2d(to) - point.Distance2d(to) > g_fZero)
            nearest = point;
    }
    return nearest;
}

AcGePoint3dArray CrossingsInPlan(const CurvePath& first, const CurvePath& second) {
    return Intersect(first, second, AcDb::kExtendBoth, AcGePlane::kXYPlane);
}

std::optional<AcGePoint3d> PointAbreast(const KyDbPipeBase& member, const AcGePoint3d& point,
                                        const AcGeVector3d& direction) {
    return NearestInPlan(CrossingsInPlan(member.path(), GuideLine(point, direction.perpVector())), point);
}

// Without extend only the guide line is lengthened, so the member itself must reach over or under
// the point.
std::optional<AcGePoint3d> PointInPlumb(const KyDbPipeBase& member, const AcGePoint3d& point, bool extend) {
    return FirstOf(Intersect(member.path(), GuideLine(point, AcGeVector3d::kZAxis),
                             extend ? AcDb::kExtendBoth : AcDb::kExtendArg));
}

std::optional<AcGePoint3d> MeetingOfLines(const AcGePoint3d& a, const AcGeVector3d& aDirection, const AcGePoint3d& b,
                                          const AcGeVector3d& bDirection) {
    const AcGeVector3d u = aDirection.normal(), v = bDirection.normal(), across = u.crossProduct(v);
    // Parallel lines have no common normal, and skew ones lie apart along it; neither pair meets.
    if (across.isZeroLength(g_fZero) || std::abs((b - a).dotProduct(across.normal())) > g_distZero)
        return std::nullopt;
    // From the origin along X, with b at (5, -3, 0) running along Y, the factor is 5 and the lines
    // meet at (5, 0, 0).
    return a + u * ((b - a).crossProduct(v).dotProduct(across) / across.dotProduct(across));
}

bool StretchOver(KyDbPipeBase& member, const KyDbPipeBase& other) {
    if (!IsStraight(member) || !IsStraight(other) || !AreParallel(member, other))
        return false;
    const AcGePoint3d nearEnd = EndOf(member, IsEndNearer(member, MiddleOf(other)));
    if (!other.GetClosestPoint(nearEnd, true).Equal3d(nearEnd))
        return false;

    const AcGeVector3d along = member.GetFlowDirection();
    // Only a point beyond an end moves that end, so the member never gets shorter: 0 to 10 over 15
    // to 20 becomes 0 to 20.
    for (const AcGePoint3d& point : {other.GetStartPoint(), other.GetEndPoint()}) {
        if ((point - member.GetEndPoint()).dotProduct(along) > 0)
            member.SetEndPoint(point);
        else if ((point - member.GetStartPoint()).dotProduct(along) < 0)
            member.SetStartPoint(point);
    }
    return true;
}

// Not transitive: a blank member agrees with two others that disagree with each other.
bool AgreeInMaterial(const KyDbPipeBase& first, const KyDbPipeBase& second) {
    return first.GetMaterial().IsEmpty() || second.GetMaterial().IsEmpty() ||
           first.GetMaterial() == second.GetMaterial();
}

void ReleaseForBreak(KyDbPipeBase& member, bool noAutoMerge) {
    if (noAutoMerge)
        member.SetEnableAutoMerge(false);
    for (const AcDbObjectId other : member.GetConnectEnt())
        member.RemoveConnectEnt(other);
}
