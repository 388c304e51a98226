#pragma once

#include "heating/equipment/EquipmentKind.h"
#include "heating/vrv/SVrvEquipmentData.h"

// Indoor units, outdoor units and total heat exchangers, in the order of VrvKind.
EquipmentKinds VrvKinds();

inline const EquipmentKind& MultiSplitKind(VrvKind kind) {
    return *VrvKinds()[static_cast<int>(kind)];
}
