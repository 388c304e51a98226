#pragma once

#include "platform/base/StoredField.h"
#include "platform/hvac/floor/KyDbHvacCoilPipe.h"
#include "platform/ui/KyUiDialog.h"

// The settings of a coil in a polygon: a panel while coils are drawn, a modal dialog for one that is edited.
class KyUiHvacFhSpecialShapedCoilsDlg : public KyUiDialog {
public:
    KyUiHvacFhSpecialShapedCoilsDlg();
    explicit KyUiHvacFhSpecialShapedCoilsDlg(KyDbHvacCoilPipe& coil);
    ~KyUiHvacFhSpecialShapedCoilsDlg() override;

    double Spacing() const { return m_spacing; }
    void WriteTo(KyDbHvacCoilPipe& coil) const;

private:
    void OnInitDialog() override;
    void OnOK() override;

    StoredFields HistoryFields();
    ui::NumberEdit& AddLength(int id, double& length);

    KyDbHvacCoilPipe* m_coil = nullptr;  // under edit
    double m_spacing = 300;
    double m_wallDistance = 100;
    double m_radius = 100;
    double m_elevation = 0;  // m
    CoilDrawType m_drawType = CoilDrawType::DoubleLine;
    std::optional<double> m_typedLength;  // in the edit that has the focus
};
