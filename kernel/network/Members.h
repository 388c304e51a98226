#pragma once

#include "platform/base/Export.h"
#include "platform/hvac/members/KyDbPipeBase.h"

// What the operations on pipes and on ducts share.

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

inline AcGePoint3d MiddleOf(const KyDbPipeBase& member) {
    return MidPoint(member.GetStartPoint(), member.GetEndPoint());
}

inline bool Holds(const KyDbPipeBase& member, const AcGePoint3d& point) {
    return member.HitTestPoint(point) != KyDbPipeBase::Hit::Off;
}

inline bool RunsThrough(const KyDbPipeBase& member, const AcGePoint3d& point) {
    return member.HitTestPoint(point) == KyDbPipeBase::Hit::Between;
}

std::optional<AcGePoint3d> FirstOf(const AcGePoint3dArray& points);
// Of equally near points the first.
TALMIRO_EXPORT std::optional<AcGePoint3d> NearestInPlan(const AcGePoint3dArray& points, const AcGePoint3d& to);

// Where two curves, both extended, cross in plan; the points lie on the first.
AcGePoint3dArray CrossingsInPlan(const CurvePath& first, const CurvePath& second);
// Where the extended member crosses, in plan, the line through the point at right angles to the direction.
std::optional<AcGePoint3d> PointAbreast(const KyDbPipeBase& member, const AcGePoint3d& point,
                                        const AcGeVector3d& direction);
// The member's point straight above or below the given one.
std::optional<AcGePoint3d> PointInPlumb(const KyDbPipeBase& member, const AcGePoint3d& point, bool extend = true);

// Where two unbounded lines meet in space, on the first.
std::optional<AcGePoint3d> MeetingOfLines(const AcGePoint3d& a, const AcGeVector3d& aDirection, const AcGePoint3d& b,
                                          const AcGeVector3d& bDirection);

// Lengthens a straight member until it covers another one on its line, also across a gap. False for any other.
bool StretchOver(KyDbPipeBase& member, const KyDbPipeBase& other);
// A member without a material agrees with any.
bool AgreeInMaterial(const KyDbPipeBase& first, const KyDbPipeBase& second);
// Before a member is cut: drops its connections until the next Update.
void ReleaseForBreak(KyDbPipeBase& member, bool noAutoMerge);
