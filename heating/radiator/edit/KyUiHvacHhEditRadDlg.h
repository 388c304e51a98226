#pragma once

#include "platform/drawing/AcDbObjectId.h"
#include "platform/ui/Ui.h"

// Edits the model, load, room temperature and elevation of several radiators at once.
class KyUiHvacHhEditRadDlg : public KyUiDialog {
public:
    // Entities that are no radiators are left out.
    explicit KyUiHvacHhEditRadDlg(const AcDbObjectIdArray& ids);

private:
    void OnInitDialog() override;
    void OnOK() override;

    void ShowRadiatorValues();
    void ShowModels(CStringArray models, const CString& selected);
    void ManageTypes();
    void PickRoom();
    void ApplyToRadiators();

    AcDbObjectIdArray m_radiators;
    CStringArray m_models;
    bool m_modelsDiffer = false;
    ui::Combo& m_model;
    ui::NumberEdit& m_elevation;
    ui::NumberEdit& m_heatLoad;
    ui::NumberEdit& m_temperature;
};
