#pragma once

#include "platform/hvac/equipment/KyDbHvacPipeEquipment.h"

// The two kinds of equipment of a system diagram, with their pipes and valves.
namespace Picture {

void AddDiagramRadiator(EntityList& parts, const KyDbHvacPipeEquipment& radiator, double lineWidth);
void AddRiserJoint(EntityList& parts, const KyDbHvacPipeEquipment& joint, double lineWidth);

}  // namespace Picture
