#pragma once

#include "platform/ui/Ui.h"
#include "tools/shell/valves/ValveSettings.h"

// The panel beside the placing of valves, and with the symbols alone the dialog that replaces them. It stores its
// settings when it ends, also after Cancel.
class CNTLayoutValveDlg : public KyUiDialog {
public:
    enum class Purpose { Layout, Replace };

    explicit CNTLayoutValveDlg(Purpose purpose);
    ~CNTLayoutValveDlg() override { m_settings.Save(); }

    const ValveSettings& Settings() const { return m_settings; }
    // In the UCS.
    void SetAngle(double radians);
    // The angle button ends the running drag as Enter does. This then asks for the angle; false for a true Enter.
    bool PickAngleIfRequested();

private:
    ui::Item PlacingControls();
    ui::Item SymbolSlots();
    void ChooseSlot(int slot);
    void ChangeSlot(int slot);
    void OnIdle() override;

    ValveSettings m_settings = ValveSettings::Load();
    bool m_angleRequested = false;
};
