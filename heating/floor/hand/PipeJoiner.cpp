/*
 * Moves the ends of a drawn pipe and, if parallel, its target so that they can meet, and returns
 * the level piece still needed between them. Parallel pipes get a link across; others are led to
 * the crossing of their lines. Height differences are bridged by a separate vertical piece.
 */
#include "heating/floor/hand/PipeJoiner.h"

#include "heating/floor/common/CoilPipes.h"
#include "kernel/network/Members.h"
#include "kernel/network/pipes/PipeEditing.h"
#include "platform/drawing/AcDbDatabase.h"

namespace {

void AddLevelChange(const KyDbHvacPipe& like, const AcGePoint3d& from, const AcGePoint3d& to) {
    if (std::abs(from.z - to.z) > g_distZero)
        AddToCurrentSpace(LevelChangeLike(like, from, to));
}

// The link runs across, at the pipe's height.
std::unique_ptr<KyDbHvacPipe> JoinParallel(KyDbHvacPipe& pipe, KyDbHvacPipe& target, double stagger) {
    // If the pipe's end is nearer to the target's start, a target of the same sense is joined at
    // its start, one of the opposite sense at its end.
    const bool ownEnd = IsEndNearer(pipe, target.GetStartPoint());
    const bool sameSense = pipe.GetFlowDirection().IsSameDirection(target.GetFlowDirection());
    const bool targetEnd = sameSense ? !ownEnd : ownEnd;
    // A target of the same sense is lengthened by the stagger, one of the opposite sense shortened.
    const AcGeVector3d shift = (sameSense ? 1 : -1) * (targetEnd ? 1 : -1) * target.GetFlowDirection();
    // With a stagger of 200, a start at x = 1500 flowing towards +x moves to 1300; an end at 1500
    // flowing towards -x moves to 1700. The joint must be read afterwards.
    HVAC::ChangePipePort(target, targetEnd, EndOf(target, targetEnd) + shift * stagger);

    const AcGePoint3d joint = EndOf(target, targetEnd);
    const AcGePoint3d foot = CurveSegment::Line(pipe.GetStartPoint(), pipe.GetEndPoint()).ClosestPoint(joint, true);
    HVAC::ChangePipePort(pipe, ownEnd, foot);
    AddLevelChange(pipe, joint, joint.atZ(foot.z));
    return PieceLike(pipe, CurveSegment::Line(foot, joint.atZ(foot.z)));
}

// The link goes on from the target, at its height.
std::unique_ptr<KyDbHvacPipe> JoinAcross(KyDbHvacPipe& pipe, const KyDbHvacPipe& target) {
    const CurveSegment guide = CurveSegment::Line(target.GetStartPoint(), target.GetEndPoint());
    // Intersected in plan, so pipes at different heights still cross; without a crossing nothing
    // is changed.
    const AcGePoint3dArray crossings = Intersect(pipe.path(), guide, AcDb::kExtendBoth, AcGePlane::kXYPlane);
    if (crossings.empty())
        return nullptr;
    const AcGePoint3d end = crossings.front().atZ(pipe.GetEndPoint().z), corner = end.atZ(guide.start.z);
    HVAC::ChangePipeEnd(pipe, end);
    AddLevelChange(pipe, end, corner);
    // A corner on the target itself needs no link.
    if (Holds(target, corner))
        return nullptr;
    return PieceLike(pipe, CurveSegment::Line(corner, EndOf(target, IsEndNearer(target, corner))));
}

}  // namespace

std::unique_ptr<KyDbHvacPipe> PipeJoiner::Join(KyDbHvacPipe& pipe, KyDbHvacPipe& target) {
    // Used up by the first call, even if that target is not parallel.
    const double stagger = std::exchange(m_stagger, 0);
    return AreParallel(pipe, target) ? JoinParallel(pipe, target, stagger) : JoinAcross(pipe, target);
}
