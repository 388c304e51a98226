#pragma once

#include "platform/drawing/AcDbObjectId.h"
#include "platform/geometry/Point.h"

// Copies the radiators of a building's floor, with their branch pipes, valves and fittings, to another floor's plan.
class OrvoThPlanCopy {
public:
    void Run();

private:
    AcDbObjectIdArray m_entities;
    AcGePoint3d m_base;
};
