/*
 * Lists a unit's pipe ports, from its own port data or else from its model, and drops those
 * already in use.
 */
#include "heating/vrv/connect/UnitPorts.h"

#include "heating/equipment/PlacedUnit.h"
#include "heating/vrv/VrvKinds.h"
#include "platform/catalog/RefrigerantPipes.h"
#include "platform/drawing/Open.h"
#include "platform/hvac/members/KyDbPipeBase.h"

KyArray<PipePort> PipePortsOf(const KyDbHvacPipeEquipment& unit) {
    using Diameters = OrvoVRVPipeDiameterManager;
    const EquipmentKind& kind = *FindKind(VrvKinds(), unit.GetEquipType());
    // The model's ports are returned as completed, without the diameter step below. If no model
    // can be read, completion starts from empty data.
    if (unit.GetAllPortData().IsEmpty()) {
        EquipmentData model = kind.ReadModel(kind.ModelOf(unit)).value_or(EquipmentData());
        kind.CompletePorts(model);
        return model.pipePorts;
    }
    KyArray<PipePort> ports = PortsOf(unit, kind).pipePorts;
    for (PipePort& port : ports) {
        port.liquidDiameter = Diameters::GetValidDiameter(port.liquidDiameter, Diameters::Line::Liquid);
        port.gasDiameter = Diameters::GetValidDiameter(port.gasDiameter, Diameters::Line::Gas);
    }
    return ports;
}

void RemoveConnected(const KyDbHvacPipeEquipment& unit, KyArray<PipePort>& ports) {
    const AcDbObjectIdArray pipes = unit.GetConnectEnt(KyDbPipeBase::desc());
    ports.RemoveIf([&](const PipePort& port) {
        // A port counts as connected when a pipe attached to the unit ends where the port's lead
        // would start.
        const AcGePoint3d point = LeadOf(unit, port).start;
        return std::ranges::any_of(pipes, [&](AcDbObjectId id) { return Peek<KyDbPipeBase>(id)->EndsAt(point); });
    });
}
