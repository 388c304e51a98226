/*
 * Edits a table of floors in which name, storey height and elevation depend on each other. The
 * start floor and the count shape the rows through RebuildRows, while an edited cell goes through
 * OnCellEdited; both end in RecomputeElevations, which copies the grid into m_floors. That copy is
 * what SaveFloorData writes, and it also supplies the old name when an edit is refused.
 */
#include "tools/label/floors/CNTCreateFloorlineDlg.h"

#include "platform/base/DefaultValues.h"

namespace {

enum { kDrawButton = 200, kCancelButton, kCountEdit, kStartCombo, kList = 206, kCountSpin };
enum Column { kNumber, kName, kHeight, kElevation };

constexpr char kCountKey[] = "采暖/分户计量/立管系统图/楼层数";
constexpr char kDataKey[] = "采暖/分户计量/立管系统图/楼层数据";  // "name,height:elevation;" for each floor
// The stored text uses these to divide its entries, so a floor name must not contain them.
constexpr char kSeparators[] = ",:;";

constexpr int kMaxFloors = 100;
constexpr int kTopFloor = 999;
// The box offers the first seven names, B3 to B1 and 1 to 4. It is editable, so a higher start
// floor can be typed.
constexpr int kOfferedStartFloors = 7;
constexpr double kStoreyHeight = 3;  // m
constexpr double kMaxMetres = 1000;

// Built once, from the lowest floor up. The next index is the next floor, so 1 follows B1 and
// there is no floor 0.
const CStringArray& FloorNames() {
    static const CStringArray names = [] {
        CStringArray all = {"B3", "B2", "B1"};
        for (int floor = 1; floor <= kTopFloor; ++floor)
            all.push_back(NT::itoa(floor));
        return all;
    }();
    return names;
}

std::optional<int> IndexOfName(const CString& name) {
    const auto found = std::ranges::find(FloorNames(), name);
    return found == FloorNames().end() ? std::nullopt : std::optional<int>(found - FloorNames().begin());
}

}  // namespace

CNTCreateFloorlineDlg::CNTCreateFloorlineDlg()
    : KyUiDialog("生成楼板线"), m_list(AddGrid(kList, {{"序号", 0}, {"楼层名称"}, {"层高(m)"}, {"标高(m)"}})) {
    using namespace ui;
    // Needs the grid, which the initialiser list has made, and sets the start floor and the count
    // before their controls are bound.
    LoadFloorData();
    m_list.VisibleRows(10).OnCellChanged([this](int row, int column) { OnCellEdited(row, column); });

    Combo& start = AddCombo(kStartCombo, {FloorNames().begin(), FloorNames().begin() + kOfferedStartFloors});
    start.Editable().Bind(m_strStartFloor).OnChange([this] {
        // A prefix taken from earlier row names does not carry over to a new start floor.
        m_strNamePrefix.Empty();
        RebuildRows();
    });
    NumberEdit& count = AddNumber(kCountEdit, kWhole).Bind(m_nFloorCount);
    // While the user types, a number outside the range is corrected but the rows stay. Rebuilding
    // here would cut the table to one row as soon as the 1 of 12 was typed; that waits until the
    // field loses the focus.
    count.OnChange([this] {
        if (m_nFloorCount < 0 || m_nFloorCount > kMaxFloors)
            SetFloorCount(m_nFloorCount);
    });
    count.OnKillFocus([this] {
        // On leaving the field at least one floor is required, whereas the spin button may go down
        // to 0.
        SetFloorCount(std::max(m_nFloorCount, 1));
        RebuildRows();
    });
    Spin& spin = Add<Spin>(kCountSpin, [this](int step) {
        SetFloorCount(m_nFloorCount + step);
        RebuildRows();
    });
    SetLayout({Row({"起始层：", start, "楼层数：", count, spin}), Group("建筑信息", m_list),
               ButtonRow({AddButton(kDrawButton, "绘制", [this] { OnOK(); }),
                          AddButton(kCancelButton, "取消", [this] { CancelEditorCommand(); })})});
}

void CNTCreateFloorlineDlg::SaveFloorData() const {
    CString data;
    for (const SFloorlineData& floor : m_floors)
        data += Format("%s,%s:%s;", floor.name, NT::ftoa(floor.height, 3), NT::ftoa(floor.elevation, 3));
    NT::SetDefaultValue(kCountKey, m_nFloorCount);
    NT::SetDefaultValue(kDataKey, data);
}

void CNTCreateFloorlineDlg::LoadFloorData() {
    CString data;
    NT::GetDefaultValue(kDataKey, data);
    for (const CString& entry : data.Split(";")) {
        // In "1,3:0" the comma is at 1 and the colon at 3, which gives name "1", height "3" and
        // elevation "0". An entry that lacks a separator or a readable number is skipped.
        const int comma = entry.Find(u','), colon = entry.Find(u':');
        const CString height = entry.Mid(comma + 1, colon - comma - 1), elevation = entry.Mid(colon + 1);
        if (comma >= 0 && colon > comma && ParseDouble(height) && ParseDouble(elevation))
            AddRow(entry.Left(comma), height, elevation);
    }
    CollectRows();
    // Counts the rows that were accepted, so count and table agree even if entries were skipped.
    m_nFloorCount = m_list.RowCount();
    if (!m_floors.empty())
        m_strStartFloor = m_floors.front().name;
}

void CNTCreateFloorlineDlg::SetFloorCount(int count) {
    m_nFloorCount = std::clamp(count, 0, kMaxFloors);
    // Writes the clamped value back into the field.
    UpdateData(false);
}

void CNTCreateFloorlineDlg::RebuildRows() {
    // With an unchanged count, a different first name means that the start floor has changed, so
    // the table begins anew. If the count differs, the present rows stay and are cut or extended
    // at the end.
    if (m_list.RowCount() == m_nFloorCount && m_list.TextAt(0, kName) != m_strStartFloor)
        m_list.Clear();
    while (m_list.RowCount() > m_nFloorCount)
        m_list.RemoveRow(m_list.RowCount() - 1);
    if (m_list.RowCount() < m_nFloorCount) {
        const std::optional<int> first = NextNameIndex();
        if (!first)
            ShowMessage("请选择列表内的起始层。");
        const int end = std::ssize(FloorNames());
        // Without a first name the loop does not run. It also stops at the last known name, so the
        // table can end up shorter than the count.
        for (int i = first.value_or(end); i < end && m_list.RowCount() < m_nFloorCount; ++i)
            AddRow(m_strNamePrefix + FloorNames()[i], NT::ftoa(kStoreyHeight));
    }
    RecomputeElevations(0);
}

// New names go on after the last row's name, or else after its number, or else they begin with the start floor.
std::optional<int> CNTCreateFloorlineDlg::NextNameIndex() {
    const CString last = m_list.TextAt(m_list.RowCount() - 1, kName);
    if (const auto index = IndexOfName(last))
        return *index + 1;
    // For "A栋5" the number is 5 and the prefix becomes "A栋"; the index of 6 is returned, and
    // RebuildRows names the new row "A栋6". An empty table has no number to go on from and so
    // reaches the start floor at the end.
    const CString number = NT::ftoa(NT::GetCStringRightNumber(last));
    if (m_strNamePrefix.IsEmpty()) {
        m_strNamePrefix = last;
        m_strNamePrefix.Replace(number, "");
    }
    // No name follows the highest one, and RebuildRows reports that to the user.
    if (number == FloorNames().back())
        return std::nullopt;
    const auto index = IndexOfName(number);
    return index ? *index + 1 : IndexOfName(m_strStartFloor);
}

void CNTCreateFloorlineDlg::AddRow(const CString& name, const CString& height, const CString& elevation) {
    using ui::Cell;
    m_list.AddRow({NT::itoa(m_list.RowCount() + 1), Cell::Text(name), Cell::Text(height), Cell::Text(elevation)});
}

void CNTCreateFloorlineDlg::OnCellEdited(int row, int column) {
    const CString text = m_list.TextAt(row, column);
    if (text.IsEmpty())
        return;
    if (column == kName && text.FindOneOf(kSeparators) >= 0) {
        // m_floors still holds the name from before this edit, because it is refreshed later, in
        // RecomputeElevations.
        m_list.SetTextAt(row, kName, m_floors.at(row).name);
        return ShowMessage("楼层名称不能含有“,”、“:”或“;”。");
    }
    const double number = NumberAt(row, column);
    if (column == kHeight && number < 0)
        ShowMessage("输入层高小于0，建议重新输入");
    if (column != kName && number > kMaxMetres)
        m_list.SetTextAt(row, column, NT::ftoa(kMaxMetres));
    // A name without a number reads as 0; the elevations are then worked out from the row above,
    // or from row 0 for the first row. Otherwise the edited row is the fixed one, so a new height
    // shifts the floors above it.
    const bool isUnnumbered = column == kName && NT::IsEqual(number, 0, 1e-5);
    RecomputeElevations(isUnnumbered ? std::max(row - 1, 0) : row);
}

// The given row keeps its elevation; each floor lies one storey height above the one before it.
void CNTCreateFloorlineDlg::RecomputeElevations(int fromRow) {
    if (m_list.TextAt(0, kElevation).IsEmpty())
        m_list.SetTextAt(0, kElevation, "0");
    // With heights of 3 and row 1 set to 5, row 0 becomes 5 - 3 = 2 and row 2 becomes 5 + 3 = 8.
    // Both directions use the height of the lower floor of the two.
    double elevation = NumberAt(fromRow, kElevation);
    for (int row = fromRow - 1; row >= 0; --row)
        m_list.SetTextAt(row, kElevation, NT::ftoa(elevation -= NumberAt(row, kHeight)));
    // Starts again from the fixed row, as the loop above has counted the value down.
    elevation = NumberAt(fromRow, kElevation);
    for (int row = fromRow + 1; row < m_list.RowCount(); ++row)
        m_list.SetTextAt(row, kElevation, NT::ftoa(elevation += NumberAt(row - 1, kHeight)));
    CollectRows();
}

void CNTCreateFloorlineDlg::CollectRows() {
    m_floors.clear();
    for (int row = 0; row < m_list.RowCount(); ++row)
        m_floors.push_back({m_list.TextAt(row, kName), NumberAt(row, kHeight), NumberAt(row, kElevation)});
}

double CNTCreateFloorlineDlg::NumberAt(int row, int column) const {
    return NT::GetCStringRightNumber(m_list.TextAt(row, column));
}

void CNTCreateFloorlineDlg::OnIdle() {
    Enable({kDrawButton}, m_list.RowCount() > 0);
}

void CNTCreateFloorlineDlg::OnOK() {
    // Takes the cells as they stand now. With no rows the dialog stays open.
    CollectRows();
    if (!m_floors.empty())
        EndDialog(IDOK);
}
