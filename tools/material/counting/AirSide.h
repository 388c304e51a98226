#pragma once

#include "tools/material/counting/Tally.h"

// Of the custom entities, counts the parts of the air system that the options ask for, and their insulation.
void StatDuctSystem(const AcDbObjectIdArray& ids, const SMaterialListOptions& options, Tally& tally);
