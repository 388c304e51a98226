#pragma once

#include "heating/diagram/PlanDiagramDialog.h"

// Makes a building's system diagram from the plans of its floors, stacked by a table.
class KyUiHvacThSystemDiagramDlg : public PlanDiagramDialog {
public:
    KyUiHvacThSystemDiagramDlg() : PlanDiagramDialog("垂直采暖系统图", SystemId::BuildingHeating) {}

private:
    enum { kFloorGrid = kFirstOwnId, kAddButton, kRemoveButton };

    void OnInitDialog() override;

    int CurrentFloor() const { return std::max(m_grid.CurrentRow(), 0); }
    void ShowFloors(int current);
    void ShowFloorNumbers();
    void ReadRow(int row);
    void PickPlan();
    void AddFloor();
    void RemoveFloor();

    ui::Grid& m_grid = AddGrid(kFloorGrid, {{"楼层", 70}, {"平面图", 110}, {"基准点", 140}, {"层高(m)"}, {"层数", 60}});
};
