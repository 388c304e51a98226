#pragma once

#include "heating/common/ModelLabel.h"
#include "heating/equipment/EquipmentKind.h"

// Adds the layout's label text at its mark position, attached to a unit of the drawing.
void AddModelLabel(const KyDbHvacPipeEquipment& unit, const EquipmentKind& kind, const EquipmentLayoutData& layout);
std::optional<CString> ModelLabelText(const KyDbHvacPipeEquipment& unit);
void EraseAttachedModelLabel(const KyDbHvacPipeEquipment& unit);
