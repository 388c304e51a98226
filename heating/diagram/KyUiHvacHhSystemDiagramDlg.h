#pragma once

#include "heating/diagram/PlanDiagramDialog.h"

// Makes the system diagram of one household's plan.
class KyUiHvacHhSystemDiagramDlg : public PlanDiagramDialog {
public:
    KyUiHvacHhSystemDiagramDlg() : PlanDiagramDialog("分户采暖系统图", SystemId::HouseholdHeating) {}

private:
    void OnInitDialog() override {
        LayOut(ui::Row({AddButton(kPickButton, "选择平面图", [this] { Pick(m_floors.front()); }), ui::Stretch()}));
    }
};
