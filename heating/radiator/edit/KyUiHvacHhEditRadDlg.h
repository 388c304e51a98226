#pragma once

#include "platform/drawing/AcDbObjectId.h"
#include "platform/ui/Ui.h"

// Edits the model, load, room temperature and elevation of several radiators at once.
class KyUiHvacHhEditRadDlg : public KyUiDialog {
public:
    // Entities that are no radiators are left out.
    explicit KyUiHvacHhEditRadDlg(const AcDbObjectIdArray& ids);

private:
    // An edit for a number that the radiators may have in common. It shows two decimals, and rounds nothing that the
    // user has left alone.
    class CommonValue {
    public:
        explicit CommonValue(ui::NumberEdit& edit) : m_edit(edit) {}

        ui::NumberEdit& Edit() const { return m_edit; }
        void Show(double value);
        void Include(double value);
        // Nothing while the values differ.
        std::optional<double> Value() const;

    private:
        ui::NumberEdit& m_edit;
        std::optional<double> m_shown;
    };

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
    CommonValue m_elevation;
    CommonValue m_heatLoad;
    CommonValue m_temperature;
};
