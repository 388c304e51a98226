#include "heating/floor/manifold/KyUiHvacFhManifoldDlg.h"

#include "heating/common/ModelLabel.h"
#include "heating/floor/manifold/ManifoldParts.h"
#include "heating/floor/manifold/OrvoFhFjsqManager.h"
#include "kernel/network/Blocks.h"
#include "platform/base/Paths.h"
#include "platform/catalog/Catalog.h"
#include "platform/catalog/CatalogDialogs.h"
#include "platform/catalog/Water.h"
#include "platform/editor/CommandLine.h"
#include "platform/hvac/core/HvacGeometry.h"

struct KyUiHvacFhManifoldDlg::Library {
    const char* listFile;
    const char* itemClass;
    const char* folder;

    // Empty for a name that would leave the folder.
    CString PathOf(const CString& file) const { return JoinInside(GetEquipLibDir() + folder, file).value_or(""); }
    // Empty for a remembered path that is not in the folder.
    CString Held(const CString& path) const { return HeldInside(GetEquipLibDir() + folder, path).value_or(""); }

    static const Library kManifolds, kValves;
};

const KyUiHvacFhManifoldDlg::Library KyUiHvacFhManifoldDlg::Library::kManifolds{
    "SubCatchment\\LibGroup.dmls", kManifoldClass, "\\SubCatchment\\SubCatchment\\"};
const KyUiHvacFhManifoldDlg::Library KyUiHvacFhManifoldDlg::Library::kValves{"Valve\\LibGroup.dmls", "Valve\\水阀",
                                                                             "\\Valve\\PipeValve\\"};

namespace {

constexpr char kPlanColumn[] = "二维图块";
constexpr char kSolidColumn[] = "三维图块";
constexpr char kStainlessSteel[] = "不锈钢";
constexpr char kPositiveTip[] = "必须大于0";
constexpr char kPickTip[] = "双击从图库选择";
constexpr double kWaterTemperature = 65;

double BodyLength(double pairs, double spacing) {
    constexpr double kBothEnds = 70;
    return spacing * (2 * pairs - 1) + kBothEnds;
}

}  // namespace

void KyUiHvacFhManifoldDlg::OnInitDialog() {
    using namespace ui;
    LoadRecord();
    // Kept in the history, but not shown.
    AddCheck(kLockCheck, "锁定比例").Bind(m_data.lockScale);
    AddValue(kEquipElevationEdit, m_data.equipElevation, {});

    SetLayout(
        {Row({Column({BodyGroup(), ValveGroup()}), Column({OutletGroup(), MainsGroup(), LayoutGroup()})}), OkCancel()});
    Show({IDOK, IDCANCEL}, m_edited);
    Show({kLayoutGroup}, !m_edited);
    SetLayoutMode(m_data.mode);
    m_firstDiameter = m_data.diameter;
    m_diameters.SetItems({m_firstDiameter});
    FillMaterials(m_data.material);
    DrawPreviews();
}

void KyUiHvacFhManifoldDlg::LoadRecord() {
    const OrvoFhFjsqManager& manager = *OrvoFhFjsqManager::GetInstance();
    m_data.LoadHistory();
    for (CString* path : {&m_data.path2D, &m_data.path3D})
        *path = Library::kManifolds.Held(*path);
    for (CString* path : {&m_data.valvePath2D, &m_data.valvePath3D})
        *path = Library::kValves.Held(*path);
    CStringArray models;
    manager.GetAllFjsqName(models);
    m_models.SetItems(models);
    m_models.Select(m_data.model);
    manager.GetFjsqConnectData(kManifoldName, kCoolingManifold, m_data.modelData.ports);
    if (m_edited)
        ReadManifold();
    m_data.equipName = m_data.path2D.IsEmpty() ? kHeatingManifold : kCoolingManifold;
    UseDefaultDrawings();
}

void KyUiHvacFhManifoldDlg::ReadManifold() {
    m_data.length = m_edited->GetLength();
    m_data.width = m_edited->GetWidth();
    m_data.height = m_edited->GetHeight();
    m_data.elevation = m_edited->GetLocation().z / kMmPerMetre;
    m_data.pairs = std::clamp(m_edited->GetFjSqBranchPipeLogarithm(), 1, kMostOutletPairs);
    m_data.outletSpacing = m_edited->GetFjSqBranchPipeDistance();
    m_data.heating = m_edited->GetFjSqPipeType() != 0;
    if (const ManifoldPorts ports = PortsOfManifold(*m_edited); ports.Length() > 0)
        m_data.modelData.ports = ports;

    for (int index = 0; index < m_models.Count() && m_edited->GetBlock2D(); ++index) {
        SFhFjSqModelData model;
        OrvoFhFjsqManager::GetInstance()->GetFjsqData(m_models.ItemText(index), model);
        const CString path = Library::kManifolds.PathOf(model.block2DName);
        if (HVAC::FindBlockOfDWGPath(path) == m_edited->GetBlock2D()) {
            m_data.path2D = path;
            m_data.path3D = Library::kManifolds.PathOf(model.block3DName);
            m_data.model = m_models.ItemText(index);
            break;
        }
    }
}

void KyUiHvacFhManifoldDlg::UseDefaultDrawings() {
    const auto orDefault = [](CString& path, const Library& library, const CString& file) {
        if (path.IsEmpty())
            path = library.PathOf(file);
    };
    orDefault(m_data.path2D, Library::kManifolds, "00000001.dwg");
    orDefault(m_data.path3D, Library::kManifolds, "00000003.dwg");
    orDefault(m_data.valvePath2D, Library::kValves, "00000008.dwg");
    orDefault(m_data.valvePath3D, Library::kValves, "00000134.dwg");
}

ui::Item KyUiHvacFhManifoldDlg::BodyGroup() {
    using namespace ui;
    for (const auto& [picture, column] : {std::pair{&m_plan, kPlanColumn + 0}, {&m_solid, kSolidColumn}}) {
        picture->Size(130, 100).Tip(kPickTip).OnDoubleClick(
            [this, column] { PickDrawing(Library::kManifolds, column, m_data.path2D, m_data.path3D); });
    }
    m_solid.From({-1, 1, 1});
    RadioGroup& use = AddRadios({{kHeatingRadio, "采暖"}, {kCoolingRadio, "空调"}}).InRow();
    use.OnChange([this, &use] { m_data.heating = use.Index() == 0; }).SetIndex(m_data.heating ? 0 : 1);
    Combo& position = AddCombo(kPositionCombo, LabelPositions());
    position.OnChange([this, &position] { m_data.markPos = position.Text(); }).SetIndex(position.Find(m_data.markPos));
    Button& calculate =
        AddButton(kCalculateButton, "计算", [this] { OnCalculate(); }).Tip("长度 = 70+出管间距×(出管对数×2-1)");
    const Item values = Form({
        {"型号：", m_models.OnChange([this] { OnSelectModel(); })},
        {"长(mm)：", AddPositive(kLengthEdit, m_data.length, "长度"), calculate},
        {"宽(mm)：", AddPositive(kWidthEdit, m_data.width, "宽度")},
        {"高(mm)：", AddPositive(kHeightEdit, m_data.height, "高度")},
        {"标高(m)：", AddValue(kElevationEdit, m_data.elevation, {})},
        {"标注位置：", position, AddCheck(kLabelCheck, "自动标注").Bind(m_data.autoLabel)},
    });
    return Group("设备", Column({Row({m_plan, m_solid}), use, values}));
}

ui::Item KyUiHvacFhManifoldDlg::OutletGroup() {
    using namespace ui;
    NumberEdit& pairs = AddNumber(kPairsEdit).Tip(kPositiveTip).OnKillFocus([this] { OnPairs(); });
    pairs.SetText(NT::itoa(m_data.pairs));
    return Group("出管", Form({
                             {"出管对数：", pairs},
                             {"出管间距(mm)：", AddPositive(kSpacingEdit, m_data.outletSpacing, "出管间距")},
                             {"出管长度(mm)：", AddPositive(kOutletLengthEdit, m_data.outletLength, "出管长度")},
                             {"管材：", m_materials.OnChange([this] { OnSelectMaterial(); }),
                              AddButton(kMaterialButton, "...", [this] { OnManageMaterials(); })},
                             {"管径：", m_diameters.OnChange([this] { m_data.diameter = m_diameters.Text(); })},
                         }));
}

ui::Item KyUiHvacFhManifoldDlg::MainsGroup() {
    using namespace ui;
    const Item values = Form({
        {"流量(kg/h)：", AddPositive(kFlowEdit, m_data.flow, "流量")},
        {"干管流速(m/s)：", AddPositive(kVelocityEdit, m_data.velocity, "流速")},
        {"供水管相对设备底标高(m)：", AddMainHeight(kSupplyHeightEdit, m_data.supplyHeight)},
        {"回水管相对设备底标高(m)：", AddMainHeight(kReturnHeightEdit, m_data.returnHeight)},
        {"供回干管水平间距(m)：", AddValue(kMainsDistanceEdit, m_data.mainsDistance, kPositive).Tip(kPositiveTip)},
    });
    return Group("干管", values);
}

ui::Item KyUiHvacFhManifoldDlg::ValveGroup() {
    using namespace ui;
    m_valve.Size(80, 60).Tip(kPickTip).OnDoubleClick(
        [this] { PickDrawing(Library::kValves, kPlanColumn, m_data.valvePath2D, m_data.valvePath3D); });
    const Item values = Column({
        AddCheck(kValvesCheck, "绘制阀门").Bind(m_data.drawValves),
        Form({{"阀门缩放比例：", AddValue(kValveScaleEdit, m_data.valveScale, kPositive).Tip(kPositiveTip)}}),
    });
    return Group("阀门", Row({m_valve, values}));
}

ui::Item KyUiHvacFhManifoldDlg::LayoutGroup() {
    using namespace ui;
    m_modes.InRow().OnChange([this] { OnLayoutMode(); }).SetIndex(static_cast<int>(m_data.mode));
    NumberEdit& distance = AddValue(kSpaceToWallEdit, m_data.spaceToWall, kPositive).Tip(kPositiveTip);
    return AddPane(kLayoutGroup, "布置方式", Column({m_modes, Form({{"中心距墙、窗内侧(mm):", distance}})}));
}

ui::NumberEdit& KyUiHvacFhManifoldDlg::AddValue(int id, double& value, const ui::NumberRange& range,
                                                const Objection& objection) {
    ui::NumberEdit& edit = AddNumber(id, range);
    ShowValue(id, value);
    return edit.OnKillFocus([&edit, &value, objection] {
        if (const CString message = objection ? objection(edit.GetDoubleValue()) : CString(); message.IsEmpty())
            value = edit.GetDoubleValue();
        else
            ShowMessage(message);
    });
}

ui::NumberEdit& KyUiHvacFhManifoldDlg::AddPositive(int id, double& value, const CString& name) {
    const auto objection = [name](double typed) { return typed > 0 ? CString() : name + "必须为正数!"; };
    return AddValue(id, value, {}, objection).Tip(kPositiveTip);
}

ui::NumberEdit& KyUiHvacFhManifoldDlg::AddMainHeight(int id, double& metres) {
    const auto objection = [this](double typed) -> CString {
        return typed * kMmPerMetre > m_data.height + g_fZero ? "相对标高不能大于设备高度!" : "";
    };
    return AddValue(id, metres, ui::kPositive, objection).Tip(kPositiveTip);
}

void KyUiHvacFhManifoldDlg::ShowValue(int id, double value) {
    Number(id).SetDoubleValue(value, 2, id == kVelocityEdit);
}

void KyUiHvacFhManifoldDlg::OnPairs() {
    if (const int pairs = Number(kPairsEdit).GetIntValue(); pairs > 0)
        m_data.pairs = std::min(pairs, kMostOutletPairs);
    else
        ShowMessage("出管对数必须为正数!");
}

void KyUiHvacFhManifoldDlg::OnCalculate() {
    const double length = BodyLength(Number(kPairsEdit).GetIntValue(), Number(kSpacingEdit).GetDoubleValue());
    ShowValue(kLengthEdit, length);
    if (const double diameter = m_data.DiameterValue() / kMmPerMetre; diameter > 0) {
        m_data.velocity =
            NT::GetVelocity(Number(kFlowEdit).GetDoubleValue(), NT::GetDensity(kWaterTemperature), diameter);
        ShowValue(kVelocityEdit, m_data.velocity);
    }
    if (length > 0)
        m_data.length = length;
    else
        ShowMessage("长度必须为正数!");
}

void KyUiHvacFhManifoldDlg::OnSelectModel() {
    m_data.model = m_models.Text();
    if (SFhFjSqModelData model; OrvoFhFjsqManager::GetInstance()->GetFjsqData(m_data.model, model)) {
        m_data.width = model.width;
        m_data.height = model.height;
        m_data.pairs = std::clamp(model.pairs, 1, kMostOutletPairs);
    }
    m_data.length = BodyLength(m_data.pairs, m_data.outletSpacing);
    ShowValue(kLengthEdit, m_data.length);
    ShowValue(kWidthEdit, m_data.width);
    ShowValue(kHeightEdit, m_data.height);
    Number(kPairsEdit).SetText(NT::itoa(m_data.pairs));
}

void KyUiHvacFhManifoldDlg::SetLayoutMode(ManifoldLayoutMode mode) {
    m_data.mode = mode;
    m_modes.SetIndex(static_cast<int>(mode));
    Enable({kSpaceToWallEdit}, mode != ManifoldLayoutMode::Anywhere);
}

// The jig takes up the new mode when its prompt ends.
void KyUiHvacFhManifoldDlg::OnLayoutMode() {
    if (const auto mode = static_cast<ManifoldLayoutMode>(m_modes.Index()); mode != m_data.mode) {
        SetLayoutMode(mode);
        KySendESC();
    }
}

// A material that the manager does not know opens the dialog on its first material.
void KyUiHvacFhManifoldDlg::OnManageMaterials() {
    if (const auto chosen = HVAC::ShowPipeMaterialDlg(m_materials.Text()))
        FillMaterials(*chosen);
}

void KyUiHvacFhManifoldDlg::FillMaterials(const CString& material) {
    m_materials.SetItems(CNTPipeMaterialManager::GetInstance().GetAllPipeMaterialName());
    if (m_materials.Find(kStainlessSteel) < 0)
        m_materials.AddItem(kStainlessSteel);
    if (!m_materials.Select(material))
        m_materials.SetIndex(std::max(m_materials.FindPrefix(material), 0));
    OnSelectMaterial();
}

// A material that the manager does not know changes neither the record nor the diameters.
void KyUiHvacFhManifoldDlg::OnSelectMaterial() {
    if (const CNTPipeMaterial* material = CNTPipeMaterialManager::GetInstance().GetPipeMaterial(m_materials.Text())) {
        m_data.material = m_materials.Text();
        m_diameters.SetItems(material->GetAllPipeName());
        m_diameters.Select(m_firstDiameter);
        m_data.diameter = m_diameters.Text();
    }
}

void KyUiHvacFhManifoldDlg::PickDrawing(const Library& library, const CString& column, CString& path2D,
                                        CString& path3D) {
    const CString file = FileNameOf(KyDtEquipLibSelectDrawing(library.listFile, column));
    if (file.IsEmpty())
        return;
    CString file2D, file3D, model = m_data.model;
    (column == kPlanColumn ? file2D : file3D) = file;
    if (const auto parameters = KyDtEquipLibGetParam(library.itemClass, column, file)) {
        TakeParameters(
            *parameters,
            {{kPlanColumn, file2D}, {kSolidColumn, file3D}, {"设备名称", m_data.equipName}, {"设备型号", model}});
    }
    if (const CString path = library.PathOf(file2D); !path.IsEmpty())
        path2D = path;
    if (const CString path = library.PathOf(file3D); !path.IsEmpty())
        path3D = path;
    if (&library == &Library::kManifolds)
        m_models.Select(m_data.model = model);
    DrawPreviews();
}

void KyUiHvacFhManifoldDlg::DrawPreviews() {
    m_plan.ShowLibraryDrawing(m_data.path2D);
    m_solid.ShowLibraryDrawing(m_data.path3D);
    m_valve.ShowLibraryDrawing(m_data.valvePath2D);
}

// The edited manifold keeps its ports in itself. They are not stored as templates, which every new manifold reads.
void KyUiHvacFhManifoldDlg::OnOK() {
    if (!m_edited)
        return;
    KyUiDialog::OnOK();
    RebuildManifold(*m_edited, m_data, ModelText());
}

void KyUiHvacFhManifoldDlg::OnClose() {
    m_closed = true;
    KyUiDialog::OnClose();
}
