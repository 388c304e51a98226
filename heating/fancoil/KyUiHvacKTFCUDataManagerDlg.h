#pragma once

#include "heating/equipment/layout/EquipmentManagerDialog.h"

// The library manager with a choice among fan coils, air conditioners and water pumps.
class KyUiHvacKTFCUDataManagerDlg : public EquipmentManagerDialog {
public:
    KyUiHvacKTFCUDataManagerDlg();

private:
    enum { kKindCombo = 1000 };

    ui::Items Heading() override;
    void OnKindChosen();

    ui::Combo& m_kinds = AddCombo(kKindCombo);
    int m_shown = 0;
};
