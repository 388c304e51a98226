/*
 * Puts a choice of kind above the library manager, which opens on the first kind; a combo index is
 * also the kind's place in FanCoilKinds.
 */
#include "heating/fancoil/KyUiHvacKTFCUDataManagerDlg.h"

#include "heating/fancoil/FanCoilKinds.h"

KyUiHvacKTFCUDataManagerDlg::KyUiHvacKTFCUDataManagerDlg() : EquipmentManagerDialog(*FanCoilKinds().front(), {}) {}

ui::Items KyUiHvacKTFCUDataManagerDlg::Heading() {
    for (const EquipmentKind* kind : FanCoilKinds())
        m_kinds.AddItem(kind->traits.name);
    return {"设备类型", m_kinds.OnChange([this] { OnKindChosen(); }), ui::Stretch()};
}

void KyUiHvacKTFCUDataManagerDlg::OnKindChosen() {
    if (ShowKind(*FanCoilKinds()[m_kinds.Index()]))
        m_shown = m_kinds.Index();
    // If ShowKind refuses, m_shown still holds the old index, and the combo returns to the kind on
    // display.
    m_kinds.SetIndex(m_shown);
}
