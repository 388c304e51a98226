#pragma once

#include "heating/equipment/layout/EquipmentPanel.h"

// Shows the first of some units of one kind, and writes its values to them all.
class EquipmentEditDialog : public EquipmentPanel {
public:
    EquipmentEditDialog(const EquipmentKind& kind, AcDbObjectIdArray ids);
    // The caller holds the unit open for write, and closes it.
    EquipmentEditDialog(const EquipmentKind& kind, KyDbHvacPipeEquipment& unit);

private:
    enum { kApplyButton = 2017 };

    void LoadModel() override;
    void OnTakeLoads() override;
    ui::Items BottomButtons() override;
    void OnOK() override { OnApply(); }

    void LoadFromEquipment(const KyDbHvacPipeEquipment& unit);
    void OnApply();

    AcDbObjectIdArray m_ids;
    KyDbHvacPipeEquipment* m_handedIn = nullptr;
};
