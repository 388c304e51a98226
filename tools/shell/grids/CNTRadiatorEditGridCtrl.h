#pragma once

#include "tools/shell/grids/CNTPropEditGridCtrl.h"

// Only ticked rows are shown and written.
class CNTRadiatorEditGridCtrl : public CNTPropEditGridCtrl {
public:
    CNTRadiatorEditGridCtrl(KyUiDialog& dialog, int id);

private:
    void PickType();
    void Load(AcDbObjectId first) override;
    void Apply() override;
};
