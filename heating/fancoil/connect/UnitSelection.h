#pragma once

#include "kernel/equipment/ports/Ports.h"
#include "platform/hvac/equipment/KyDbHvacPipeEquipment.h"

// Fan coils, air conditioners and pumps, with the straight pipes or ducts to which they are to be connected.
struct UnitSelection {
    AcDbObjectIdArray units;
    AcDbObjectIdArray mains;
};

// `dxfName` is that of the mains, and `noun` their name in the messages. Nothing when either list stays empty.
std::optional<UnitSelection> SelectUnitsWithMains(const CString& dxfName, const CString& noun);

// Those on which no pipe or duct ends.
PortSet FreePortsOf(const KyDbHvacPipeEquipment& unit);

void ReportPort(const KyDbHvacPipeEquipment& unit, const EquipmentPort& port, const CString& problem);
