/*
 * Connects groups of radiators to the nearest supply and return risers by level branches. The
 * risers are first sorted into stacks by side and place, and the stacks that already serve a
 * selected group are withdrawn. Each side of a group that lacks a riser then gets ports, branches
 * and a riser long enough to reach them. Where one riser takes both sides, the stretch between the
 * joints is noted as a gap. Gaps are cut at the very end, because each new branch may merge and
 * lengthen a riser again.
 */
#include "heating/radiator/connect/OrvoThRadConnectRiser.h"

#include "heating/radiator/connect/RadiatorGroups.h"
#include "kernel/select/OrvoSelect.h"
#include "platform/editor/Editor.h"

namespace {

// The end of a radiator from which pipes go to a riser: +1 along its axis, -1 against it.
struct RadiatorEnd {
    AcDbObjectId radiator;
    double end;
};

const SHvacRadDrawSetData& Settings() {
    return KyHvacDrawSetManager::GetInstance().GetRadDrawSetData();
}

AcGePoint3d EndOf(const KyDbHvacPipeEquipment& radiator, double end, double inset = 0) {
    // The inset is measured inwards from the end: with a length of 1000 and an inset of 50, end +1
    // gives 450 on the radiator's own axis and end -1 gives -450.
    return radiator.GetPlacement() * AcGePoint3d(end * (radiator.GetLength() / 2 - inset), 0);
}

AcGePoint3d FootOnAxis(const OrvoGroupRadiator& group, const AcGePoint3d& point) {
    // Projects the point onto the group's axis, which takes a direction of unit length. The result
    // has the height of the group, so callers set another where they need it.
    return group.GetLocation() + group.GetDirection() * group.GetDirection().dotProduct(point - group.GetLocation());
}

// Both inner ends for a riser between a pair, else the group's end that faces the riser.
std::vector<RadiatorEnd> GetRiserSide(const OrvoGroupRadiator& group, const AcGePoint3d& riser) {
    const AcDbObjectId left = group.GetIdLeftRadiator(), right = group.GetIdRightRadiator();
    const AcGePoint3d foot = FootOnAxis(group, riser);
    if (right) {
        // The ends that face each other across the space between the pair. If they are 200 apart,
        // a riser whose foot is less than 100 from their middle stands between them, and both
        // radiators get a branch.
        const AcGePoint3d from = EndOf(*OpenRadiator(left), 1), to = EndOf(*OpenRadiator(right), -1);
        if (foot.Distance2d(MidPoint(from, to)) < from.Distance2d(to) / 2 - g_distZero)
            return {{left, 1}, {right, -1}};
    }
    // Past the middle the right radiator is used, or the left one again if the group has no other.
    if ((foot - group.GetLocation()).IsSameDirection(group.GetDirection()))
        return {{right ? right : left, 1}};
    return {{left, -1}};
}

// These two add the port and return the point from which the level branch starts.

AcGePoint3d ConnectAtBottom(KyDbHvacPipeEquipment& radiator, double end, FlowSide side, KyDbHvacPipe drop) {
    // A port already at the first place, of whichever side, moves this one twice as far in and its
    // drop twice as far down. Otherwise the supply and return branches of one end would run in the
    // same line.
    const bool taken = std::ranges::any_of(radiator.GetAllPortData(), [&](const KyHvacEquipPortDef& port) {
        return radiator.GetPortPoint(port).Equal3d(EndOf(radiator, end, kUnderPortSpace));
    });
    const int steps = taken ? 2 : 1;
    const AcGePoint3d port = EndOf(radiator, end, steps * kUnderPortSpace);
    const AcGePoint3d below = port.atZ(port.z - steps * kUnderPipeDrop);
    AddPortAt(radiator, NameOf(side), port, -AcGeVector3d::kZAxis, steps * kUnderPipeDrop);
    drop.SetPipeType(PipeType::Riser);
    AddPieceOf(drop, port, below);
    return below;
}

AcGePoint3d ConnectAtEnd(KyDbHvacPipeEquipment& radiator, double end, FlowSide side) {
    // Supply enters near the top and return leaves near the bottom, so the two branches of one end
    // lie at different heights.
    const double height =
        side == FlowSide::Supply ? radiator.GetHeight() - Settings().upperPortDistance : Settings().lowerPortDistance;
    const AcGePoint3d port = EndOf(radiator, end) + AcGeVector3d::kZAxis * height;
    // The direction is along the radiator's own x axis, so the sign of the end makes the port
    // point outwards.
    AddPortAt(radiator, NameOf(side), port, {end, 0});
    return port;
}

// Returns the points at which the branches meet the riser.
AcDbExtents CreateRiserBranchPipes(const OrvoGroupRadiator& group, RiserStack& stack, FlowSide side) {
    AcDbExtents joints;
    for (const auto& [id, end] : GetRiserSide(group, stack.Location())) {
        const auto radiator = OpenForWrite<KyDbHvacPipeEquipment>(id);
        if (!radiator)
            continue;
        const KyDbHvacPipe branch = BranchPipe({}, {}, radiator->GetSystemType());
        const AcGePoint3d start = Settings().OneRiserConnection() == SHvacRadDrawSetData::Connection::Bottom
                                      ? ConnectAtBottom(*radiator, end, side, branch)
                                      : ConnectAtEnd(*radiator, end, side);
        // The branch follows the radiator's axis as far as the foot and then turns square to the
        // riser.
        const AcGePoint3d joint = stack.Location().atZ(start.z), foot = FootOnAxis(group, joint).atZ(start.z);
        // A riser nearly in line with the radiator needs no turn. With a width of 100, one
        // standing 30 off the axis is reached directly, one standing 80 off over the foot.
        const AcGePoint3d corner = foot.Distance2d(joint) < radiator->GetWidth() / 2 - g_distZero ? joint : foot;
        AddPieceOf(branch, start, corner);
        AddPieceOf(branch, corner, joint);
        // The riser may end below or above this branch, so it is stretched to the joint.
        stack.Reach(joint.z);
        joints.addPoint(joint);
    }
    return joints;
}

bool HasRiser(const OrvoGroupRadiator& group, FlowSide side) {
    return !group.GetSide(side).risers.empty();
}

}  // namespace

void OrvoThRadConnectRiser::ConnectRadiatorsToRisers() {
    AcDbObjectIdArray ids;
    if (OrvoSelect::GetInstance()->SelectEntity("\n选择需要连接的散热器和立管", ids,
                                                PipesAndEquipmentOf(SystemId::BuildingHeating)) != SelectStatus::Normal)
        return;
    CollectRisers(ids);
    std::vector<OrvoGroupRadiator> groups = GroupsOfRadiators(ids);
    for (const OrvoGroupRadiator& group : groups) {
        // Done before any group looks for a riser, and before the finished groups are dropped, so
        // that their risers too are not offered to others.
        for (const FlowSide side : kFlowSides)
            m_stacks[side].Withdraw(group.GetSide(side).risers);
    }
    std::erase_if(groups, [](const auto& g) { return HasRiser(g, FlowSide::Supply) && HasRiser(g, FlowSide::Return); });
    if (groups.empty())
        return acutPrintf("\n选择的散热器都已连接有供水和回水立管。");
    for (const OrvoGroupRadiator& group : groups)
        ConnectGroupToRisers(group);
    // Gaps are noted on supply stacks only, so the return stacks have none to cut.
    m_stacks.supply.CutGaps();
}

void OrvoThRadConnectRiser::CollectRisers(const AcDbObjectIdArray& ids) {
    for (const AcDbObjectId id : ids) {
        const auto pipe = OpenForRead<KyDbHvacPipe>(id);
        for (const FlowSide side : kFlowSides) {
            if (pipe && pipe->GetPipeType() == PipeType::Riser && pipe->GetSystemName() == NameOf(side))
                m_stacks[side].Add(*pipe);
        }
    }
}

// Without any return riser the system has a single pipe: the supply riser takes both branches.
void OrvoThRadConnectRiser::ConnectGroupToRisers(const OrvoGroupRadiator& group) {
    const auto nearest = [&](FlowSide side) {
        // Null for a side that has its riser already, as well as for one that finds no stack. The
        // test further down tells the two apart for the return side.
        return HasRiser(group, side) ? nullptr : m_stacks[side].Nearest(group.GetLocation());
    };
    RiserStack* supply = nearest(FlowSide::Supply);
    AcDbExtents joints = supply ? CreateRiserBranchPipes(group, *supply, FlowSide::Supply) : AcDbExtents();
    if (RiserStack* back = nearest(FlowSide::Return)) {
        CreateRiserBranchPipes(group, *back, FlowSide::Return);
    } else if (supply && !HasRiser(group, FlowSide::Return)) {
        // The joints of both sides together span the gap. With the supply branch at 550 and the
        // return branch at 100, the riser is to be open from 100 to 550, so that the water passes
        // through the radiator. With the bypass set it stays whole.
        joints.addExt(CreateRiserBranchPipes(group, *supply, FlowSide::Return));
        if (joints.isValid() && !Settings().riserBypass)
            supply->NoteGap(joints.minPoint().z, joints.maxPoint().z);
    }
}
