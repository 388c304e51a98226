#pragma once

#include "platform/hvac/members/KyDbPipeBase.h"

// What the operations on pipes and on ducts ask of centre lines.

inline constexpr AcGeTol kMemberTol{g_distZero};

inline bool IsStraight(const KyDbPipeBase& member) {
    return std::abs(member.GetSweepAngle()) <= g_fZero;
}

inline bool AreParallel(const KyDbPipeBase& first, const KyDbPipeBase& second) {
    return first.GetFlowDirection().isParallelTo(second.GetFlowDirection(), kMemberTol);
}

// A tie counts as the start.
inline bool IsEndNearer(const KyDbPipeBase& member, const AcGePoint3d& point) {
    return member.GetStartPoint().distanceTo(point) - member.GetEndPoint().distanceTo(point) > g_fZero;
}

inline const AcGePoint3d& EndOf(const KyDbPipeBase& member, bool atEnd) {
    return atEnd ? member.GetEndPoint() : member.GetStartPoint();
}

std::optional<AcGePoint3d> FirstOf(const AcGePoint3dArray& points);
// Of equally near points the first.
std::optional<AcGePoint3d> NearestInPlan(const AcGePoint3dArray& points, const AcGePoint3d& to);

// Where two curves, both extended, cross in plan; the points lie on the first.
AcGePoint3dArray CrossingsInPlan(const CurvePath& first, const CurvePath& second);
// Where the extended member crosses, in plan, the line through the point at right angles to the direction.
std::optional<AcGePoint3d> PointAbreast(const KyDbPipeBase& member, const AcGePoint3d& point,
                                        const AcGeVector3d& direction);
// The member's point straight above or below the given one.
std::optional<AcGePoint3d> PointInPlumb(const KyDbPipeBase& member, const AcGePoint3d& point, bool extend = true);

// Lengthens a straight member until it covers another one on its line, also across a gap. False for any other.
bool StretchOver(KyDbPipeBase& member, const KyDbPipeBase& other);
