#pragma once

#include "heating/floor/manifold/SFhFjSqData.h"
#include "platform/hvac/equipment/KyDbHvacPipeEquipment.h"
#include "platform/ui/Ui.h"

// The panel beside the manifold jig, or the dialog that rebuilds a manifold of the drawing.
class KyUiHvacFhManifoldDlg : public KyUiDialog {
public:
    KyUiHvacFhManifoldDlg() : KyUiDialog(kManifoldName) {}
    // The manifold is open for write.
    explicit KyUiHvacFhManifoldDlg(KyDbHvacPipeEquipment& manifold) : KyUiDialog(kManifoldName), m_edited(&manifold) {}
    ~KyUiHvacFhManifoldDlg() override { m_data.SaveHistory(); }

    const SFhFjSqData& Data() const { return m_data; }
    CString ModelText() const { return m_models.Text(); }
    bool WasClosed() const { return m_closed; }
    void SetLayoutMode(ManifoldLayoutMode mode);
    void EnableLayoutModes(bool enabled) { Enable({kAnywhereRadio, kWindowsRadio, kWallRadio}, enabled); }

private:
    enum {
        kAnywhereRadio = 224,
        kValveScaleEdit = 299,
        kPlanPreview = 1000,
        kSolidPreview,
        kLengthEdit,
        kWidthEdit,
        kHeightEdit,
        kHeatingRadio = 1010,
        kCoolingRadio,
        kLockCheck,
        kValvesCheck,
        kPairsEdit,
        kSpacingEdit,
        kOutletLengthEdit,
        kFlowEdit,
        kVelocityEdit,
        kMaterialCombo,
        kDiameterCombo,
        kMaterialButton = 1028,
        kCalculateButton,
        kEquipElevationEdit = 2007,
        kSupplyHeightEdit = 2050,
        kReturnHeightEdit,
        kMainsDistanceEdit,
        kLabelCheck = 2055,
        kValvePreview,
        kModelCombo = 2059,
        kPositionCombo,
        kLayoutGroup = 2062,
        kWindowsRadio = 2064,
        kWallRadio,
        kSpaceToWallEdit = 2067,
        kElevationEdit = 2069,
    };

    struct Library;

    void OnInitDialog() override;
    void OnOK() override;
    void OnClose() override;

    void LoadRecord();
    void ReadManifold();
    void UseDefaultDrawings();

    ui::Item BodyGroup();
    ui::Item OutletGroup();
    ui::Item MainsGroup();
    ui::Item ValveGroup();
    ui::Item LayoutGroup();
    // An edit whose value is stored as the focus leaves, unless `objection` has a message for it. A refused value
    // stays in the edit.
    using Objection = std::function<CString(double)>;
    ui::NumberEdit& AddValue(int id, double& value, const ui::NumberRange& range, const Objection& objection = {});
    ui::NumberEdit& AddPositive(int id, double& value, const CString& name);
    ui::NumberEdit& AddMainHeight(int id, double& metres);
    ui::NumberEdit& Number(int id) const { return Get<ui::NumberEdit>(id); }
    void ShowValue(int id, double value);

    void OnPairs();
    void OnCalculate();
    void OnSelectModel();
    void OnLayoutMode();
    void OnManageMaterials();
    void FillMaterials(const CString& material);
    void OnSelectMaterial();
    void PickDrawing(const Library& library, const CString& column, CString& path2D, CString& path3D);
    void DrawPreviews();

    SFhFjSqData m_data;
    KyDbHvacPipeEquipment* m_edited = nullptr;
    CString m_firstDiameter;  // chosen again for each material that has it
    bool m_closed = false;
    ui::Combo& m_models = AddCombo(kModelCombo);
    ui::Combo& m_materials = AddCombo(kMaterialCombo);
    ui::Combo& m_diameters = AddCombo(kDiameterCombo);
    ui::RadioGroup& m_modes =
        AddRadios({{kAnywhereRadio, "任意布置"}, {kWindowsRadio, "窗中布置"}, {kWallRadio, "沿墙布置"}});
    ui::Picture& m_plan = AddPicture(kPlanPreview);
    ui::Picture& m_solid = AddPicture(kSolidPreview);
    ui::Picture& m_valve = AddPicture(kValvePreview);
};
