/*
 * Moves, joins and cuts pipes in place; the pipe that the caller holds open survives the
 * operation. Moving a chosen end goes through one routine, which leaves pipes with fixed ends
 * alone and treats arcs apart from straight runs. Joining works in two ways: a batch is matched by
 * common line, while a single pipe walks from one connected pipe to the next.
 */
#include "kernel/network/pipes/PipeEditing.h"

#include "kernel/network/Members.h"
#include "platform/base/Numbers.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/geometry/BoxIndex.h"

namespace {

bool AgreeForMerge(const KyDbHvacPipe& first, const KyDbHvacPipe& second) {
    return NT::IsEqual(first.GetDiameter(), second.GetDiameter()) && first.GetSystemName() == second.GetSystemName() &&
           AgreeInMaterial(first, second);
}

bool IsPlainRun(const KyDbHvacPipe& pipe) {
    return pipe.GetPipeType() == PipeType::Ordinary && std::abs(pipe.GetSweepAngle()) <= g_angleZero;
}

// The far end of a like pipe that goes straight on from one end of the pipe.
std::optional<AcGePoint3d> ContinuedEnd(const KyDbHvacPipe& pipe, bool atEnd, const KyDbHvacPipe& next) {
    const AcGePoint3d& joint = EndOf(pipe, atEnd);
    if (!IsPlainRun(next) || !next.EndsAt(joint) || next.GetSystemId() != pipe.GetSystemId() ||
        !NT::IsEqual(next.GetDiameter(), pipe.GetDiameter()) || next.GetSystemName() != pipe.GetSystemName())
        return std::nullopt;
    // The end away from the joint. The direction test refuses a pipe that folds back: for a run
    // from 0 to 1000, a next pipe from 1000 to 3000 gives 3000, and one from 1000 to 400 gives
    // nothing.
    const AcGePoint3d& far = EndOf(next, !IsEndNearer(next, joint));
    return (far - joint).isCodirectionalTo(joint - EndOf(pipe, !atEnd), kMemberTol) ? std::optional(far) : std::nullopt;
}

void AbsorbChain(KyDbHvacPipe& pipe, bool atEnd) {
    AcDbObjectIdArray neighbours = pipe.GetConnectEnt(KyDbHvacPipe::desc());
    for (size_t i = 0; i < neighbours.size();) {
        const auto next = OpenForWrite<KyDbHvacPipe>(neighbours[i++]);
        if (const auto far = next ? ContinuedEnd(pipe, atEnd, *next) : std::nullopt) {
            HVAC::ChangePipePort(pipe, atEnd, *far);
            pipe.SetPriority(std::max(pipe.GetPriority(), next->GetPriority()));
            // The chain goes on beyond the pipe just taken in, so its neighbours are read before
            // it is erased, and searched from the first. The surviving pipe ends up with the
            // highest priority met on the way.
            neighbours = next->GetConnectEnt(KyDbHvacPipe::desc());
            i = 0;
            next->erase();
        }
    }
}

// For each pipe, a box around the foot of one common point on its line. Pipes on one line have boxes that meet,
// however far apart they lie.
std::vector<BoxIndex::Entry> LineBoxes(const AcDbObjectIdArray& ids) {
    AcDbExtents all;
    for (const AcDbObjectId id : ids) {
        if (const auto pipe = OpenForRead<KyDbHvacPipe>(id))
            all.addExt({pipe->GetStartPoint(), pipe->GetEndPoint()});
    }
    // Small differences in direction grow with the distance from the common point, so the boxes
    // widen with the extent of all the pipes.
    const double slack = g_distZero + kMemberTol.equalVector * all.size().length();
    std::vector<BoxIndex::Entry> boxes;
    for (size_t i = 0; i < ids.size(); ++i) {
        // Pipes from 0 to 1000 and from 5000 to 6000 on the x axis have their centre at 3000, and
        // both feet fall there. Lines that merely cross near the centre share boxes too, so this
        // narrows the search and MergePipe decides. The key is the place in `ids`, since an id
        // that is no pipe gets no box.
        if (const auto pipe = OpenForRead<KyDbHvacPipe>(ids[i]))
            boxes.emplace_back(AcDbExtents::Around(pipe->GetClosestPoint(all.center(), true), slack), i);
    }
    return boxes;
}

}  // namespace

bool HVAC::HasMovableEnds(const KyDbHvacPipe& pipe) {
    return pipe.GetPipeType() == PipeType::Ordinary || pipe.GetPipeType() == PipeType::Riser;
}

void HVAC::ChangePipeStart(KyDbHvacPipe& pipe, const AcGePoint3d& point) {
    ChangePipePort(pipe, false, point);
}

void HVAC::ChangePipeEnd(KyDbHvacPipe& pipe, const AcGePoint3d& point) {
    ChangePipePort(pipe, true, point);
}

void HVAC::ChangePipePort(KyDbHvacPipe& pipe, bool atEnd, const AcGePoint3d& point) {
    if (!HasMovableEnds(pipe))
        return;
    // With its sweep unchanged, an arc given a new end would leave its circle, so arcs take the
    // other branch.
    if (pipe.GetPipeType() == PipeType::Riser || IsStraight(pipe))
        atEnd ? pipe.SetEndPoint(point) : pipe.SetStartPoint(point);
    else
        atEnd ? pipe.MoveEndTo(point) : pipe.MoveStartTo(point);
}

void HVAC::ExtenPipeToPt(KyDbHvacPipe& pipe, const AcGePoint3d& point) {
    ChangePipePort(pipe, IsEndNearer(pipe, point), point);
}

bool HVAC::MergePipe(KyDbHvacPipe& first, const KyDbHvacPipe& second, bool check) {
    // StretchOver stands last because it changes the first pipe; a test that fails before it
    // leaves both as they were. The second must be open for write, though it is const here,
    // because the caller has to erase it.
    return first.isWriteEnabled() && second.isWriteEnabled() && HasMovableEnds(first) && HasMovableEnds(second) &&
           (!check || AgreeForMerge(first, second)) && StretchOver(first, second);
}

void HVAC::MergePipe(const AcDbObjectIdArray& ids, bool check) {
    // Made once for the whole batch: a merged pipe stays on its line, so the foot of the common
    // point stays where it was.
    const std::vector<BoxIndex::Entry> boxes = LineBoxes(ids);
    const BoxIndex lines(boxes);
    for (const auto& [box, index] : boxes) {
        const auto first = OpenForWrite<KyDbHvacPipe>(ids[index]);
        if (!first)
            continue;
        for (const BoxIndex::Key later : lines.Find(box)) {
            // Leaves out the pipe itself, which is already open, and pairs whose turn came with
            // the earlier pipe.
            if (later <= index)
                continue;
            if (const auto second = OpenForWrite<KyDbHvacPipe>(ids[later]); second && MergePipe(*first, *second, check))
                second->erase();
        }
    }
}

bool HVAC::AutoMergePipe(KyDbHvacPipe& pipe, bool atStart, bool atEnd) {
    if (!pipe.isWriteEnabled() || !IsPlainRun(pipe))
        return false;
    if (atStart)
        AbsorbChain(pipe, false);
    if (atEnd)
        AbsorbChain(pipe, true);
    return true;
}

AcDbObjectId HVAC::BreakPipeWithPoint(KyDbHvacPipe& pipe, const AcGePoint3d& point, bool noAutoMerge) {
    if (!pipe.isWriteEnabled() || !HasMovableEnds(pipe) || !RunsThrough(pipe, point))
        return {};
    // Comes after the tests, so a refused point changes nothing, and before the clone, so both
    // pieces start from the same state. A pipe from 0 to 1000 cut at 400 gives a clone from 0 to
    // 400 and itself keeps 400 to 1000.
    ReleaseForBreak(pipe, noAutoMerge);
    auto before = pipe.clone();
    ChangePipeEnd(*before, point);
    ChangePipeStart(pipe, point);
    return AddToCurrentSpace(std::move(before));
}
