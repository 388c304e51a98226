/*
 * Checks the commands that draw floor coils in a rectangle or a polygon, edit them, and set
 * sleeves where a joint crosses them. For a rectangle the point given after the two corners
 * decides on which wall the inlet lies, and the coil's own left, right, top and bottom turn with
 * that wall. Many expected values therefore look swapped against the screen. Sleeves depend on
 * both the coil and the joint, and are renewed or removed when either one changes.
 */
#include "kernel/nt/CNTSystemSettings.h"
#include "platform/editor/Session.h"
#include "platform/hvac/Hvac.h"
#include "tests/support/CommandTest.h"
#include "tests/support/ForeignPlan.h"

namespace {

class CoilCommands : public CommandTest {
protected:
    // The last point lies just inside the left wall, so the inlet goes to (0, 1000) on that wall.
    void DrawRoom() { Run("OrvoDrawCoils", "0,0", "4000,3000", "100,1000"); }
    static const KyDbHvacCoilPipe& Coil() { return Only<KyDbHvacCoilPipe>(); }

    // The joint that carries the sleeves is stored as the same class, so it has to be left out of
    // the count.
    static std::vector<const KyDbHvacTelescopeCase*> Sleeves() {
        auto cases = All<KyDbHvacTelescopeCase>();
        std::erase_if(cases, [](const auto* item) { return item->GetTelescopeType() != TelescopeType::Sleeve; });
        return cases;
    }
};

TEST_F(CoilCommands, PanelsShowTheirFiguresWithTwoDecimals) {
    Run("OrvoTelescopeCase", ":get 2007", ":get 2010", ":get 2011", ":esc", "OrvoDrawCoils", ":get 230", ":get 232",
        ":get 236", ":get 227 1 1", ":get 224", ":esc", ":esc", "OrvoDrawSpecialShapeCoils", ":get 218", ":get 2069",
        ":esc", ":esc");
    EXPECT_THAT(Output(), AllOf(HasSubstr("2007 = 50.00\n2010 = 2.00\n2011 = 50.00\n"),
                                HasSubstr("230 = 100.00\n232 = 100.00\n236 = 0.00\n227 = 1.00\n224 = 16.00\n"),
                                HasSubstr("2069 = 0.00\n")));
    EXPECT_THAT(Output(), testing::ContainsRegex("218 = [0-9]+\\.[0-9][0-9]\n"));
}

TEST_F(CoilCommands, TheInletTurnsTheRectangle) {
    DrawRoom();
    // Seen from the inlet wall at x = 0 and looking into the room, the upper corner is on the
    // left. The coil's own bottom left is therefore (0, 3000), and its bottom edge runs down the
    // screen.
    EXPECT_THAT(Coil().GetBotLeftPoint(), IsAt({0, 3000}));
    EXPECT_THAT(Coil().GetTopRightPoint(), IsAt({4000, 0}));
    EXPECT_TRUE(Coil().GetDirection().isEqualTo({0, -1}));
    EXPECT_THAT(&Coil(), Runs({0, 1000}, {0, 1300}));

    Run("OrvoDrawCoils", ":set 236 2.5", "4000,3000", "0,0", "3000,2900", "0,0", "4000,3000", "3900,1000", "0,0",
        "400,3000", "200,0", "0,0", "C", "90", "-3000,4000", ":move -1500,3900", "-1000,0");
    // The rectangle only 400 wide gives this message and no coil. The other three are added to the
    // first, at the entered 2.5 m, which is z = 2500.
    EXPECT_THAT(Output(), HasSubstr("区域过小，无法生成地热盘管."));
    EXPECT_THAT(All<KyDbHvacCoilPipe>(),
                ElementsAre(testing::_, Runs({3000, 3000, 2500}, {2700, 3000, 2500}),
                            Runs({4000, 1000, 2500}, {4000, 1300, 2500}), Runs({-1000, 0, 2500}, {-1300, 0, 2500})));
}

TEST_F(CoilCommands, ARoomInMetresGetsCoilsOnceThePlanIsInMillimetres) {
    Open(SaveForeignPlan(HomePath("plan.dxf")));
    // In metres the room is 5.6 by 3.8 units, far too small for a coil laid out in millimetres.
    Run("OrvoDrawCoils", "0,0", "5.6,3.8", "0.1,1");
    EXPECT_THAT(Output(), HasSubstr("区域过小，无法生成地热盘管."));
    EXPECT_THAT(All<KyDbHvacCoilPipe>(), testing::IsEmpty());

    ConvertDrawingToMillimetres();
    Run("OrvoDrawCoils", "0,0", "5600,3800", "100,1000");
    EXPECT_THAT(Coil().GetBotLeftPoint(), IsAt({0, 3800}));
    EXPECT_THAT(Coil().GetTopRightPoint(), IsAt({5600, 0}));
    EXPECT_GT(Coil().GetLength(), 50'000);
}

TEST_F(CoilCommands, BothHalvesAreSavedAsVisiblePipe) {
    DrawRoom();
    const double length = Coil().GetLength();
    SaveAndReopen();
    EntityList parts;
    Coil().explode(parts);
    std::map<CString, double> byLayer;
    // Walks the pieces from the inlet. Each must begin where the last one ended, but may have been
    // drawn in either direction, so both of its ends are tried. A gap stops the test.
    AcGePoint3d end = Coil().GetPortEnter();
    for (const auto& part : parts) {
        const AcDbCurve& piece = *AcDbCurve::cast(part.get());
        const bool forward = piece.getStartPoint().Equal3d(end);
        ASSERT_TRUE(forward || piece.getEndPoint().Equal3d(end));
        end = forward ? piece.getEndPoint() : piece.getStartPoint();
        byLayer[part->layer()] += piece.getLength();
    }
    const double supply = byLayer["暖-地板-平面图-供水-管线"];
    // The two halves need not be equal, so an eighth of the length is allowed either way.
    EXPECT_NEAR(supply, length / 2, length / 8);
    // The total is exact: a piece on some other layer would leave the sum short.
    EXPECT_NEAR(supply + byLayer["暖-地板-平面图-回水-管线"], length, g_distZero);
}

TEST_F(CoilCommands, ZonesStayOnTheSidesOfTheScreenAndAreRemembered) {
    Run("OrvoDrawCoils", ":set 220 250", ":set 220 0", ":click 234", ":cell 227 上边界区(mm) 1 -100",
        ":cell 227 下进深(m) 0 0", ":cell 227 左内区(mm) 1 abc", ":get 227 左内区(mm) 1");
    // The cell given "abc" keeps the 250 it took from the spacing.
    EXPECT_THAT(Output(), AllOf(HasSubstr("请输入数值型数据!"), HasSubstr("227 = 250")));
    DrawRoom();
    EXPECT_EQ(Coil().GetLeftBdData(), (SCoilPipeBdData{true, 1, 100, 250}));
    EXPECT_FALSE(Coil().GetRightBdData().haveBoundary);

    // The spacing is not entered again, yet 250 appears in the result below: it was remembered
    // from the first run.
    Run("OrvoDrawCoils", ":set 219 垂直梳型", ":cell 227 中间区(mm) 1 150", ":get 227", "0,0", "4000,3000", "500,0");
    EXPECT_THAT(Output(), HasSubstr("227 = 7"));
    EXPECT_EQ(All<KyDbHvacCoilPipe>().back()->GetBotBdData(), (SCoilPipeBdData{false, 1, 250, 150}));
}

TEST_F(CoilCommands, ACombTurnedUpTakesItsSideZonesFromTheScreen) {
    Run("OrvoDrawCoils", ":set 220 0", ":click 234", ":set 219 #0", ":cell 227 上内区(mm) 1 110",
        ":cell 227 下内区(mm) 1 120", ":set 219 水平梳型", "0,0", "C", "90", "-4000,3000", "-50,1500");
    // The rectangle is turned by 90° and covers x from -4000 to 0, with the inlet on its
    // right-hand wall. The coil's own bottom edge then runs up the screen, its left side lies at
    // the bottom of the screen and its right side at the top, which is why these take 120 and 110.
    EXPECT_TRUE(Coil().GetDirection().isEqualTo({0, 1}));
    EXPECT_EQ(Coil().GetLeftBdData().spaceIn, 120) << "the side along the bottom of the screen";
    EXPECT_EQ(Coil().GetRightBdData().spaceIn, 110);
    EXPECT_EQ(Coil().GetTopBdData().spaceIn, 110);
    EXPECT_EQ(Coil().GetBotBdData().spaceIn, 120);
}

TEST_F(CoilCommands, AnEditRelaysTheCoilAndItsSleeves) {
    DrawRoom();
    Run("OrvoTelescopeCase", ":set 2011 400", ":click 215", ":esc", ":click 215", "2000,-500", "2000,3500", ":click 2");
    // A sleeve is centred on the crossing at x = 2000, and its length of 400 reaches 200 to either
    // side.
    EXPECT_THAT(Sleeves(), AllOf(SizeIs(10), Contains(Runs({1800, 100}, {2200, 100}))));

    Run(":edit 3000,100", ":click 228", ":set 220 200", ":click 2");
    // This edit ended with the cancel button, so the spacing is still 300. The next one is the
    // same but confirmed.
    EXPECT_EQ(Coil().GetCoilsDist(), 300);
    Run(":edit 3000,100", ":click 228", ":set 220 200", ":set 224 20", ":set 236 1", ":click 1");
    EXPECT_THAT(&Coil(), Runs({0, 1000, 1000}, {0, 1200, 1000}));
    // With a spacing of 200 the joint crosses more pipes, so the old ten sleeves are replaced by
    // fourteen, which also take the new diameter.
    ASSERT_THAT(Sleeves(), SizeIs(14));
    EXPECT_EQ(Sleeves().front()->GetDiameter(), 20);
    Run("U");
    EXPECT_THAT(&Coil(), Runs({0, 1000}, {0, 1300}));

    SaveAndReopen();
    Run("OrvoTelescopeCase", ":get 2011", ":set 2011 300", ":click 2009", ":all", "");
    EXPECT_THAT(Output(), HasSubstr("2011 = 400"));
    // Ten again: the undo brought the former sleeves back together with the coil.
    EXPECT_THAT(Sleeves(), AllOf(SizeIs(10), Each(testing::Property(&KyDbHvacTelescopeCase::GetLength, 300))));
    // The point is on the joint but outside the room, so neither the coil nor a sleeve is picked.
    // Erasing the joint takes its sleeves with it.
    Run("ERASE", "2000,-400", "");
    EXPECT_THAT(All<KyDbHvacTelescopeCase>(), IsEmpty());
}

TEST_F(CoilCommands, APolygonIsClosedAndItsTemporaryLinesGo) {
    // The first outline has only two points and fails. In the second, the "u" takes back
    // 7000,7000, and the empty line closes the triangle. The last one is cancelled.
    Run("OrvoDrawSpecialShapeCoils", "0,0", "9,9", "", "0,0", "U", "5000,0", "7000,7000", "u", "0,4000", "", "1,1",
        "5,5", ":esc");
    EXPECT_THAT(Output(), HasSubstr("绘制盘管失败,可能是输入顶点无效或者命令取消."));
    // The lines shown while the points are entered must be gone after success, failure and cancel
    // alike, which leaves the coil alone in the drawing.
    EXPECT_THAT(All(), ElementsAre(&Coil()));
    EXPECT_THAT(Coil().GetCoilsAllPoint(), ElementsAre(IsAt({0, 0}), IsAt({5000, 0}), IsAt({0, 4000}), IsAt({0, 0})));
    EXPECT_THAT(&Coil(), Runs({0, 100}, {0, 400}));
    EXPECT_EQ(Coil().GetDiameter(), 20);

    NT::SetDrawingScale(2);
    Run(":edit 2000,100", ":set 218 300", ":click 221", ":set 2069 3", ":click 1");
    // At a drawing scale of 2 the entered 300 is stored as 300 / 2 = 150.
    EXPECT_EQ(Coil().GetCoilsDist(), 150);
    EXPECT_EQ(Coil().GetSpaceToWall(), 100);
    EXPECT_EQ(Coil().GetCoilsDrawType(), CoilDrawType::SingleLine);
    EXPECT_THAT(Coil().GetLocation(), IsAt({0, 0, 3000}));
}

}  // namespace
