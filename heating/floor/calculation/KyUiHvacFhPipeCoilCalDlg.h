#pragma once

#include "heating/floor/calculation/OrvoFhPipeCoilData.h"
#include "platform/ui/KyUiDialog.h"

// Finds the heat output of a floor at a spacing, or the spacing for a heat output.
class KyUiHvacFhPipeCoilCalDlg : public KyUiDialog {
public:
    // What DoModal returns when the user wants to go on and draw coils with Spacing().
    static constexpr int kDrawButton = 215;

    KyUiHvacFhPipeCoilCalDlg();

    double Spacing() const;

private:
    enum class Wanted { Output, Spacing };

    void OnInitDialog() override;
    void OnIdle() override;

    StoredFields DefaultFields(double& heatOutput);
    ui::Item ConditionControls();
    ui::Item ResultControls();
    void FillPipeMaterials();
    CString Construction() const;
    int NumberIn(int id) const { return LeadingInt(Get(id).Text()); }
    void ShowNumber(int id, double value) { Get(id).SetText(NT::ftoa(value)); }

    void Calculate();
    std::optional<double> CalculateOutput();
    double CalculateSpacing();
    void ReportOutOfRange(const SHvacPipeCoilData& row);
    void PickArea();
    void PickLoad();

    OrvoFhPipeCoilData m_table;
    Wanted m_wanted = Wanted::Output;
    // The choices, as places in their lists.
    int m_insulation = 0;
    int m_covering = 0;
    int m_pipe = 0;
    int m_waterTemperature = 0;
    int m_roomTemperature = 3;
    int m_spacing = 2;
    double m_area = 25;          // m²
    double m_heatOutput = 1500;  // W
};
