#pragma once

#include "platform/drawing/AcDbObjectId.h"

// Puts the bottoms of the radiators at that height, in mm. Their level pipes go along, and the risers' cuts with them.
void MoveRadiatorsToElevation(const AcDbObjectIdArray& radiators, double z);
