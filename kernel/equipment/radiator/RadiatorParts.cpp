/*
 * Opens radiators for reading and builds the ports and branch pipes of a group in memory; only
 * AddPieceOf puts anything into the drawing.
 */
#include "kernel/equipment/radiator/RadiatorParts.h"

#include "platform/catalog/SystemLayers.h"
#include "platform/drawing/AcDbDatabase.h"

Opened<KyDbHvacPipeEquipment> OpenRadiator(AcDbObjectId id) {
    auto equipment = OpenForRead<KyDbHvacPipeEquipment>(id);
    // Equipment of another type gives the same empty result as an id that cannot be opened, so
    // callers need one check.
    if (equipment && equipment->GetEquipType() != EquipType::Radiator)
        return {};
    return equipment;
}

KyHvacEquipPortDef RadiatorPort(const CString& name, const AcGePoint3d& start, const AcGeVector3d& direction,
                                double length) {
    KyHvacEquipPortDef port;
    port.SetPortName(name);
    port.SetSystemName(name == kSupplyName || name == kReturnName ? name : CString(kBranchName));
    port.SetStartPoint(start);
    port.SetDirection(direction);
    port.SetLength(length);
    return port;
}

KyDbHvacPipe BranchPipe(const AcGePoint3d& start, const AcGePoint3d& end, SystemId system) {
    KyDbHvacPipe pipe(start, end);
    pipe.SetSystemId(system);
    pipe.SetSystemName(kBranchName);
    HVAC::SetHvacEntLayer(pipe, kBranchName, true, HVAC::GetHvacSystemType(system));
    return pipe;
}

AcDbObjectId AddPieceOf(const KyDbHvacPipe& pipe, const AcGePoint3d& start, const AcGePoint3d& end) {
    // Coinciding ends give a null id.
    if (start.Equal3d(end))
        return {};
    // The clone keeps the pipe's other properties, and the pipe itself stays unchanged.
    auto piece = pipe.clone();
    piece->SetStartPoint(start);
    piece->SetEndPoint(end);
    return AddToCurrentSpace(std::move(piece));
}
