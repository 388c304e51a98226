#pragma once

#include "platform/hvac/equipment/KyDbHvacPipeEquipment.h"

// The elbows (wantou) and the length in mm of the pipes between a diagram radiator and its risers.
int GetWantouNumFromRad(const DiagramRadiator& radiator);
double GetRadPipeLength(const KyDbHvacPipeEquipment& radiator);
