/*
 * Stores a unit's ports as the definition of its block and hands them to the other units that
 * share it. Every unit is treated alike by TakePorts: the ports are scaled to its size, the
 * attached pipes are rerouted to them, and then the unit receives them. Rerouting moves the lead
 * and adjusts the pipes behind it, either through a level change or in plan, so that they still
 * meet the main.
 */
#include "heating/equipment/ports/PortSharing.h"

#include "heating/equipment/PlacedUnit.h"
#include "kernel/network/Pipes.h"
#include "platform/editor/Editor.h"
#include "platform/geometry/Intersection.h"
#include "platform/hvac/core/HvacGeometry.h"

namespace {

using OpenPipe = Opened<KyDbHvacPipe>;

// Takes the first connected pipe that is not the one we came from. At the end of a line the handle
// is empty, which callers must test.
OpenPipe NextPipe(const KyDbHvacPipe& pipe, AcDbObjectId cameFrom, AcDb::OpenMode mode = AcDb::kForWrite) {
    AcDbObjectIdArray connected = pipe.GetConnectEnt(KyDbHvacPipe::desc());
    std::erase(connected, cameFrom);
    return connected.empty() ? OpenPipe() : OpenPipe(connected.front(), mode);
}

void Lay(KyDbHvacPipe& pipe, const AcGePoint3d& start, const AcGePoint3d& end) {
    pipe.SetStartPoint(start);
    pipe.SetEndPoint(end);
}

// The foot of a point on a pipe's line. The pipe is lengthened to it, since a branch is about to end there.
AcGePoint3d ReachFoot(const KyDbHvacPipe& pipe, const AcGePoint3d& point) {
    const AcGePoint3d foot = pipe.GetClosestPoint(point, true);
    if (pipe.HitTestPoint(foot) == KyDbPipeBase::Hit::Off) {
        // The caller may hold the pipe open for reading, so it is opened here a second time, in
        // the upkeep mode, for the change.
        if (const OpenPipe lengthened(pipe.objectId(), AcDb::kForUpkeep); lengthened)
            HVAC::ExtenPipeToPt(*lengthened, foot);
    }
    return foot;
}

// The chain is lead, vertical, run, main. The lead must already have its new course, since the
// positions of the others are derived from its end.
void FollowThroughVertical(KyDbHvacPipe& lead, KyDbHvacPipe& vertical) {
    const OpenPipe run = NextPipe(vertical, lead.objectId());
    if (!run)
        return;
    const AcGePoint3d leadEnd = lead.GetEndPoint();
    // First the foot of the lead's end on the run's line, then the foot of that point on the
    // lead's line. For parallel lines this leads back to the lead's end.
    const AcGePoint3d onRun = run->GetClosestPoint(leadEnd, true), onLead = lead.GetClosestPoint(onRun, true);
    const bool parallel = lead.GetFlowDirection().isParallelTo(run->GetFlowDirection(), HVAC::GetGeTol());
    HVAC::ChangePipeEnd(lead, onLead);
    // Lines that are not parallel can be joined by moving ends alone: the vertical goes between
    // the two feet and the run starts at its own.
    if (!parallel) {
        Lay(vertical, onLead, onRun);
        return HVAC::ChangePipeStart(*run, onRun);
    }
    // A parallel run has to move sideways as a whole, for which the main at its far end is needed.
    // Without one, or if another level change follows, vertical and run stay where they are.
    const OpenPipe main = NextPipe(*run, vertical.objectId(), AcDb::kForRead);
    if (!main || main->GetPipeType() == PipeType::LevelChange)
        return;
    // The new corner lies plumb with the lead's end at the run's level: a lead at 3000 and a run
    // at 2800 give a vertical from 3000 to 2800.
    const AcGePoint3d corner = onLead.atZ(run->GetStartPoint().z);
    Lay(vertical, onLead, corner);
    Lay(*run, ReachFoot(*main, leadEnd), corner);
}

void FollowInPlan(KyDbHvacPipe& lead, KyDbHvacPipe& run) {
    // Both lines are prolonged as needed, and the lead's end and the run's start meet at the
    // crossing. Parallel lines have none; then the run is laid anew from the lead's end to its
    // foot on the main.
    const AcGePoint3dArray corners = lead.intersectWithPipe(run, AcDb::kExtendBoth, AcGePlane::kXYPlane);
    if (!corners.empty()) {
        HVAC::ChangePipeEnd(lead, corners.front());
        HVAC::ChangePipeStart(run, corners.front());
    } else if (const OpenPipe main = NextPipe(run, lead.objectId(), AcDb::kForRead)) {
        HVAC::ChangePipeStart(run, lead.GetEndPoint());
        HVAC::ChangePipeEnd(run, ReachFoot(*main, lead.GetEndPoint()));
    }
}

// Of several ports of a pipe's system the last decides.
void Reroute(const KyDbHvacPipeEquipment& unit, const KyArray<PipePort>& ports) {
    for (const AcDbObjectId id : unit.GetConnectEnt(KyDbHvacPipe::desc())) {
        const auto lead = OpenForWrite<KyDbHvacPipe>(id);
        for (const PipePort& port : ports) {
            if (!lead || lead->GetSystemName() != port.systemName)
                continue;
            // Worked out from the port passed in, because the unit still holds its old ports at
            // this moment.
            const CurveSegment course = LeadOf(unit, port);
            HVAC::ChangePipeStart(*lead, course.start);
            HVAC::ChangePipeEnd(*lead, course.end);
            // A null id excludes nothing, so this is the first pipe connected to the lead.
            if (const OpenPipe next = NextPipe(*lead, {}))
                (next->GetPipeType() == PipeType::LevelChange ? FollowThroughVertical : FollowInPlan)(*lead, *next);
        }
    }
}

// The ports come by value, as each unit scales its own copy; scaling a shared set would carry one
// unit's size over to the next.
void TakePorts(AcDbObjectId id, const EquipmentKind& kind, PortSet ports) {
    if (const auto unit = OpenForWrite<KyDbHvacPipeEquipment>(id)) {
        ScalePorts(ports, *unit);
        Reroute(*unit, ports.pipePorts);
        SetPorts(*unit, kind, ports);
    }
}

AcDbObjectIdArray OthersOfBlock(const KyDbHvacPipeEquipment& unit, const EquipmentKind& kind) {
    const CString block = BlockNameOf(unit);
    // Units without a block name share with nobody, rather than with all others that lack a name.
    AcDbObjectIdArray ids = block.IsEmpty() ? AcDbObjectIdArray() : SelectAll(EquipmentFilter({kind.traits.type}));
    std::erase_if(ids, [&](AcDbObjectId id) {
        const auto other = OpenForRead<KyDbHvacPipeEquipment>(id);
        return !other || id == unit.objectId() || BlockNameOf(*other) != block || !kind.ShareDefinition(unit, *other);
    });
    return ids;
}

}  // namespace

// The port lists stay empty: ReadPorts fills them, and DefinePorts sets them before writing.
EquipmentData DefinitionKey(const KyDbHvacPipeEquipment& unit) {
    EquipmentData key;
    key.factoryName = unit.GetFactoryName();
    key.block2DName = BlockNameOf(unit);
    key.length = unit.GetLength();
    key.width = unit.GetWidth();
    key.height = unit.GetHeight();
    return key;
}

void DefinePorts(AcDbObjectId id, const EquipmentKind& kind, const PortSet& ports) {
    auto unit = OpenForRead<KyDbHvacPipeEquipment>(id);
    if (!unit)
        return;
    EquipmentData definition = DefinitionKey(*unit);
    // Collected while the unit is open for comparison. It must be closed afterwards, because
    // TakePorts opens it for writing, which an open reader would prevent.
    const AcDbObjectIdArray others = OthersOfBlock(*unit, kind);
    unit.close();

    // Assigns only the ports part of the definition; factory, block name and size remain as the
    // key.
    static_cast<PortSet&>(definition) = ports;
    // A failed write is reported, but the unit at hand still takes the ports.
    if (!kind.WritePorts(definition))
        acutPrintf("\n保存数据失败!!");
    TakePorts(id, kind, ports);
    // The other units follow only if the definition can be read back. They get the ports as
    // edited, not the ones just read.
    if (!kind.ReadPorts(definition))
        return;
    for (const AcDbObjectId other : others)
        TakePorts(other, kind, ports);
}
