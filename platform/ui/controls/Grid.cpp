#include "platform/ui/controls/Grid.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableView>

#include "platform/base/Numbers.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/controls/GridDelegate.h"
#include "platform/ui/controls/GridModel.h"

namespace ui {

namespace {

constexpr int kRowHeight = 23;
constexpr int kDefaultRows = 8;
constexpr int kScrollBarRoom = 18;
constexpr int kWidestGrid = 1000;
constexpr int kTitlePadding = 14;
constexpr int kPropertyWidth = 120;

Cell MakeCell(Cell::Kind kind, const CString& text, const CStringArray& options = {}) {
    Cell cell(text);
    cell.kind = kind;
    cell.options = options;
    return cell;
}

// A number from 0, or else the position of that name.
int PositionNamed(const CString& name, int count, const std::function<bool(int)>& hasName) {
    if (const std::optional<int> number = ParseInt(name))
        return *number >= 0 && *number < count ? *number : -1;
    for (int position = 0; position < count; ++position) {
        if (hasName(position))
            return position;
    }
    return -1;
}

std::optional<CString> OptionNamed(const Cell& cell, const CString& value) {
    const int index = PositionNamed(value.StartsWith("#") ? value.Mid(1) : CString(), std::ssize(cell.options),
                                    [&](int i) { return cell.options[i].EqualsNoCase(value); });
    return index >= 0 ? std::optional(cell.options[index]) : std::nullopt;
}

}  // namespace

Cell Cell::Text(const CString& text) {
    return MakeCell(Kind::Text, text);
}

Cell Cell::Number(const CString& text, const NumberRange& range) {
    Cell cell = MakeCell(Kind::Number, text);
    cell.range = range;
    return cell;
}

Cell Cell::Choice(const CString& text, const CStringArray& options) {
    return MakeCell(Kind::Choice, text, options);
}

Cell Cell::EditableChoice(const CString& text, const CStringArray& options) {
    return MakeCell(Kind::EditableChoice, text, options);
}

Cell Cell::Check(bool checked, const CString& text) {
    Cell cell(text);
    cell.checked = checked;
    return cell;
}

Cell Cell::Picker(const CString& text, Handler onButton) {
    Cell cell = MakeCell(Kind::Picker, text);
    cell.onButton = std::move(onButton);
    return cell;
}

Cell Cell::Heading(const CString& text) {
    Cell cell(text);
    cell.heading = true;
    return cell;
}

Grid::Grid(KyUiDialog& dialog, int id, const std::vector<Column>& columns)
    : Chained(dialog, id, new Compact<QTableView>(0)), m_model(new GridModel(&Widget())) {
    QTableView* view = &As<QTableView>();
    view->setModel(m_model);
    view->setItemDelegate(new GridDelegate(*this));
    view->setSelectionMode(QTableView::SingleSelection);
    view->setSelectionBehavior(QTableView::SelectRows);
    view->setEditTriggers(QTableView::EditKeyPressed | QTableView::AnyKeyPressed);
    view->setHorizontalScrollMode(QTableView::ScrollPerPixel);
    view->verticalHeader()->hide();
    view->verticalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setDefaultSectionSize(kRowHeight);
    view->horizontalHeader()->setFixedHeight(kRowHeight);
    view->horizontalHeader()->setMinimumSectionSize(1);
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setHighlightSections(false);
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view, [this, view] {
        if (!m_quiet)
            QMetaObject::invokeMethod(
                view, [this] { Notify(m_onChange); }, Qt::QueuedConnection);
    });
    QObject::connect(
        view, &QTableView::doubleClicked, view, [this] { Notify(m_onDoubleClick); }, Qt::QueuedConnection);
    QObject::connect(view->horizontalHeader(), &QHeaderView::sectionClicked,
                     [this](int column) { NotifyHeader(column); });
    SetColumns(columns);
    VisibleRows(kDefaultRows);
}

Grid& Grid::OnCellChanged(std::function<void(int, int)> handler) {
    return With(m_onCellChanged, std::move(handler));
}

Grid& Grid::OnHeaderClick(std::function<void(int)> handler) {
    return With(m_onHeaderClick, std::move(handler));
}

Grid& Grid::VisibleRows(int rows) {
    const QTableView& view = As<QTableView>();
    const bool hasHeader = !view.horizontalHeader()->isHidden();
    return Size(view.minimumWidth(), (rows + hasHeader) * kRowHeight + 2 * view.frameWidth());
}

Grid& Grid::Centered() {
    m_model->SetAlignment(Qt::AlignCenter);
    return *this;
}

Grid& Grid::SelectsCells() {
    As<QTableView>().setSelectionBehavior(QTableView::SelectItems);
    return *this;
}

void Grid::SetColumns(const std::vector<Column>& columns) {
    QTableView& view = As<QTableView>();
    Clear();
    CStringArray titles;
    for (const Column& column : columns)
        titles.push_back(column.title);
    view.horizontalHeader()->setHidden(std::ranges::all_of(titles, &CString::IsEmpty));
    m_model->SetTitles(std::move(titles));

    int total = kScrollBarRoom;
    for (int i = 0; const Column& column : columns) {
        const int titleWidth =
            view.fontMetrics().horizontalAdvance(ToQString(column.title).simplified()) + kTitlePadding;
        const int width = column.width ? std::max({column.width, titleWidth, kRowHeight}) : 0;
        view.setColumnHidden(i, width == 0);
        view.setColumnWidth(i++, width);
        total += width;
    }
    Size(std::max(view.minimumWidth(), std::min(total, kWidestGrid)));
}

int Grid::RowCount() const {
    return m_model->rowCount();
}

int Grid::AddRow(std::vector<Cell> cells) {
    m_model->Append(std::move(cells));
    return RowCount() - 1;
}

void Grid::RemoveRow(int row) {
    if (row == CurrentRow())
        Select(-1);
    m_model->Remove(row, 1);
}

void Grid::Clear() {
    Select(-1);
    As<QTableView>().clearSpans();
    m_model->Remove(0, RowCount());
}

void Grid::Merge(int row, int column, int rows, int columns) {
    if (rows * columns > 1)
        As<QTableView>().setSpan(row, column, rows, columns);
}

void Grid::SetRowHeight(int row, int pixels) {
    As<QTableView>().setRowHeight(row, pixels);
}

const Cell& Grid::At(int row, int column) const {
    static const Cell kEmpty;
    const Cell* cell = m_model->Find(row, column);
    return cell ? *cell : kEmpty;
}

Cell& Grid::Change(int row, int column) {
    As<QTableView>().viewport()->update();
    Cell* cell = m_model->Find(row, column);
    return cell ? *cell : m_nowhere;
}

void Grid::EnableRow(int row, bool enabled) {
    for (int column = 0; column < m_model->columnCount(); ++column)
        Change(row, column).enabled = enabled;
}

int Grid::CurrentRow() const {
    return As<QTableView>().selectionModel()->selectedIndexes().value(0).row();
}

int Grid::CurrentColumn() const {
    return CurrentRow() < 0 ? -1 : As<QTableView>().currentIndex().column();
}

void Grid::Select(int row, int column) {
    QTableView& view = As<QTableView>();
    const bool wholeRow = view.selectionBehavior() == QTableView::SelectRows;
    m_quiet = true;
    view.selectionModel()->setCurrentIndex(
        m_model->index(row, column),
        QItemSelectionModel::ClearAndSelect | (wholeRow ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate));
    m_quiet = false;
}

Refusal Grid::Play(const ControlAction& action) {
    using enum ControlAction::Verb;
    if (action.row.IsEmpty())
        return Control::Play(action);
    const int row = RowNamed(action.row);
    const int column = ColumnNamed(action.column);
    if (action.verb == Click && action.row == "header" && column >= 0) {
        NotifyHeader(column);
        return {};
    }
    if (row < 0 || column < 0)
        return Format("表格中没有单元格 %s %s", action.row, action.column);

    const bool moved = row != CurrentRow() || column != CurrentColumn();
    Select(row, column);
    if (moved || action.verb != Cell)
        Notify(m_onChange);
    const ui::Cell& cell = At(row, column);
    if (action.verb == DoubleClick)
        Notify(m_onDoubleClick);
    else if (action.verb == Cell)
        return PlayValue(row, column, action.value);
    else if (action.verb == Click && !action.column.IsEmpty() && (cell.checked || cell.onButton))
        return PlayValue(row, column, NT::itoa(!IsChecked(row, column)));
    return {};
}

std::optional<CString> Grid::CellText(const CString& row, const CString& column) const {
    const Cell* cell = m_model->Find(RowNamed(row), ColumnNamed(column));
    if (!cell)
        return {};
    return cell->checked && cell->text.IsEmpty() ? NT::itoa(*cell->checked) : cell->text;
}

CString Grid::ScriptValue() const {
    return NT::itoa(RowCount());
}

void Grid::FinishEditing() {
    QTableView& view = As<QTableView>();
    if (QWidget* editor = view.indexWidget(view.currentIndex())) {
        view.itemDelegate()->commitData(editor);
        view.itemDelegate()->closeEditor(editor);
    }
    // An editor that has just lost the focus has only queued its text.
    QCoreApplication::sendPostedEvents(&view, QEvent::MetaCall);
}

int Grid::RowNamed(const CString& row) const {
    return PositionNamed(row, RowCount(), [&](int i) {
        for (int column = 0; column < m_model->columnCount(); ++column) {
            if (TextAt(i, column) == row)
                return true;
        }
        return false;
    });
}

int Grid::ColumnNamed(const CString& column) const {
    const CStringArray& titles = m_model->Titles();
    return column.IsEmpty() ? 0 : PositionNamed(column, std::ssize(titles), [&](int i) { return titles[i] == column; });
}

Refusal Grid::PlayValue(int row, int column, const CString& value) {
    const Cell& cell = At(row, column);
    const std::optional<bool> tick = cell.checked ? ParseTick(value) : std::nullopt;
    const std::optional<CString> option = OptionNamed(cell, value);
    if (!cell.enabled || !cell.editable || (cell.kind == Cell::Kind::Label && !tick)) {
        ReportLocked();
    } else if (tick) {
        if (tick != cell.checked)
            ToggleCheck(row, column);
    } else if (cell.kind == Cell::Kind::Picker) {
        PressButton(row, column);
    } else if (cell.kind == Cell::Kind::Choice && !option) {
        return Format("该单元格的选项中没有“%s”", value);
    } else {
        EnterText(row, column, option.value_or(value));
    }
    return {};
}

void Grid::EnterText(int row, int column, const CString& text) {
    Cell& cell = Change(row, column);
    if (cell.kind == Cell::Kind::Number && !cell.range.Accepts(text))
        return;
    cell.text = text;
    NotifyCell(row, column);
}

void Grid::ToggleCheck(int row, int column) {
    SetChecked(row, !IsChecked(row, column), column);
    NotifyCell(row, column);
}

void Grid::PressButton(int row, int column) {
    // A copy, since the handler may replace its own cell.
    NotifyClick(Handler(At(row, column).onButton));
}

void Grid::NotifyCell(int row, int column) {
    Notify([&] {
        if (m_onCellChanged)
            m_onCellChanged(row, column);
    });
}

void Grid::NotifyHeader(int column) {
    if (m_onHeaderClick)
        Notify([&] { m_onHeaderClick(column); });
}

PropertyList::PropertyList(KyUiDialog& dialog, int id, const CString& nameTitle, const CString& valueTitle)
    : Grid(dialog, id, {{nameTitle, kPropertyWidth}, {valueTitle, kPropertyWidth}}) {
    SelectsCells();
}

void PropertyList::AddHeading(const CString& title) {
    Merge(AddRow({Cell::Heading(title)}), kName, 1, 2);
}

}  // namespace ui
