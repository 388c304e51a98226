#include "platform/editor/Session.h"
#include "tests/product/Building.h"
#include "tests/support/Ezdxf.h"

using namespace testing;

namespace {

using HandOver = Building;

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

TEST_F(HandOver, TheListsPipeTotalsAreThoseOfTheSavedDrawing) {
    for (const char* script : {"floor-heating.scr", "radiators.scr", "multi-split.scr", "fan-coils.scr"}) {
        Open(EXAMPLES_FOLDER "apartment.dxf");
        PlayExample(script);
        PlayExample("material-list.scr");
        ASSERT_FALSE(SaveDrawing(HomePath("job.dxf")));
        EXPECT_TRUE(PassesAudit(HomePath("job.dxf"), kCompareLengths)) << script;
    }
}

}  // namespace
