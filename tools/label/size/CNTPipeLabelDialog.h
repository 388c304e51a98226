#pragma once

#include "platform/base/StoredField.h"
#include "platform/ui/Ui.h"
#include "tools/label/size/PipeLabelSettings.h"

// The panel of the size label. It stores its settings when it is destroyed.
class CNTPipeLabelDialog : public KyUiDialog, public PipeLabelSettings {
public:
    enum class Mode { AlongLine, Automatic, Leader, Window };

    CNTPipeLabelDialog();
    ~CNTPipeLabelDialog() override;

    Mode m_nMode = Mode::AlongLine;
    // Set when a change of mode has cancelled the command's prompt; the command clears it.
    bool m_bModeSwitched = false;

private:
    StoredFields Fields();
    void LoadSettings();
    ui::Item ModeGroup();
    ui::Item ContentGroup();
    ui::Item LeaderGroup();
    ui::Item LengthGroup();
    ui::NumberEdit& AddPaperSize(int id, double& size, const char* refusal);
    void OnModeClicked();
    void OnIdle() override;

    CString m_strMode = "沿线标注";
    CString m_strOrder;
    // These two are only kept: labels have the system's style and height.
    CString m_strTextStyle = "Standard";
    double m_dTextHeight = 2.5;
};
