#pragma once

#include "platform/base/StoredField.h"
#include "platform/hvac/floor/KyDbHvacTelescopeCase.h"
#include "platform/ui/KyUiDialog.h"

// Draws expansion joints, and gives existing ones its measures.
class KyUiHvacFhTelescopeCaseDlg : public KyUiDialog {
public:
    KyUiHvacFhTelescopeCaseDlg() : KyUiDialog("伸缩线") {}

private:
    void OnInitDialog() override;
    void OnCancel() override;

    StoredFields HistoryFields();
    void OnDrawTelescopeCase();
    void OnUpdateTelescopeCase();
    void WriteTo(KyDbHvacTelescopeCase& joint) const;

    double m_width = 50;
    double m_thickness = 2;
    double m_length = 50;
};
