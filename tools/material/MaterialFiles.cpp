/*
 * Saves a material list to a text data file and reads it back, and writes it as a Word or Excel
 * document. The data file keeps all items, with the output flag where the documents have the
 * line's number; the documents hold just the items that are output. A cancelled file dialog ends
 * each operation without a message, while a failure is shown to the user.
 */
#include "tools/material/MaterialFiles.h"

#include "platform/base/Numbers.h"
#include "platform/base/TextFiles.h"
#include "platform/office/KyUtExcel.h"
#include "platform/office/KyUtWord.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"

namespace {

constexpr char kVersionLine[] = "材料表数据文件当前版本号：1.0";
constexpr char kHeaderLine[] = "输出状态;\t设备名称;\t型号规格;\t单位; \t数量;\t备注";
// The version line and the header line: SaveMaterialData writes them first and LoadMaterialData
// skips them, so both must change together.
constexpr int kLinesBeforeItems = 2;
constexpr char kListName[] = "材料表";

FileRequest DataFileRequest() {
    return {"Data Files (*.dat)", "dat"};
}

// With no tab in any text, ";" and a tab can only be a separator.
CString ItemLine(SMaterialList item) {
    // The item is a copy, so the caller's list keeps its texts. "\r\n" is replaced first, or one
    // line break would become two spaces.
    for (const auto text : kMaterialTexts) {
        for (const char* control : {"\r\n", "\r", "\n", "\t"})
            (item.*text).Replace(control, " ");
    }
    return Format("%d;\t\t%s;\t\t\t%s;\t\t\t%s;\t\t\t%s;\t\t\t%s", item.isOutput, item.name, item.specification,
                  item.unit, item.quantityText, item.remark);
}

// Splitting at ";\t" keeps a ";" inside a text, and trimming removes the further tabs that
// ItemLine writes for alignment. If that does not give six fields, a plain ";" is tried. The
// resize fills up missing fields with empty ones and drops surplus ones, so the indices below are
// in range.
SMaterialList ParseItemLine(const CString& line) {
    CStringArray fields = line.Split(";\t");
    if (fields.size() != kMaterialColumns)
        fields = line.Split(";");
    fields.resize(kMaterialColumns);
    // Any number but 0 means output. The numeric quantity stays 0, since the file holds only its
    // text.
    SMaterialList item{.isOutput = LeadingInt(fields[0]) != 0};
    for (size_t i = 0; i < kMaterialTexts.size(); ++i)
        item.*kMaterialTexts[i] = fields[i + 1].Trimmed();
    return item;
}

// Why the lines are not to be read, if so.
std::optional<CString> CheckVersion(const CStringArray& lines) {
    constexpr double kVersion = 1, kTolerance = 0.001;
    const int colon = lines.empty() ? -1 : lines[0].Find("：");
    // -1 stands for an empty file or a line without the colon, 0 for a line with nothing before
    // it.
    if (colon < 1)
        return "打开的不是材料表数据文件！";
    if (!NT::IsEqual(LeadingDouble(lines[0].Mid(colon + 1)), kVersion, kTolerance))
        return "打开的材料表数据文件版本不对，无法打开高版本数据！";
    return std::nullopt;
}

std::vector<CStringArray> RowsWithHeader(const MaterialList& items) {
    std::vector<CStringArray> rows = OutputRows(items);
    rows.emplace(rows.begin(), kMaterialHeaders.begin(), kMaterialHeaders.end());
    return rows;
}

bool SaveDocument(const MaterialList& items, const CString& path) {
    KyUtWord word;
    word.WriteText("材料表计算书", KyUtWord::Style::Title);
    word.WriteText(kListName, KyUtWord::Style::Heading1);
    // The exchange passes true for the first row, the headers, and false for the rest.
    bool isHeading = true;
    for (const CStringArray& row : RowsWithHeader(items))
        word.AddRow({row.begin(), row.end()}, std::exchange(isHeading, false));
    return word.SaveDocumentAs(path);
}

bool SaveWorkbook(const MaterialList& items, const CString& path) {
    constexpr char kFont[] = "宋体";
    constexpr double kTitlePoints = 16, kTitleHeight = 21, kCellPoints = 9;
    constexpr std::array<double, kMaterialColumns> kWidths = {8, 20, 20, 7, 7, 14};
    constexpr KyUtExcel::Range kTitle{1, 1, 1, kMaterialColumns};

    KyUtExcel excel;
    excel.OpenWorkbook(path);
    excel.MergeCell(kTitle);
    excel.SetCellFontAndCommit(kTitle, kFont, kTitlePoints);
    excel.SetCellHeightAndCommit(1, kTitleHeight);
    excel.SetCellValueAndCommit(1, 1, kListName);
    for (int column = 0; column < kMaterialColumns; ++column)
        excel.SetCellWidthAndCommit(column + 1, kWidths[column]);

    // These two columns are written as figures, the others as values; columns count from 1 here,
    // but from 0 in the row.
    constexpr int kNumberColumn = 1, kQuantityColumn = 5;
    // The title is in row 1 and the headers in row 2, so items start in row 3. With nothing to
    // output, the table ends at the headers.
    int lastRow = 2;
    for (int column = 1; column <= kMaterialColumns; ++column)
        excel.SetCellValueAndCommit(lastRow, column, kMaterialHeaders[column - 1]);
    for (const CStringArray& row : OutputRows(items)) {
        ++lastRow;
        for (int column = 1; column <= kMaterialColumns; ++column) {
            if (column == kNumberColumn || column == kQuantityColumn)
                excel.SetCellFigureAndCommit(lastRow, column, row[column - 1]);
            else
                excel.SetCellValueAndCommit(lastRow, column, row[column - 1]);
        }
    }
    // Borders and the small font start below the title, which has its own font; the centring
    // includes it.
    const KyUtExcel::Range table{2, 1, lastRow, kMaterialColumns};
    excel.SetCellBorders(table);
    excel.SetCellFontAndCommit(table, kFont, kCellPoints);
    excel.SetCellHAlign({1, 1, lastRow, kMaterialColumns}, KyUtExcel::Align::Center);
    return excel.Save();
}

void ReportUnwritten() {
    ShowMessage(LastSaveError());
}

// Opens the document only after the save function has reported success.
void WriteAndOpen(const MaterialList& items, const FileRequest& request,
                  bool (*save)(const MaterialList&, const CString&)) {
    const auto path = AskFileToSave(request);
    if (!path)
        return;
    if (save(items, *path))
        OpenWithDesktop(*path);
    else
        ReportUnwritten();
}

}  // namespace

void SaveMaterialData(const MaterialList& items) {
    const auto path = AskFileToSave(DataFileRequest());
    if (!path)
        return;
    CStringArray lines = {kVersionLine, kHeaderLine};
    std::ranges::transform(items, std::back_inserter(lines), ItemLine);
    if (!NT::WriteTextFile(*path, lines))
        ReportUnwritten();
}

std::optional<MaterialList> LoadMaterialData() {
    const auto path = AskFileToOpen(DataFileRequest());
    if (!path)
        return std::nullopt;
    CStringArray lines;
    // The version is checked only if the file could be read. A value here is the message to show,
    // and nullopt lets the reading go on.
    if (const auto problem = NT::ReadTextFile(*path, lines) ? CheckVersion(lines) : "无法读取文件 " + *path) {
        ShowMessage(*problem);
        return std::nullopt;
    }
    MaterialList items;
    // Blank lines are passed over, so an empty last line adds no item.
    for (size_t i = kLinesBeforeItems; i < lines.size(); ++i) {
        if (!lines[i].Trimmed().IsEmpty())
            items.Append(ParseItemLine(lines[i]));
    }
    return items;
}

void WriteWordList(const MaterialList& items) {
    WriteAndOpen(items, {"Word 文档 (*.docx)", "docx", kListName}, SaveDocument);
}

void WriteExcelList(const MaterialList& items) {
    WriteAndOpen(items, {"Excel 工作簿 (*.xlsx)", "xlsx", kListName}, SaveWorkbook);
}
