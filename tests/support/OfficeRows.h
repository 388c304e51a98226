#pragma once

#include <sstream>

#include "tests/support/Ezdxf.h"

// What openpyxl or python-docx reads from a workbook or from a document's tables: a line for each row, its cells
// joined by "|". A number is given as its format shows it.
inline std::string OfficeRows(const CString& path) {
    const char* script = R"py(
import re, sys
path = sys.argv[1]

def shown(cell):
    if not isinstance(cell.value, (int, float)):
        return cell.value or ""
    form = re.fullmatch(r'0(?:\.(0+))?(?:"([^"]*)")?', cell.number_format)
    assert form, "a number format that tells no text: " + cell.number_format
    return f"{cell.value:.{len(form[1] or '')}f}" + (form[2] or "")

if path.endswith(".xlsx"):
    import openpyxl
    for row in openpyxl.load_workbook(path).active.iter_rows():
        assert all(cell.data_type != "f" for cell in row), "a formula"
        print("|".join(shown(cell) for cell in row).rstrip("|"))
else:
    import docx
    for table in docx.Document(path).tables:
        for row in table.rows:
            print("|".join(docx.table._Cell(cell, table).text for cell in row._tr.tc_lst).rstrip("|"))
)py";
    const testing::AssertionResult rows = RunPython({"-c", script, path});
    EXPECT_TRUE(rows);
    return rows.message();
}

// What openpyxl reads of each of those cells of a workbook: its coordinate, "n" for a number or "s" for a text, and
// its number format.
inline std::vector<std::string> CellKinds(const CString& path, const CStringArray& cells) {
    const char* script = R"py(
import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
for name in sys.argv[2:]:
    print(name, sheet[name].data_type, sheet[name].number_format)
)py";
    CStringArray arguments = {"-c", script, path};
    arguments.insert(arguments.end(), cells.begin(), cells.end());
    const testing::AssertionResult kinds = RunPython(arguments);
    EXPECT_TRUE(kinds);
    std::vector<std::string> lines;
    std::istringstream stream(kinds.message());
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}
