/*
 * Holds a member's geometry as two end points and a signed sweep, and decides from it where two
 * members are joined. HitTestPoint classes a point as off the line, at an end or in between;
 * GetDirectionsFrom and IsJoinedAt build on that answer, and GetJointsWith and ConnectsTo build on
 * IsJoinedAt. Whatever moves one end of an arc must bring m_sweep along, because the base path()
 * derives the curve from these three values.
 */
#include "platform/hvac/members/KyDbPipeBase.h"

DB_DEFINE_BASE_CLASS(KyDbPipeBase, KyDbPipeEntity)

namespace {

// The signed sweep from one point of an arc's circle to another, in the arc's own sense.
double SweepOn(const CurveSegment& arc, const AcGePoint3d& from, const AcGePoint3d& to) {
    const bool counterClockwise = arc.sweep > 0;
    const double angle = (from - arc.center).GetAngleWith(to - arc.center, counterClockwise);
    return counterClockwise ? angle : -angle;
}

}  // namespace

void KyDbPipeBase::MoveStartTo(const AcGePoint3d& point) {
    // Taken before the end moves: the nearest point and the new sweep both refer to the old
    // circle.
    const CurveSegment course = CurveSegment::Between(m_start, m_end, m_sweep);
    SetStartPoint(course.IsArc() ? course.ClosestPoint(point, true) : point);
    if (course.IsArc())
        m_sweep = SweepOn(course, m_start, m_end);
}

void KyDbPipeBase::MoveEndTo(const AcGePoint3d& point) {
    const CurveSegment course = CurveSegment::Between(m_start, m_end, m_sweep);
    SetEndPoint(course.IsArc() ? course.ClosestPoint(point, true) : point);
    if (course.IsArc())
        m_sweep = SweepOn(course, m_start, m_end);
}

void KyDbPipeBase::TrimTo(double fromParam, double toParam) {
    // Must be read before m_start or m_end changes, since both cuts are parameters of the
    // untrimmed course.
    const CurvePath course = path();
    assertWriteEnabled();
    if (fromParam > 0)
        m_start = course.PointAt(fromParam);
    if (toParam < course.EndParam())
        m_end = course.PointAt(toParam);
    // The sweep shrinks with the share of the parameter range kept: from a quarter to three
    // quarters of EndParam(), 1.2 becomes 0.6. A straight member stays at 0.
    m_sweep *= (toParam - fromParam) / course.EndParam();
}

KyDbPipeBase::Hit KyDbPipeBase::HitTestPoint(const AcGePoint3d& point) const {
    // The ends go first because they would also pass the closest-point test below and count as
    // Between.
    if (m_start.Equal3d(point))
        return Hit::Start;
    if (m_end.Equal3d(point))
        return Hit::End;
    return getClosestPointTo(point).Equal3d(point) ? Hit::Between : Hit::Off;
}

std::vector<AcGeVector3d> KyDbPipeBase::GetDirectionsFrom(const AcGePoint3d& point) const {
    const CurvePath course = path();
    const double param = course.ClosestParam(point);

    switch (HasLength() ? HitTestPoint(point) : Hit::Off) {
        case Hit::Off: break;
        case Hit::Start: return {course.TangentAt(0)};
        case Hit::End: return {-course.TangentAt(course.EndParam())};
        // Backward first, forward second; GetCoveredSpans relies on this order. Reversing the part
        // before the point gives the incoming leg's own direction, which at a polyline's corner is
        // not the opposite of the outgoing one.
        case Hit::Between: return {course.Part(0, param).Reversed().TangentAt(0), course.TangentAt(param)};
    }
    return {};
}

bool KyDbPipeBase::IsJoinedAt(const KyDbPipeBase& other, const AcGePoint3d& point) const {
    if (CarriesAir() != other.CarriesAir() || GetSystemType() != other.GetSystemType())
        return false;
    const Hit here = HitTestPoint(point), there = other.HitTestPoint(point);
    if (here == Hit::Off || there == Hit::Off || !HasLength() || !other.HasLength())
        return false;
    if (here != Hit::Between && there != Hit::Between)
        return true;
    // Both are Between here, so the members merely cross.
    if (here == there)
        return false;
    // A pipe that ends on a pipe of another name stays apart from it by having another priority.
    return CarriesAir() || IsVertical() || other.IsVertical() || m_priority == other.m_priority ||
           GetSystemName() == other.GetSystemName();
}

AcGePoint3dArray KyDbPipeBase::GetJointsWith(const KyDbPipeBase& other) const {
    AcGePoint3dArray joints;
    for (const AcGePoint3d& end : {m_start, m_end, other.m_start, other.m_end}) {
        if (IsJoinedAt(other, end))
            AddDistinctPoint(joints, end);
    }
    return joints;
}

// Tests this member's ends only. Where the other one ends on the middle of this one, the question
// must be put the other way round as well.
bool KyDbPipeBase::ConnectsTo(const KyDbPipeEntity& other) const {
    const KyDbPipeBase* member = cast(&other);
    return member && (IsJoinedAt(*member, m_start) || IsJoinedAt(*member, m_end));
}

void KyDbPipeBase::VisitFields(FieldTable& fields) {
    KyDbPipeEntity::VisitFields(fields);
    fields("start", m_start)("end", m_end)("sweep", m_sweep);
    fields("priority", m_priority)("autoMerge", m_autoMerge)("hidden", m_hidden);
}

bool KyDbPipeBase::OnFieldsRead() {
    return std::abs(m_sweep) < kTwoPi && KyDbPipeEntity::OnFieldsRead();
}

Acad::ErrorStatus KyDbPipeBase::transformBy(const AcGeMatrix3d& matrix) {
    SetNormal(matrix * GetNormal());
    SetStartPoint(matrix * m_start);
    SetEndPoint(matrix * m_end);
    // A transformation that turns the plan over, such as a mirroring, reverses the sense of the
    // arc.
    if (m_sweep != 0 && matrix.xAxis.cross2d(matrix.yAxis) < 0)
        m_sweep = -m_sweep;
    return Acad::eOk;
}

void KyDbPipeBase::getOsnapPoints(std::vector<SnapPoint>& points) const {
    points.push_back({SnapPoint::kEnd, m_start});
    points.push_back({SnapPoint::kEnd, m_end});
    points.push_back({SnapPoint::kMiddle, path().MidPoint()});
}
