#pragma once

#include "heating/equipment/layout/EquipmentEditDialog.h"
#include "heating/vrv/VrvKinds.h"

// Edits multi-split units of one kind.
class KyUiHvacVrvEquipmentLayoutDlg : public EquipmentEditDialog {
public:
    KyUiHvacVrvEquipmentLayoutDlg(const AcDbObjectIdArray& ids, VrvKind kind)
        : EquipmentEditDialog(MultiSplitKind(kind), ids) {}
    KyUiHvacVrvEquipmentLayoutDlg(KyDbHvacPipeEquipment* unit, VrvKind kind)
        : EquipmentEditDialog(MultiSplitKind(kind), *unit) {}
};
