#pragma once

#include "heating/equipment/EquipmentKind.h"

// A record with the names and the size under which the unit's ports are stored.
EquipmentData DefinitionKey(const KyDbHvacPipeEquipment& unit);

// Stores the ports, which have the unit's size, for its block. The unit and all others of that block get them, and the
// pipes at their ports follow.
void DefinePorts(AcDbObjectId unit, const EquipmentKind& kind, const PortSet& ports);
