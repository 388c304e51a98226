#pragma once

#include "platform/base/CString.h"

// Ids of the layer scheme, in groups within which the edit grids let a pipe change its layer.
std::vector<CStringArray> MainLayerGroups();
std::vector<CStringArray> RiserLayerGroups();

// All layers of their kind. The main risers are in no group.
CStringArray MainLayerIds();
CStringArray RiserLayerIds();
