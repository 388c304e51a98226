#pragma once

#include "kernel/equipment/ports/Ports.h"

// Asks for a port's place in plan and for its direction; its height stays. `placement` leads from the frame of the
// ports to the world. A cancelled prompt changes nothing.
void PickPort(EquipmentPort& port, const AcGeMatrix3d& placement, bool vertical);
