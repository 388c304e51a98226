#pragma once

#include "tools/material/counting/Tally.h"

// Counts plain entities by what their layers say they are, and then the fittings between them.
void CountLineDrawnPlans(const AcDbObjectIdArray& ids, const SMaterialListOptions& options, Tally& tally);
