#pragma once

#include "heating/floor/common/CFhBcgPropList.h"
#include "heating/floor/hand/SFhHandDrawCoilsData.h"
#include "kernel/containers/KyArray.h"
#include "kernel/network/jig/MultiPipeData.h"
#include "platform/base/StoredField.h"
#include "platform/ui/Ui.h"

// The panel of hand-drawn coils. It starts with its last values, or with those of the pipe whose grip was clicked.
class KyUiHvacFhHandDrawCoilsDlg : public KyUiDialog {
public:
    explicit KyUiHvacFhHandDrawCoilsDlg(bool isDouble);
    ~KyUiHvacFhHandDrawCoilsDlg() override;

    const SFhHandDrawCoilsData& GetRecord() const { return m_data; }
    double Diameter() const { return NT::GetCStringRightNumber(m_data.diameter); }
    bool IsDouble() const { return m_double; }
    // One record for each loop that is drawn.
    void AddPipeData(KyArray<SMultiPipeData>& records, SystemId system) const;

    // Whether the user has edited anything since the last call.
    bool TakeChanged() { return std::exchange(m_changed, false); }
    // While a path is drawn, the start mode and the number of loops stay as they are.
    void SetDrawing(bool drawing);

    // These take over the values of what the new pipes go on from.
    void ContinueFrom(const KyDbHvacCoilPipe& coil);
    void ContinueFromPair(const KyDbHvacPipe& second, double spacing);
    // Two loops change places; a single one changes between supply and return.
    void SwapLoops();
    void ShowElevation(double metres);

private:
    enum {
        kAnywhereRadio = 224,
        kMaterialCombo = 249,
        kDiameterCombo = 250,
        kDistanceEdit = 251,
        kLoopGrid = 254,
        kMaterialsButton = 256,
        kPipeEndRadio = 260,
        kLoopsPane = 262,
        kAlongLineCheck = 264,
        kRadiusEdit = 2007,
        kElevationEdit = 2069,
    };

    StoredFields Fields();
    void TakeGrip();
    void TakeCoil(const KyDbHvacCoilPipe& coil);
    void TakeSize(const CString& material, double diameter);
    int LoopCount() const { return m_double ? 2 : 1; }

    void OnInitDialog() override;
    void OnIdle() override;
    // The handler, as that of an edit by the user.
    ui::Handler Editing(void (KyUiHvacFhHandDrawCoilsDlg::*handler)() = nullptr);
    void ShowAll();
    void BuildGrid();
    void ShowLoops();
    void ReadGrid();
    void FillMaterials();
    void OnSelectMaterial();
    void OnSelectDiameter() { m_data.diameter = m_diameters.Text(); }
    void ManageMaterials();
    void OnDistance();
    void OnLayoutMode();

    SFhHandDrawCoilsData m_data;
    bool m_double;
    bool m_changed = false;
    bool m_drawing = false;
    ui::Combo& m_materials = AddCombo(kMaterialCombo);
    ui::Combo& m_diameters = AddCombo(kDiameterCombo);
    ui::NumberEdit& m_distance = AddNumber(kDistanceEdit);
    ui::RadioGroup& m_startMode = AddRadios({{kAnywhereRadio, "任意布置"}, {kPipeEndRadio, "管线端点引出"}});
    CFhBcgPropList& m_grid =
        Add<CFhBcgPropList>(kLoopGrid, Editing(&KyUiHvacFhHandDrawCoilsDlg::ReadGrid), "类型", "间距(mm)");
};
