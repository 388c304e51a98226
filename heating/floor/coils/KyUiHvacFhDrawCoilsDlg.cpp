/*
 * Runs the settings of a rectangular coil in two uses, told apart by m_coil. Without a coil, the
 * values start from the history, are read through Data() while the panel is open, and are saved
 * when it is destroyed. With a coil, its own values replace the history's, and OK writes them back
 * through ChangeCoil. The controls and the sides grid work directly on m_data, so there is no
 * separate step that collects the input.
 */
#include "heating/floor/coils/KyUiHvacFhDrawCoilsDlg.h"

#include "heating/floor/coils/CoilEditing.h"
#include "platform/catalog/CatalogDialogs.h"
#include "platform/catalog/Materials.h"

namespace {

enum SpacingMode { kSimple, kDetailed };

constexpr int kPictureWidth = 190, kPictureHeight = 150;
constexpr int kGridRows = 14;

CStringArray PatternNames() {
    return {"回型(中直线)", "回型(中斜线)", "水平梳型", "垂直梳型", "水平蛇型",
            "垂直蛇形",     "交叉型",       "中回型",   "单回转型"};
}

// Only the pattern comes from the caller. The other settings are the defaults of SFhDrawCoilsData,
// so the picture does not follow the spacing or radius being entered.
EntityList SampleOf(CoilPattern pattern) {
    constexpr int kRed = 1, kCyan = 4;
    const AcGePoint3d roomSize(3500, 2500);
    auto coil = std::make_unique<KyDbHvacCoilPipe>();
    SFhDrawCoilsData{.pattern = pattern}.WriteTo(*coil);
    coil->SetTopRightPoint(roomSize);
    coil->setColorIndex(kRed);
    coil->SetPropBackPipe({.colorIndex = kCyan});
    EntityList sample;
    sample.push_back(std::move(coil));
    return sample;
}

}  // namespace

KyUiHvacFhDrawCoilsDlg::KyUiHvacFhDrawCoilsDlg(double presetSpacing) : KyUiDialog("地热盘管绘制") {
    m_data.LoadHistory();
    // The preset is a single spacing, so it also switches to simple mode, which the history may
    // have left off. A value such as -1 leaves the history as loaded.
    if (presetSpacing > g_fZero) {
        m_data.spacing = presetSpacing;
        m_data.simpleSpacing = true;
    }
}

KyUiHvacFhDrawCoilsDlg::KyUiHvacFhDrawCoilsDlg(KyDbHvacCoilPipe& coil) : KyUiDialog("地热盘管编辑"), m_coil(&coil) {
    // The history goes first because LoadFromCoil does not set the simple spacing, which therefore
    // stays the one used last.
    m_data.LoadHistory();
    m_data.LoadFromCoil(coil);
}

KyUiHvacFhDrawCoilsDlg::~KyUiHvacFhDrawCoilsDlg() {
    // Editing one coil leaves the settings for the next drawing alone.
    if (!m_coil)
        m_data.SaveHistory();
}

void KyUiHvacFhDrawCoilsDlg::OnInitDialog() {
    using namespace ui;
    // Such a pattern would leave the grid without rows. It is replaced before the combo is bound
    // to it and before the grid is built.
    if (!UsesLeftAndRight(m_data.pattern) && !UsesTopAndBottom(m_data.pattern))
        m_data.pattern = CoilPattern::Spiral;
    const Item settings = Column({Group("盘管样式", PatternControls()), Group("管道参数", PipeControls())});
    SetLayout({Row({settings, AddPane(kDetailsPane, "详细间距参数", m_grid.VisibleRows(kGridRows))}),
               OkCancel("应用修改", "取消")});
    // The buttons appear only when there is a coil to apply the settings to.
    Show({IDOK, IDCANCEL}, m_coil);
    m_spacingMode.SetIndex(m_data.simpleSpacing ? kSimple : kDetailed);
    OnPatternChange();
    FillMaterials(m_data.material);
}

ui::Item KyUiHvacFhDrawCoilsDlg::PatternControls() {
    using namespace ui;
    return Form({
        {AddCombo(kPatternCombo, PatternNames()).Bind(m_data.pattern).OnChange([this] { OnPatternChange(); })},
        {m_picture.Size(kPictureWidth, kPictureHeight)},
        {"间距设置:", m_spacingMode.InRow().OnChange([this] { OnSpacingMode(); })},
        {"管道间距(mm):",
         AddCombo(kSpacingCombo, CoilSidesGrid::UsualSpacings()).Numeric(kPositive).Bind(m_data.spacing)},
        {"距墙距离(mm):", AddNumber(kWallDistanceEdit, kNonNegative).Decimals(2, false).Bind(m_data.wallDistance)},
        {"转角半径(mm):", AddNumber(kRadiusEdit, kNonNegative).Decimals(2, false).Bind(m_data.radius)},
    });
}

ui::Item KyUiHvacFhDrawCoilsDlg::PipeControls() {
    const auto onDiameter = [this] { OnDiameter(); };
    return ui::Form({
        {"管    材:", m_materials.OnChange([this] { OnSelectMaterial(); })},
        {"管径(mm):", m_diameters.OnChange(onDiameter).OnKillFocus(onDiameter)},
        {"标     高(m):", AddNumber(kElevationEdit).Decimals(2, false).Bind(m_data.elevation)},
        {ui::ButtonRow({AddButton(kMaterialsButton, "管材管理..", [this] { ManageMaterials(); })})},
    });
}

void KyUiHvacFhDrawCoilsDlg::OnIdle() {
    // Both controls follow the mode from here, so code that changes simpleSpacing need not update
    // them.
    Enable({kSpacingCombo}, m_data.simpleSpacing);
    Show({kDetailsPane}, !m_data.simpleSpacing);
}

void KyUiHvacFhDrawCoilsDlg::OnOK() {
    if (m_coil)
        ApplyToCoil();
    KyUiDialog::OnOK();
}

void KyUiHvacFhDrawCoilsDlg::OnPatternChange() {
    m_picture.ShowEntities(SampleOf(m_data.pattern));
    m_grid.BuildGrid(m_data.pattern);
}

void KyUiHvacFhDrawCoilsDlg::OnSpacingMode() {
    m_data.simpleSpacing = m_spacingMode.Index() == kSimple;
    if (m_data.simpleSpacing)
        return;
    // Detailed mode starts from the simple spacing: with 200 entered, the inner and outer spacing
    // of all four sides become 200, replacing earlier detailed values. Zone depths and their check
    // marks stay. The grid is rebuilt to show the new numbers.
    for (SCoilPipeBdData* side : {&m_data.sides.top, &m_data.sides.bottom, &m_data.sides.left, &m_data.sides.right})
        side->spaceOut = side->spaceIn = m_data.spacing;
    m_grid.BuildGrid(m_data.pattern);
}

void KyUiHvacFhDrawCoilsDlg::FillMaterials(const CString& material) {
    m_materials.SetItems(CNTPipeMaterialManager::GetInstance().GetAllPipeMaterialName());
    // The name is used before OnSelectMaterial runs, since it may be a reference to
    // m_data.material, which that call overwrites. A negative index, for a name that was not
    // found, becomes the first material.
    m_materials.SetIndex(std::max(m_materials.FindPrefix(material), 0));
    OnSelectMaterial();
}

void KyUiHvacFhDrawCoilsDlg::OnSelectMaterial() {
    m_data.material = m_materials.Text();
    const CNTPipeMaterial* material = CNTPipeMaterialManager::GetInstance().GetPipeMaterial(m_data.material);
    if (!material)
        return;
    CStringArray sizes;
    int current = 0;  // the last size equal to the diameter, or else the first
    for (const SNTPipeDNData& size : material->sizes) {
        // The index is taken before the size is appended. With sizes 16, 20 and 25, a diameter of
        // 20 selects index 1; a diameter of 18 matches none, so index 0 is selected and OnDiameter
        // then stores 16.
        if (std::abs(size.size - m_data.diameter) <= g_fZero)
            current = static_cast<int>(sizes.size());
        sizes.push_back(NT::ftoa(size.size, 2, false));
    }
    m_diameters.SetItems(sizes);
    // A material without sizes keeps the present diameter.
    if (sizes.empty())
        return;
    m_diameters.SetIndex(current);
    OnDiameter();
}

void KyUiHvacFhDrawCoilsDlg::OnDiameter() {
    const double entered = LeadingDouble(m_diameters.Text());
    m_data.diameter = std::abs(entered);
    // The text is rewritten only for a negative entry, so ordinary typing is not disturbed: -20 is
    // stored and shown as 20.
    if (entered < 0)
        m_diameters.SetText(NT::ftoa(m_data.diameter, 2, false));
}

void KyUiHvacFhDrawCoilsDlg::ManageMaterials() {
    if (!CNTPipeMaterialManager::GetInstance().GetPipeMaterial(m_materials.Text()))
        return;
    // If the dialog returns no choice, the list and the selection stay as they are. Otherwise the
    // list is filled again, as the catalogue may have changed.
    if (const auto chosen = HVAC::ShowPipeMaterialDlg(m_materials.Text()))
        FillMaterials(*chosen);
}

void KyUiHvacFhDrawCoilsDlg::ApplyToCoil() {
    ChangeCoil(*m_coil, [&] {
        m_data.WriteTo(*m_coil);
        // WriteTo leaves out the coil's own spacing. In detailed mode the coil keeps the one it
        // has, and the side records carry the entered values.
        if (m_data.simpleSpacing)
            m_coil->SetCoilsDist(m_data.spacing);
    });
}
