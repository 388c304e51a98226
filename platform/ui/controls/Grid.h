#pragma once

#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/NumberRange.h"

namespace ui {

// A cell of a grid. A bare text makes one that only shows it.
struct Cell {
    enum class Kind { Label, Text, Number, Choice, EditableChoice, Picker };

    Cell(CString text = {}) : text(std::move(text)) {}
    Cell(const char* text) : text(text) {}

    static Cell Text(const CString& text);
    static Cell Number(const CString& text, const NumberRange& range = {});
    static Cell Choice(const CString& text, const CStringArray& options);
    static Cell EditableChoice(const CString& text, const CStringArray& options);
    static Cell Check(bool checked, const CString& text = {});
    static Cell Picker(const CString& text, Handler onButton);  // its row is the current one when the handler runs
    static Cell Heading(const CString& text);

    CString text;
    Kind kind = Kind::Label;
    CStringArray options;
    NumberRange range;
    Handler onButton;
    std::optional<bool> checked;  // nothing: no check box
    bool editable = true;         // false locks the value and the check box
    bool enabled = true;          // false also greys it
    bool heading = false;
};

class GridModel;

// A table, and with editable cells an editable list. Rows count from 0 below the header. A place that is not there
// reads as an empty cell and ignores changes. OnChange runs when the user selects a cell.
class Grid : public Chained<Grid> {
public:
    struct Column {
        CString title;
        int width = 80;  // pixels; 0 hides it
    };

    // Without any title there is no header.
    Grid(KyUiDialog& dialog, int id, const std::vector<Column>& columns = {});

    // After the user changed a cell's text or tick.
    Grid& OnCellChanged(std::function<void(int row, int column)> handler);
    Grid& OnHeaderClick(std::function<void(int column)> handler);
    Grid& VisibleRows(int rows);
    Grid& Centered();
    Grid& SelectsCells();  // in place of whole rows

    void SetColumns(const std::vector<Column>& columns);
    int RowCount() const;
    int AddRow(std::vector<Cell> cells);
    void RemoveRow(int row);
    void Clear();  // the columns stay
    void Merge(int row, int column, int rows, int columns);
    void SetRowHeight(int row, int pixels);

    const Cell& At(int row, int column) const;
    // To change: `grid.Change(row, 2).editable = false;`
    Cell& Change(int row, int column);
    const CString& TextAt(int row, int column) const { return At(row, column).text; }
    void SetTextAt(int row, int column, const CString& text) { Change(row, column).text = text; }
    bool IsChecked(int row, int column = 0) const { return At(row, column).checked.value_or(false); }
    void SetChecked(int row, bool checked, int column = 0) { Change(row, column).checked = checked; }
    void EnableRow(int row, bool enabled);

    int CurrentRow() const;  // -1 for none
    int CurrentColumn() const;
    void Select(int row, int column = 0);

    Refusal Play(const ControlAction& action) override;
    std::optional<CString> CellText(const CString& row, const CString& column) const override;
    CString ScriptValue() const override;
    void FinishEditing() override;

private:
    friend class GridDelegate;

    int RowNamed(const CString& row) const;
    int ColumnNamed(const CString& column) const;
    Refusal PlayValue(int row, int column, const CString& value);
    void EnterText(int row, int column, const CString& text);
    void ToggleCheck(int row, int column);
    void PressButton(int row, int column);
    void NotifyCell(int row, int column);
    void NotifyHeader(int column);

    GridModel* m_model;
    std::function<void(int, int)> m_onCellChanged;
    std::function<void(int)> m_onHeaderClick;
    Cell m_nowhere;
    bool m_quiet = false;
};

// Names and values, under headings that take a row each.
class PropertyList : public Grid {
public:
    static constexpr int kName = 0;
    static constexpr int kValue = 1;

    PropertyList(KyUiDialog& dialog, int id, const CString& nameTitle = {}, const CString& valueTitle = {});

    void AddHeading(const CString& title);
    // Returns the row. Cell::Check as the name gives it a check box.
    int AddProperty(Cell name, Cell value) { return AddRow({std::move(name), std::move(value)}); }
    const CString& Value(int row) const { return TextAt(row, kValue); }
    void SetValue(int row, const CString& text) { SetTextAt(row, kValue, text); }
};

}  // namespace ui
