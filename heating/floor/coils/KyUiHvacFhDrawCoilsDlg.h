#pragma once

#include "heating/floor/coils/CoilSidesGrid.h"
#include "heating/floor/coils/SFhDrawCoilsData.h"

// The settings of a rectangular coil: a panel while coils are drawn, a modal dialog for one that is edited.
class KyUiHvacFhDrawCoilsDlg : public KyUiDialog {
public:
    // A preset above 0 replaces the spacing that was used last.
    explicit KyUiHvacFhDrawCoilsDlg(double presetSpacing);
    explicit KyUiHvacFhDrawCoilsDlg(KyDbHvacCoilPipe& coil);
    ~KyUiHvacFhDrawCoilsDlg() override;

    const SFhDrawCoilsData& Data() const { return m_data; }

private:
    enum {
        kPatternCombo = 219,
        kSpacingCombo = 220,
        kMaterialCombo = 223,
        kDiameterCombo = 224,
        kSidesGrid = 227,
        kSimpleRadio = 228,
        kPicture = 229,
        kWallDistanceEdit = 230,
        kRadiusEdit = 232,
        kDetailsPane = 233,
        kDetailedRadio = 234,
        kMaterialsButton = 235,
        kElevationEdit = 236,
    };

    void OnInitDialog() override;
    void OnIdle() override;
    void OnOK() override;

    ui::Item PatternControls();
    ui::Item PipeControls();
    void OnPatternChange();
    void OnSpacingMode();
    void FillMaterials(const CString& material);
    void OnSelectMaterial();
    void OnDiameter();
    void ManageMaterials();
    void ApplyToCoil();

    KyDbHvacCoilPipe* m_coil = nullptr;  // under edit
    SFhDrawCoilsData m_data;
    ui::Picture& m_picture = AddPicture(kPicture);
    ui::RadioGroup& m_spacingMode = AddRadios({{kSimpleRadio, "简单"}, {kDetailedRadio, "详细"}});
    CoilSidesGrid& m_grid = Add<CoilSidesGrid>(kSidesGrid, m_data.sides);
    ui::Combo& m_materials = AddCombo(kMaterialCombo);
    ui::Combo& m_diameters = AddCombo(kDiameterCombo).Editable();
};
