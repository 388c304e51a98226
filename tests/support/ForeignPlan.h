#pragma once

#include "platform/base/CString.h"

// Saves a room of 5.6 x 3.8 m as another program draws it, in the unit that INSUNITS names (metres by default),
// with a metre `metre` units long; see foreign_plan.py. Returns the path.
CString SaveForeignPlan(const CString& path, int units = 6, double metre = 1);
