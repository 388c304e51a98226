#pragma once

#include "tools/material/SMaterialList.h"

// By name, then by the numbers in their size texts. Equal items keep their order.
void SortMaterials(MaterialList& items);
