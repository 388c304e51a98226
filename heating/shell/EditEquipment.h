#pragma once

#include "heating/equipment/EquipmentKind.h"

// Null for equipment that is not placed from the equipment library.
const EquipmentKind* LibraryKindOf(EquipType type);

// Opens the edit dialog on a selection of equipment of one kind.
void EditSelectedEquipment();
