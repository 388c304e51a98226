#pragma once

#include "tools/material/SMaterialList.h"

// Labels the sources of the output lines with their lines' numbers, each entity once, and groups the labels.
void LabelEquipment(const MaterialList& items);
