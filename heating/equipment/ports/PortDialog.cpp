/*
 * Edits a working copy of a unit's ports in two grids, one for pipes and one for ducts. Row n of a
 * grid stands for port n of its list, and one blank row follows for adding a port; the cell and
 * pick handlers depend on that match. Each edit goes from the cell into m_ports, after which the
 * stubs in the drawing are shown anew. The unit itself is changed only on OK, through DefinePorts.
 */
#include "heating/equipment/ports/PortDialog.h"

#include "heating/equipment/PlacedUnit.h"
#include "heating/equipment/ports/PortPicking.h"
#include "heating/equipment/ports/PortSharing.h"
#include "kernel/select/OrvoSelect.h"
#include "platform/base/DefaultValues.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/drawing/Open.h"
#include "platform/hvac/core/HvacGeometry.h"

namespace {

// Both shown in the direction cell and compared with its text in OnPick.
const char* const kHorizontal = "水平方向";
const char* const kVertical = "垂直方向";
const ui::Grid::Column kMinLengthColumn{"最小引出长度(mm)"};
const ui::Grid::Column kLevelColumn{"引出管相对设备底标高(mm)"};

// The last entry is the number of size columns, after which the lead columns begin.
enum DuctColumn { kShape, kDuctWidth, kDuctHeight, kDuctSizeColumns };

// Shown as a conversion table only; no port value is computed from it.
constexpr std::pair<const char*, const char*> kPipeSizes[] = {
    {"1/2", "15"}, {"3/4", "20"}, {"1", "25"},  {"1 1/4", "32"}, {"1 1/2", "40"}, {"2", "50"},  {"2 1/2", "65"},
    {"3", "80"},   {"4", "100"},  {"5", "125"}, {"6", "150"},    {"8", "200"},    {"10", "250"}};

template <class Item>
std::vector<Item> Joined(std::initializer_list<std::vector<Item>> parts) {
    std::vector<Item> all;
    for (const std::vector<Item>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The order must match kSystemColumn, kDirectionColumn and kPickColumn.
std::vector<ui::Grid::Column> FirstColumns(const CString& systemTitle) {
    return {{systemTitle, 100}, {"引出方向", 90}, {"连接点", 70}};
}

ui::Cell NumberCell(double value) {
    return ui::Cell::Text(NT::ftoa(value));
}

// The block's stored ports, at the unit's size. It may be a block from the library of another kind.
PortSet StoredPorts(const KyDbHvacPipeEquipment& unit, const EquipmentKind& kind, EquipmentKinds kinds) {
    // The unit's own kind is asked first, then the others until one succeeds. If none does, the
    // lists stay as empty as DefinitionKey left them.
    EquipmentData stored = DefinitionKey(unit);
    bool found = kind.ReadPorts(stored);
    for (const EquipmentKind* other : kinds)
        found = found || other->ReadPorts(stored);
    ScalePorts(stored, unit);
    return stored;
}

}  // namespace

PortDialog::PortDialog(AcDbObjectId unit, EquipmentKinds kinds, CString tabKey)
    : KyUiDialog("设备连接定义"), m_unit(unit), m_kinds(kinds), m_tabKey(std::move(tabKey)) {}

void PortDialog::OnInitDialog() {
    using namespace ui;
    // SizeColumns is virtual, and a call from the constructor would reach only this class's
    // version. By now the override of a derived dialog applies.
    m_pipeGrid.SetColumns(Joined<Grid::Column>(
        {FirstColumns("水管类型"), SizeColumns(), {kMinLengthColumn, kLevelColumn, {"设备连接管间距(mm)"}}}));
    m_ductGrid.SetColumns(Joined<Grid::Column>(
        {FirstColumns("风管类型"), {{"截面形状"}, {"截面宽(mm)"}, {"截面高(mm)"}, kMinLengthColumn, kLevelColumn}}));
    // The handlers refer to the lists inside m_ports, so they stay valid when LoadUnit fills these
    // with another unit's ports.
    m_pipeGrid.OnCellChanged([this](int row, int column) { OnCellChanged(kPipeTab, m_ports.pipePorts, row, column); });
    m_ductGrid.OnCellChanged([this](int row, int column) { OnCellChanged(kDuctTab, m_ports.ductPorts, row, column); });

    // A remembered value that is neither tab opens the pipe tab.
    int tab = kPipeTab;
    HVAC::GetDefaultValue(m_tabKey, tab);
    m_tab = tab == kDuctTab ? kDuctTab : kPipeTab;
    Tabs& tabs = AddTabs(kTabs).Page("水管", m_pipeGrid.Centered()).Page("风管", m_ductGrid.Centered());
    SetLayout({
        tabs.Bind(m_tab).OnChange([this] { ShowStubs(); }),
        Group("单位换算", SizeTable()),
        Row({AddButton(kReselectButton, "重新选择设备", [this] { Reselect(); }), Stretch(), OkCancel()}),
    });
    // Without a unit of a known kind m_kind would stay null, and the other methods dereference it.
    if (!LoadUnit(m_unit))
        EndDialog(IDCANCEL);
}

ui::Item PortDialog::SizeTable() {
    constexpr int kWidth = 56;
    // The first column, twice as wide, holds the row titles. Each size adds one column and one
    // cell to both rows, which keeps them equally long.
    std::vector<ui::Grid::Column> columns{{"", 2 * kWidth}};
    std::vector<ui::Cell> inches{"英制(inch)"}, millimetres{"公制(mm)"};
    for (const auto& [inch, millimetre] : kPipeSizes) {
        columns.push_back({"", kWidth});
        inches.emplace_back(inch);
        millimetres.emplace_back(millimetre);
    }
    ui::Grid& table = AddGrid(kSizeTable, columns).Centered().VisibleRows(2);
    table.AddRow(inches);
    table.AddRow(millimetres);
    return table;
}

// The unit's own ports go before the stored ones.
bool PortDialog::LoadUnit(AcDbObjectId id) {
    // Nothing is assigned until unit and kind are known, so a failed reselection leaves the dialog
    // on the unit it had.
    const auto unit = OpenForRead<KyDbHvacPipeEquipment>(id);
    const EquipmentKind* kind = unit ? FindKind(m_kinds, unit->GetEquipType()) : nullptr;
    if (!kind)
        return false;
    m_unit = id;
    m_kind = kind;
    m_ports = PortsOf(*unit, *kind);
    const PortSet stored = StoredPorts(*unit, *kind, m_kinds);
    // Pipes and ducts are decided separately: a unit with its own pipe ports but no duct ports
    // keeps the former and gets the stored duct ports.
    if (m_ports.pipePorts.IsEmpty())
        m_ports.pipePorts = stored.pipePorts;
    if (m_ports.ductPorts.IsEmpty())
        m_ports.ductPorts = stored.ductPorts;
    for (PipePort& port : m_ports.pipePorts)
        port.ClearUnusedDiameters();
    FillGrid(kPipeTab, m_ports.pipePorts);
    FillGrid(kDuctTab, m_ports.ductPorts);
    ShowStubs();
    return true;
}

void PortDialog::Reselect() {
    BeginEditorCommand();
    AcDbObjectId id;
    if (OrvoSelect::GetInstance()->SelectEntity("\n请选择设备", id, EquipmentFilter(m_kinds)) == SelectStatus::Normal)
        LoadUnit(id);
    // Runs after a cancelled selection too, since the editor command has been begun in either
    // case.
    CompleteEditorCommand();
}

void PortDialog::ShowStubs() {
    const auto unit = OpenForRead<KyDbHvacPipeEquipment>(m_unit);
    // Only the ports of the open tab are shown, so a change of tab calls this as well.
    if (unit && m_tab == kPipeTab)
        m_stubs.Show(*unit, m_ports.pipePorts, m_kind->traits.pipeSystem);
    else if (unit)
        m_stubs.Show(*unit, m_ports.ductPorts);
}

// Without a port, those of the blank row. The empty system name deletes a port.
std::vector<ui::Cell> PortDialog::FirstCells(Tab tab, const EquipmentPort* port) {
    CStringArray systems =
        KyHvacDuctLayerManager::GetAllSystemName(tab == kPipeTab ? m_kind->traits.pipeSystem : SystemId::Air);
    if (tab == kPipeTab)
        std::ranges::sort(systems, std::greater());
    // Added after the sort, so that the deleting choice stays at the end of the list.
    systems.emplace_back();
    const ui::Cell pick = ui::Cell::Picker("选择", [this, tab] { OnPick(tab); });
    // The blank row gets no direction choice; OnCellChanged adds it once a system is chosen.
    if (!port)
        return {ui::Cell::Choice("", systems), {}, pick};
    // Up and down both count as vertical. The sign stays in the port's direction and is not shown
    // in the cell.
    const bool vertical = port->direction.isParallelTo(AcGeVector3d::kZAxis, HVAC::GetGeTol());
    return {ui::Cell::Choice(port->systemName, systems),
            ui::Cell::Choice(vertical ? kVertical : kHorizontal, {kHorizontal, kVertical}), pick};
}

std::vector<ui::Cell> PortDialog::SizeCells(const PipePort& port, bool) const {
    return {NumberCell(port.diameter)};
}

// The cells must follow the column order set in OnInitDialog, which StoreCell relies on when it
// turns a column back into a field.
std::vector<ui::Cell> PortDialog::RowCells(const PipePort& port, bool renamed) {
    return Joined<ui::Cell>(
        {FirstCells(kPipeTab, &port),
         SizeCells(port, renamed),
         {NumberCell(port.minLength), NumberCell(port.startPoint.z), NumberCell(port.pipeDistance)}});
}

std::vector<ui::Cell> PortDialog::RowCells(const DuctPort& port, bool) {
    const CStringArray shapes{ShapeName(SectionShape::Rectangular), ShapeName(SectionShape::Round)};
    return Joined<ui::Cell>({FirstCells(kDuctTab, &port),
                             {ui::Cell::Choice(ShapeName(port.shape), shapes), NumberCell(port.ductWidth),
                              NumberCell(port.ductHeight), NumberCell(port.minLength), NumberCell(port.startPoint.z)}});
}

void PortDialog::StoreCell(PipePort& port, int sizeColumn, const CString& text) const {
    const double value = LeadingDouble(text);
    // Columns count from the first size column. With one size column, column 1 gives 0, the
    // minimum length, while column 0 gives -1 and falls to SizeValue. A derived dialog with more
    // size columns shifts the lead columns by itself.
    switch (sizeColumn - std::ssize(SizeColumns())) {
        case kMinLength: port.minLength = value; break;
        case kLevel: port.startPoint.z = value; break;
        case kSpacing: port.pipeDistance = value; break;
        default: SizeValue(port, sizeColumn) = value;
    }
}

void PortDialog::StoreCell(DuctPort& port, int sizeColumn, const CString& text) const {
    const double value = LeadingDouble(text);
    switch (sizeColumn) {
        case kShape: port.shape = ShapeNamed(text); break;
        case kDuctWidth: port.ductWidth = value; break;
        case kDuctHeight: port.ductHeight = value; break;
        // Column 3 is the minimum length and column 4 the level; ducts have no spacing column.
        default: (sizeColumn - kDuctSizeColumns == kMinLength ? port.minLength : port.startPoint.z) = value;
    }
}

template <class Port>
void PortDialog::FillGrid(Tab tab, const KyArray<Port>& ports) {
    // Afterwards the grid has one row more than there are ports.
    GridOf(tab).Clear();
    for (const Port& port : ports)
        GridOf(tab).AddRow(RowCells(port, false));
    GridOf(tab).AddRow(FirstCells(tab, nullptr));
}

// The direction column holds no data: it decides how the row's button picks.
template <class Port>
void PortDialog::OnCellChanged(Tab tab, KyArray<Port>& ports, int row, int column) {
    ui::Grid& grid = GridOf(tab);
    const CString text = grid.TextAt(row, column).Trimmed();
    // Must be worked out before a port is appended, because the length then changes and the test
    // would no longer hold.
    const bool isBlankRow = row == ports.Length();
    if (column >= kFirstSizeColumn) {
        StoreCell(ports[row], column - kFirstSizeColumn, text);
    } else if (column == kSystemColumn && !text.IsEmpty()) {
        if (isBlankRow) {
            // The blank row becomes the row of the new port, and another blank one goes below it.
            // Only then does ports[row] exist.
            ports.Append({});
            grid.AddRow(FirstCells(tab, nullptr));
        }
        ports[row].systemName = text;
        // Which diameters a pipe port uses depends on its system, so this comes after the new name
        // and before the cells are made.
        if constexpr (std::is_same_v<Port, PipePort>)
            ports[row].ClearUnusedDiameters();
        const std::vector<ui::Cell> cells = RowCells(ports[row], true);
        // A row that was blank still lacks its direction cell. In an existing row that cell is
        // left alone: the user may have chosen a direction there that the port does not have until
        // the next pick, and rewriting it would lose the choice.
        for (int i = isBlankRow ? kDirectionColumn : kFirstSizeColumn; i < std::ssize(cells); ++i)
            grid.Change(row, i) = cells[i];
    } else if (column == kSystemColumn && !isBlankRow) {
        // Port and row go together; otherwise the rows below would edit the wrong ports.
        ports.RemoveAt(row);
        grid.RemoveRow(row);
    }
    ShowStubs();
}

void PortDialog::OnPick(Tab tab) {
    const ui::Grid& grid = GridOf(tab);
    const int row = grid.CurrentRow();
    // The last row is the blank one and has no port behind it.
    if (row == grid.RowCount() - 1)
        return ShowMessage(tab == kPipeTab ? "请选择水管类型后再选取点!" : "请选择风管类型后再选取点!");
    // The cast gives both arms the base type, so the pick writes straight into the list of the
    // open tab.
    EquipmentPort& port =
        tab == kPipeTab ? static_cast<EquipmentPort&>(m_ports.pipePorts[row]) : m_ports.ductPorts[row];
    BeginEditorCommand();
    // The row number also serves as the stub's number, since ShowStubs hands over the same list.
    m_stubs.Highlight(row);
    // Horizontal or vertical is taken from the cell, not from the port, whose direction may still
    // be the old one.
    if (const auto unit = OpenForRead<KyDbHvacPipeEquipment>(m_unit))
        PickPort(port, unit->GetPlacement(), grid.TextAt(row, kDirectionColumn) == kVertical);
    CompleteEditorCommand();
    ShowStubs();
}

void PortDialog::OnOK() {
    m_stubs.Erase();
    HVAC::SetDefaultValue(m_tabKey, m_tab);
    // Uses m_unit, which after a reselection is no longer the unit the dialog was opened with.
    DefinePorts(m_unit, *m_kind, m_ports);
    EndDialog(IDOK);
}

// The ports edited so far are dropped, but the open tab is remembered as on OK.
void PortDialog::OnCancel() {
    m_stubs.Erase();
    HVAC::SetDefaultValue(m_tabKey, m_tab);
    EndDialog(IDCANCEL);
}
