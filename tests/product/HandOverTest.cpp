/*
 * Checks what leaves the program for others to use: the materials of the pipes, the rows of the
 * material list and the saved drawing. Three tests play examples within this process through
 * Building. The one on independence starts the real program for every play, with a settings folder
 * chosen by the test, and compares the drawings it saved. The last test hands the saved DXF and a
 * Python script to PassesAudit, which compares pipe lengths with the workbook.
 */
#include <QProcess>
#include <set>

#include "platform/base/QtString.h"
#include "platform/dxf/Dxf.h"
#include "platform/editor/Session.h"
#include "platform/hvac/floor/KyDbHvacCoilPipe.h"
#include "platform/hvac/members/KyDbHvacPipe.h"
#include "platform/hvac/sheet/KyDbSheet.h"
#include "tests/product/Building.h"
#include "tests/support/Ezdxf.h"

using namespace testing;

namespace {

class HandOver : public Building {
protected:
    // Plays the example with the program, in that settings folder, into a drawing.
    static void Play(const CString& settings, const Example& example, const CString& drawing) {
        std::filesystem::create_directories(settings.ToUtf8());
        QStringList arguments;
        // An example without a plan gives the program no drawing to open, so it starts with an
        // empty one.
        if (example.plan)
            arguments << ToQString(EXAMPLES_FOLDER + CString(example.plan));
        arguments << "--script" << ToQString(EXAMPLES_FOLDER + CString(example.script)) << "--output"
                  << ToQString(drawing);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TALMIRO_HOME", ToQString(settings));
        program.setProcessEnvironment(environment);
        program.start(TALMIRO_PROGRAM, arguments);
        // waitForFinished also returns false when the program could not be started, so this
        // catches that as well as two minutes without an end.
        ASSERT_TRUE(program.waitForFinished(120'000)) << example.script;
        ASSERT_EQ(program.exitCode(), 0) << example.script << program.readAllStandardError().toStdString();
    }

    // What the drawing shows: the kind, layer, colour and extents of each entity, in the order of drawing.
    static CStringArray Shown(const CString& drawing) {
        const DxfReadResult read = ReadDxfFile(drawing);
        CStringArray lines;
        // A drawing that cannot be read becomes one line with the error, so the comparison shows
        // the cause instead of failing on a missing database.
        if (!read)
            return {read.error};
        for (const AcDbObjectId id : read.database->entitiesOfClass(AcDbEntity::desc())) {
            const AcDbEntity* entity = Peek<AcDbEntity>(id);
            const AcDbExtents box = entity->getGeomExtents();
            // Coordinates are rounded to whole units and handles are left out: two plays may
            // differ in those and still show the same.
            lines.push_back(Format("%s %s %d (%.0f,%.0f,%.0f) (%.0f,%.0f,%.0f)", entity->dxfName(), entity->layer(),
                                   entity->colorIndex(), box.minPoint().x, box.minPoint().y, box.minPoint().z,
                                   box.maxPoint().x, box.maxPoint().y, box.maxPoint().z));
        }
        return lines;
    }
};

// An engineer orders from the list: floor coils in a plastic for floors, refrigerant in copper.
TEST_F(HandOver, TheExamplesTakeMaterialsThatSuitTheirPipes) {
    Open(EXAMPLES_FOLDER "apartment.dxf");
    PlayExample("floor-heating.scr");
    EXPECT_THAT(All<KyDbHvacCoilPipe>(), Each(Property(&KyDbHvacCoilPipe::GetMaterial, "耐热聚乙烯(PE-RT)")));
    // Played into the same drawing, on top of the floor heating, so the pipes are picked out by
    // the name of their system.
    PlayExample("multi-split.scr");
    std::vector<CString> refrigerant;
    for (const KyDbHvacPipe* pipe : All<KyDbHvacPipe>()) {
        if (pipe->GetSystemName() == "冷媒")
            refrigerant.push_back(pipe->GetMaterial());
    }
    // The size is checked too, because Each is also satisfied by an empty list.
    EXPECT_THAT(refrigerant, AllOf(SizeIs(Gt(10)), Each(CString("紫铜管"))));
}

// Copper in the sizes that it comes in, and every fitting in those of the pipes that it joins, a pair by its two lines.
TEST_F(HandOver, TheMultiSplitListCanBeOrdered) {
    Open(EXAMPLES_FOLDER "apartment.dxf");
    PlayExample("multi-split.scr");
    PlayExample("material-list.scr");
    CStringArray rows;
    const KyDbSheet& table = Only<KyDbSheet>();
    // Row 0 and column 0 are left out. The four columns kept are name, size, unit and quantity, as
    // in "90°弯头|圆弧φ9.52/22.23|个|2".
    for (int row = 1; row < table.GetRowCount(); ++row)
        rows.push_back(Format("%s|%s|%s|%s", table.GetText(row, 1), table.GetText(row, 2), table.GetText(row, 3),
                              table.GetText(row, 4)));
    EXPECT_THAT(rows,
                ElementsAre("90°异径弯头|圆弧φ19.05-φ6.35/12.7|个|1", "90°弯头|圆弧φ6.35/12.7|个|14",
                            "90°弯头|圆弧φ9.52/22.23|个|2", "三通|普通φ19.05-φ9.52/22.23-φ19.05|个|1",
                            "分歧管|DIDAR-02I|组|4", "室内机|IN-22|个|5", "室外机|OUT-280|个|1",
                            "紫铜管|φ6.35/12.7|米|13.14", "紫铜管|φ9.52/22.23|米|3.22", "紫铜管|φ19.05|米|13.94"));
}

// A user's settings folder remembers what the last example chose: each example sets what it relies on.
TEST_F(HandOver, EachExampleDrawsAfterAllTheOthersWhatItDrawsAlone) {
    const CString used = HomePath("used");
    // The first round leaves behind in one settings folder what every example chose. In the second
    // round each example is played once in a folder of its own and once more in the used one.
    for (const Example& example : Examples())
        Play(used, example, HomePath("before.dxf"));
    for (const Example& example : Examples()) {
        Play(HomePath(CString("fresh-") + example.script), example, HomePath("alone.dxf"));
        Play(used, example, HomePath("after.dxf"));
        const CStringArray alone = Shown(HomePath("alone.dxf")), after = Shown(HomePath("after.dxf"));
        // std::set sorts the lines, which set_difference needs, but it also merges equal ones. The
        // comparison of sizes below notices an entity that was drawn twice.
        const std::set<CString> aloneSet(alone.begin(), alone.end()), afterSet(after.begin(), after.end());
        CStringArray missing, added;
        std::ranges::set_difference(aloneSet, afterSet, std::back_inserter(missing));
        std::ranges::set_difference(afterSet, aloneSet, std::back_inserter(added));
        EXPECT_THAT(missing, IsEmpty()) << example.script;
        EXPECT_THAT(added, IsEmpty()) << example.script;
        EXPECT_EQ(after.size(), alone.size()) << example.script;
    }
}

// Pipes from their stored ends and sweeps, coils from the curves of their pictures; against the workbook's metres.
const char* const kCompareLengths = R"(
import collections, math, openpyxl
from ezdxf import path
drawn, listed = collections.Counter(), collections.Counter()
for insert in msp.query("INSERT"):
    if not insert.has_xdata("TALMIRO"):
        continue
    kind, _, *items = [tag.value for tag in insert.get_xdata("TALMIRO")]
    fields = dict(zip(items[::2], items[1::2]))
    if kind == "ORVO_PIPE":
        chord, half = math.dist(fields["start"], fields["end"]), abs(fields["sweep"]) / 2
        drawn[fields["material"]] += (chord * half / math.sin(half) if half else chord) / 1000
    elif kind == "ORVO_COILPIPE":
        for curve in insert.block():
            points = list(path.make_path(curve).flattening(0.01))
            drawn[fields["material"]] += sum(map(math.dist, points, points[1:])) / 1000
for _, name, _, unit, quantity, _ in openpyxl.load_workbook("list.xlsx").active.iter_rows(min_row=3, values_only=True):
    if unit == "米" and name != "风管":
        listed[name] += float(quantity)
assert drawn and all(abs(drawn[name] - listed[name]) < 0.05 for name in drawn + listed), (drawn, listed)
)";

// The Python script works out a pipe's length from the distance of its ends and its sweep in
// radians: chord * half / sin(half), with half the sweep's size. A half circle over a chord of
// 2000 mm gives 2000 * 1.5708 / 1 = 3141.6 mm, or 3.14 m; a sweep of 0 is taken as straight, which
// also avoids dividing by zero. From the list it adds up the rows in metres except air ducts, and
// each material may differ by less than 0.05 m.
TEST_F(HandOver, TheListsPipeTotalsAreThoseOfTheSavedDrawing) {
    for (const char* script : {"floor-heating.scr", "radiators.scr", "multi-split.scr", "fan-coils.scr"}) {
        // Opening the plan anew for each script keeps the pipes of one system out of the totals of
        // the next.
        Open(EXAMPLES_FOLDER "apartment.dxf");
        PlayExample(script);
        PlayExample("material-list.scr");
        // SaveDrawing gives a value that tests as false when it succeeded.
        ASSERT_FALSE(SaveDrawing(HomePath("job.dxf")));
        EXPECT_TRUE(PassesAudit(HomePath("job.dxf"), kCompareLengths)) << script;
    }
}

}  // namespace
