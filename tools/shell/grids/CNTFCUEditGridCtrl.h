#pragma once

#include "companions/pipekeeper/CFCUManager.h"
#include "tools/shell/grids/CNTPropEditGridCtrl.h"

// The ticks only lock values: all rows are written. A fan coil of another model or size gets a new block.
class CNTFCUEditGridCtrl : public CNTPropEditGridCtrl {
public:
    CNTFCUEditGridCtrl(KyUiDialog& dialog, int id);

private:
    void PickModel();
    void ShowModel(const CFCUEquipment& model);
    void SetRowNumber(int row, double value) { SetRowValue(row, NT::ftoa(value)); }
    const CFCUEquipment* ModelOf(AcDbObjectId id) const;
    bool KeepsItsBlock(AcDbObjectId id, const CFCUEquipment& model) const;
    void WriteNumbers(AcDbObjectId id, int firstRow) const;

    void Load(AcDbObjectId first) override;
    void Apply() override;
    bool TickLocksValue(int) const override { return true; }

    CFCUManager m_library;
    CFCUEquipment m_model = m_library.GetInitialFCU();  // the one that the rows name
};
