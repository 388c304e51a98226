/*
 * Writes the calculation book as a Word document made of headings and table rows. WriteWordBook
 * builds a temporary WordBook, whose Write adds the project table and, if the job has systems, the
 * summaries and details, and saves the document last. The job's text object supplies zone rows and
 * Details, which are turned into cells whose shares tell how many columns they span. Rows are only
 * ever appended, so the order of the calls is the order on the page.
 */
#include "platform/office/KyUtWord.h"
#include "smoke/books/BookWriters.h"

namespace {

using Cell = KyUtWord::Cell;
using Style = KyUtWord::Style;

constexpr int kDetailColumns = 8;

// Carries over only the text; whether a cell is a figure plays no part in this book.
std::vector<Cell> CellsOf(const BookRow& row) {
    std::vector<Cell> cells;
    for (const BookCell& cell : row)
        cells.emplace_back(cell.text);
    return cells;
}

class WordBook {
public:
    explicit WordBook(BookJob& job) : m_job(job), m_project(job.project) {}

    bool Write(const CString& path) {
        m_job.StepSection("项目概况");
        WriteProjectInfo();
        if (m_job.SystemCount() > 0) {
            m_job.StepSection("计算汇总结果");
            WriteSummaries();
            m_job.StepSection("计算参数公式结果");
            WriteDetails(m_project.supply, "机械防烟系统参数");
            WriteDetails(m_project.mechanicalExhaust, CFPYJiXiePaiYanSys::kKindName);
            WriteDetails(m_project.naturalExhaust, CFPYZiRanPaiYanSys::kKindName);
        }
        return m_word.SaveDocumentAs(path);
    }

private:
    // The last cell takes the rest of the columns.
    void AddRow(const BookRow& row, int columns, bool isHeading = false) {
        std::vector<Cell> cells = CellsOf(row);
        // In a table of 4 columns, a row of two cells adds 2 to the last share. A full row adds 0.
        // The row must not be empty, because back() needs a cell.
        cells.back().share += columns - static_cast<int>(cells.size());
        m_word.AddRow(std::move(cells), isHeading);
    }

    void WriteProjectInfo() {
        constexpr int kColumns = 4;
        const SFPYProjectInfo& info = m_project.info;
        m_word.WriteText("计算书", Style::Title);
        m_word.WriteText("工程概况：", Style::Heading1);
        AddRow({"工程名称", m_project.GetName()}, kColumns);
        AddRow({"工程编号", info.number}, kColumns);
        AddRow({"工程地点", info.location}, kColumns);
        AddRow({"建筑面积（m^2）", Format("%.3f", info.buildingArea)}, kColumns);
        m_word.AddRow({"建筑层数", Format("%d", info.floors), "地上层数", Format("%d", info.floorsAbove)});
        // The first two cells continue those of the row above, so the storey caption and count
        // span both rows.
        m_word.AddRow({Cell::Continued(), Cell::Continued(), "地下层数", Format("%d", info.floorsBelow)});
        AddRow({"建设单位", info.client}, kColumns);
        AddRow({"设计单位", info.designer}, kColumns);
        AddRow({"机械防烟系统", Format("%d个", m_project.supply.GetSysNum())}, kColumns);
        AddRow({"机械排烟系统", Format("%d个", m_project.mechanicalExhaust.GetSysNum())}, kColumns);
        AddRow({"自然排烟系统", Format("%d个", m_project.naturalExhaust.GetSysNum())}, kColumns);
        AddRow({"规范依据", kStandards[0]}, kColumns);
        m_word.AddRow({Cell::Continued(), Cell(kStandards[1], kColumns - 1)});
    }

    void WriteSummaries() {
        m_word.WriteText("防排烟系统计算：", Style::Heading1);
        // Shares must add up to the columns of the rows below: five single cells and two double
        // ones make nine, matching the system name plus the eight cells of a supply row.
        WriteSummary(m_project.supply, {"系统名称",
                                        "编号",
                                        "防烟部位",
                                        {"负担层数", 2},
                                        {"负担建筑高度(m)", 2},
                                        "计算送风量(m3/h)",
                                        "设计送风量(m3/h)"});
        WriteSummary(m_project.mechanicalExhaust,
                     {"系统名称", "排烟分区名称", "空间面积(m2)", "建筑空间净高度(m)", "计算排烟量(m3/h)", "排烟口个数",
                      "单个排烟口临界排烟量(m3/h)", "临界排烟量(m3/h)", "系统设计排烟量(m3/h)"});
        for (const CString& line : m_job.text.ComputedAppendixNote(m_project.mechanicalExhaust))
            m_word.AddRow({line});
        WriteSummary(m_project.naturalExhaust, {"系统名称", "排烟分区名称", "空间面积(m2)", "建筑空间净高度(m)",
                                                "最小清晰高度(m)", "储烟仓厚度(m)", "排烟口面积(m2)"});
    }

    template <class Manager>
    void WriteSummary(const Manager& manager, std::vector<Cell> header) {
        if (manager.GetSysNum() == 0)
            return;
        m_word.AddRow({CString(Manager::Child::kKindName) + "计算汇总"}, true);
        m_word.AddRow(std::move(header), true);
        ForEachSystem(manager, [&](const auto& system) {
            CString name = system.GetName();
            for (const auto* location : m_job.text.LocationsOf(system)) {
                BookRow cells = m_job.text.SummaryRow(*location);
                // Supply rows keep their second cell, which names the protected place. The erasing
                // must come before the system name is inserted, or index 1 would hit the zone's
                // name instead.
                if (!std::is_same_v<Manager, CFPY_JXFY>)
                    cells.erase(cells.begin() + 1);  // the page has no room for the place type
                // exchange hands over the name and leaves it empty, so only the system's first row
                // shows it. A system without locations gets no row at all.
                cells.insert(cells.begin(), std::exchange(name, {}));
                m_word.AddRow(CellsOf(cells));
            }
        });
    }

    template <class Manager>
    void WriteDetails(const Manager& manager, const CString& section) {
        if (manager.GetSysNum() == 0)
            return;
        m_word.WriteText(Manager::Child::kKindName, Style::Heading2);
        ForEachSystem(manager, [&](const auto& system) {
            // Stepped once for each system, whereas the Excel book does so once for all details.
            m_job.StepSection(section);
            AddRow({"系统名称", system.GetName()}, kDetailColumns, true);
            for (const auto* location : m_job.text.LocationsOf(system))
                WriteDetail(m_job.text.DetailOf(*location));
        });
    }

    void WriteDetail(const Detail& detail) {
        AddRow(detail.header, kDetailColumns, true);
        for (const DoorTable& table : detail.doorTables) {
            // Tables are stacked here whatever besidePrevious says, each under a title row of its
            // own.
            m_word.AddRow({table.title});
            for (const BookRow& cells : table.rows)
                AddRow(cells, kDetailColumns);
        }
        for (const CString& line : detail.lines)
            m_word.AddRow({line});
    }

    BookJob& m_job;
    const CFPYProject& m_project;
    KyUtWord m_word;
};

}  // namespace

bool WriteWordBook(BookJob& job, const CString& path) {
    return WordBook(job).Write(path);
}
