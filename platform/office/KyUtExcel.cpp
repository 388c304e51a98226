/*
 * Collects cells, merges and sizes in memory and writes them as one sheet through libxlsxwriter
 * only when the workbook is saved. The setters change separate parts of a cell and create it if it
 * is absent, so texts and looks can be set in either order. Save hands a scratch path to Write,
 * which sets the page, then the sizes and merges, and last the cells. A figure is kept as a number
 * along with a format rebuilt from its printed text.
 */
#include "platform/office/KyUtExcel.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>

#include <xlsxwriter.h>

#include "platform/office/OfficeFile.h"

namespace {

constexpr int kPaperA4 = 9;
// Excel's limit for one cell; the library refuses a longer string.
constexpr int kLongestCellText = 32767;

// Beyond this a double no longer holds every digit that a text shows.
constexpr int kMostExactDigits = 15;

struct PrintedFigure {
    double value;
    std::string format;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "12.500 " is 12.5 shown through `0.000" "`: a figure in the form that printing one gives, then a suffix.
std::optional<PrintedFigure> ReadPrintedFigure(const CString& text) {
    const std::string printed = text.ToUtf8();
    const bool negative = printed.starts_with('-');
    size_t end = negative ? 1 : 0;
    const size_t first = end;
    while (end < printed.size() && IsDigit(printed[end]))
        ++end;
    const size_t wholeDigits = end - first;
    // Turns away a text without a leading digit, such as "-", and one with a leading zero, such as
    // "007", because the format "0" would show that as 7. "0.5" passes.
    if (wholeDigits == 0 || (wholeDigits > 1 && printed[first] == '0'))
        return std::nullopt;
    size_t decimals = 0;
    if (end < printed.size() && printed[end] == '.') {
        // The first increment steps over the point. "12." has no decimals after it and stays a
        // text, since no format built below would show its bare point.
        while (++end < printed.size() && IsDigit(printed[end]))
            ++decimals;
        if (decimals == 0)
            return std::nullopt;
    }
    // A leading zero counts too, so "0." with 15 decimals is already too long.
    if (wholeDigits + decimals > kMostExactDigits)
        return std::nullopt;
    const std::string suffix = printed.substr(end);
    // A second point, as in "1.2.3", means that this is no plain figure. Quotes, backslashes and
    // control characters could not stand between the quotes of the format. The test c >= 0 lets
    // the bytes of UTF-8 characters through where char is signed.
    if (suffix.starts_with('.') ||
        std::ranges::any_of(suffix, [](char c) { return c == '"' || c == '\\' || (c >= 0 && c < ' '); }))
        return std::nullopt;
    double value = 0;
    if (std::from_chars(printed.data() + first, printed.data() + end, value).ec != std::errc())
        return std::nullopt;
    if (negative && value == 0)  // "-0.000" is shown as "0.000"
        return std::nullopt;
    // "12.500" gives 0.000 and "3个" gives 0"个".
    std::string format = decimals > 0 ? "0." + std::string(decimals, '0') : "0";
    if (!suffix.empty())
        format += '"' + suffix + '"';
    return PrintedFigure{negative ? -value : value, std::move(format)};
}

// The library tells of what it meets on standard error, in lines of its own among the user's messages; its failure is
// told as ours, from the error that it leaves.
class QuietStandardError {
public:
    // If no copy of the descriptor can be made, m_kept is negative and standard error is left as
    // it is, for it could not be put back.
    QuietStandardError() : m_kept(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        // What is already buffered goes out to the real standard error before the switch.
        std::fflush(stderr);
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_kept >= 0 && nowhere >= 0)
            dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0)
            close(nowhere);
    }
    // A copy would restore and close the same descriptor twice.
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        // The calls below may change errno, from which the caller learns why the writing failed.
        const int error = errno;
        // Flushed while the output still goes nowhere, so that nothing of the library's turns up
        // after the switch back.
        std::fflush(stderr);
        if (m_kept >= 0) {
            dup2(m_kept, STDERR_FILENO);
            close(m_kept);
        }
        errno = error;
    }

private:
    const int m_kept;
};

// What the library's error was, as an error of the system.
bool Succeeded(lxw_error error) {
    // Only this error sets errno here; for the others it stays as the library left it.
    if (error == LXW_ERROR_MEMORY_MALLOC_FAILED)
        errno = ENOMEM;
    return error == LXW_NO_ERROR;
}

// A weighted mean of red, green and blue (3, 6 and 1 tenths) against the middle, 128. Pure green
// gives 1530 against 1280 and is light; pure blue gives 255 and is dark. Red is not masked, so the
// colour must stay within 0xRRGGBB.
bool IsDark(int rgb) {
    return (rgb >> 16) * 3 + (rgb >> 8 & 0xFF) * 6 + (rgb & 0xFF) < 128 * 10;
}

}  // namespace

// The lookup creates cells that are absent, so a border or a fill also reaches places without
// text. A range that ends before it starts visits nothing.
template <class Change>
void KyUtExcel::ForEachCell(const Range& range, Change change) {
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        for (int column = range.firstColumn; column <= range.lastColumn; ++column)
            change(m_cells[{row, column}]);
    }
}

// Everything set before is dropped, the landscape flag included, so this call has to come first.
void KyUtExcel::OpenWorkbook(const CString& path) {
    *this = {};
    m_path = path;
}

bool KyUtExcel::Save() const {
    return SaveThroughScratchFile(m_path, [this](const std::string& scratch) { return Write(scratch); });
}

// The number and its format are reset as well, or a cell that once held a figure would still be
// written as that number. Font, fill, border and alignment stay.
void KyUtExcel::SetCellValueAndCommit(int row, int column, const CString& text) {
    Cell& cell = m_cells[{row, column}];
    cell.text = text.Left(kLongestCellText);
    cell.number.reset();
    cell.style.numberFormat = Style{}.numberFormat;
}

void KyUtExcel::SetCellFigureAndCommit(int row, int column, const CString& text) {
    // The text goes in first, so what turns out to be no figure is already complete as a text.
    SetCellValueAndCommit(row, column, text);
    if (const auto figure = ReadPrintedFigure(text)) {
        Cell& cell = m_cells[{row, column}];
        cell.number = figure->value;
        cell.style.numberFormat = figure->format;
    }
}

void KyUtExcel::MergeCell(const Range& range) {
    // A first pass only counts, so a refused merge marks no cell. After columns 1 to 3 of a row
    // are merged, columns 3 to 5 meet a merged cell and are refused: Excel does not accept merges
    // that overlap.
    int freeCells = 0;
    bool overlaps = false;
    ForEachCell(range, [&](const Cell& cell) { cell.merged ? overlaps = true : ++freeCells; });
    if (overlaps || freeCells < 2)
        return;
    ForEachCell(range, [](Cell& cell) { cell.merged = true; });
    m_merges.push_back(range);
}

void KyUtExcel::SetCellFontAndCommit(const Range& range, const CString& font, double points) {
    ForEachCell(range, [&](Cell& cell) {
        cell.style.font = font;
        cell.style.points = points;
    });
}

void KyUtExcel::SetCellHeightAndCommit(int row, double points) {
    m_heights[row] = points;
}

void KyUtExcel::SetCellWidthAndCommit(int column, double characters) {
    m_widths[column] = characters;
}

void KyUtExcel::SetCellInteriorColor(const Range& range, int rgb) {
    ForEachCell(range, [&](Cell& cell) { cell.style.fill = rgb; });
}

void KyUtExcel::SetCellBorders(const Range& range) {
    ForEachCell(range, [](Cell& cell) { cell.style.bordered = true; });
}

void KyUtExcel::SetCellHAlign(const Range& range, Align align) {
    ForEachCell(range, [&](Cell& cell) { cell.style.align = align; });
}

bool KyUtExcel::Write(const std::string& path) const {
    // Declared first, so that it is destroyed last, after the workbook has been closed.
    const QuietStandardError quiet;
    // Its own scratch files go beside the workbook's, through the folder held open, and with them. (Only where that
    // folder takes no new file, as on a full disk, does the library try other folders, each file under a fresh name
    // that it removes at once.)
    std::string scratchFolder = std::filesystem::path(path).parent_path().string();
    lxw_workbook_options options{};
    options.tmpdir = scratchFolder.data();
    lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
    if (!book)
        return false;
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    worksheet_set_paper(sheet, kPaperA4);
    // One page wide and as many pages high as the rows need.
    worksheet_fit_to_pages(sheet, 1, 0);
    if (m_landscape)
        worksheet_set_landscape(sheet);

    // Cells of equal style share one format. A new entry starts as null, which tells formatOf to
    // build it; the formats belong to the workbook and go with it.
    std::map<Style, lxw_format*> formats;
    const auto formatOf = [&](const Style& style) {
        lxw_format*& format = formats[style];
        if (format)
            return format;
        format = workbook_add_format(book);
        format_set_num_format(format, style.numberFormat.ToUtf8().c_str());
        format_set_font_name(format, style.font.ToUtf8().c_str());
        format_set_font_size(format, style.points);
        format_set_text_wrap(format);
        format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
        format_set_align(format, style.align == Align::Center ? LXW_ALIGN_CENTER : LXW_ALIGN_LEFT);
        format_set_border(format, style.bordered ? LXW_BORDER_THIN : LXW_BORDER_NONE);
        if (style.fill != kNoFill) {
            format_set_bg_color(format, style.fill);
            format_set_font_color(format, IsDark(style.fill) ? LXW_COLOR_WHITE : LXW_COLOR_BLACK);
        }
        return format;
    };

    // The library counts rows and columns from 0, this class from 1.
    for (const auto& [column, width] : m_widths)
        worksheet_set_column(sheet, column - 1, column - 1, width, nullptr);
    for (const auto& [row, height] : m_heights)
        worksheet_set_row(sheet, row - 1, height, nullptr);
    // The merge itself brings neither text nor format. The loop below gives each cell of the range
    // its own style, so that a border runs round the whole merged area.
    for (const Range& merge : m_merges)
        worksheet_merge_range(sheet, merge.firstRow - 1, merge.firstColumn - 1, merge.lastRow - 1, merge.lastColumn - 1,
                              "", nullptr);
    bool written = true;
    for (const auto& [place, cell] : m_cells) {
        // A cell that fails does not end the loop, because the workbook must still be closed.
        const auto [row, column] = place;
        written &= (cell.number ? worksheet_write_number(sheet, row - 1, column - 1, *cell.number, formatOf(cell.style))
                                : worksheet_write_string(sheet, row - 1, column - 1, XmlSafeText(cell.text).c_str(),
                                                         formatOf(cell.style))) == LXW_NO_ERROR;
    }
    // Covers the whole sheet, so that Excel does not flag texts such as "007" as numbers stored as
    // text.
    worksheet_ignore_errors(sheet, LXW_IGNORE_NUMBER_STORED_AS_TEXT, "A1:XFD1048576");
    // The close stands on the left so that it runs even when a cell has failed: it writes the file
    // and also frees the workbook.
    return Succeeded(workbook_close(book)) && written;
}
