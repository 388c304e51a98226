/*
 * Edits the stack of floors in a table whose row i stands for m_floors[i], from the lowest floor
 * up. The index is the only link between the two, so whatever adds, removes or picks a floor
 * rebuilds the table through ShowFloors. Typed heights and repeats go the other way, through
 * ReadRow, which also renews the numbers and the diagram.
 */
#include "heating/diagram/KyUiHvacThSystemDiagramDlg.h"

namespace {

// Must keep the order of the columns given to AddGrid.
enum { kNumbersColumn, kPlanColumn, kBaseColumn, kHeightColumn, kRepeatsColumn };

constexpr ui::NumberRange kRepeats{.min = 1, .max = 200, .wholeOnly = true};

}  // namespace

void KyUiHvacThSystemDiagramDlg::OnInitDialog() {
    m_grid.VisibleRows(4).OnCellChanged([this](int row, int) { ReadRow(row); });
    LayOut(ui::Row(
        {m_grid, ui::Column({AddButton(kPickButton, "选择平面图", [this] { PickPlan(); }),
                             AddButton(kAddButton, "添加楼层", [this] { AddFloor(); }),
                             AddButton(kRemoveButton, "删除楼层", [this] { RemoveFloor(); }), ui::Stretch()})}));
    ShowFloors(0);
}

void KyUiHvacThSystemDiagramDlg::ShowFloors(int current) {
    m_grid.Clear();
    for (const Floor& floor : m_floors) {
        const bool picked = !floor.entities.empty();
        m_grid.AddRow({"", picked ? Format("%d 个对象", floor.entities.size()) : CString("未选择"),
                       picked ? NT::ftoa(floor.base.x, 0) + ", " + NT::ftoa(floor.base.y, 0) : CString(),
                       ui::Cell::Number(NT::ftoa(floor.height, 3), ui::kPositive),
                       ui::Cell::Number(NT::itoa(floor.repeats), kRepeats)});
    }
    ShowFloorNumbers();
    m_grid.Select(current);
    // The last floor can't be removed: AddFloor copies the height of the top floor, and PickPlan
    // falls back on row 0, so the list must never be empty.
    Enable({kRemoveButton}, m_floors.size() > 1);
}

// Repeats of 1, 3 and 1 give \"1层\", \"2~4层\" and \"5层\". A change in one row shifts the numbers
// of those above it, so all rows are written again.
void KyUiHvacThSystemDiagramDlg::ShowFloorNumbers() {
    int below = 0;
    for (int row = 0; row < m_grid.RowCount(); ++row) {
        const int repeats = m_floors[row].repeats;
        m_grid.SetTextAt(row, kNumbersColumn,
                         repeats > 1 ? Format("%d~%d层", below + 1, below + repeats) : Format("%d层", below + 1));
        below += repeats;
    }
}

void KyUiHvacThSystemDiagramDlg::ReadRow(int row) {
    m_floors[row].height = LeadingDouble(m_grid.TextAt(row, kHeightColumn));
    m_floors[row].repeats = LeadingInt(m_grid.TextAt(row, kRepeatsColumn));
    ShowFloorNumbers();
    UpdateDiagram();
}

void KyUiHvacThSystemDiagramDlg::PickPlan() {
    const int row = CurrentFloor();
    Pick(m_floors[row]);
    ShowFloors(row);
}

void KyUiHvacThSystemDiagramDlg::AddFloor() {
    m_floors.push_back({.height = m_floors.back().height});
    // The table still has its old rows here, so their count is the index of the new floor.
    ShowFloors(m_grid.RowCount());
}

void KyUiHvacThSystemDiagramDlg::RemoveFloor() {
    const int row = CurrentFloor();
    m_floors.erase(m_floors.begin() + row);
    // Selects the floor below the removed one, or the new lowest floor if there is none below.
    ShowFloors(std::max(row - 1, 0));
    UpdateDiagram();
}
