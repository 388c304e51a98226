#pragma once

#include "kernel/equipment/riser/RiserRecords.h"
#include "platform/base/StoredField.h"
#include "platform/ui/Ui.h"

class AcDbDatabase;

// Asks how risers are joined to their mains.
class KyUiHvacThDrawRiserLinkDlg : public KyUiDialog {
public:
    KyUiHvacThDrawRiserLinkDlg();

    STHRiserConnectSet riserConnectSet;  // read it after DoModal() == IDOK

private:
    void OnInitDialog() override;
    void OnOK() override;

    StoredFields Fields();
    ui::Item AddValves();
    ui::Item AddViewAngle();
    void OnChanged();
    void DrawPreview();
    void DrawJoint(AcDbDatabase& database, bool supply) const;

    CString m_viewAngle = "0";  // degrees, as typed
    int m_mainsAngle = 0;       // the one last chosen from the list
};
