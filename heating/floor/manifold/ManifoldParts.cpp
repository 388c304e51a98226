#include "heating/floor/manifold/ManifoldParts.h"

#include "heating/common/ModelLabel.h"
#include "heating/floor/common/JoinedPipes.h"
#include "heating/floor/manifold/ManifoldPorts.h"
#include "kernel/network/Blocks.h"
#include "kernel/nt/NT.h"
#include "platform/catalog/Catalog.h"
#include "platform/hvac/Hvac.h"

namespace {

constexpr double kValveAlongPipe = 0.25;
constexpr double kValveDiameter = 20;

KyHvacEquipPortDef DefinitionOf(const SFhFjSqPipeData& port) {
    KyHvacEquipPortDef definition;
    definition.SetPortName(port.portName);
    definition.SetSystemName(SystemNamePrefix(port.systemName));
    definition.SetStartPoint(port.startPoint);
    definition.SetDirection(port.direction.normal());
    definition.SetLength(port.minLength);
    definition.SetDiameter(port.diameter);
    definition.SetMaterial(CNTPipeMaterialManager::GetInstance().FirstMaterialName());
    return definition;
}

void PutInSystem(KyDbPipeSysEntity& entity, const CString& systemName, SystemId system) {
    entity.SetSystemId(system);
    entity.SetSystemName(systemName);
    HVAC::SetHvacEntLayer(entity, systemName, true, system);
}

// The pipe of a port: from the port, as long as the port asks, in drawing units.
struct Lead {
    AcGePoint3d start, end;
};

Lead LeadOf(const AcGeMatrix3d& placement, const SFhFjSqPipeData& port) {
    const AcGePoint3d start = placement * port.startPoint;
    return {start, start + placement * port.direction.normal() * (port.minLength / NT::GetDrawingScale())};
}

std::unique_ptr<KyDbHvacPipe> MakePipe(const AcGeMatrix3d& placement, const SFhFjSqData& data,
                                       const SFhFjSqPipeData& port) {
    const Lead lead = LeadOf(placement, port);
    auto pipe = std::make_unique<KyDbHvacPipe>(lead.start, lead.end);
    pipe->SetDiameter(data.DiameterValue());
    pipe->SetCapacity(data.flow);
    pipe->SetVelocity(data.velocity);
    pipe->SetMaterial(data.material);
    const bool heatsFloor = data.heating && !IsMainPort(port);
    PutInSystem(*pipe, SystemNamePrefix(port.systemName),
                heatsFloor ? SystemId::FloorHeating : SystemId::HouseholdHeating);
    return pipe;
}

std::unique_ptr<KyDbHvacValve> MakeValve(const KyDbHvacPipe& pipe, double angle, const SFhFjSqData& data) {
    auto valve = std::make_unique<KyDbHvacValve>();
    valve->SetValveName("球阀");
    valve->SetLocation(Lerp(pipe.GetStartPoint(), pipe.GetEndPoint(), kValveAlongPipe));
    valve->SetAngle(angle);
    valve->SetDiameter(kValveDiameter);
    valve->SetScale2D(data.valveScale);
    valve->SetBlock2D(HVAC::InsertBlockFromDWGPath(data.valvePath2D));
    const AcDbObjectId solid = HVAC::InsertBlockFromDWGPath(data.valvePath3D);
    valve->SetBlock3D(solid);
    double length = 0, diameter = 0;
    HVAC::GetValue3DData(solid, length, diameter);
    if (length > g_fZero)
        valve->Set3DLength(length);
    if (diameter > g_fZero)
        valve->Set3DDiameter(diameter);
    PutInSystem(*valve, pipe.GetSystemName(), pipe.GetSystemId());
    return valve;
}

// The straight pipes that go on from the far end of a port's pipe: the coils, which the rebuild must keep joined to
// the port.
struct Joined {
    Lead lead;
    AcDbObjectIdArray pipes;
};

// Along the lead and past its end: a coil that was merged with the pipe of the port.
bool RunsOnPast(const KyDbHvacPipe& pipe, const Lead& lead) {
    const AcGePoint3d far = pipe.GetStartPoint().Equal3d(lead.start) ? pipe.GetEndPoint() : pipe.GetStartPoint();
    const AcGeVector3d along = lead.end - lead.start;
    return IsStraightRun(pipe) && (far - lead.start).isCodirectionalTo(along) &&
           lead.start.distanceTo(far) > along.length() + g_distZero;
}

// A valve on the stretch of a pipe that the lead covers.
void EraseValvesOn(const KyDbHvacPipe& pipe, const Lead& lead) {
    for (const AcDbObjectId id : pipe.GetConnectEnt(KyDbHvacValve::desc())) {
        const auto* valve = Peek<KyDbHvacValve>(id);
        if (valve && lead.start.distanceTo(valve->GetLocation()) < lead.start.distanceTo(lead.end) - g_distZero)
            NT::Erase(id);
    }
}

// Erases the pipes of the ports with their valves. A pipe that runs on past the end of its port's pipe holds a coil:
// it is cut there instead, and the rest kept. Gives for each port what stays joined at that end.
std::vector<Joined> TakeOffPipes(const KyDbHvacPipeEquipment& manifold) {
    const AcDbObjectIdArray connected = manifold.GetConnectEnt(KyDbHvacPipe::desc());
    std::vector<Joined> ports;
    for (const SFhFjSqPipeData& port : PortsOfManifold(manifold)) {
        Joined& joined = ports.emplace_back(Joined{LeadOf(manifold.GetPlacement(), port), {}});
        for (const AcDbObjectId id : PipesEndingAt(joined.lead.end)) {
            if (IsStraightRun(*Peek<KyDbHvacPipe>(id)) && std::ranges::find(connected, id) == connected.end())
                joined.pipes.push_back(id);
        }
    }
    for (const AcDbObjectId id : connected) {
        const auto pipe = OpenForWrite<KyDbHvacPipe>(id);
        if (!pipe)
            continue;
        const auto port = std::ranges::find_if(ports, [&](const Joined& p) { return pipe->EndsAt(p.lead.start); });
        if (port != ports.end() && RunsOnPast(*pipe, port->lead)) {
            EraseValvesOn(*pipe, port->lead);
            MoveEnd(*pipe, port->lead.start, port->lead.end);
            port->pipes.push_back(id);
        } else {
            for (const AcDbObjectId valve : pipe->GetConnectEnt(KyDbHvacValve::desc()))
                NT::Erase(valve);
            pipe->erase();
        }
    }
    return ports;
}

// Each pipe that ends at `from` reaches to `to` instead, in a slant if need be; one past whose far end `to` lies goes,
// with its valves, and what it joined there follows.
void DrawOn(const AcDbObjectIdArray& pipes, const AcGePoint3d& from, const AcGePoint3d& to) {
    for (const AcDbObjectId id : pipes) {
        const auto pipe = OpenForWrite<KyDbHvacPipe>(id);
        if (!pipe || !pipe->EndsAt(from) || MoveEnd(*pipe, from, to))
            continue;
        const AcDbObjectIdArray valves = pipe->GetConnectEnt(KyDbHvacValve::desc());
        GivePlace(*pipe, from, to, DrawOn);
        if (pipe->isErased()) {
            for (const AcDbObjectId valve : valves)
                NT::Erase(valve);
        }
    }
}

// What went on from a port that stays goes on from the end of its new pipe.
void JoinAgain(const std::vector<Joined>& before, const KyDbHvacPipeEquipment& manifold, const LaidPorts& laid) {
    for (int index = 0; const SFhFjSqPipeData& port : laid.ports) {
        const std::optional<int> old = laid.takenOver[index++];
        if (!old || *old >= static_cast<int>(before.size()))
            continue;
        const Lead& was = before[*old].lead;
        const AcGePoint3d end = LeadOf(manifold.GetPlacement(), port).end;
        if (end.Equal3d(was.end))
            continue;
        DrawOn(before[*old].pipes, was.end, end);
    }
}

// In plan, since the manifold may have changed its elevation without a new label.
void EraseModelLabelsAt(const AcGePoint3d& location) {
    for (const AcDbObjectId id : WorkingDatabase().entitiesOfClass(KyDbHvacPipeLabel::desc())) {
        const auto* label = Peek<KyDbHvacPipeLabel>(id);
        if (label->GetPtAttach().Equal2d(location) && label->GetLabelDataAt(0).name == kModelLabelItem)
            NT::Erase(id);
    }
}

}  // namespace

void ShapeManifold(KyDbHvacPipeEquipment& manifold, const SFhFjSqData& data, const ManifoldPorts& ports) {
    manifold.SetBlock2D(HVAC::InsertBlockFromDWGPath(data.path2D));
    manifold.SetBlock3D(HVAC::InsertBlockFromDWGPath(data.path3D));
    manifold.SetLength(data.length);
    manifold.SetWidth(data.width);
    manifold.SetHeight(data.height);
    manifold.SetFjSqBranchPipeLogarithm(data.pairs);
    manifold.SetFjSqBranchPipeDistance(data.outletSpacing);
    manifold.SetFjSqPipeType(data.heating);
    manifold.SetLocation(manifold.GetLocation().atZ(data.elevation * kMmPerMetre));
    manifold.SetName(kManifoldName);
    manifold.SetModel(data.heating ? kHeatingManifold : kCoolingManifold);
    manifold.RemoveAllPortData();
    for (const SFhFjSqPipeData& port : ports)
        manifold.AppendPortData(DefinitionOf(port));
}

EntityList MakeManifoldPipes(const KyDbHvacPipeEquipment& manifold, const SFhFjSqData& data,
                             const ManifoldPorts& ports) {
    EntityList parts;
    for (const SFhFjSqPipeData& port : ports) {
        std::unique_ptr<KyDbHvacPipe> made = MakePipe(manifold.GetPlacement(), data, port);
        const KyDbHvacPipe& pipe = *made;
        parts.push_back(std::move(made));
        if (data.drawValves && !IsMainPort(port))
            parts.push_back(MakeValve(pipe, manifold.GetAngle() + kHalfPi, data));
    }
    return parts;
}

void AddManifoldModelLabel(const KyDbHvacPipeEquipment& manifold, const SFhFjSqData& data, const CString& text) {
    AddToCurrentSpace(MakeModelLabel(manifold, text, data.markPos, SystemId::FloorHeating));
}

ManifoldPorts PortsOfManifold(const KyDbHvacPipeEquipment& manifold) {
    ManifoldPorts ports;
    for (const KyHvacEquipPortDef& definition : manifold.GetAllPortData()) {
        ports.Append({{definition.GetSystemName(), definition.GetStartPoint(), definition.GetDirection(),
                       definition.GetLength()},
                      definition.GetPortName(),
                      definition.GetDiameter()});
    }
    return ports;
}

void RebuildManifold(KyDbHvacPipeEquipment& manifold, SFhFjSqData& data, const CString& labelText) {
    const std::vector<Joined> joined = TakeOffPipes(manifold);
    const LaidPorts laid = BuildManifoldPorts(data, OutletRow::Keep);
    data.modelData.ports = laid.ports;
    ShapeManifold(manifold, data, laid.ports);
    for (auto& part : MakeManifoldPipes(manifold, data, laid.ports))
        AddToCurrentSpace(std::move(part));
    JoinAgain(joined, manifold, laid);
    if (data.autoLabel) {
        EraseModelLabelsAt(manifold.GetLocation());
        AddManifoldModelLabel(manifold, data, labelText);
    }
}
