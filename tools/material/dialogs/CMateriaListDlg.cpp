/*
 * Shows the material list in a grid and lets the user count, edit, save, load, export and draw it.
 * The actions work on m_items and then refill the grid, while an edited cell goes the other way
 * through ReadRow, so the two stay in step row by row. m_editsTable switches the dialog between a
 * new count and the rewriting of a drawn table. OnIdle enables the buttons by the current row and
 * the number of items, and the handlers rely on that.
 */
#include "tools/material/dialogs/CMateriaListDlg.h"

#include "kernel/nt/NT.h"
#include "tools/material/MaterialFiles.h"
#include "tools/material/counting/CMaterialListStatistics.h"
#include "tools/material/dialogs/CMaterialListSettingsDlg.h"
#include "tools/material/dialogs/CStatisticalSettingsDlg.h"
#include "tools/res/KyUtPushResource.h"

namespace {

// Names without a number count on from the one before, so kList is 214. A name inserted in between
// shifts those after it.
enum {
    kTableSettingsButton = 202,
    kAddButton = 204,
    kDeleteButton,
    kUpButton,
    kDownButton,
    kSaveButton,
    kLoadButton,
    kDrawButton,
    kWordButton,
    kExcelButton,
    kPickButton,
    kList,
    kWholeDrawingButton,
    kSeveralDrawingsButton,
    kOptionsButton = 283,
};

// Widths and headers are matched by index, so both must follow the column order of the list.
std::vector<ui::Grid::Column> Columns() {
    constexpr std::array<int, kMaterialColumns> kWidths = {60, 160, 290, 50, 75, 120};
    std::vector<ui::Grid::Column> columns;
    for (int i = 0; i < kMaterialColumns; ++i)
        columns.push_back({kMaterialHeaders[i], kWidths[i]});
    return columns;
}

}  // namespace

CMateriaListDlg::CMateriaListDlg() : KyUiDialog("材料表统计"), m_list(AddGrid(kList, Columns())) {}

// Must run before the dialog is shown, as OnInitDialog chooses captions, title and visible buttons
// by m_editsTable.
bool CMateriaListDlg::LoadFromTable() {
    if (!m_drawer.SelectTable())
        return false;
    m_editsTable = true;
    m_items = m_drawer.GetMaterialList();
    return true;
}

void CMateriaListDlg::OnInitDialog() {
    using namespace ui;
    constexpr int kVisibleRows = 14;
    m_options.Load();
    // Writes every cell change back at once, so that saving, exporting and moving lines see the
    // edited text.
    m_list.VisibleRows(kVisibleRows).OnCellChanged([this](int row, int) { ReadRow(row); });
    const Item sources = Row({
        AddButton(kWholeDrawingButton, "全图选取", [this] { Count(true); }),
        AddButton(kPickButton, m_editsTable ? "选择材料表" : "图面选取", [this] { Pick(); }),
        AddButton(kSeveralDrawingsButton, "多图选取", [] {}),
        Stretch(),
        AddButton(kOptionsButton, "统计项设置...", [this] { EditOptions(); }),
        AddButton(kTableSettingsButton, "材料表设置...", [] { RunModal<CMaterialListSettingsDlg>(); }),
    });
    const Item lineButtons = Column({
        AddButton(kAddButton, "添加", [this] { AddLine(); }),
        AddButton(kDeleteButton, "删除", [this] { DeleteLine(); }),
        AddButton(kUpButton, "上移", [this] { MoveLine(-1); }),
        AddButton(kDownButton, "下移", [this] { MoveLine(1); }),
        Stretch(),
        AddButton(kSaveButton, "保存", [this] { SaveMaterialData(m_items); }),
        AddButton(kLoadButton, "读取", [this] { Load(); }),
    });
    const Item outputs = Row({
        AddButton(kWordButton, "WORD计算书", [this] { WriteWordList(m_items); }),
        AddButton(kExcelButton, "EXCEL计算书", [this] { WriteExcelList(m_items); }),
        Stretch(),
        AddButton(kDrawButton, m_editsTable ? "编辑" : "绘制", [this] { Draw(); }),
        AddButton(IDCANCEL, "取消"),
    });
    SetLayout({sources, Row({m_list, lineButtons}), outputs});

    Show({kSeveralDrawingsButton}, false);
    // A drawn table has nothing to count, so counting the whole drawing and its options are out of
    // reach while one is edited.
    Show({kWholeDrawingButton}, !m_editsTable);
    Enable({kOptionsButton}, !m_editsTable);
    if (m_editsTable)
        SetTitle("材料表编辑");
    // Shows the lines read by LoadFromTable; without that call the list starts empty.
    FillList();
}

// DeleteLine and MoveLine do not check the row themselves, so these conditions keep their indices
// in range. With three items and row 2 current, 上移 is enabled and 下移 is not, as 2 < 3 - 1 is
// false.
void CMateriaListDlg::OnIdle() {
    const int row = m_list.CurrentRow();
    Enable({kDeleteButton}, row >= 0);
    Enable({kUpButton}, row >= 1);
    Enable({kDownButton}, row >= 0 && row < m_items.Length() - 1);
    Enable({kSaveButton, kDrawButton, kWordButton, kExcelButton}, !m_items.IsEmpty());
}

void CMateriaListDlg::FillList() {
    m_list.Clear();
    for (const SMaterialList& item : m_items) {
        // The number is the position in the grid, counted before the row is added: an empty grid
        // gives 1.
        std::vector cells = {ui::Cell::Check(item.isOutput, NT::itoa(m_list.RowCount() + 1))};
        for (const auto text : kMaterialTexts)
            cells.push_back(ui::Cell::Text(item.*text));
        m_list.AddRow(std::move(cells));
    }
}

// Column 0 holds the check mark and the running number, so text column 1 belongs to
// kMaterialTexts[0]. The number is not read back, since FillList makes it anew.
void CMateriaListDlg::ReadRow(int row) {
    SMaterialList& item = m_items[row];
    item.isOutput = m_list.IsChecked(row);
    for (int column = 1; column < kMaterialColumns; ++column)
        item.*kMaterialTexts[column - 1] = m_list.TextAt(row, column);
}

void CMateriaListDlg::Count(bool wholeDrawing) {
    using Scope = CMaterialListStatistics::Scope;
    CMaterialListStatistics statistics(m_options);
    // A count that fails or is cancelled leaves the former items in place.
    if (statistics.DoStatistics(wholeDrawing ? Scope::WholeDrawing : Scope::Picked))
        m_items = statistics.GetMaterialList();
    FillList();
}

// The lines are those of the table that 编辑 rewrites: none after a pick without a table. A cancelled pick keeps the
// lines as edited.
void CMateriaListDlg::Pick() {
    // Hands control to the drawing editor while the user picks. CompleteEditorCommand must follow
    // on each path to bring the dialog back.
    BeginEditorCommand();
    if (m_editsTable) {
        if (m_drawer.SelectTable() || !m_drawer.HasTable())
            m_items = m_drawer.GetMaterialList();
        FillList();
    } else {
        Count(false);
    }
    CompleteEditorCommand();
}

void CMateriaListDlg::AddLine() {
    m_items.Append({});
    FillList();
}

void CMateriaListDlg::DeleteLine() {
    // Taken before FillList clears the grid. After deleting row 1 of three, the former row 2
    // stands at index 1 and is selected; after deleting the last row nothing is selected.
    const int row = m_list.CurrentRow();
    if (!AskOkCancel("删除不可恢复，确定要删除吗？"))
        return;
    m_items.RemoveAt(row);
    FillList();
    if (row < m_items.Length())
        m_list.Select(row);
}

void CMateriaListDlg::MoveLine(int step) {
    const int row = m_list.CurrentRow();
    std::swap(m_items[row], m_items[row + step]);
    FillList();
    // The selection follows the moved line, so that repeated clicks carry it further.
    m_list.Select(row + step);
}

void CMateriaListDlg::Load() {
    // Without loaded data the present lines stay.
    if (auto items = LoadMaterialData()) {
        m_items = std::move(*items);
        FillList();
    }
}

void CMateriaListDlg::EditOptions() {
    const KyUtPushResource resources;
    CStatisticalSettingsDlg dialog(m_options);
    // The options dialog edits a copy, so a cancel changes nothing here. New options apply from
    // the next count; the lines shown are not counted again.
    if (dialog.DoModal() == IDOK) {
        m_options = dialog.m_options;
        m_options.Save();
    }
}

void CMateriaListDlg::Draw() {
    // An edited table is replaced where it stands. A new one is dragged into place by the user and
    // so needs the editor.
    if (m_editsTable) {
        m_drawer.UpdateTable(m_items);
    } else {
        BeginEditorCommand();
        CMaterialListDraw::DrawTable(m_items);
        CompleteEditorCommand();
    }
    NT::FlushGraphics();
}
