/*
 * Checks how a drawing made in another length unit is recognised, converted to millimetres and
 * inserted into other drawings. The tests write a small room plan with SaveForeignPlan, open it,
 * run a conversion or command and compare the database with lengths multiplied by the unit ratio.
 * Where the saved result matters, a Python script reads the file, so the check does not rest on
 * the program's own reader. The same file names are reused throughout, so each test writes the
 * plan that it opens.
 */
#include "platform/drawing/Units.h"
#include "platform/editor/Session.h"
#include "tests/support/CommandTest.h"
#include "tests/support/Ezdxf.h"
#include "tests/support/ForeignPlan.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class Units : public CommandTest {
protected:
    static std::vector<const AcDbEntity*> OfType(const CString& dxfName) {
        std::vector<const AcDbEntity*> entities;
        for (const AcDbObjectId id :
             WorkingDatabase().entitiesOfType([&](const CString& name) { return name == dxfName; }))
            entities.push_back(Peek<AcDbEntity>(id));
        return entities;
    }
    // Returns the first reference to the named block. A missing one throws, so that the test fails
    // with the block's name.
    static const AcDbBlockReference& ReferenceTo(const CString& block) {
        for (const AcDbBlockReference* reference : All<AcDbBlockReference>()) {
            if (reference->blockName() == block)
                return *reference;
        }
        throw std::runtime_error(("no reference to " + block).ToUtf8());
    }
    // What opening says of the drawing's unit; empty when it says nothing.
    static std::string Note() { return ForeignUnitNote().value_or("").ToUtf8(); }
    static double Scale(const AcDbBlockReference& reference) { return reference.scaleFactors().x; }
};

TEST_F(Units, APlanInAnotherUnitIsNamedOnlyThen) {
    // A null name means that no note is expected: 4 is already millimetres, 0 states no unit and
    // 3000 is no known code. The other entries are compared whole, with name, code and factor.
    const std::pair<int, const char*> cases[] = {{6, "米（INSUNITS 6，1 米 = 1000 毫米）"},
                                                 {5, "厘米（INSUNITS 5，1 厘米 = 10 毫米）"},
                                                 {1, "英寸（INSUNITS 1，1 英寸 = 25.4 毫米）"},
                                                 {2, "英尺（INSUNITS 2，1 英尺 = 304.8 毫米）"},
                                                 {4, nullptr},
                                                 {0, nullptr},
                                                 {3000, nullptr}};
    for (const auto& [units, named] : cases) {
        Open(SaveForeignPlan(HomePath("plan.dxf"), units));
        EXPECT_EQ(Note(), named ? std::string("plan.dxf 的长度单位为") + named + "，本程序按毫米绘图和计算。" : "")
            << units;
    }
}

TEST_F(Units, ConvertingScalesAllThatIsShownAboutTheOriginAsOneStep) {
    Open(SaveForeignPlan(HomePath("plan.dxf")));
    // Taken before the conversion, since the extents further down must be these times 1000, with
    // the dimension and the hatch still shown.
    const AcDbExtents before = WorkingDatabase().extents();
    ConvertDrawingToMillimetres();
    EXPECT_EQ(Note(), "");
    EXPECT_EQ(WorkingDatabase().variable("INSUNITS").AsInt(), kMillimetreUnit);
    // Lengths kept outside the entities scale too: the linetype scale goes from 0.01 to 10, the
    // fixed height of the text style from 0.25 to 250.
    EXPECT_DOUBLE_EQ(WorkingDatabase().variable("LTSCALE").AsReal(), 10);
    EXPECT_DOUBLE_EQ(Peek<AcDbTextStyleTableRecord>(WorkingDatabase().textStyleTable().getAt("FIXED"))->textSize(),
                     250);

    EXPECT_THAT(All<AcDbLine>(), ElementsAre(Runs({0, 0}, {5600, 0}), Runs({5600, 0}, {5600, 3800}),
                                             Runs({5600, 3800}, {0, 3800}), Runs({0, 3800}, {0, 0})));
    EXPECT_THAT(Polylines(), ElementsAre(ClosedThrough({{0, 0}, {5600, 0}, {5600, 3800}, {0, 3800}}),
                                         OpenThrough({{0, -1000}, {2000, -1000}})));
    EXPECT_NEAR(Polylines()[1]->getConstantWidth(), 50, 1e-9);
    EXPECT_THAT(Only<AcDbArc>().center(), IsAt({1000, 3800}));
    EXPECT_NEAR(Only<AcDbArc>().radius(), 900, 1e-9);
    EXPECT_THAT(Only<AcDbText>().position(), IsAt({2000, 2000}));
    EXPECT_NEAR(Only<AcDbText>().height(), 300, 1e-9);
    EXPECT_THAT(ReferenceTo("CHAIR").position(), IsAt({4000, 1000}));
    // A reference is converted through its position and its scale factor. The block's definition
    // keeps its own numbers, as scaling both would enlarge the chair twice.
    EXPECT_NEAR(Scale(ReferenceTo("CHAIR")), 1000, 1e-9);
    // The dimension and the hatch cannot be scaled themselves: a reference at the origin shows them scaled.
    EXPECT_THAT(OfType("DIMENSION"), SizeIs(0));
    EXPECT_THAT(OfType("HATCH"), SizeIs(0));
    const AcDbExtents extents = WorkingDatabase().extents();
    EXPECT_THAT(extents.minPoint(), IsAt(AcGePoint3d::kOrigin + before.minPoint().asVector() * 1000, 1e-6));
    EXPECT_THAT(extents.maxPoint(), IsAt(AcGePoint3d::kOrigin + before.maxPoint().asVector() * 1000, 1e-6));

    // A single U has to take back all of it: header variables, text style, entities, and the
    // reference that stood in for the dimension and the hatch. One reference, the chair, is left
    // of the two.
    Run("U");
    EXPECT_THAT(Note(), HasSubstr("米"));
    EXPECT_DOUBLE_EQ(Peek<AcDbTextStyleTableRecord>(WorkingDatabase().textStyleTable().getAt("FIXED"))->textSize(),
                     0.25);
    EXPECT_THAT(All<AcDbLine>().front(), Runs({0, 0}, {5.6, 0}));
    EXPECT_NEAR(Only<AcDbText>().height(), 0.3, 1e-12);
    EXPECT_DOUBLE_EQ(WorkingDatabase().variable("LTSCALE").AsReal(), 0.01);
    EXPECT_THAT(All<AcDbBlockReference>(), SizeIs(1));
    EXPECT_THAT(OfType("DIMENSION"), SizeIs(1));
    EXPECT_THAT(OfType("HATCH"), SizeIs(1));
}

TEST_F(Units, AConvertedPlanIsSavedInMillimetresAsOtherProgramsReadIt) {
    Open(SaveForeignPlan(HomePath("plan.dxf")));
    ConvertDrawingToMillimetres();
    SaveAndReopen();
    EXPECT_EQ(Note(), "");
    // An assignment such as "text, =" fails unless there is exactly one match. The source plan.dxf
    // is read again, so that the saved extents and view can be compared with it times 1000. The
    // ROOM view must be centred at 2800,1900, the middle of the 5600 by 3800 room.
    EXPECT_TRUE(PassesAudit(HomePath("saved.dxf"), R"(
assert doc.header["$INSUNITS"] == 4
text, = msp.query("TEXT")
assert text.dxf.height == 300 and text.dxf.insert.isclose((2000, 2000))
scaled, = [i for i in msp.query("INSERT") if i.dxf.name.startswith("*U")]
assert scaled.dxf.insert.isclose((0, 0)) and scaled.dxf.xscale == scaled.dxf.yscale == 1000
assert sorted(e.dxftype() for e in scaled.block()) == ["DIMENSION", "HATCH"]
import ezdxf.bbox
plan = ezdxf.readfile(sys.argv[1].replace("saved.dxf", "plan.dxf"))
was, now = ezdxf.bbox.extents(plan.modelspace()), ezdxf.bbox.extents(msp)
assert now.extmin.isclose(was.extmin * 1000) and now.extmax.isclose(was.extmax * 1000), (was, now)
# The header's extents were never measured, as 1e20 and -1e20 say, and stay so; its limits are lengths.
extents = tuple(doc.header["$EXTMIN"]), tuple(doc.header["$EXTMAX"])
assert extents == ((1e20,) * 3, (-1e20,) * 3) and tuple(doc.header["$LIMMAX"]) == (420000, 297000), extents
# The view that opens it shows the same part of the plan.
(was,), (now,) = plan.viewports.get("*Active"), doc.viewports.get("*Active")
assert now.dxf.height == was.dxf.height * 1000 and now.dxf.center.isclose(was.dxf.center * 1000), now.dxf.height
room = doc.views.get("ROOM")
assert room.dxf.height == 4000 and room.dxf.width == 6000 and room.dxf.center.isclose((2800, 1900)), room.dxf.height
)"));
}

TEST_F(Units, AConvertedPlanKeepsItsUcsAndWhatItsLayoutShows) {
    // Another program's user worked in a UCS at the room's far corner, and laid the plan out on paper.
    const CString plan = SaveForeignPlan(HomePath("plan.dxf"));
    // The script rewrites the plan in place and so has to run before Open. If it fails, the test
    // stops here, because the checks below need the UCS and the viewport that it adds.
    ASSERT_TRUE(EzdxfAgrees(plan, R"(
doc.header["$UCSORG"] = (5.6, 3.8, 0)
doc.header["$UCSXDIR"] = (-1, 0, 0)
doc.header["$UCSYDIR"] = (0, -1, 0)
doc.header["$FILLETRAD"] = 0.1
doc.ucs.new("DOOR", dxfattribs={"origin": (1, 3.8, 0)})
doc.layouts.get("Layout1").add_viewport(center=(150, 100), size=(250, 160), view_center_point=(2.8, 1.9),
                                        view_height=4.2)
doc.saveas(sys.argv[1])
)"));
    Open(plan);
    ConvertDrawingToMillimetres();
    EXPECT_DOUBLE_EQ(WorkingDatabase().variable("FILLETRAD").AsReal(), 100);
    // Typed points are read in the current UCS, whose axes are turned by 180 degrees: 1000,0 lies
    // at world x 5600 - 1000 = 4600. This holds only if the UCS origin was scaled and its axes
    // kept their length of 1.
    Run("LINE", "0,0", "1000,0", "");
    EXPECT_THAT(All<AcDbLine>().back(), Runs({5600, 3800}, {4600, 3800}));

    SaveAndReopen();
    // Paper lengths stay while model lengths grow: the viewport remains 250 wide, but its view
    // height goes from 4.2 to 4200. Viewport 1 is left out because it stands for the sheet itself.
    EXPECT_TRUE(PassesAudit(HomePath("saved.dxf"), R"(
from ezdxf.math import Vec3
assert Vec3(doc.header["$UCSORG"]).isclose((5600, 3800, 0)) and Vec3(doc.header["$UCSXDIR"]).isclose((-1, 0, 0))
assert doc.header["$FILLETRAD"] == 100
assert doc.ucs.get("DOOR").dxf.origin.isclose((1000, 3800, 0))
# The sheet is as it was, and its viewport shows the same part of the plan.
(viewport,) = [v for v in doc.layouts.get("Layout1").query("VIEWPORT") if v.dxf.id != 1]
assert viewport.dxf.center.isclose((150, 100)) and viewport.dxf.width == 250, viewport.dxf.center
assert viewport.dxf.view_center_point.isclose((2800, 1900)) and viewport.dxf.view_height == 4200, viewport.dxf.view_height
)"));
}

TEST_F(Units, ThicknessesAreConvertedWithThePlan) {
    // Walls drawn as lines of the room's height, as some programs draw them, and a chair that stands 0.45 m high.
    const CString plan = SaveForeignPlan(HomePath("plan.dxf"));
    ASSERT_TRUE(EzdxfAgrees(plan, R"(
for e in msp.query("LINE LWPOLYLINE ARC TEXT"):
    e.dxf.thickness = 2.8
doc.blocks.get("CHAIR").query("CIRCLE")[0].dxf.thickness = 0.45
doc.saveas(sys.argv[1])
)"));
    Open(plan);
    ConvertDrawingToMillimetres();
    EXPECT_NEAR(All<AcDbLine>().front()->thickness(), 2800, 1e-9);
    EXPECT_NEAR(Only<AcDbArc>().thickness(), 2800, 1e-9);
    Run("U");
    EXPECT_NEAR(All<AcDbLine>().front()->thickness(), 2.8, 1e-12);
    // After U the drawing is in metres again, so the conversion must be redone before saving;
    // otherwise the file would hold 2.8.
    Run("REDO");
    SaveAndReopen();
    EXPECT_TRUE(PassesAudit(HomePath("saved.dxf"), R"(
assert {e.dxf.thickness for e in msp.query("LINE LWPOLYLINE ARC TEXT")} == {2800}, msp.query("LINE")[0].dxf.thickness
# The block keeps its own unit: its reference is scaled.
assert doc.blocks.get("CHAIR").query("CIRCLE")[0].dxf.thickness == 0.45
)"));
}

TEST_F(Units, InsertScalesADrawingByTheRatioOfTheUnits) {
    // The drawing in which it is inserted, in a unit of its own, and the file's.
    const std::tuple<int, int, double, double> cases[] = {
        {kMillimetreUnit, 6, 1, 1000}, {kMillimetreUnit, 5, 1, 10}, {6, 5, 1, 0.01}, {6, 1, 1, 0.0254},
        {kMillimetreUnit, 4, 1000, 1}, {kMillimetreUnit, 0, 1, 1},  {0, 6, 1, 1}};
    for (const auto& [into, from, metre, ratio] : cases) {
        Open(SaveForeignPlan(HomePath("host.dxf"), into));
        const CString plan = SaveForeignPlan(HomePath("plan.dxf"), from, metre);
        // The ratio multiplies the typed scale instead of replacing it: metres into millimetres
        // with 2 typed end at 2 * 1000 = 2000. The y scale is left empty and follows x.
        Run("INSERT", plan, "100,0", "2", "", "");
        const AcDbBlockReference& reference = ReferenceTo("plan");
        EXPECT_NEAR(reference.scaleFactors().x, 2 * ratio, 1e-9) << into << " " << from;
        EXPECT_NEAR(reference.scaleFactors().y, 2 * ratio, 1e-9) << into << " " << from;
        EXPECT_EQ(Output().find("按 ") != std::string::npos, ratio != 1) << Output();
    }
    // A new drawing is in millimetres.
    NewDrawing();
    // Inserts the plan.dxf of the last round above, which is in metres. The factor of 1000
    // therefore depends on which case stands last.
    Run("INSERT", HomePath("plan.dxf"), "0,0", "", "", "");
    EXPECT_NEAR(Scale(ReferenceTo("plan")), 1000, 1e-9);
    EXPECT_THAT(Output(), HasSubstr("所插入图形的单位与本图不同，按 1000 倍插入。"));
}

}  // namespace
