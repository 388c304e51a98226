#pragma once

#include "heating/equipment/EquipmentKind.h"
#include "heating/vrv/SVrvEquipmentData.h"
#include "platform/catalog/EquipLibrary.h"

// What the library and the dialogs call the fields of a multi-split model.

inline constexpr char kVrvModelParameter[] = "设备型号";
inline constexpr char kVrvBlockParameter[] = "二维图块名";

// Ignores a parameter that has no field.
void StoreParameter(SVrvEquipmentData& data, const KyDtEquipLibParam& parameter);

// Those of the record's kind.
ModelParameters VrvParameterRows(const SVrvEquipmentData& data);
ModelParameters VrvTableColumns(const SVrvEquipmentData& data);
