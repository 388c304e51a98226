/*
 * Fills a grid with one of two tables: the limits of floor temperature, or the outputs of one
 * construction by water temperature, room temperature and spacing. Both constructors call Arrange
 * first, because the column count and total width it stores are used by the later steps. Rows then
 * go in from top to bottom, and merges refer to them by index. AddNote comes last, as it sizes the
 * grid from the index of its own row.
 */
#include "heating/floor/calculation/KyUiHvacFhHeatingReportDlg.h"

namespace {

using ui::Cell;

constexpr int kHeaderRows = 3;
constexpr int kTemperatureColumns = 2;
constexpr int kTemperatureWidth = 64, kValueWidth = 56;
constexpr int kRowHeight = 20, kLimitRowHeight = 26, kNoteHeight = 44;
constexpr int kFrame = 4;

CString ConditionsOf(const CString& construction, bool computed) {
    // The insulation's word opens the construction's name, so the start is enough to tell the
    // layers. Other names get the polystyrene text.
    const CString layers = construction.StartsWith("发泡水泥") ? "填充层厚度为40mm、发泡水泥绝热层厚度40mm"
                                                               : "填充层厚度为50mm、聚苯乙烯泡沫塑料绝热层厚度20mm";
    return Format("注：计算条件：加热管公称外径为20mm、%s、供回水温差10摄氏度。  %s", layers,
                  computed ? OrvoFhPipeCoilData::kComputedNote : "引自：《辐射供暖供冷技术规程》 附录B。");
}

}  // namespace

KyUiHvacFhHeatingReportDlg::KyUiHvacFhHeatingReportDlg() : KyUiDialog("比较标准") {
    Arrange({{{}, 160}, {{}, 90}, {{}, 90}});
    m_report.AddRow({Cell::Heading("区域特征"), Cell::Heading("适宜范围"), Cell::Heading("最高限值")});
    m_report.AddRow({Cell::Heading("人员经常停留区"), "25～27", "29"});
    m_report.AddRow({Cell::Heading("人员短期停留区"), "28～30", "32"});
    m_report.AddRow({Cell::Heading("无人员停留区"), "35～40", "42"});
    AddNote("引自：《辐射供暖供冷技术规程》 表3.1.3。", kLimitRowHeight);
    m_report.Select(1, 1);
}

KyUiHvacFhHeatingReportDlg::KyUiHvacFhHeatingReportDlg(const OrvoFhPipeCoilData& table, const CString& construction)
    : KyUiDialog("技术规范 -- " + construction) {
    const std::vector<SHvacPipeCoilData> rows = table.GetAllPipeCoilData(construction);
    std::vector<ui::Grid::Column> columns(kTemperatureColumns, {{}, kTemperatureWidth});
    // Two columns for a spacing, output and loss: five spacings make 2 + 10 = 12 columns, and
    // copper with four makes 10.
    columns.resize(columns.size() + 2 * rows.front().values.size(), {{}, kValueWidth});
    Arrange(columns);
    AddOutputHeader(rows.front());
    AddOutputRows(rows);
    AddNote(ConditionsOf(construction, table.IsComputed()), kNoteHeight);
    m_report.Select(kHeaderRows, kTemperatureColumns);
}

void KyUiHvacFhHeatingReportDlg::Arrange(const std::vector<ui::Grid::Column>& columns) {
    m_columnCount = static_cast<int>(columns.size());
    for (const ui::Grid::Column& column : columns)
        m_width += column.width;
    m_report.SetColumns(columns);
    SetLayout({m_report.Centered().SelectsCells().OnDoubleClick([this] { OnOK(); }), OkCancel()});
}

void KyUiHvacFhHeatingReportDlg::AddOutputHeader(const SHvacPipeCoilData& sample) {
    m_report.AddRow({Cell::Heading("平均水温"), Cell::Heading("室内空气温度"),
                     Cell::Heading("下列供热管道间距（mm）条件下的有效散热量q1和热损失q2（W/㎡）")});
    // Both rows begin with blanks under the temperature headings, which are later merged over all
    // three header rows.
    std::vector<Cell> spacings(kTemperatureColumns), symbols(kTemperatureColumns);
    for (const SHvacPipeCoilData::AtSpacing& value : sample.values) {
        // The empty cell keeps the columns in step with q1 and q2; the merge below spreads the
        // spacing over both.
        spacings.insert(spacings.end(), {Cell::Heading(NT::itoa(value.spacing)), Cell()});
        symbols.insert(symbols.end(), {Cell::Heading("q1"), Cell::Heading("q2")});
    }
    const int spacingRow = m_report.AddRow(spacings);
    m_report.AddRow(symbols);
    for (int column = 0; column < kTemperatureColumns; ++column)
        m_report.Merge(0, column, kHeaderRows, 1);
    m_report.Merge(0, kTemperatureColumns, 1, m_columnCount - kTemperatureColumns);
    for (int column = kTemperatureColumns; column < m_columnCount; column += 2)
        m_report.Merge(spacingRow, column, 1, 2);
}

void KyUiHvacFhHeatingReportDlg::AddOutputRows(const std::vector<SHvacPipeCoilData>& rows) {
    for (const SHvacPipeCoilData& row : rows) {
        std::vector<Cell> cells{Cell::Heading(NT::itoa(row.waterTemperature)),
                                Cell::Heading(NT::itoa(row.roomTemperature))};
        for (const SHvacPipeCoilData::AtSpacing& value : row.values)
            cells.insert(cells.end(), {NT::ftoa(value.output), NT::ftoa(value.loss)});
        m_report.AddRow(std::move(cells));
    }
    // Rows come in runs of five room temperatures for one water temperature, so rows 3 to 7 share
    // a first cell, then 8 to 12. This must run before AddNote, or the note's row would start a
    // block of its own.
    constexpr int kBlock = OrvoFhPipeCoilData::kRoomTemperatures.size();
    for (int first = kHeaderRows; first < m_report.RowCount(); first += kBlock)
        m_report.Merge(first, 0, kBlock, 1);
}

// The note ends the table, which is then made high enough to be seen whole.
void KyUiHvacFhHeatingReportDlg::AddNote(const CString& note, int height) {
    const int noteRow = m_report.AddRow({note});
    m_report.Merge(noteRow, 0, 1, m_columnCount);
    for (int row = 0; row <= noteRow; ++row)
        m_report.SetRowHeight(row, row < noteRow ? kRowHeight : height);
    // For the limits, four rows of 20, a note of 26 and the frame of 4 make a height of 110, and
    // the width is 340 + 4.
    m_report.Size(m_width + kFrame, noteRow * kRowHeight + height + kFrame);
}
