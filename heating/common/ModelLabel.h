#pragma once

#include "platform/hvac/attached/KyDbHvacPipeLabel.h"
#include "platform/hvac/equipment/KyDbHvacPipeEquipment.h"

inline constexpr char kModelLabelItem[] = "MODELNUM";

// Where a label may stand beside its equipment; the first is the usual place.
CStringArray LabelPositions();

// A label that points at the equipment without being attached to it. An unknown position is the middle.
std::unique_ptr<KyDbHvacPipeLabel> MakeModelLabel(const KyDbHvacPipeEquipment& equipment, const CString& text,
                                                  const CString& position, SystemId system);
