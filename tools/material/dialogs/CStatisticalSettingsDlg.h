/*
 * Edits a copy of the counting options, which the caller takes from m_options when DoModal returns
 * IDOK; after a cancel the caller's own options are unchanged.
 */
#pragma once

#include "platform/ui/Ui.h"
#include "tools/material/SMaterialListOptions.h"

class CStatisticalSettingsDlg : public KyUiDialog {
public:
    explicit CStatisticalSettingsDlg(const SMaterialListOptions& options)
        : KyUiDialog("统计项设置"), m_options(options) {}

    SMaterialListOptions m_options;

private:
    void OnInitDialog() override;
    void OnIdle() override;

    ui::Item Measures(SMaterialListOptions::Conduits& conduits, const std::array<int, 4>& radioIds, int densityId);
    void EditAirParts();
};
