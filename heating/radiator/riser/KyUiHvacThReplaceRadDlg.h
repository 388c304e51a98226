#pragma once

#include "heating/common/RadiatorFittings.h"

// Edits how diagram radiators are connected and fitted, beside a picture of one.
class KyUiHvacThReplaceRadDlg : public KyUiDialog {
public:
    explicit KyUiHvacThReplaceRadDlg(const STHDrawRiserRadPairSet& settings);

    const STHDrawRiserRadPairSet& Settings() const { return m_settings; }

private:
    void OnInitDialog() override;
    // Beside the valve pictures: the valves' blocks may have gone from the drawing.
    void OnDoubleClick() override { m_fittings.ReadControls(); }
    void UpdatePreview();

    STHDrawRiserRadPairSet m_settings;
    RadiatorFittings m_fittings{m_settings, [this] { UpdatePreview(); }};
};
