#pragma once

#include <variant>

#include "platform/base/CString.h"

// A document of paragraphs and ruled tables, built in memory from start to end and saved as .docx.
class KyUtWord {
public:
    enum class Style { Normal, Title, Heading1, Heading2 };

    struct Cell {
        Cell(CString text = {}, int share = 1) : text(std::move(text)), share(share) {}
        Cell(const char* text) : text(text) {}
        // The cell above goes on through this one.
        static Cell Continued(int share = 1);

        CString text;
        int share = 1;  // of the row's width, which its cells fill
        bool continuesAbove = false;
    };

    // The rows of a table may differ in their number of cells.
    struct Row {
        std::vector<Cell> cells;
        bool isHeading = false;  // bold, shaded, and on one page with the next row
    };

    void WriteText(const CString& text, Style style = Style::Normal);
    // Adds to the table at the end of the document, or starts one there.
    void AddRow(std::vector<Cell> cells, bool isHeading = false);
    [[nodiscard]] bool SaveDocumentAs(const CString& path) const;

private:
    struct Paragraph {
        CString text;
        Style style;
    };

    std::vector<std::variant<Paragraph, std::vector<Row>>> m_body;
};
