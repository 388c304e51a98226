/*
 * Finds where pipes cross and settles by priority which of them lies above. Crossings are gathered
 * into records, one for each point on the main, and these give the new priority or the places
 * where the main is cut. New pipes are handled one after another: each rises above the other
 * systems it meets, and is then bridged or joined by fittings where it meets its own. Later pipes
 * see the priorities just given to earlier ones, so the order of the ids matters.
 */
#include "kernel/network/pipes/PipeCrossings.h"

#include "kernel/network/Members.h"
#include "kernel/network/pipes/BendBridges.h"
#include "kernel/network/pipes/PipeEditing.h"
#include "platform/catalog/DrawSettings.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/hvac/Hvac.h"

namespace {

// Until the reactor gives each port the size of its pipe.
constexpr double kProvisionalWidth = 20;

// Starts from 0, so raising never gives less than 0 and lowering never more. Crossing pipes at 3
// and 5 give 6 when raising but 0 when lowering; with pipes at -2 and 1, lowering gives -3.
// Without crossings the result is 0.
int PriorityBeyond(const KyList<HVAC::SHvacPipeInterData>& crossings, bool above) {
    int priority = 0;
    for (const HVAC::SHvacPipeInterData& crossing : crossings) {
        int highest = 0, lowest = 0;
        HVAC::GetPipesPrioity(crossing.m_idsPipe, highest, lowest);
        priority = above ? std::max(priority, highest + 1) : std::min(priority, lowest - 1);
    }
    return priority;
}

// Returns the pipes of its own name that it meets.
AcDbObjectIdArray RaiseAboveOthers(KyDbHvacPipe& pipe) {
    AcDbObjectIdArray namesakes;
    // Begins at the pipe's own priority, so the pipe is never lowered. What a neighbour offers
    // does not depend on the running value, so their order is of no account: own 1, a namesake at
    // 3 and another system at 3 give 4.
    int priority = pipe.GetPriority();
    for (const AcDbObjectId id : KyReactors::FindEntByExtent2d(pipe.objectId())) {
        const auto other = OpenForRead<KyDbHvacPipe>(id);
        const auto point = other ? FirstOf(pipe.intersectWithPipe(*other)) : std::nullopt;
        if (!point)
            continue;
        if (other->GetSystemName() == pipe.GetSystemName()) {
            namesakes.push_back(id);
            priority = std::max<int>(priority, other->GetPriority());
        } else if (!pipe.EndsAt(*point) || !other->EndsAt(*point)) {
            // Skipped when both pipes end at the point, since two that meet end to end do not pass
            // over one another.
            priority = std::max(priority, other->GetPriority() + 1);
        }
    }
    pipe.SetPriority(priority);
    return namesakes;
}

void JoinByFitting(const KyDbHvacPipe& pipe, const KyDbHvacPipe& other) {
    const auto point = FirstOf(other.intersectWithPipe(pipe));
    if (!point || pipe.EndsAt(other.GetStartPoint()) || pipe.EndsAt(other.GetEndPoint()))
        return;
    auto fitting = std::make_unique<KyDbHvacFitting>();
    // A pipe that ends at the point makes a tee; where both run through it is a cross. Pipes that
    // share an end have already been turned away.
    fitting->SetFittingType(pipe.EndsAt(*point) || other.EndsAt(*point) ? FittingType::Tee : FittingType::Cross);
    fitting->SetSystemId(pipe.GetSystemId());
    fitting->SetMainLocation(*point);
    // Ports count up from kPortA: along the pipe's flow, against it, then the same two for the
    // other pipe.
    int port = kPortA;
    for (const AcGeVector3d& direction : {pipe.GetFlowDirection(), other.GetFlowDirection()}) {
        for (const AcGeVector3d& vector : {direction, -direction}) {
            fitting->SetVector(port, vector);
            fitting->SetWidth(port++, kProvisionalWidth);
        }
    }
    HVAC::SetHvacEntLayer(*fitting, pipe.GetSystemName(), true, pipe.GetSystemType());
    AddToCurrentSpace(std::move(fitting));
}

}  // namespace

void HVAC::SortPipeInterData(KyList<SHvacPipeInterData>& crossings, bool ascending) {
    crossings.MergeSort([=](const SHvacPipeInterData& first, const SHvacPipeInterData& second) {
        // Yields 1, 0 or -1. Negating it turns the order round but leaves 0 for equal distances,
        // so a stable sort keeps those in place in both directions.
        const int order = (first.m_dDistance > second.m_dDistance) - (first.m_dDistance < second.m_dDistance);
        return ascending ? order : -order;
    });
}

// A further pipe at a known point joins that record, which keeps the priority of the pipe that
// opened it. The distance is measured straight from the start, even if the main is an arc.
void HVAC::NoteCrossing(KyList<SHvacPipeInterData>& crossings, const KyDbHvacPipe& main, const KyDbHvacPipe& other,
                        const AcGePoint3d& point) {
    for (SHvacPipeInterData& crossing : crossings) {
        if (crossing.m_ptInter.Equal3d(point))
            return crossing.m_idsPipe.push_back(other.objectId());
    }
    crossings.Append({{other.objectId()}, point, main.GetStartPoint().distanceTo(point), other.GetPriority()});
}

KyList<HVAC::SHvacPipeInterData> HVAC::FindCrossings(const KyDbHvacPipe& main, const AcDbObjectIdArray& candidates) {
    KyList<SHvacPipeInterData> crossings;
    for (const AcDbObjectId id : candidates) {
        const auto other = OpenForRead<KyDbHvacPipe>(id);
        // A candidate counts with its first meeting point. One that merely ends on the main's run
        // is recorded as well.
        if (const auto point = other ? FirstOf(main.intersectWithPipe(*other)) : std::nullopt;
            point && !main.EndsAt(*point))
            NoteCrossing(crossings, main, *other, *point);
    }
    return crossings;
}

// Shared ends in plan are tried first, whatever the mode, and are returned at their own heights:
// ends at (0, 0, 100) and (0, 0, 500) count as a meeting. Otherwise the crossing is sought in plan
// and carried back to both pipes. On false the outputs are as the caller left them.
bool HVAC::IntersectPipeOnPlane(const KyDbHvacPipe& first, const KyDbHvacPipe& second, AcGePoint3d& onFirst,
                                AcGePoint3d& onSecond, AcDb::Intersect mode) {
    for (const AcGePoint3d& here : {first.GetStartPoint(), first.GetEndPoint()}) {
        for (const AcGePoint3d& there : {second.GetStartPoint(), second.GetEndPoint()}) {
            if (here.Equal2d(there)) {
                onFirst = here;
                onSecond = there;
                return true;
            }
        }
    }
    const auto crossing = FirstOf(first.intersectWithPipe(second, mode, AcGePlane::kXYPlane));
    const auto here = crossing ? PointInPlumb(first, *crossing) : std::nullopt;
    const auto there = here ? PointInPlumb(second, *crossing) : std::nullopt;
    if (!there)
        return false;
    onFirst = *here;
    onSecond = *there;
    return true;
}

bool HVAC::ChangePipePriority(KyDbHvacPipe& pipe, PriorityChange change, const AcDbObjectIdArray& skip) {
    if (!pipe.isWriteEnabled())
        return false;
    AcDbObjectIdArray candidates = KyReactors::FindEntByExtent2d(pipe.GetFindExtents2d());
    const AcDbObjectIdSet skipped(skip.begin(), skip.end());
    std::erase_if(candidates, [&](AcDbObjectId id) { return skipped.contains(id); });
    KyList<SHvacPipeInterData> crossings = FindCrossings(pipe, candidates);

    if (change != PriorityChange::Split) {
        pipe.SetPriority(PriorityBeyond(crossings, change == PriorityChange::Raise));
    } else if (HasMovableEnds(pipe)) {
        // A cut leaves the pipe with the piece after the point, so the cuts must go from the start
        // onwards: once cut at 5000, it no longer runs through 2000. With crossings at 2000
        // (priority 3) and 5000 (priority 1), the pieces ending there get 3 and 1, and the rest
        // keeps 1.
        SortPipeInterData(crossings, true);
        for (const SHvacPipeInterData& crossing : crossings) {
            // Set before the cut, since the new piece is a clone and takes the priority along.
            pipe.SetPriority(crossing.m_nFlag);
            BreakPipeWithPoint(pipe, crossing.m_ptInter, false);
        }
    }
    return true;
}

bool HVAC::ChangePipePriority(AcDbObjectId id, PriorityChange change, const AcDbObjectIdArray& skip) {
    const auto pipe = OpenForWrite<KyDbHvacPipe>(id);
    return pipe && ChangePipePriority(*pipe, change, skip);
}

bool HVAC::GetPipesPrioity(const AcDbObjectIdArray& ids, int& highest, int& lowest) {
    bool found = false;
    for (const AcDbObjectId id : ids) {
        if (const auto member = OpenForRead<KyDbPipeBase>(id)) {
            const int priority = member->GetPriority();
            // The first member replaces whatever the caller passed in: -3 and -1 give a highest of
            // -1, even if the variable came in as 0.
            highest = found ? std::max(highest, priority) : priority;
            lowest = found ? std::min(lowest, priority) : priority;
            found = true;
        }
    }
    return found;
}

void HVAC::DealIntersectPipe(const AcDbObjectIdArray& ids) {
    for (const AcDbObjectId id : ids) {
        auto pipe = OpenForWrite<KyDbHvacPipe>(id);
        if (!pipe)
            continue;
        // Two new pipes of different systems that cross, both at 0, come out at 1 and 2, because
        // the second already meets the first one raised.
        const AcDbObjectIdArray namesakes = RaiseAboveOthers(*pipe);
        if (DrawSettingsOf(pipe->GetSystemType()).useBendBridge) {
            // Bridging goes by the id and cuts the main itself, so the write access held here is
            // given up first.
            pipe.close();
            CreateBendBridge(id, namesakes, BridgeOver::SameName);
            continue;
        }
        for (const AcDbObjectId namesake : namesakes) {
            if (const auto other = OpenForRead<KyDbHvacPipe>(namesake); other->GetPriority() != pipe->GetPriority())
                JoinByFitting(*pipe, *other);
        }
    }
}
