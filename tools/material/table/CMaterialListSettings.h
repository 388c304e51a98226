#pragma once

#include <numeric>

#include "tools/material/SMaterialList.h"

// Upward, the title is at the bottom. The numbers of both are stored in line-drawn tables.
enum class TableDirection { Upward, Downward };
enum class TableBorder { Thick, Thin };

// How tables are drawn. It lasts while the plug-in is loaded, and is not saved.
struct CMaterialListSettings {
    static constexpr char kDefaultTitle[] = "设 备 材 料 表";

    static CMaterialListSettings& GetInstance() {
        static CMaterialListSettings settings;
        return settings;
    }

    double GetTotalWidth() const { return std::accumulate(widths.begin(), widths.end(), 0.0); }

    // A width from a drawing, which may be missing or damaged.
    void TakeWidth(size_t column, double width) {
        if (width > 0 && std::isfinite(width))
            widths[column] = width;
    }

    std::array<double, kMaterialColumns> widths = {20, 40, 50, 20, 20, 30};  // paper mm
    CString title = kDefaultTitle;
    TableDirection direction = TableDirection::Upward;
    TableBorder border = TableBorder::Thick;
};
