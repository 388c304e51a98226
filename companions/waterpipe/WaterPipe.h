#pragma once

#include "platform/drawing/AcDbObjectId.h"
#include "platform/hvac/core/SystemId.h"

namespace HVAC {

// The commands that draw supply and return mains, and risers. A trunk's pipes are named 总供水 and 总回水.
void DO_PIPELAYOUT(SystemId system, bool trunk);
void DO_RISERLAYOUT(SystemId system, bool trunk);

// Labels risers with their numbers: one label for each place in plan, unless it has one.
void DO_RISERLABEL(const AcDbObjectIdArray& risers, SystemId system);

}  // namespace HVAC
