#pragma once

#include "kernel/equipment/riser/OrvoGroupRiser.h"
#include "platform/drawing/AcDbEntity.h"

// Why the settings give no riser that works; empty when they do.
CString ObjectionTo(const OrvoGroupRiser& settings);

// The entities of a riser whose supply leaves its main at the origin. That piece is the first; the label, which is not
// attached yet, is the last.
EntityList RiserDiagram(const OrvoGroupRiser& settings);
