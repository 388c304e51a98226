/*
 * Carries a model's blocks, size, loads and ports into a unit of the drawing, and reads the ports
 * back out. A port set carries the size its points are valid for, and ScalePorts() moves the
 * points and that size together. The unit must have its final size before SetModelPorts() runs, so
 * ApplyLayout() comes first. Whatever differs by kind, such as diameters and completed ports, is
 * left to the EquipmentKind.
 */
#include "heating/equipment/PlacedUnit.h"

#include "kernel/network/Blocks.h"
#include "kernel/nt/CNTSystemSettings.h"
#include "kernel/nt/XData.h"
#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"
#include "platform/catalog/Materials.h"
#include "platform/hvac/core/HvacGeometry.h"

namespace {

const char* const kBlockFileKey = "DWGPATH";
constexpr int kLongestSpacingText = 10;

double Ratio(double size, double storedSize) {
    // A set without a stored size keeps its coordinates along that axis, which also avoids a
    // division by zero.
    return storedSize == 0 ? 1 : size / storedSize;
}

KyHvacEquipPortDef DefinitionOf(const EquipmentPort& port, PortType type) {
    KyHvacEquipPortDef definition;
    definition.SetPortType(type);
    // The port's name is the name of its system; PortOf() reads back only the system name.
    definition.SetPortName(port.systemName);
    definition.SetSystemName(port.systemName);
    definition.SetMaterial(CNTPipeMaterialManager::GetInstance().FirstMaterialName());
    definition.SetStartPoint(port.startPoint);
    definition.SetDirection(port.direction.normal());
    definition.SetLength(port.minLength);
    return definition;
}

EquipmentPort PortOf(const KyHvacEquipPortDef& definition) {
    return {definition.GetSystemName(), definition.GetStartPoint(), definition.GetDirection(), definition.GetLength()};
}

// Expects the ports in their order along the unit, as each spacing runs to the next in the array.
// Ports at 0, 100 and 250 without spacings get 100, 150 and 0.
void CompleteSpacings(KyArray<PipePort>& ports) {
    for (int i = 0; i < ports.Length(); ++i) {
        double& spacing = ports[i].pipeDistance;
        // The last port has no next one, so its spacing becomes 0 whatever was stored.
        if (i + 1 == ports.Length())
            spacing = 0;
        else if (!(spacing > g_fZero) || NT::ftoa(spacing).GetLength() > kLongestSpacingText)
            spacing = LeadingDouble(NT::ftoa(ports[i].startPoint.distanceTo(ports[i + 1].startPoint)));
    }
}

}  // namespace

UnitBlocks UnitBlocks::Insert(const EquipmentKind& kind, const CString& planFile, const BlockNames& names) {
    return {HVAC::InsertBlockFromDWGPath(planFile), HVAC::InsertBlockFromDWGPath(kind.BlockPath(names.block3DName)),
            HVAC::InsertBlockFromDWGPath(kind.BlockPath(names.blockSDName))};
}

void UnitBlocks::SetTo(KyDbHvacPipeEquipment& unit) const {
    unit.SetBlock2D(plan);
    unit.SetBlock3D(solid);
    unit.SetBlockSD(diagram);
}

// Writing XData leaves an object of the drawing open for read.
void SetBlockFile(KyDbHvacPipeEquipment& unit, const CString& path) {
    NT::SetXdata(&unit, kBlockFileKey, path);
    // A unit that is not yet in the drawing has a null id and needs no reopening. For the others
    // the caller goes on writing after this call.
    if (unit.objectId())
        unit.upgradeOpen();
}

CString BlockNameOf(const KyDbHvacPipeEquipment& unit) {
    CString path;
    NT::GetXdata(&unit, kBlockFileKey, path);
    // Lowering the case lets ".DWG" pass too. A unit without the entry leaves the path empty and
    // so gives an empty name.
    return path.Lower().Contains(".dwg") ? FileNameOf(path) : CString();
}

void ApplyLayout(KyDbHvacPipeEquipment& unit, const EquipmentKind& kind, const EquipmentLayoutData& layout) {
    unit.SetSystemId(kind.traits.system);
    unit.setColorIndex(kColorByLayer);
    // Only z is replaced, so the plan position must be set before this: an elevation of 3.2 m puts
    // the unit at z 3200.
    unit.SetLocation(unit.GetLocation().atZ(layout.elevation * kMmPerMetre));
    unit.SetLength(layout.layoutLength);
    unit.SetWidth(layout.layoutWidth);
    unit.SetHeight(layout.layoutHeight);
    unit.SetAllHeatCoolingLoad(layout.coolLoad);
    unit.SetSumHumidityLoad(layout.moistureLoad);
}

void ScalePorts(PortSet& ports, double length, double width, double height) {
    // The matrix is taken from the old size, so it must be built before the size is overwritten
    // below. A port at x 400 on a length of 1000 moves to 600 on a length of 1500. Directions are
    // left as they are.
    const AcGeMatrix3d scale = AcGeMatrix3d::scaling(
        {Ratio(length, ports.portLength), Ratio(width, ports.portWidth), Ratio(height, ports.portHeight)});
    for (PipePort& port : ports.pipePorts)
        port.startPoint = scale * port.startPoint;
    for (DuctPort& port : ports.ductPorts)
        port.startPoint = scale * port.startPoint;
    // With the new size recorded, a second call for the same size scales by 1 and moves nothing.
    ports.portLength = length;
    ports.portWidth = width;
    ports.portHeight = height;
}

void ScalePorts(PortSet& ports, const KyDbHvacPipeEquipment& unit) {
    ScalePorts(ports, unit.GetLength(), unit.GetWidth(), unit.GetHeight());
}

void SetPorts(KyDbHvacPipeEquipment& unit, const EquipmentKind& kind, const PortSet& ports) {
    // Leaving before RemoveAllPortData() is what keeps the old ports when the set is empty.
    if (ports.pipePorts.IsEmpty() && ports.ductPorts.IsEmpty())
        return;
    unit.RemoveAllPortData();
    for (const PipePort& port : ports.pipePorts) {
        KyHvacEquipPortDef definition = DefinitionOf(port, PortType::Pipe);
        definition.SetSpacing(port.pipeDistance);
        kind.WriteDiameters(port, definition);
        unit.AppendPortData(definition);
    }
    for (const DuctPort& port : ports.ductPorts) {
        KyHvacEquipPortDef definition = DefinitionOf(port, PortType::Duct);
        definition.SetDuctShape(port.shape);
        definition.SetWidth(port.ductWidth);
        definition.SetHeight(port.ductHeight);
        unit.AppendPortData(definition);
    }
}

void SetModelPorts(KyDbHvacPipeEquipment& unit, const EquipmentKind& kind, EquipmentData model) {
    // Completed before scaling, so that whatever the kind adds to the ports is scaled along with
    // the rest. The model is a copy, and the caller's ports stay unchanged.
    kind.CompletePorts(model);
    ScalePorts(model, unit);
    for (PipePort& port : model.pipePorts)
        port.pipeDistance = 0;
    SetPorts(unit, kind, model);
}

PortSet PortsOf(const KyDbHvacPipeEquipment& unit, const EquipmentKind& kind) {
    // The unit's present size becomes the size of the set, since the points are taken as they lie
    // on the unit now.
    PortSet ports{.portLength = unit.GetLength(), .portWidth = unit.GetWidth(), .portHeight = unit.GetHeight()};
    for (const KyHvacEquipPortDef& definition : unit.GetAllPortData()) {
        if (definition.GetPortType() == PortType::Duct) {
            ports.ductPorts.Append(
                {PortOf(definition), definition.GetDuctShape(), definition.GetWidth(), definition.GetHeight()});
            continue;
        }
        PipePort port{PortOf(definition)};
        port.pipeDistance = definition.GetSpacing();
        kind.ReadDiameters(definition, port);
        ports.pipePorts.Append(port);
    }
    // Needs the complete array, because each port is measured against the one after it.
    CompleteSpacings(ports.pipePorts);
    return ports;
}

CurveSegment LeadOf(const KyDbHvacPipeEquipment& unit, const EquipmentPort& port) {
    const AcGeMatrix3d placement = unit.GetPlacement();
    const AcGePoint3d start = placement * port.startPoint;
    // The placement can change the length of a vector, so it is normalised again before the lead's
    // length is applied.
    const AcGeVector3d direction = (placement * port.direction).normal();
    // The shortest length is divided by the drawing scale: 300 at a scale of 2 gives a lead of
    // 150.
    return CurveSegment::Line(start, start + direction * (port.minLength / NT::GetDrawingScale()));
}
