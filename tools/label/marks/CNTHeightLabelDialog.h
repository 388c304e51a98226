#pragma once

#include "platform/base/StoredField.h"
#include "platform/ui/Ui.h"

// The panel of the elevation mark. It stores its settings when it is destroyed.
class CNTHeightLabelDialog : public KyUiDialog {
public:
    CNTHeightLabelDialog();
    ~CNTHeightLabelDialog() override;

    int Precision() const { return LeadingInt(m_strPrecision); }
    CString Prefix() const { return m_bUniformPrefix ? m_strPrefix : CString(); }
    const CString& Elevation() const { return m_strElevation; }
    void ShowElevation(double metres);

private:
    StoredFields Fields();
    void ApplyPrecision();
    void OnIdle() override;

    bool m_bUniformPrefix = false;
    CString m_strPrefix = "op";
    CString m_strElevation = "0.000";
    CString m_strPrecision = "3";
};
