// How the pipes of OrvoDrawMultiPipeJig lie beside the dragged path, and how those of two segments meet.

#include "kernel/network/Members.h"
#include "kernel/network/jig/OrvoDrawMultiPipeJig.h"
#include "kernel/network/pipes/PipeEditing.h"

namespace {

bool PointsUpOrDown(const KyDbHvacPipe& pipe) {
    return pipe.GetFlowDirection().isParallelTo(AcGeVector3d::kZAxis, kMemberTol);
}

bool IsInLineInPlan(const KyDbHvacPipe& pipe, const AcGePoint3d& point) {
    return pipe.path().InPlan().ClosestPoint(point.inPlan(), true).Equal2d(point);
}

// An arc is replaced by its chord here, and the foot may lie beyond either end.
AcGePoint3d FootOn(const KyDbHvacPipe& pipe, const AcGePoint3d& point) {
    return CurveSegment::Line(pipe.GetStartPoint(), pipe.GetEndPoint()).ClosestPoint(point, true);
}

}  // namespace

// Lays the current pipes beside the segment and drops the extra pieces, which the joining steps
// then build anew. A segment without length in plan counts as vertical, but only one with a real
// height difference passes its own heights on; otherwise each pipe lies at its own level.
void OrvoDrawMultiPipeJig::LayPipes(const CurveSegment& segment) {
    m_pMultiPipe->m_lstExtraEnt.clear();
    const bool vertical = segment.start.Equal2d(segment.end, g_fZero);
    const bool keepsHeights = vertical && !segment.start.Equal3d(segment.end);
    const CurveSegment course = vertical ? segment : segment.InPlan();
    const AcGeVector3d startSide = course.TangentAt(0).perpVector(), endSide = course.TangentAt(1).perpVector();
    double offset = 0;
    for (int i = 0; i < PipeCount(); ++i) {
        KyDbHvacPipe& pipe = m_pMultiPipe->m_lstCurPipe[i];
        const double level = m_aryPipeData[i].Level();
        // Offsets add up from pipe to pipe: 100, 200 and 200 place the pipes at 100, 300 and 500
        // from the dragged line.
        offset += m_aryPipeData[i].m_dOffset;
        pipe.SetPipeType(vertical ? PipeType::Riser : PipeType::Ordinary);
        pipe.SetStartPoint((course.start + startSide * offset).atZ(keepsHeights ? course.start.z : level));
        pipe.SetEndPoint((course.end + endSide * offset).atZ(keepsHeights ? course.end.z : level));
        pipe.SetSweepAngle(course.sweep);
    }
}

void OrvoDrawMultiPipeJig::CalculatePipe(const AcGePoint3d& end) {
    LayPipes(CurveSegment::Line(GetPtStart(), end));
    // Without a length there is no direction to join along, so the pipes are laid but not
    // connected.
    if (end.Equal3d(GetPtStart()))
        return;
    if (IsFirst() && m_nLayoutType == LayoutType::Riser)
        CalRiserAssPipe();
    else if (IsFirst() && !m_aryLeads.IsEmpty())
        CalLeadsFromPipe(false);
    else
        CalPipeIntersect(GetPtStart());
}

void OrvoDrawMultiPipeJig::CalculatePipe(const AcGePoint3d& end, const AcGePoint3d& onArc) {
    const AcGePoint3d start = GetPtStart();
    const AcGeVector3d chord = (end - start).inPlan(), side = (onArc - start).inPlan();
    if (end.isEqualTo(onArc) || chord.isZeroLength(kMemberTol) || side.isZeroLength(kMemberTol) ||
        chord.isPerpendicularTo(side, kMemberTol))
        return CalculatePipe(end);
    // The arc is built from the plan positions alone, as LayPipes gives each pipe its height.
    LayPipes(CurveSegment::Through(start.inPlan(), onArc.inPlan(), end.inPlan()));
    CalPipeIntersect(start);
}

// Pairs pending and current pipes by index, up to the shorter list, so nothing happens while no
// segment is pending.
void OrvoDrawMultiPipeJig::CalPipeIntersect(const AcGePoint3d& vertex) {
    for (int i = 0; i < std::min<int>(PipeCount(), m_pMultiPipe->m_lstLastPipe.size()); ++i) {
        KyDbHvacPipe &former = m_pMultiPipe->m_lstLastPipe[i], &next = m_pMultiPipe->m_lstCurPipe[i];
        if (IsStraight(former) && IsStraight(next) && AreParallel(former, next)) {
            ConnectParalPipe(former, next, true, true);
            continue;
        }
        // An arc can cross the other path twice, so the crossing nearest to the dragged corner is
        // taken.
        const auto corner = NearestInPlan(CrossingsInPlan(former.path(), next.path()), vertex);
        if (!corner) {
            JoinApart(i, vertex);
        } else if (PointsUpOrDown(former) != PointsUpOrDown(next)) {
            if (!former.EndsAt(*corner))
                HVAC::ExtenPipeToPt(former, *corner);
        } else {
            // Each pipe keeps its own height at the corner. If the former lies at 3000 and the
            // next at 2800, they end and start there and the bend spans the 200 between them; at
            // equal heights no bend is made.
            const AcGePoint3d end = corner->atZ(former.GetEndPoint().z), start = corner->atZ(next.GetEndPoint().z);
            HVAC::ChangePipeEnd(former, end);
            HVAC::ChangePipeStart(next, start);
            m_pMultiPipe->CreateBuckleBend(next, end, start);
        }
    }
}

// Links two pipes whose lines do not meet in plan.
void OrvoDrawMultiPipeJig::JoinApart(int index, const AcGePoint3d& vertex) {
    KyDbHvacPipe &former = m_pMultiPipe->m_lstLastPipe[index], &next = m_pMultiPipe->m_lstCurPipe[index];
    KyDbHvacPipe link = next;
    link.SetSystemName(former.GetSystemName());

    if (PointsUpOrDown(former) == PointsUpOrDown(next)) {
        const AcGeVector3d tangent = former.GetTangentAtPt(former.GetEndPoint());
        const AcGePoint3d beyond = vertex + tangent * m_aryPipeData[index].m_dOffset;
        const auto end = PointAbreast(former, beyond, tangent), start = PointAbreast(next, beyond, tangent);
        // Both points are needed before either pipe is changed, so a failure leaves the pair as it
        // was.
        if (end && start) {
            HVAC::ChangePipeEnd(former, *end);
            HVAC::ChangePipeStart(next, *start);
            m_pMultiPipe->AddLink(link, *end, *start);
        }
        return;
    }

    const AcGePoint3d start = next.GetStartPoint(), foot = FootOn(former, start);
    if (PointsUpOrDown(next)) {
        // The link would run into the end of the neighbouring pipe.
        const bool blocked =
            index > 0 &&
            CurveSegment::Line(start, foot).DistanceTo(m_pMultiPipe->m_lstLastPipe[index - 1].GetEndPoint()) <=
                g_distZero;
        if (blocked)
            former.SetEndPoint(foot);
        next.SetLocation(former.GetEndPoint());
        if (blocked)
            return;
    }
    // The link goes along the former pipe's line first and then square to it. From an end at (10,
    // 0) on a pipe along X to a start at (15, 4), it turns at (15, 0). A part without length is
    // left out by AddLink.
    m_pMultiPipe->AddLink(link, former.GetEndPoint(), foot);
    m_pMultiPipe->AddLink(link, foot, start);
}

void OrvoDrawMultiPipeJig::ConnectParalPipe(KyDbHvacPipe& former, KyDbHvacPipe& next, bool atPort, bool atEnd) {
    if (IsInLineInPlan(former, next.GetStartPoint())) {
        const bool fromLead =
            IsFirst() && (m_nLayoutType == LayoutType::OnPipe || m_nLayoutType == LayoutType::PipePort);
        // For the first segment from an existing pipe, that pipe's port stays put and the new pipe
        // moves to it. Otherwise the former pipe is brought to the new start.
        const AcGePoint3d joint = (fromLead ? EndOf(former, atEnd) : next.GetStartPoint()).atZ(EndOf(former, atEnd).z);
        HVAC::ChangePipePort(former, atEnd, joint);
        next.SetStartPoint(joint.atZ(next.GetStartPoint().z));
        return m_pMultiPipe->CreateBuckleBend(next, joint, next.GetStartPoint());
    }

    const AcGeVector3d along = next.GetFlowDirection();
    const auto joint = PointAbreast(former, GetPtStart(), along), abreast = PointAbreast(next, GetPtStart(), along);
    if (!joint || !abreast)
        return;
    // Without `atPort` the former pipe is only ever lengthened, so a joint in its middle does not
    // cut it.
    if (atPort)
        HVAC::ChangePipePort(former, atEnd, *joint);
    else if (!Holds(former, *joint))
        HVAC::ExtenPipeToPt(former, *joint);

    // A wide step is taken at 45 degrees, as far as the new pipe is long enough.
    const double gap = joint->Distance2d(*abreast);
    if (gap - std::max(former.GetDiameter(), next.GetDiameter()) > g_distZero) {
        const bool tooShort = gap - abreast->Distance2d(next.GetEndPoint()) > g_distZero;
        // With a gap of 300 and diameters of 100, the new pipe starts 300 further on, so the link
        // runs 300 across and 300 along. If the pipe reaches only 280, it starts at half the
        // distance from the joint to its end, about 205.
        next.SetStartPoint(*abreast + along * (tooShort ? next.GetEndPoint().Distance2d(*joint) / 2 : gap));
    }
    // The turn stays at the joint's height, so the link is level and the bend alone takes up the
    // height difference.
    const AcGePoint3d turn = next.GetStartPoint().atZ(joint->z);
    m_pMultiPipe->AddLink(next, *joint, turn);
    m_pMultiPipe->CreateBuckleBend(next, turn, next.GetStartPoint());
}
