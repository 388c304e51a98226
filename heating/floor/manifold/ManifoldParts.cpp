#include "heating/floor/manifold/ManifoldParts.h"

#include "heating/common/ModelLabel.h"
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
    definition.SetMaterial(CNTPipeMaterialManager::GetInstance().FirstMaterialName());
    return definition;
}

void PutInSystem(KyDbPipeSysEntity& entity, const CString& systemName, SystemId system) {
    entity.SetSystemId(system);
    entity.SetSystemName(systemName);
    HVAC::SetHvacEntLayer(entity, systemName, true, system);
}

std::unique_ptr<KyDbHvacPipe> MakePipe(const AcGeMatrix3d& placement, const SFhFjSqData& data,
                                       const SFhFjSqPipeData& port) {
    const AcGePoint3d start = placement * port.startPoint;
    const AcGeVector3d run = placement * port.direction.normal() * (port.minLength / NT::GetDrawingScale());
    auto pipe = std::make_unique<KyDbHvacPipe>(start, start + run);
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

void ErasePipesAndValves(const KyDbHvacPipeEquipment& manifold) {
    for (const AcDbObjectId id : manifold.GetConnectEnt(KyDbHvacPipe::desc())) {
        if (const auto pipe = OpenForWrite<KyDbHvacPipe>(id)) {
            for (const AcDbObjectId valve : pipe->GetConnectEnt(KyDbHvacValve::desc()))
                NT::Erase(valve);
            pipe->erase();
        }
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
    ErasePipesAndValves(manifold);
    const ManifoldPorts& ports = data.modelData.ports = BuildManifoldPorts(data, OutletRow::Keep);
    ShapeManifold(manifold, data, ports);
    for (auto& part : MakeManifoldPipes(manifold, data, ports))
        AddToCurrentSpace(std::move(part));
    if (data.autoLabel) {
        EraseModelLabelsAt(manifold.GetLocation());
        AddManifoldModelLabel(manifold, data, labelText);
    }
}
