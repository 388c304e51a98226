#pragma once

#include "kernel/equipment/ports/Ports.h"
#include "platform/hvac/equipment/KyDbHvacPipeEquipment.h"

// The pipe ports of a multi-split unit. A unit without ports of its own takes those of its model.
KyArray<PipePort> PipePortsOf(const KyDbHvacPipeEquipment& unit);

// Takes out those on which a pipe already ends, as after an earlier connection.
void RemoveConnected(const KyDbHvacPipeEquipment& unit, KyArray<PipePort>& ports);
