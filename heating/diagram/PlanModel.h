#pragma once

#include "kernel/equipment/radiator/RadiatorParts.h"
#include "platform/hvac/fittings/KyDbHvacValve.h"

// What a system diagram shows of one or more plans, in space. The base point of each plan lies on the Z axis.
struct PlanModel {
    // With its own pipes up to the risers, which the model's list therefore lacks.
    struct Radiator {
        KyDbHvacPipeEquipment body;
        PerSide<AcGePoint3d> points;  // where those pipes end
        PerSide<bool> hasValve;
        double elevation;     // above its floor, mm
        bool turned = false;  // the further one of two in a row is drawn on the risers' other side
    };

    // Adds copies of a plan's pipes, valves and radiators, raised by `level`.
    void AddFloor(const AcDbObjectIdArray& ids, const AcGePoint3d& base, double level);

    std::vector<KyDbHvacPipe> pipes;
    std::vector<KyDbHvacValve> valves;
    std::vector<Radiator> radiators;
};
