#pragma once

#include "tools/shell/grids/CNTPropEditGridCtrl.h"

// The rows that pipes and risers share. A pipe's type is its layer.
class CNTPipeEditGridCtrl : public CNTPropEditGridCtrl {
protected:
    enum { kTypeRow, kMaterialRow, kDiameterRow, kFlowRow, kVelocityRow, kSpecificFrictionRow, kFrictionRow, kOwnRows };

    CNTPipeEditGridCtrl(KyUiDialog& dialog, int id, const CStringArray& types);

    void Load(AcDbObjectId first) override;
    void OnItemChanged(int row) override;
    // Stops at the first failure, which it reports.
    bool ApplySharedRows() const;

private:
    void ShowType(const CString& layerId);
    void RefreshDNOptions();
    CString GetDNPrefix() const;
    bool ApplySharedRowsTo(AcDbObjectId id) const;
};

class CNTMainPipeEditGridCtrl : public CNTPipeEditGridCtrl {
public:
    CNTMainPipeEditGridCtrl(KyUiDialog& dialog, int id);

private:
    enum { kElevationRow = kOwnRows };

    void Load(AcDbObjectId first) override;
    void Apply() override;
};

class CNTRiserPipeEditGridCtrl : public CNTPipeEditGridCtrl {
public:
    CNTRiserPipeEditGridCtrl(KyUiDialog& dialog, int id);

private:
    enum { kStartRow = kOwnRows, kEndRow, kNumberRow };

    void Load(AcDbObjectId first) override;
    void Apply() override;
    void OnItemChanged(int row) override;
};
