/*
 * Finishes a coil drawn by hand: it may close the last pair of pipes, ties the path to the coil or
 * pipe where it started, rounds the corners and moves the labels to the end. The pipes are
 * gathered into one list in the order of the path, and the rounding works by places in that list.
 * The closing pipe is made first but kept out of the list, so its two corners are rounded
 * separately. Rounding can erase pipes that it uses up, which is why the labels are attached last.
 */
#include "heating/floor/hand/CoilCompletion.h"

#include <ranges>

#include "heating/floor/common/CoilPipes.h"
#include "heating/floor/common/Corners.h"
#include "heating/floor/common/CurveEnds.h"
#include "kernel/network/Members.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/hvac/Hvac.h"

namespace {

// The two corners of the closing pipe may use all of it.
enum class FilletMode { Corner, Closing };

// Null when there is nothing to close.
AcDbObjectId CloseCoil(const AcDbObjectIdArray& pair, double diameter) {
    // The pipe runs from end to end of the pair, so there is nothing to close when the two ends
    // already coincide.
    const auto first = OpenForRead<KyDbHvacPipe>(pair[0]), second = OpenForRead<KyDbHvacPipe>(pair[1]);
    if (!first || !second || first->GetEndPoint().Equal3d(second->GetEndPoint()))
        return {};
    auto closing = PieceLike(*first, CurveSegment::Line(first->GetEndPoint(), second->GetEndPoint()));
    closing->SetDiameter(diameter);
    HVAC::SetHvacEntLayer(*closing, kSupplyName, true, SystemId::FloorHeating);
    return AddToCurrentSpace(std::move(closing));
}

// Leads the coil's outlet to the pipe of the pair that is not at its inlet. False when their lines do not meet.
bool JoinOutlet(const KyDbHvacCoilPipe& coil, const AcDbObjectIdArray& pair, double diameter,
                AcDbObjectIdArray& added) {
    const auto isAtInlet = [&](AcDbObjectId id) {
        const auto pipe = OpenForRead<KyDbHvacPipe>(id);
        return pipe && pipe->EndsAt(coil.GetPortEnter());
    };
    // Just the first pipe is tested. If neither lies at the inlet, the first is taken.
    const AcDbObjectId chosen = isAtInlet(pair[0]) ? pair[1] : pair[0];
    const auto pipe = OpenForWrite<KyDbHvacPipe>(chosen);
    // No pipe to join is not a failure, so the completion goes on without a link.
    if (!pipe)
        return true;
    const AcGePoint3d outlet = coil.GetPortExit();
    AcGePoint3d joint = pipe->GetStartPoint();
    // When the lead and the pipe are parallel, their lines have no single crossing, and the link
    // goes straight to the pipe's start. Otherwise an outlet at (0,0) leading along x and a pipe
    // from (50,20) to (50,200) cross at (50,0): the pipe's start moves there and the link runs
    // from (0,0) to (50,0).
    if (!LeadDirection(coil).isParallelTo(pipe->GetFlowDirection())) {
        const AcGePoint3dArray crossings = Intersect(CurveSegment::Line(outlet, outlet + LeadDirection(coil)),
                                                     CurveSegment::Line(joint, pipe->GetEndPoint()), AcDb::kExtendBoth);
        if (crossings.empty())
            return false;
        joint = crossings.front();
        MoveNearerEnd(*pipe, joint, joint);
    }
    // The link is left out when the pipe now begins at the outlet itself.
    if (!outlet.Equal3d(joint)) {
        auto link = NewCoilPipe(outlet, joint, pipe->GetSystemName(), pipe->GetMaterial());
        link->SetDiameter(diameter);
        added.push_back(AddToCurrentSpace(std::move(link)));
    }
    return true;
}

void FilletCoilPipes(AcDbObjectId firstId, AcDbObjectId secondId, double radius, FilletMode mode) {
    const auto first = OpenForWrite<KyDbHvacPipe>(firstId), second = OpenForWrite<KyDbHvacPipe>(secondId);
    const auto corner = first && second ? CornerBetween(*first, *second) : std::nullopt;
    if (!corner)
        return;
    // For the closing pipe the halves would be too strict. With radius 100, right angles and a
    // length of 200, the first corner leaves 100, and the second needs all of it, not 50.
    const double setback = mode == FilletMode::Corner ? corner->SetbackWithinHalves(radius) : corner->Setback(radius);
    auto bend = PieceLike(*second, OpenCorner(*first, *second, *corner, setback, radius));
    bend->SetDiameter(first->GetDiameter());
    HVAC::SetHvacEntLayer(*bend, first->GetSystemName(), true, SystemId::FloorHeating);
    AddToCurrentSpace(std::move(bend));
    for (KyDbHvacPipe* pipe : {first.get(), second.get()}) {
        // The corner may have used up a whole pipe, such as the closing one in a tight turn.
        if (!pipe->HasLength())
            pipe->erase();
    }
}

void FilletClosing(const AcDbObjectIdArray& pair, AcDbObjectId closing, double radius) {
    // Both corners need room for the full radius; a shorter closing pipe keeps sharp corners, and
    // so does a path without one. The pipe is held within this condition alone, so that the calls
    // below can open it for writing.
    if (const auto pipe = OpenForRead<KyDbHvacPipe>(closing); !pipe || pipe->getLength() < 2 * radius - g_distZero)
        return;
    FilletCoilPipes(pair[0], closing, radius, FilletMode::Closing);
    FilletCoilPipes(closing, pair[1], radius, FilletMode::Closing);
}

// The place of the first later pipe of the same name with which it makes a corner; the list's size when there is none.
size_t NextCorner(const AcDbObjectIdArray& pipes, const CurveEnds& ends, size_t place) {
    const auto pipe = OpenForRead<KyDbHvacPipe>(pipes[place]);
    for (const size_t later : ends.Touching(place)) {
        const auto other = OpenForRead<KyDbHvacPipe>(pipes[later]);
        // Comparing the names keeps a supply pipe from being rounded into a return pipe that it
        // touches. The caller has to make sure that `place` still holds a pipe.
        if (later > place && other && other->GetSystemName() == pipe->GetSystemName() && CornerBetween(*pipe, *other))
            return later;
    }
    return pipes.size();
}

bool IsA(AcDbObjectId id, bool (*test)(const KyDbPipeBase&)) {
    // False for an id that does not open as a pipe, so FilletPath passes over such places.
    const auto pipe = OpenForRead<KyDbHvacPipe>(id);
    return pipe && test(*pipe);
}

// It stops where the search for a pipe's corner passes a vertical pipe.
void FilletPath(const AcDbObjectIdArray& pipes, double radius, const std::function<void()>& afterFirst) {
    const CurveEnds ends(pipes);
    const auto isVertical = [](const KyDbPipeBase& pipe) { return pipe.IsVertical(); };
    // Equals the size of the list when there is no vertical pipe, which switches the stop below
    // off.
    const size_t vertical =
        std::ranges::find_if(pipes, [&](AcDbObjectId id) { return IsA(id, isVertical); }) - pipes.begin();
    for (size_t place = 0; place + 1 < pipes.size(); ++place) {
        if (IsA(pipes[place], IsStraight)) {
            const size_t next = NextCorner(pipes, ends, place);
            // With a vertical pipe at place 3, a corner of 1 and 2 is rounded, but one of 2 and 4
            // ends the work. A pipe without any corner ends it as well, since `next` is then the
            // size of the list.
            if (vertical < pipes.size() && vertical <= next)
                return;
            if (next < pipes.size())
                FilletCoilPipes(pipes[place], pipes[next], radius, FilletMode::Corner);
        }
        // Called once, after the first place, whether or not a corner was rounded there. It is not
        // reached when the list has fewer than two pipes or the stop above came first.
        if (place == 0)
            afterFirst();
    }
}

void HandLabelsOn(const AcDbObjectIdArray& labels, const AcDbObjectIdArray& pipes) {
    // The last pipe that still opens takes all labels, at its middle; hence the return after the
    // first hit.
    for (const AcDbObjectId id : pipes | std::views::reverse) {
        const auto pipe = OpenForRead<KyDbHvacPipe>(id);
        if (!pipe)
            continue;
        for (const AcDbObjectId labelId : labels) {
            if (const auto label = OpenForWrite<KyDbHvacPipeLabel>(labelId))
                label->Attach(id, HalfwayAlong(*pipe));
        }
        return;
    }
}

}  // namespace

void CompleteCoil(const DrawnPath& path, const CoilFinish& finish) {
    const AcDbObjectIdArray &first = path.segments.front(), &last = path.segments.back();
    // Made before the path is rounded, while the last pair still has the ends at which it was
    // drawn.
    const AcDbObjectId closing = finish.closes ? CloseCoil(last, finish.diameter) : AcDbObjectId();

    AcDbObjectIdArray pipes, labels = path.labels;
    if (const auto coil = OpenForRead<KyDbHvacCoilPipe>(path.start)) {
        labels = coil->GetAttachObjectId();
        // An outlet is joined just to a first segment of two pipes. If their lines do not meet,
        // the completion ends here without rounding or moving labels.
        if (first.size() == 2 && !JoinOutlet(*coil, first, finish.diameter, pipes))
            return;
    } else if (const auto pipe = OpenForRead<KyDbHvacPipe>(path.start)) {
        labels = pipe->GetAttachObjectId();
        // The starting pipe goes first, so that its corner with the path is rounded too.
        pipes.push_back(path.start);
    }
    for (const AcDbObjectIdArray& segment : path.segments)
        pipes.insert(pipes.end(), segment.begin(), segment.end());

    if (finish.radius > g_distZero)
        FilletPath(pipes, finish.radius, [&] { FilletClosing(last, closing, finish.radius); });
    // Runs for a radius of zero as well.
    HandLabelsOn(labels, pipes);
}
