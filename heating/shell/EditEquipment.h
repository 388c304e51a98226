#pragma once

#include "platform/hvac/equipment/KyDbHvacPipeEquipment.h"

// Opens the edit dialog on a unit that is open for write. Nothing happens unless it is from the equipment library.
void EditLibraryUnit(KyDbHvacPipeEquipment& unit);

// The same on a selection of equipment of one kind.
void EditSelectedEquipment();
