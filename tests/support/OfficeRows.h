#pragma once

#include "tests/support/Ezdxf.h"

// What openpyxl or python-docx reads from a workbook or from a document's tables: a line for each row, its cells
// joined by "|".
inline std::string OfficeRows(const CString& path) {
    const char* script = R"(
import sys
path = sys.argv[1]
if path.endswith(".xlsx"):
    import openpyxl
    for row in openpyxl.load_workbook(path).active.iter_rows():
        assert all(cell.data_type != "f" for cell in row), "a formula"
        print("|".join(cell.value or "" for cell in row).rstrip("|"))
else:
    import docx
    for table in docx.Document(path).tables:
        for row in table.rows:
            print("|".join(docx.table._Cell(cell, table).text for cell in row._tr.tc_lst).rstrip("|"))
)";
    const testing::AssertionResult rows = RunPython({"-c", script, path});
    EXPECT_TRUE(rows);
    return rows.message();
}
