#pragma once

#include <map>
#include <optional>

#include "platform/base/CString.h"

// A workbook of one sheet of texts and figures, built in memory and saved as .xlsx. Rows and columns count from 1.
class KyUtExcel {
public:
    struct Range {
        int firstRow, firstColumn, lastRow, lastColumn;
    };

    enum class Align { Left, Center };

    // Starts an empty workbook for that path.
    void OpenWorkbook(const CString& path);
    [[nodiscard]] bool Save() const;

    // Never a formula or a number, whatever it looks like.
    void SetCellValueAndCommit(int row, int column, const CString& text);
    // A figure as it is printed ("12.500", "3个", "2.5 "): the number, in a format that shows that very text, so that
    // a column adds up. What is no plain figure ("-", "无法计算", "007") stays a text.
    void SetCellFigureAndCommit(int row, int column, const CString& text);
    // A single cell, and a range that meets an earlier merge, are ignored.
    void MergeCell(const Range& range);
    void SetCellFontAndCommit(const Range& range, const CString& font, double points);
    void SetCellHeightAndCommit(int row, double points);
    void SetCellWidthAndCommit(int column, double characters);
    // 0xRRGGBB. Text on a dark fill turns white.
    void SetCellInteriorColor(const Range& range, int rgb);
    // Thin lines around each cell.
    void SetCellBorders(const Range& range);
    // Across; every cell is centred in its height and wraps its text.
    void SetCellHAlign(const Range& range, Align align);
    void SetLandscape() { m_landscape = true; }

private:
    static constexpr int kNoFill = -1;

    struct Style {
        CString font = "宋体";
        double points = 11;
        int fill = kNoFill;
        bool bordered = false;
        Align align = Align::Left;
        CString numberFormat = "@";

        auto operator<=>(const Style&) const = default;
    };

    struct Cell {
        CString text;
        std::optional<double> number;
        Style style;
        bool merged = false;
    };

    template <class Change>
    void ForEachCell(const Range& range, Change change);
    bool Write(const std::string& path) const;

    CString m_path;
    std::map<std::pair<int, int>, Cell> m_cells;
    std::vector<Range> m_merges;
    std::map<int, double> m_heights;
    std::map<int, double> m_widths;
    bool m_landscape = false;
};
