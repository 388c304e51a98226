#pragma once

#include "heating/equipment/layout/EquipmentEditDialog.h"
#include "heating/fancoil/FanCoilKinds.h"

// Edits air conditioners, water pumps or, with neither flag, fan coils.
class KyUiHvacKTFCUAssignDlg : public EquipmentEditDialog {
public:
    KyUiHvacKTFCUAssignDlg(const AcDbObjectIdArray& ids, bool airConditioner, bool waterPump)
        : EquipmentEditDialog(FanCoilKind(airConditioner, waterPump), ids) {}
    KyUiHvacKTFCUAssignDlg(KyDbHvacPipeEquipment* unit, bool airConditioner, bool waterPump)
        : EquipmentEditDialog(FanCoilKind(airConditioner, waterPump), *unit) {}
};
