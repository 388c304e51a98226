#pragma once

#include "heating/equipment/layout/EquipmentJig.h"
#include "heating/fancoil/FanCoilKinds.h"

// Places air conditioners, water pumps or, with neither flag, fan coils.
class OrvoKTFCUAssignJig : public EquipmentJig {
public:
    OrvoKTFCUAssignJig(bool airConditioner, bool waterPump) : EquipmentJig(FanCoilKind(airConditioner, waterPump)) {}
};
