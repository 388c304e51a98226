#pragma once

#include "kernel/equipment/radiator/RadiatorParts.h"
#include "platform/base/StoredField.h"
#include "platform/ui/Ui.h"

// The panel beside the mains of a system diagram. It keeps its values in the history.
class DiagramMainsPanel : public KyUiDialog {
public:
    struct Settings {
        PerSide<bool> drawn{true, false};  // at least one
        double spacing = 200;
        double diameter = 40;
        CString material = kBranchMaterial;
    };

    DiagramMainsPanel();
    ~DiagramMainsPanel() override;

    const Settings& Data() const { return m_settings; }
    void EnableSides(bool enabled);

private:
    void OnInitDialog() override;
    void OnIdle() override;

    StoredFields Fields();
    void ListSizes();
    void SuitDiameterToMaterial();

    Settings m_settings;
};
