#pragma once

#include <set>

#include "heating/radiator/layout/RadiatorPanelData.h"
#include "platform/base/StoredField.h"
#include "platform/ui/Ui.h"

// The panel beside the radiator layout. It keeps its values for each heating system.
class KyUiHvacHhDrawRadDlg : public KyUiDialog {
public:
    explicit KyUiHvacHhDrawRadDlg(SystemId system);
    ~KyUiHvacHhDrawRadDlg() override;

    const RadiatorPanelData& Data() const { return m_data; }
    void SetLayoutMode(RadiatorLayoutMode mode);
    void EnableLayoutModes(bool enabled);
    void PickRoomData();
    // Counts the present riser number as used and shows the next free one.
    void NextRiserCode();

private:
    void OnInitDialog() override;
    void OnIdle() override;

    bool IsHousehold() const { return m_system == SystemId::HouseholdHeating; }
    StoredFields Fields();
    ui::NumberEdit& AddValue(int id, double& value, const ui::NumberRange& range = {});
    ui::Item MakeTypeChooser();
    ui::Item MakeBasics();
    ui::Item MakeDetails();
    ui::Item MakeWindowKinds();
    void FillModels();
    void CollectRiserCodes();
    int NextFreeCode() const;
    void OnLayoutMode();
    void OnTypeChanged(int index);

    SystemId m_system;
    RadiatorPanelData m_data;
    std::vector<EHvacRadType> m_types;  // those offered
    CStringArray m_models;
    std::set<int> m_usedCodes{0};
    bool m_simpleView = true;
    ui::RadioGroup& m_modes;
    ui::Pane* m_details = nullptr;
};
