#pragma once

#include "heating/equipment/ports/PortDialog.h"

// The port dialog of multi-split units, whose refrigerant ports have a liquid and a gas line.
class KyUiHvacVRVEquipConnectionDefDlg : public PortDialog {
public:
    explicit KyUiHvacVRVEquipConnectionDefDlg(AcDbObjectId unit);

private:
    enum SizeColumn { kLiquid, kGas };

    std::vector<ui::Grid::Column> SizeColumns() const override { return {{"冷媒液管"}, {"冷媒气管"}, {"引出管径"}}; }
    std::vector<ui::Cell> SizeCells(const PipePort& port, bool renamed) const override;
    double& SizeValue(PipePort& port, int sizeColumn) const override;
};
