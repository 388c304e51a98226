/*
 * Checks drafting commands that draw slab holes, move a pipe section aside, switch layers and
 * insert a detail drawing. Scripts answer the prompts in turn, and the tests compare the resulting
 * shapes, their pipe data and the prompts shown. Several commands remember their last choice, so
 * the order of runs within a test is part of what it checks.
 */
#include "platform/catalog/SystemLayers.h"
#include "platform/editor/Session.h"
#include "tests/tools/shell/PlainPlan.h"

namespace {

using SlabHole = CommandTest;
using Detour = PlainPlan;
using Drafting = PlainPlan;

TEST_F(SlabHole, BothShapesAreDrawnAndTheLastIsRemembered) {
    Run("KNT_YLBK", "1000,1000", "1500,1200", "R", "3000,0", "3300,400", ":esc");
    // The second point is a corner seen from the centre 1000,1000. Its offsets of 500 and 200 are
    // mirrored, giving 500 to 1500 by 800 to 1200.
    EXPECT_THAT(Polylines(), ElementsAre(ClosedThrough({{500, 800}, {1500, 800}, {1500, 1200}, {500, 1200}})));
    // The offsets 300 and 400 from the centre give a radius of 500.
    EXPECT_NEAR(Only<AcDbCircle>().radius(), 500, g_distZero);
    Run("KNT_YLBK");
    // Offering the rectangle as the option shows that the round shape has stayed current.
    EXPECT_THAT(Output(), HasSubstr("选择板孔中心或 [矩形板孔(R)]:"));
}

TEST_F(SlabHole, TypedSizesAndAnglesCarryOn) {
    Run("KNT_YLBK", "F", "0,0", "D", "2000", "1000", "90", "5000,0", "S", "", "4000,500", "9000,0", "S", ":esc");
    // At 90 degrees the typed 2000 runs up the y axis and the 1000 towards negative x. For the
    // second hole an empty answer keeps the 90, and the corner 4000,500 sets the size.
    EXPECT_THAT(Polylines(), ElementsAre(ClosedThrough({{0, 0}, {0, 2000}, {-1000, 2000}, {-1000, 0}}),
                                         ClosedThrough({{5000, 0}, {5000, 500}, {4000, 500}, {4000, 0}})));
    EXPECT_THAT(Output(), HasSubstr("选择旋转角度<90>:"));
}

TEST_F(Detour, TheSectionMovesAsideBetweenTwoMarks) {
    Pipe({0, 0}, {5000, 0}, "3");
    // The ends are given against the direction of the pipe, and of the last point only the
    // distance of 600 from the pipe counts, not its x.
    Run("KNT_GXRL", "3000,0", "1000,0", "3.5", "2500,600");
    EXPECT_THAT(Output(), HasSubstr("输入新标高<3.000>m:"));
    EXPECT_THAT(Lines(), ElementsAre(Runs({0, 0}, {1000, 0}), Runs({3000, 0}, {5000, 0})));
    EXPECT_THAT(Lines(), Each(HasXData("相对标高", "3")));
    EXPECT_THAT(Polylines(), ElementsAre(Runs({1000, 0}, {1000, 600}), Runs({3000, 0}, {3000, 600}),
                                         Runs({1000, 600}, {3000, 600})));
    EXPECT_THAT(Polylines(), Each(AllOf(HasXData("相对标高", "3.5"), HasXData("管径", "25"), OnLayer(kSupplyLayer))));
    ASSERT_THAT(Blocks(), SizeIs(2));
    EXPECT_THAT(Blocks()[0]->position(), IsAt({1000, 0}));
    EXPECT_THAT(Blocks()[1]->position(), IsAt({3000, 0}));
    // Both marks lead from the old elevation 3 to the new 3.5, whichever end they stand at.
    EXPECT_THAT(Blocks(), Each(AllOf(OnLayer("分户-平面图供水干管扣弯"), HasXData("起始标高", "3"),
                                     HasXData("终点标高", "3.5"), HasXData("管材", "镀锌钢管"))));
}

TEST_F(Detour, ARefusedOrCancelledOneLeavesThePipe) {
    Pipe({0, 0}, {5000, 0});
    Add<AcDbCircle>(AcGePoint3d(0, 2000), 500);
    // The point on the circle is refused and asked for again. The first cancel answers the
    // elevation, after which the position is still asked for; the second ends the command there.
    Run("KNT_GXRL", "1000,0", "500,2000", "3000,0", ":esc", ":move 2000,600", ":esc");
    EXPECT_THAT(Output(), AllOf(HasSubstr("请选择同一条管线！"), HasSubstr("确定位置")));
    // Two equal points span no section, and a circle is no pipe. Neither case may get as far as
    // asking for the position.
    Run("KNT_GXRL", "1000,0", "1000,0", "4", "KNT_GXRL", "500,2000", "-500,2000", "4");
    EXPECT_THAT(Output(), Not(HasSubstr("确定位置")));
    EXPECT_THAT(All(), SizeIs(2));
}

TEST_F(Drafting, LayerSwitchesTellHvacLayersFromTheRest) {
    const auto layer = [](const CString& name) {
        return Peek<AcDbLayerTableRecord>(WorkingDatabase().layerTable().getAt(name));
    };
    const CStringArray hvac = {NT::GetUserLayer(kSupplyLayer),
                               HVAC::GetPropPipeLayer("供水", true, SystemId::FloorHeating).layer,
                               HVAC::GetPropCommonLabel().layer, HVAC::GetPropMaterialLayer().layer};
    Run("ORVOLAYEROP_CLOSENONHVAC", "ORVOLAYEROP_FREEZEHVAC");
    EXPECT_TRUE(layer("0")->isOff() && !layer("0")->isLocked());
    EXPECT_EQ(KyPtGetVar("LAYLOCKFADECTL"), 50);
    for (const CString& name : hvac)
        EXPECT_TRUE(!layer(name)->isOff() && layer(name)->isLocked() && !layer(name)->isFrozen()) << name;
    Run("ORVOLAYEROP_OPENNONHVAC", "ORVOLAYEROP_THAWHVAC");
    EXPECT_FALSE(layer("0")->isOff() || layer(kSupplyLayer)->isLocked());

    // With an empty configuration the supply layer no longer counts as an HVAC layer. Closing the
    // others now turns it off, and freezing neither locks it nor touches the fade.
    ASSERT_TRUE(SaveWholeFile(ResolveForWriting(NT::GetDataPath() + "Config.xml"), "<dictionary/>"));
    KyPtSetVar("LAYLOCKFADECTL", 0);
    Run("ORVOLAYEROP_FREEZEHVAC", "ORVOLAYEROP_CLOSENONHVAC");
    EXPECT_TRUE(layer(kSupplyLayer)->isOff() && !layer(kSupplyLayer)->isLocked());
    EXPECT_EQ(KyPtGetVar("LAYLOCKFADECTL"), 0);
}

// A switch that finds every layer as it wants it leaves the drawing as saved.
TEST_F(Drafting, ALayerSwitchMarksTheDrawingOnlyWhenItChangesALayer) {
    // After this the HVAC layers are on and unlocked and the others are off but not locked, which
    // is just what the four switches below ask for.
    Run("ORVOLAYEROP_CLOSENONHVAC");
    SaveAndReopen();
    for (const char* unchanging :
         {"ORVOLAYEROP_CLOSENONHVAC", "ORVOLAYEROP_OPENHVAC", "ORVOLAYEROP_THAWHVAC", "ORVOLAYEROP_THAWNONHVAC"}) {
        Run(unchanging);
        EXPECT_FALSE(HasUnsavedChanges()) << unchanging;
    }
    Run("ORVOLAYEROP_OPENNONHVAC");
    EXPECT_TRUE(HasUnsavedChanges());
    Run("U");
    EXPECT_FALSE(HasUnsavedChanges());
    // Undo must take back both the layer state and the mark of unsaved changes.
    EXPECT_TRUE(Peek<AcDbLayerTableRecord>(WorkingDatabase().layerTable().getAt("0"))->isOff());
}

TEST_F(Drafting, TheDetailDrawingIsDraggedIntoPlace) {
    // The cancelled first run may leave no block behind, or Only would find two.
    Run("KNT_DYT", ":esc", "KNT_DYT", "500,600");
    EXPECT_THAT(Only<AcDbBlockReference>().position(), IsAt({500, 600}));
    // The damaged file stands in for the library drawing, and the command has to report it
    // although the same drawing was inserted a moment ago.
    ASSERT_TRUE(SaveWholeFile(ResolveForWriting(NT::GetOrvo2DPath() + "Dwglib/QvNtLib/_RLRK.dxf"), "damaged"));
    Run("KNT_DYT");
    EXPECT_THAT(Output(), HasSubstr("图块插入失败!"));
}

}  // namespace
