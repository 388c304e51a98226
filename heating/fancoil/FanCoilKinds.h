#pragma once

#include "heating/equipment/EquipmentKind.h"
#include "kernel/equipment/library/SKTFCUEquipData.h"

// Fan coils, air conditioners and water pumps, in the order of FcuKind.
EquipmentKinds FanCoilKinds();

inline const EquipmentKind& FanCoilKind(bool airConditioner, bool waterPump) {
    return *FanCoilKinds()[static_cast<int>(FcuKindOf(airConditioner, waterPump))];
}
