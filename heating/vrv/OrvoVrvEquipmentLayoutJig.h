#pragma once

#include "heating/equipment/layout/EquipmentJig.h"
#include "heating/vrv/VrvKinds.h"

// Places multi-split units of one kind.
class OrvoVrvEquipmentLayoutJig : public EquipmentJig {
public:
    explicit OrvoVrvEquipmentLayoutJig(VrvKind kind) : EquipmentJig(MultiSplitKind(kind)) {}
};
