/*
 * Keeps the settings of hand-drawn coils in m_data and carries them between the stored history,
 * the pipe or coil that a path goes on from, and the controls. The constructor loads the history
 * and then lets a clicked grip override it; the destructor writes the values back. Edits arrive
 * through handlers wrapped by Editing, which also raises the flag that TakeChanged reads. The grid
 * is not bound to m_data, so ReadGrid and ShowLoops copy its rows in and out, and a refused entry
 * is overwritten with the last accepted values.
 */
#include "heating/floor/hand/KyUiHvacFhHandDrawCoilsDlg.h"

#include "heating/floor/common/FloorHistory.h"
#include "kernel/nt/EditorUtilities.h"
#include "platform/catalog/CatalogDialogs.h"
#include "platform/catalog/Materials.h"
#include "platform/hvac/members/PipeGrips.h"

namespace {

using Panel = KyUiHvacFhHandDrawCoilsDlg;

constexpr char kHistoryName[] = "SDCOIL";

// The size that begins with the text, or else has its number, or else the first.
int IndexOfSize(const ui::Combo& sizes, const CString& text) {
    if (const int index = sizes.FindPrefix(text); index >= 0)
        return index;
    // Compares rounded numbers as text, so that "20" read from a pipe can find an item such as
    // "DN20", and the size survives a change of material where the new list has it.
    const auto number = [](const CString& name) { return NT::ftoa(NT::GetCStringRightNumber(name), 0); };
    for (int i = 0; i < sizes.Count(); ++i) {
        if (number(sizes.ItemText(i)) == number(text))
            return i;
    }
    return 0;
}

}  // namespace

KyUiHvacFhHandDrawCoilsDlg::KyUiHvacFhHandDrawCoilsDlg(bool isDouble) : KyUiDialog("绘制盘管"), m_double(isDouble) {
    // The order matters: stored values replace this default, and those of the grip replace the
    // stored ones.
    m_data.loops[1].drawn = isDouble;
    LoadHistory(FloorHistoryGroup(kHistoryName), Fields());
    if (g_HvacGripInfo.active)
        TakeGrip();
}

KyUiHvacFhHandDrawCoilsDlg::~KyUiHvacFhHandDrawCoilsDlg() {
    // The keys follow m_double as it is now, which TakeGrip or TakeCoil may have changed since the
    // load.
    SaveHistory(FloorHistoryGroup(kHistoryName), Fields());
}

StoredFields KyUiHvacFhHandDrawCoilsDlg::Fields() {
    StoredFields fields = {
        {"MATERIAL", m_data.material},   {"DIAMETER", m_data.diameter}, {"SPACETOWALL", m_data.lineDistance},
        {"ELEVATION", m_data.elevation}, {"BZFS", m_data.startMode},    {"ISALONGWALL", m_data.alongLine},
        {"YJBJ", m_data.radius},
    };
    for (int i = 0; i < std::ssize(m_data.loops); ++i) {
        // Single and double drawing remember their loops apart: the second loop of a pair is named
        // under "DOUBLE\COILNAME2". The fields above are shared by both.
        const auto key = [&](const char* name) {
            return Format("%s\\%s%d", m_double ? "DOUBLE" : "SINGLE", name, i + 1);
        };
        fields.emplace_back(key("COILNAME"), m_data.loops[i].name);
        fields.emplace_back(key("BHASCOILDIST"), m_data.loops[i].drawn);
        fields.emplace_back(key("COILDIST"), m_data.loops[i].spacing);
    }
    return fields;
}

void KyUiHvacFhHandDrawCoilsDlg::AddPipeData(KyArray<SMultiPipeData>& records, SystemId system) const {
    // With a single loop the second one is left out, whatever its drawn flag says.
    for (const auto& loop : std::span(m_data.loops).first(LoopCount())) {
        if (loop.drawn) {
            records.Append({loop.spacing, HVAC::GetPropPipeLayer(loop.name, true, system), Diameter(), m_data.elevation,
                            loop.name, m_data.material, system});
        }
    }
}

void KyUiHvacFhHandDrawCoilsDlg::SetDrawing(bool drawing) {
    m_drawing = drawing;
    OnIdle();
}

void KyUiHvacFhHandDrawCoilsDlg::TakeGrip() {
    m_data.startMode = CoilStartMode::Anywhere;
    // Stands only if the entity opens neither as a coil nor as a pipe; otherwise TakeSize replaces
    // it.
    m_data.diameter = NT::ftoa(g_HvacGripInfo.diameter);
    if (const auto coil = OpenForRead<KyDbHvacCoilPipe>(g_HvacGripInfo.entity)) {
        TakeCoil(*coil);
    } else if (const auto pipe = OpenForRead<KyDbHvacPipe>(g_HvacGripInfo.entity)) {
        TakeSize(pipe->GetMaterial(), pipe->GetDiameter());
        // One pipe is continued by one pipe, even if the command was started for two.
        m_double = false;
        m_data.loops[0] = {pipe->GetSystemName()};
    }
    // Set last, so that the height of the grip itself wins over the elevation of the coil: z = 150
    // mm gives 0.15 m.
    m_data.elevation = g_HvacGripInfo.startPoint.z / kMmPerMetre;
}

void KyUiHvacFhHandDrawCoilsDlg::TakeCoil(const KyDbHvacCoilPipe& coil) {
    TakeSize(coil.GetMaterial(), coil.GetDiameter());
    m_data.elevation = coil.GetElevation();
    m_double = coil.GetCoilPipeType() == CoilPipeType::Rectangle || coil.GetCoilsDrawType() == CoilDrawType::DoubleLine;
    m_data.loops[0] = {kSupplyName};
    if (m_double) {
        // A negative cross product puts the exit to the right of the lead direction, and offsets
        // to the right are negative. With direction (0, 1) and an exit 200 to the right, the
        // product is 0 * 0 - 1 * 200 = -200, so the return loop gets -200.
        const bool outletOnRight = LeadDirection(coil).cross2d(coil.GetPortExit() - coil.GetPortEnter()) < 0;
        m_data.loops[1] = {kReturnName, true, outletOnRight ? -coil.GetCoilsDist() : coil.GetCoilsDist()};
    }
}

void KyUiHvacFhHandDrawCoilsDlg::TakeSize(const CString& material, double diameter) {
    if (!material.IsEmpty())
        m_data.material = material;
    m_data.diameter = NT::ftoa(diameter, 0);
}

void KyUiHvacFhHandDrawCoilsDlg::ContinueFrom(const KyDbHvacCoilPipe& coil) {
    TakeCoil(coil);
    // A full refresh is needed, because m_double, and with it the number of grid rows, may have
    // changed.
    ShowAll();
}

void KyUiHvacFhHandDrawCoilsDlg::ContinueFromPair(const KyDbHvacPipe& second, double spacing) {
    TakeSize(second.GetMaterial(), second.GetDiameter());
    // The first pipe is the origin and the second lies at the measured distance; the names and
    // drawn flags stay.
    m_data.loops[0].spacing = 0;
    m_data.loops[1].spacing = spacing;
    ShowAll();
}

void KyUiHvacFhHandDrawCoilsDlg::SwapLoops() {
    auto& [first, second] = m_data.loops;
    // The second offset counts from the first loop: 0 and 200 become 200 and -200, which trades
    // the two positions, and another swap restores 0 and 200.
    if (m_double) {
        // The distance to the line is added to the first offset anew when the pipes are laid out.
        first.spacing += second.spacing;
        second.spacing = -second.spacing;
    } else {
        first.name = first.name == kSupplyName ? kReturnName : kSupplyName;
    }
    ShowLoops();
}

void KyUiHvacFhHandDrawCoilsDlg::ShowElevation(double metres) {
    m_data.elevation = metres;
    UpdateData(false);
}

void KyUiHvacFhHandDrawCoilsDlg::OnInitDialog() {
    using namespace ui;
    const Item pipe = Form({
        {"管材：", m_materials.OnChange(Editing(&Panel::OnSelectMaterial)),
         AddButton(kMaterialsButton, "...", Editing(&Panel::ManageMaterials))},
        {"管径：", m_diameters.OnChange(Editing(&Panel::OnSelectDiameter))},
        {"标高(m)：", AddNumber(kElevationEdit).Decimals(2).Bind(m_data.elevation).OnChange(Editing())},
        {"圆角半径(mm)：", AddNumber(kRadiusEdit).Decimals(2, false).Bind(m_data.radius).OnChange(Editing())},
    });
    // The distance is checked when its field loses the focus, not at each keystroke, so a
    // half-typed number raises no message.
    const Item layout = Column({
        m_startMode.InRow().OnChange(Editing(&Panel::OnLayoutMode)),
        AddCheck(kAlongLineCheck, "沿线布置").Bind(m_data.alongLine).OnChange(Editing()),
        Form({{"管线距线(mm)：", m_distance.OnKillFocus(Editing(&Panel::OnDistance))}}),
    });
    SetLayout({AddPane(kLoopsPane, "管线参数", Column({m_grid.VisibleRows(2), pipe})), Group("布置方式", layout)});
    ShowAll();
}

void KyUiHvacFhHandDrawCoilsDlg::OnIdle() {
    m_distance.SetReadOnly(!m_data.alongLine);
    Enable({kAnywhereRadio, kPipeEndRadio}, !m_drawing);
    // A single loop is locked even between paths, so that it cannot be unticked.
    for (int row = 0; row < LoopCount(); ++row)
        m_grid.Lock(row, m_drawing || !m_double);
}

ui::Handler KyUiHvacFhHandDrawCoilsDlg::Editing(void (Panel::*handler)()) {
    // The flag is raised before the handler runs, and also when there is none, so a waiting
    // selection in the jig can tell an edit from a missed pick.
    return [this, handler] {
        m_changed = true;
        if (handler)
            (this->*handler)();
    };
}

void KyUiHvacFhHandDrawCoilsDlg::ShowAll() {
    UpdateData(false);
    // UpdateData covers just the bound fields; the distance, the start mode, the grid and the
    // lists are filled by hand.
    m_distance.SetDoubleValue(m_data.lineDistance, 2, false);
    m_startMode.SetIndex(static_cast<int>(m_data.startMode));
    BuildGrid();
    FillMaterials();
}

void KyUiHvacFhHandDrawCoilsDlg::BuildGrid() {
    m_grid.RemoveAll();
    for (const auto& loop : std::span(m_data.loops).first(LoopCount())) {
        const int row = m_grid.AddCheckBoxProp(loop.name, NT::ftoa(loop.spacing), loop.drawn);
        m_grid.Change(row, CFhBcgPropList::kValue).kind = ui::Cell::Kind::Text;  // ReadGrid says why it refuses one
    }
    // The new rows have no locks yet.
    OnIdle();
}

void KyUiHvacFhHandDrawCoilsDlg::ShowLoops() {
    for (int row = 0; row < LoopCount(); ++row) {
        m_grid.SetTextAt(row, CFhBcgPropList::kName, m_data.loops[row].name);
        m_grid.SetNumberAt(row, m_data.loops[row].spacing);
        m_grid.SetCheck(row, m_data.loops[row].drawn);
    }
}

// The loop that is still drawn always comes first.
void KyUiHvacFhHandDrawCoilsDlg::ReadGrid() {
    auto& loops = m_data.loops;
    // Numbers are checked before anything is stored, so one bad cell rejects the whole edit, and
    // the dereference below has a value.
    if (!m_grid.NumberAt(0) || (m_double && !m_grid.NumberAt(1))) {
        ShowMessage("请输入数值型数据!");
    } else if (m_grid.IsChecked(0)) {
        for (int row = 0; row < LoopCount(); ++row)
            loops[row] = {loops[row].name, m_grid.IsChecked(row), *m_grid.NumberAt(row)};
    } else if (m_grid.IsChecked(1)) {
        // The first loop was unticked, so the second moves to the front and the first waits behind
        // it, undrawn, at the usual spacing. The right side is built in full before the
        // assignment, so both names survive.
        loops = {{{loops[1].name}, {loops[0].name, false, SFhHandDrawCoilsData::kUsualSpacing}}};
    } else {
        // One loop must remain, so the first is ticked again.
        loops[0].drawn = true;
        ShowMessage("不可全部取消勾选");
    }
    ShowLoops();
}

void KyUiHvacFhHandDrawCoilsDlg::FillMaterials() {
    m_materials.SetItems(CNTPipeMaterialManager::GetInstance().GetAllPipeMaterialName());
    // A material that is not in the list gives way to the first item, and OnSelectMaterial then
    // stores that name.
    m_materials.SetIndex(std::max(m_materials.FindPrefix(m_data.material), 0));
    OnSelectMaterial();
}

void KyUiHvacFhHandDrawCoilsDlg::OnSelectMaterial() {
    m_data.material = m_materials.Text();
    if (const CNTPipeMaterial* material = CNTPipeMaterialManager::GetInstance().GetPipeMaterial(m_data.material)) {
        m_diameters.SetItems(material->GetAllPipeName());
        m_diameters.SetIndex(IndexOfSize(m_diameters, m_data.diameter));
    }
}

void KyUiHvacFhHandDrawCoilsDlg::ManageMaterials() {
    if (CNTPipeMaterialManager::GetInstance().GetPipeMaterial(m_data.material))
        m_data.material = HVAC::ShowPipeMaterialDlg(m_data.material).value_or(m_data.material);
    // Refilled even if no other material was chosen, as the dialog may have changed the catalogue.
    FillMaterials();
}

void KyUiHvacFhHandDrawCoilsDlg::OnDistance() {
    if (m_distance.GetDoubleValue() >= 0) {
        m_data.lineDistance = m_distance.GetDoubleValue();
        return;
    }
    // The last valid distance is put back before the message appears; zero is accepted.
    m_distance.SetDoubleValue(m_data.lineDistance, 2, false);
    ShowMessage("距线间距不能小于0!");
    m_distance.SetFocus();
}

// The blank ends the waiting prompt, so that the command asks again in the new mode.
void KyUiHvacFhHandDrawCoilsDlg::OnLayoutMode() {
    // The values of CoilStartMode must keep the order of the radio buttons, because the index is
    // cast directly.
    const auto mode = static_cast<CoilStartMode>(m_startMode.Index());
    if (std::exchange(m_data.startMode, mode) != mode)
        NT::SendMessageToAcad(" ");
}
