/*
 * Writes a calculation book row by row into an Excel workbook and saves it. WriteExcelBook builds
 * a temporary ExcelBook, whose Write opens the workbook before touching a cell, then writes the
 * title, the project table and, if the job has systems, their summaries and details. The job's
 * text object supplies the zones' wording and numbers as rows of cells, while the class places and
 * merges them. One shared row counter drives the output, so sections appear in the order of the
 * calls.
 */
#include "platform/base/Numbers.h"
#include "platform/office/KyUtExcel.h"
#include "smoke/books/BookWriters.h"

namespace {

constexpr int kLastColumn = 10;
// A first door table with the opening column fills columns 1 to 6 and a second without it fills 7
// to 10, so the pair just fits.
constexpr int kSecondTableColumn = 7;
constexpr double kFirstColumnWidth = 25, kColumnWidth = 15.5;
constexpr double kTitleHeight = 30;
constexpr int kHeaderFill = 0x0000FF;

// Each member writes from the current row on and leaves it on the next free one.
class ExcelBook {
public:
    explicit ExcelBook(BookJob& job) : m_job(job), m_project(job.project) {}

    bool Write(const CString& path) {
        m_excel.OpenWorkbook(path);
        m_excel.SetLandscape();
        for (int column = 1; column <= kLastColumn; ++column)
            m_excel.SetCellWidthAndCommit(column, column == 1 ? kFirstColumnWidth : kColumnWidth);
        WriteTitle("Talmiro防排烟计算书", 25);
        m_job.StepSection("工程概况");
        WriteProjectInfo();
        if (m_job.SystemCount() > 0)
            WriteSystems();
        // Must follow all writing: m_row is the next free row, so m_row - 1 is the last used one.
        // Starting at row 2 leaves the book's title outside the border.
        m_excel.SetCellBorders({2, 1, m_row - 1, kLastColumn});
        return m_excel.Save();
    }

private:
    // The last cell reaches to `lastColumn`.
    void Put(int row, int firstColumn, const BookRow& cells, int lastColumn = kLastColumn) {
        int column = firstColumn;
        for (const BookCell& cell : cells) {
            if (cell.isFigure)
                m_excel.SetCellFigureAndCommit(row, column++, cell.text);
            else
                m_excel.SetCellValueAndCommit(row, column++, cell.text);
        }
        // Two cells from column 1 leave `column` at 3, so the merge covers columns 2 to 10. The
        // row needs at least one cell, or the merge would start left of firstColumn.
        m_excel.MergeCell({row, column - 1, row, lastColumn});
    }

    // The counter moves on as the row is passed, so a caller that formats this row must do so
    // before the call.
    void WriteRow(const BookRow& cells) { Put(m_row++, 1, cells); }

    static BookCell Figure(const CString& text) { return {text, true}; }

    void WriteTitle(const CString& text, double points) {
        m_excel.SetCellFontAndCommit({m_row, 1, m_row, 1}, "宋体", points);
        m_excel.SetCellHeightAndCommit(m_row, kTitleHeight);
        WriteRow({text});
    }

    // Call this before writing the two rows. The lower one must then start to the right of the
    // merged column, which is why it goes through Put and not WriteRow.
    void MergeDown(int column) { m_excel.MergeCell({m_row, column, m_row + 1, column}); }

    void WriteProjectInfo() {
        const SFPYProjectInfo& info = m_project.info;
        WriteTitle("1.工程概况", 16);
        WriteRow({"工程名称", m_project.GetName()});
        WriteRow({"工程编号", info.number});
        WriteRow({"工程地点", info.location});
        WriteRow({"建筑面积（m^2）", Figure(NT::ftoa(info.buildingArea, 3))});
        MergeDown(1);
        MergeDown(2);
        WriteRow({"建筑层数", Figure(NT::ftoa(info.floors)), "地上层数", Figure(NT::ftoa(info.floorsAbove))});
        Put(m_row++, 3, {"地下层数", Figure(NT::ftoa(info.floorsBelow))});
        WriteRow({"建设单位", info.client});
        WriteRow({"设计单位", info.designer});
        WriteRow({"机械防烟系统", Figure(NT::ftoa(m_project.supply.GetSysNum()) + "个")});
        WriteRow({"机械排烟系统", Figure(NT::ftoa(m_project.mechanicalExhaust.GetSysNum()) + "个")});
        WriteRow({"自然排烟系统", Figure(NT::ftoa(m_project.naturalExhaust.GetSysNum()) + "个")});
        MergeDown(1);
        WriteRow({"规范依据", kStandards[0]});
        Put(m_row++, 2, {kStandards[1]});
    }

    void WriteSystems() {
        m_job.StepSection("机械防烟系统计算汇总");
        WriteTitle("2.防排烟系统计算", 16);
        WriteSummary(m_project.supply, {"系统名称", "编号", "防烟部位", "负担层数", "", "负担建筑高度(m)", "",
                                        "计算送风量(m^3/h)", "设计送风量(m^3/h)"});
        WriteSummary(m_project.mechanicalExhaust,
                     {"系统名称", "排烟分区名称", "建筑类型", "空间面积(m^2)", "建筑空间净高度(m)", "计算排烟量(m^3/h)",
                      "排烟口个数", "单个排烟口临界排烟量(m^3/h)", "临界排烟量(m^3/h)", "系统设计排烟量(m^3/h)"});
        for (const CString& line : m_job.text.ComputedAppendixNote(m_project.mechanicalExhaust))
            WriteRow({line});
        WriteSummary(m_project.naturalExhaust,
                     {"系统名称", "排烟分区名称", "建筑类型", "空间面积(m^2)", "建筑空间净高度(m)", "最小清晰高度(m)",
                      "储烟仓厚度(m)", "排烟口面积(m^2)"});
        m_job.StepSection("防排烟系统参数");
        WriteDetails("2.1", m_project.supply);
        WriteDetails("2.2", m_project.mechanicalExhaust);
        WriteDetails("2.3", m_project.naturalExhaust);
        m_job.step("输出完成");
    }

    // An empty header is merged with the one before it.
    template <class Manager>
    void WriteSummary(const Manager& manager, const BookRow& header) {
        if (manager.children.empty())
            return;
        WriteTitle(CString(Manager::Child::kKindName) + "计算汇总", 14);
        // Columns count from 1, header from 0. In the supply header the fifth text is empty, so
        // column 5 joins column 4 and one caption spans two cells of each summary row. Column 1
        // has no left neighbour, hence the start at 2.
        for (int column = 2; column <= std::ssize(header); ++column) {
            if (header[column - 1].text.IsEmpty())
                m_excel.MergeCell({m_row, column - 1, m_row, column});
        }
        m_excel.SetCellHeightAndCommit(m_row, kTitleHeight);  // two lines
        WriteRow(header);
        ForEachSystem(manager, [&](const auto& system) {
            // Leaves m_row alone, so the name shares the row of the system's first location, whose
            // cells start in column 2.
            m_excel.SetCellValueAndCommit(m_row, 1,
                                          system.GetName());  // without locations, the next line overwrites it
            for (const auto* location : m_job.text.LocationsOf(system))
                Put(m_row++, 2, m_job.text.SummaryRow(*location));
        });
    }

    template <class Manager>
    void WriteDetails(const CString& number, const Manager& manager) {
        if (manager.GetSysNum() == 0)
            return;
        WriteTitle(number + Manager::Child::kKindName, 12);
        ForEachSystem(manager, [&](const auto& system) {
            WriteRow({"系统名称", system.GetName()});
            for (const auto* location : m_job.text.LocationsOf(system))
                WriteDetail(m_job.text.DetailOf(*location));
        });
    }

    void WriteDetail(const Detail& detail) {
        m_excel.SetCellInteriorColor({m_row, 1, m_row, kLastColumn}, kHeaderFill);
        WriteRow(detail.header);
        const std::vector<DoorTable>& tables = detail.doorTables;
        if (tables.size() == 2 && tables[1].besidePrevious) {
            // Both tables start on the same row, since PutDoorTable does not move m_row; the
            // taller one sets the advance. Tables of 5 and 3 rows move it by 5.
            m_row += std::max(PutDoorTable(tables[0], 1, kSecondTableColumn - 1),
                              PutDoorTable(tables[1], kSecondTableColumn, kLastColumn));
        } else {
            for (const DoorTable& table : tables)
                m_row += PutDoorTable(table, 1, kLastColumn);
        }
        for (const CString& line : detail.lines)
            WriteRow({line});
    }

    // Returns the rows that it took.
    int PutDoorTable(const DoorTable& table, int firstColumn, int lastColumn) {
        // Counts in a local copy and leaves the advance to the caller. An empty title takes no
        // row, so such a table runs on directly beneath the one before.
        int row = m_row;
        if (!table.title.IsEmpty())
            Put(row++, firstColumn, {table.title}, lastColumn);
        for (const BookRow& cells : table.rows)
            Put(row++, firstColumn, cells, lastColumn);
        return row - m_row;
    }

    BookJob& m_job;
    const CFPYProject& m_project;
    KyUtExcel m_excel;
    int m_row = 1;
};

}  // namespace

bool WriteExcelBook(BookJob& job, const CString& path) {
    return ExcelBook(job).Write(path);
}
