#pragma once

#include "tools/material/counting/Tally.h"

// Of the custom entities, these count the pipes, fittings, valves and equipment of their systems.

// Air-conditioning water and refrigerant.
void StatWaterSystem(const AcDbObjectIdArray& ids, const SMaterialListOptions& options, Tally& tally);
// Also coils and sleeves.
void StatHeatingSystem(const AcDbObjectIdArray& ids, const SMaterialListOptions& options, Tally& tally);
