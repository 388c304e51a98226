#pragma once

#include "platform/ui/Ui.h"
#include "tools/material/table/CMaterialListSettings.h"

// A width holds as soon as its box is left; the rest only with OK.
class CMaterialListSettingsDlg : public KyUiDialog {
public:
    CMaterialListSettingsDlg() : KyUiDialog("材料表设置") {}

private:
    void OnInitDialog() override;
    void OnOK() override;

    void StoreWidths();
    void ShowTotalWidth();

    CMaterialListSettings& m_settings = CMaterialListSettings::GetInstance();
    CString m_title = m_settings.title;
    TableDirection m_direction = m_settings.direction;
    TableBorder m_border = m_settings.border;
};
