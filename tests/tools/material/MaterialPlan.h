/*
 * Plays the material list dialog from a script and brings its contents back as plain strings that
 * tests can compare. ListAfter runs the command, has the list saved to a file and parses that
 * file; Counted wraps it with an option change and a count. RowsOf turns a drawn sheet into
 * similar strings, and the drawing helpers build pipes and ducts whose quantities are known
 * beforehand.
 */
#pragma once

#include "platform/base/TextFiles.h"
#include "platform/hvac/Hvac.h"
#include "platform/hvac/sheet/KyDbSheet.h"
#include "platform/ui/Ui.h"
#include "tests/tools/shell/PlainPlan.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

// Lines of a list are written as their texts joined by "|", without the empty ones at the end.
class MaterialPlan : public PlainPlan {
protected:
    // The list after the lines have been played in the dialog.
    CStringArray ListAfter(CStringArray lines, const CString& command = "KNT_CLBTJ") {
        // A list saved by an earlier call would be read again if this run saved nothing.
        const CString path = HomePath("list.dat");
        std::filesystem::remove(path.ToUtf8());
        lines.insert(lines.begin(), command);
        lines.insert(lines.end(), {":click 204", ":click 208", ":file " + path});
        RunLines(lines);

        CStringArray saved, rows;
        NT::ReadTextFile(path, saved);
        // The first two lines and the last one are left out. Comparing i + 1 with the size, not i
        // with size - 1, keeps an empty result from wrapping around.
        for (size_t i = 2; i + 1 < saved.size(); ++i) {
            // In "1;\t\t镀锌钢管;\t\t\tDN25;\t\t\t" the first text starts two places past the first
            // tab, and the rest becomes "镀锌钢管|DN25".
            CString row = saved[i].Mid(saved[i].Find("\t") + 2);
            row.Replace(";\t\t\t", "|");
            rows.push_back((saved[i].StartsWith("0") ? "(off)" : "") + row.TrimRight("|"));
        }
        return rows;
    }

    // Counts the whole drawing, after changing the options, which last.
    CStringArray Counted(CStringArray optionLines = {}) {
        optionLines.insert(optionLines.begin(), ":click 283");
        optionLines.insert(optionLines.end(), {":click 1", ":click 215"});
        return ListAfter(optionLines);
    }

    static CStringArray RowsOf(const KyDbSheet& sheet) {
        CStringArray rows;
        for (int row = 1; row < sheet.GetRowCount(); ++row) {
            CString text;
            for (int column = 0; column < 6; ++column)
                text += sheet.GetText(row, column) + "|";
            rows.push_back(text.TrimRight("|"));
        }
        return rows;
    }

    template <class T, class... Arguments>
    static Opened<T> Make(Arguments&&... arguments) {
        return OpenForWrite<T>(Add<T>(std::forward<Arguments>(arguments)...));
    }

    static Opened<KyDbHvacPipe> CustomPipe(const AcGePoint3d& start, const AcGePoint3d& end, double diameter,
                                           SystemId system = SystemId::HouseholdHeating) {
        auto pipe = Make<KyDbHvacPipe>(start, end);
        pipe->SetSystemId(system);
        pipe->SetSystemName("供水");
        pipe->SetMaterial("镀锌钢管");
        pipe->SetDiameter(diameter);
        return pipe;
    }

    static Opened<KyDbHvacDuct> Duct(const AcGePoint3d& start, const AcGePoint3d& end) {
        auto duct = Make<KyDbHvacDuct>(start, end);
        duct->SetSystemName("送风");
        duct->SetMaterial("镀锌钢板");
        duct->SetWidth(1000);
        duct->SetHeight(400);
        return duct;
    }

    static void DrawThreeArticles() {
        // The two pipes of diameter 25 add up to 3000 + 4500 = 7500, which is listed as 7.5 米,
        // beside 2 for the DN100 pipe and 3 for the duct.
        CustomPipe({0, 0}, {3000, 0}, 25);
        CustomPipe({0, 1000}, {2000, 1000}, 100);
        CustomPipe({0, 2000}, {4500, 2000}, 25);
        Duct({0, 4000}, {3000, 4000});
    }
};
