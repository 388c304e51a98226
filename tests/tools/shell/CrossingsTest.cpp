/*
 * Checks that pipes are opened where they cross and joined again afterwards. Each test draws
 * lines, arcs, polylines or blocks with pipe data, runs a command and compares the remaining
 * curves with coordinates worked out from the gap. The commands differ in what decides the cut:
 * elevation, or the pipes picked as upper or lower. The last test calls the breaking functions
 * directly to check the order of pieces in a group.
 */
#include "tests/tools/shell/PlainPlan.h"
#include "tools/shell/crossings/BreakLine.h"

namespace {

using Crossings = PlainPlan;

TEST_F(Crossings, TheLowerPipeIsOpenedAndRestored) {
    Pipe({0, 0}, {2000, 0}, "2.5");
    Pipe({1000, -1000}, {1000, 1000}, "3");
    Pipe({0, 500}, {2000, 500}, "3");
    Run("KNT_ZDDD", ":all", "");
    EXPECT_THAT(Output(), HasSubstr("框选断线处理区域或 [修改打断距离(E)]<100mm>:"));
    // The gap of 100 counts to each side, so the crossing at x = 1000 opens from 900 to 1100. The
    // pipe at y = 500 has the same elevation as the upright one and stays whole.
    EXPECT_THAT(Lines(), ElementsAre(Runs({1000, -1000}, {1000, 1000}), Runs({0, 500}, {2000, 500}),
                                     Runs({0, 0}, {900, 0}), Runs({1100, 0}, {2000, 0})));
    EXPECT_THAT(Lines().back(), AllOf(HasXData("相对标高", "2.5"), OnLayer(kSupplyLayer)));

    // The second point hits nothing and must be asked for again without ending the command.
    Run("KNT_DDHY", "400,0", "400,250", "1600,0");
    EXPECT_THAT(Lines(), AllOf(SizeIs(3), Contains(Runs({2000, 0}, {0, 0}))));
}

TEST_F(Crossings, EachUpperPipeOpensWhatItCrossesByTheRememberedGap) {
    Pipe({1000, -500}, {1000, 500});
    Pipe({2000, -500}, {2000, 2000});
    Pipe({0, 0}, {3000, 0});
    Pipe({1500, 1000}, {3000, 1000});
    Pipe({2000, 1500}, {3000, 1500});
    Run("KNT_GXZS", "1000,300", "2000,500", "", "E", "50", ":all", "");
    // All pipes share one elevation, so the two picked ones decide. With a gap of 50 the long pipe
    // falls into 0 to 950, 1050 to 1950 and 2050 to 3000. The pipe starting at x = 2000 only
    // touches the upper one and is not cut.
    EXPECT_THAT(Lines(),
                ElementsAre(Runs({1000, -500}, {1000, 500}), Runs({2000, -500}, {2000, 2000}),
                            Runs({2000, 1500}, {3000, 1500}), Runs({0, 0}, {950, 0}), Runs({1500, 1000}, {1950, 1000}),
                            Runs({2050, 1000}, {3000, 1000}), Runs({1050, 0}, {1950, 0}), Runs({2050, 0}, {3000, 0})));
    Run("KNT_ZDDD", ":esc");
    EXPECT_THAT(Output(), AllOf(HasSubstr("<50mm>"), HasSubstr("没有可处理的管线!")));
}

TEST_F(Crossings, BlocksTakeTheirWholeSpan) {
    Insert("立管", "200,0", "200");
    Insert("立管", "2000,0", "200");
    Insert("立管", "2300,0", "200");
    Pipe({0, 0}, {4000, 0});
    Run("KNT_ZDDD", ":all", "");
    // Each block opens 300 to either side of its point. The first swallows the start of the pipe
    // up to 500, and the openings 1700 to 2300 and 2000 to 2600 overlap and become one.
    EXPECT_THAT(Lines(), ElementsAre(Runs({500, 0}, {1700, 0}), Runs({2600, 0}, {4000, 0})));
}

TEST_F(Crossings, LowerCurvesAreCutOnlyWhenTheirEndsCanMove) {
    Pipe({0, -3000}, {0, 3000});
    AsPipe(Add<AcDbArc>(AcGePoint3d(), 1000, 0, kPi));
    const AcDbObjectId ring =
        AsPipe(Add<AcDbPolyline>(AcGePoint3dArray{{-500, -1000}, {500, -1000}, {500, -2000}}, true));
    Run("KNT_GXZX", "707,707", "500,-1500", "", ":all", "");
    ASSERT_THAT(All<AcDbArc>(), SizeIs(2));
    // The half circle of radius 1000 is 1000π long and cut in its middle, so each half keeps 500π
    // less the gap of 100. The closed ring was picked too but is left alone.
    EXPECT_NEAR(All<AcDbArc>()[1]->getLength(), 500 * kPi - 100, g_distZero);
    EXPECT_TRUE(ring.isLive());

    Lock(kSupplyLayer);
    Run("KNT_GXZX", "0,2500", "", ":all", "");
    EXPECT_THAT(Output(), HasSubstr("ERROR:需要打断的实体在锁定图层上!"));
}

TEST_F(Crossings, OldAndClosedPolylinesStayWhole) {
    auto old = std::make_unique<AcDb2dPolyline>();
    old->addVertex({0, 0});
    old->addVertex({2000, 0});
    const AcDbObjectId oldId = AsPipe(AddToCurrentSpace(std::move(old)), "2.5");
    Pipe({1000, -1000}, {1000, 1000}, "3");
    const AcDbObjectId ring =
        AsPipe(Add<AcDbPolyline>(AcGePoint3dArray{{-500, -1000}, {500, -1000}, {500, -2000}}, true));
    Run("KNT_ZDDD", ":all", "", "KNT_GXZS", "1000,500", "", ":all", "");
    Run("KNT_QVINSERTNTLIB", ":dclick 245", ":set 100 温度计", ":click 1", "500,-1500", "", "");
    EXPECT_TRUE(oldId.isLive() && ring.isLive());
    // The old polyline, the pipe, the ring and the inserted block are all there is, so neither
    // command nor the block on the ring's edge made pieces.
    EXPECT_THAT(All(), SizeIs(4));
}

TEST_F(Crossings, RestoreKeepsLengthAndArcs) {
    Pipe({0, 0}, {3000, 0});
    Pipe({2000, 0}, {4000, 0});
    Run("KNT_DDHY", "500,0", "3500,0");
    // The two pipes overlap between 2000 and 3000; joining them must give the full 4000 and not
    // the sum of both lengths.
    EXPECT_THAT(Lines(), ElementsAre(Runs({4000, 0}, {0, 0})));

    AsPipe(Add<AcDbPolyline>(AcGePoint3dArray{{0, 1000}, {900, 1000}}));
    const AcDbObjectId bent = AsPipe(Add<AcDbPolyline>(AcGePoint3dArray{{2000, 2000}, {2000, 1000}, {1100, 1000}}));
    OpenForWrite<AcDbPolyline>(bent)->setBulgeAt(0, -1);
    Pipe({-1000, 1000}, {-200, 1000});
    Run("KNT_DDHY", "500,1000", "1500,1000", "KNT_DDHY", "-500,1000", "500,1000");
    ASSERT_THAT(Polylines(), ElementsAre(OpenThrough({{-1000, 1000}, {2000, 1000}, {2000, 2000}})));
    // The bent polyline was drawn towards the gap and is turned round when joined. Its arc moves
    // from segment 0 to segment 1, and the bulge changes sign from -1 to 1.
    EXPECT_EQ(Polylines()[0]->getBulgeAt(1), 1);
}

TEST_F(Crossings, RestoreRefusesWhatIsNotOnePipe) {
    Pipe({0, 0}, {1000, 0});
    Pipe({2000, 0}, {3000, 0}, "3");
    Pipe({0, 1000}, {1000, 1000});
    AsPipe(Add<AcDbArc>(AcGePoint3d(2500, 500), 500, 0, kPi));
    // In turn, the second pick is the same pipe, one at another elevation, a parallel one and an
    // arc. Each refusal leaves the four curves for the next round.
    for (const auto& [second, message] : {std::pair{"600,0", "同一条管线"},
                                          {"2500,0", "标高不同"},
                                          {"500,1000", "不在同一直线上"},
                                          {"2500,1000", "只能还原Line和PolyLine!"}}) {
        Run("KNT_DDHY", "500,0", second);
        EXPECT_THAT(Output(), HasSubstr(message));
    }
    EXPECT_THAT(All(), SizeIs(4));
}

TEST_F(Crossings, PiecesTakeTheirCurvesPlaceInItsGroup) {
    const AcDbObjectId pipe = Pipe({0, 0}, {3000, 0}), last = Pipe({0, 500}, {3000, 500});
    const AcDbObjectId group = NT::CreateGroup({pipe, last}, "riser", false);
    AcDbObjectIdArray pieces;
    // The points are the pipe's start, one beyond its end and one beside it, so there is nowhere
    // to break.
    EXPECT_FALSE(NT::BreakLine(pipe, {{0, 0}, {4000, 0}, {500, 1}}, pieces, true));
    // Points may come unsorted and repeated: 2000, 1000 and 1000 still give three pieces. The
    // original object remains as the last of them, from 2000 to 3000.
    EXPECT_TRUE(NT::BreakLine(pipe, {{2000, 0}, {1000, 0}, {1000, 0}}, pieces, true));
    ASSERT_THAT(pieces, SizeIs(3));
    EXPECT_THAT(Peek<AcDbCurve>(pipe), Runs({2000, 0}, {3000, 0}));

    const AcDbObjectIdArray halves = NT::BreakLine(pieces[1], AddLine({1500, 0}, {1500, 200}), true, 10);
    ASSERT_THAT(halves, SizeIs(2));
    // New pieces stand in the group where the broken curve stood, in order along the pipe and
    // ahead of the second pipe.
    EXPECT_THAT(Peek<AcDbGroup>(group)->allEntityIds(), ElementsAre(pieces[0], halves[0], halves[1], pipe, last));
}

}  // namespace
