#pragma once

#include "heating/fancoil/SKTFCUEquipData.h"

// Fan coils, air conditioners and water pumps, in the order of FcuKind.
EquipmentKinds FanCoilKinds();

inline const EquipmentKind& FanCoilKind(FcuKind kind) {
    return *FanCoilKinds()[static_cast<int>(kind)];
}
