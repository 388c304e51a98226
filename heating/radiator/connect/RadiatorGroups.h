#pragma once

#include "kernel/equipment/radiator/OrvoGroupRadiator.h"
#include "platform/drawing/ResBuf.h"

// The groups of the radiators among the entities, in their order. A pair is given once.
std::vector<OrvoGroupRadiator> GroupsOfRadiators(const AcDbObjectIdArray& ids);

ResBufList PipesAndEquipmentOf(SystemId system);

// Adds a port at a point of the world. Its direction is in the radiator's own frame.
void AddPortAt(KyDbHvacPipeEquipment& radiator, const CString& name, const AcGePoint3d& point,
               const AcGeVector3d& direction, double length = 0);
