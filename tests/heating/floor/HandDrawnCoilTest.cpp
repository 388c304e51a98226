/*
 * Draws coils by hand through the single and double commands and checks the pipes, bends, elbows
 * and labels that result. A run gives panel settings first, then points and option letters, then
 * an empty answer to end the path and, where the command asks whether to close the coil, Y or N.
 * The double command lays the return beside the supply, 200 away unless a test changes that, so
 * most expected coordinates are the typed ones shifted by 200. Panel choices are remembered, so
 * the second run in a test may start from what the first one set.
 */
#include "tests/heating/floor/FloorDrawing.h"

namespace {

constexpr char kDouble[] = "OrvoHandDrawDoubleCoils";
constexpr char kSingle[] = "OrvoHandDrawSingleCoils";
// The setting is the bend radius, and 0 leaves corners sharp, which keeps the expected end points
// at whole corners.
constexpr char kSharp[] = ":set 2007 0";

class HandDrawnCoil : public FloorDrawing {};

TEST_F(HandDrawnCoil, AClosedPairIsRoundedAndMeasuredAsOneLoop) {
    Run(kDouble, "0,0", "3000,0", "3000,2000", "", "Y");
    EXPECT_THAT(Straights(), UnorderedElementsAre(Joins({0, 0}, {2900, 0}), Joins({3000, 100}, {3000, 1900}),
                                                  Joins({2800, 1900}, {2800, 300}), Joins({2700, 200}, {0, 200})));
    // The closing pipe from 3000,2000 to 2800,2000 is 200 long, just two radii. Its two arcs use
    // it up and share one centre, so that centre is listed twice.
    EXPECT_THAT(Bends(), UnorderedElementsAre(BendsAbout(Point(2900, 100), 100), BendsAbout(Point(2700, 300), 100),
                                              BendsAbout(Point(2900, 1900), 100), BendsAbout(Point(2900, 1900), 100)));
    Run("OrvoCoilStatistical", "1000,0", "", "1000,1000");
    // The straights add up to 2900 + 1800 + 1600 + 2700 = 9000, and four quarter arcs of radius
    // 100 add 628, which rounds to 9.63m.
    EXPECT_THAT(LabelTexts(), ElementsAre("盘管间距:200mm", "盘管长度:9.63m"));
}

TEST_F(HandDrawnCoil, AClosingPipeShorterThanTwoRadiiStaysSharp) {
    Run(kDouble, ":set 2007 150", "0,0", "3000,0", "3000,2000", "", "Y");
    // Two radii of 150 need 300, but the closing pipe has only 200, so its ends stay sharp while
    // the other two corners are rounded.
    EXPECT_THAT(Straights(), Contains(Joins({3000, 2000}, {2800, 2000})));
    EXPECT_THAT(Bends(), UnorderedElementsAre(BendsAbout(Point(2850, 150), 150), BendsAbout(Point(2650, 350), 150)));
}

TEST_F(HandDrawnCoil, SharpCornersGetElbows) {
    Run(kDouble, kSharp, "0,0", "3000,0", "3000,2000", "", "N");
    EXPECT_THAT(Named("供水"), ElementsAre(Runs({0, 0}, {3000, 0}), Runs({3000, 0}, {3000, 2000})));
    EXPECT_THAT(Named("回水"), ElementsAre(Runs({0, 200}, {2800, 200}), Runs({2800, 200}, {2800, 2000})));
    for (const KyDbHvacPipe* pipe : All<KyDbHvacPipe>()) {
        EXPECT_EQ(pipe->GetSystemId(), SystemId::FloorHeating);
        EXPECT_EQ(pipe->GetDiameter(), 16);
    }
    std::vector<AcGePoint3d> corners;
    for (const KyDbHvacFitting* elbow : All<KyDbHvacFitting>()) {
        EXPECT_EQ(elbow->GetFittingType(), FittingType::Elbow);
        EXPECT_TRUE(elbow->IsAutoNode());
        corners.push_back(elbow->GetLocation());
    }
    // There is one elbow for each path's only corner. The return turns at 2800,200, inside the
    // supply's corner at 3000,0, and the open ends get no fitting.
    EXPECT_THAT(corners, UnorderedElementsAre(IsAt({2800, 200}), IsAt({3000, 0})));
}

TEST_F(HandDrawnCoil, PathsPassOverOtherSystemsAndJoinTheirOwn) {
    Run(kSingle, kSharp, "0,0", "4000,0", "", "2000,-1000", "S", "2000,1000", "", "1000,500", "S", "3000,500", "",
        "1500,-500", "1500,1000", "");
    std::vector<int> priorities;
    for (const KyDbHvacPipe* pipe : All<KyDbHvacPipe>())
        priorities.push_back(pipe->GetPriority());
    // The return at x = 2000 passes over the first supply and gets 1. The supply at y = 500 passes
    // over that return and gets 2.
    EXPECT_THAT(priorities, ElementsAre(0, 1, 2, 2));
    EXPECT_THAT(Named("回水"), ElementsAre(Runs({2000, -1000}, {2000, 1000})));
    const KyDbHvacFitting& cross = Only<KyDbHvacFitting>();
    EXPECT_THAT(cross.GetLocation(), IsAt({1500, 0}));
    EXPECT_EQ(cross.GetFittingType(), FittingType::Cross);
    EXPECT_FALSE(cross.IsAutoNode());
    EXPECT_THAT(Output(), Not(HasSubstr("是否闭合盘管")));
}

TEST_F(HandDrawnCoil, UndoneSegmentLeavesOneMergedPipe) {
    Run(kSingle, kSharp, "0,0", "1000,0", "2500,0", "2500,1000", "U", "4000,0", "");
    // After the undo the path goes on in the same direction, so its three collinear parts become
    // one pipe, and no elbow is left at 2500,0.
    EXPECT_THAT(All<KyDbHvacPipe>(), ElementsAre(Runs({0, 0}, {4000, 0})));
    EXPECT_THAT(All<KyDbHvacFitting>(), IsEmpty());
}

TEST_F(HandDrawnCoil, AlongALineThePairKeepsItsDistanceOnEitherSide) {
    Run(kDouble, ":click 264", ":set 251 100", ":set 251 -5", "0,0", "1000,0", "", "", "0,2000", "R", "1000,2000", "",
        "");
    EXPECT_THAT(Output(), AllOf(HasSubstr("距线间距不能小于0!"),
                                HasSubstr("指定下一点或 [撤销(U)/交换管线(S)/改变墙内外(R)/关闭刻度盘(X)]:")));
    // The -5 is refused and the distance stays 100. The supply lies at 100 and the return 200
    // further out, at 300. In the second path R puts the pair on the other side of the line, at
    // 2000 - 100 and 2000 - 300.
    EXPECT_THAT(Named("供水"), ElementsAre(Runs({0, 100}, {1000, 100}), Runs({0, 1900}, {1000, 1900})));
    EXPECT_THAT(Named("回水"), ElementsAre(Runs({0, 300}, {1000, 300}), Runs({0, 1700}, {1000, 1700})));
}

TEST_F(HandDrawnCoil, SwapExchangesThePairAlsoAlongALine) {
    Run(kDouble, kSharp, ":click 264", ":set 251 300", "0,0", "S", "1000,0", "", "N");
    // The swapped spacings are remembered; anywhere, S turns the pair back.
    Run(kDouble, kSharp, ":click 264", "0,2000", "S", "1000,2000", "", "N");
    // Swapped, the return takes the place next to the line at 300 and the supply goes to 500. In
    // the second run the pair is back in order, with the supply on the typed points.
    EXPECT_THAT(Named("供水"), ElementsAre(Runs({0, 500}, {1000, 500}), Runs({0, 2000}, {1000, 2000})));
    EXPECT_THAT(Named("回水"), ElementsAre(Runs({0, 300}, {1000, 300}), Runs({0, 2200}, {1000, 2200})));
}

TEST_F(HandDrawnCoil, TheLoopStillDrawnComesFirstAndIsRemembered) {
    // The same cell is cleared twice. After the first time the loop that is still drawn moves up
    // into that row, so the second attempt would clear the last one and is refused.
    Run(kDouble, ":cell 254 1 1 abc", ":cell 254 0 0 0", ":cell 254 0 0 0");
    EXPECT_THAT(Output(), AllOf(HasSubstr("请输入数值型数据!"), HasSubstr("不可全部取消勾选")));
    Run(kDouble, "0,0", "1000,0", "");
    EXPECT_EQ(Only<KyDbHvacPipe>().GetSystemName(), "回水");
}

TEST_F(HandDrawnCoil, AVerticalSegmentChangesTheElevation) {
    Run(kSingle, "0,0", "1000,0", "1000,0,500", "1000,1000,500", "");
    // The two corners at the riser are not rounded, although no sharp setting was given.
    EXPECT_THAT(All<KyDbHvacPipe>(), ElementsAre(Runs({0, 0}, {1000, 0}), Runs({1000, 0}, {1000, 0, 500}),
                                                 Runs({1000, 0, 500}, {1000, 1000, 500})));
}

TEST_F(HandDrawnCoil, GoesOnFromBothPortsOfACoilAtItsHeightAndTakesItsLabels) {
    Run("OrvoDrawCoils", ":set 236 3", "0,0", "4000,3000", "100,1000");
    Run("OrvoCoilStatistical", ":all", "", "5000,0");
    Run(kSingle, ":click 260", "0,1000", "0,-1000", "", "N");
    // An elevation of 3 puts everything at 3000. The supply goes straight down from its port,
    // while the return first goes out to x = -300, the coil's spacing of 300 away, and then down
    // beside it.
    EXPECT_THAT(Straights(), UnorderedElementsAre(Joins({0, 1000, 3000}, {0, -1000, 3000}),
                                                  Joins({0, 1300, 3000}, {-200, 1300, 3000}),
                                                  Joins({-300, 1200, 3000}, {-300, -1000, 3000})));
    // Both labels made for the coil are now attached to the return pipe.
    EXPECT_THAT(Named("回水").front()->GetAttachObjectId(), SizeIs(2));
}

TEST_F(HandDrawnCoil, GoesOnFromTwoPipesAtTheirDistance) {
    AddPipe({0, 0}, {1000, 0});
    AddPipe({0, 350}, {1000, 350}, "回水");
    // The second pick hits the supply again and is refused as a return, so the command asks once
    // more and gets 900,350.
    Run(kDouble, kSharp, ":click 260", "900,0", "900,0", "900,350", "1000,2000", "", "N");
    EXPECT_THAT(Output(), HasSubstr("未选择到回水盘管"));
    // The distance of 350 comes from the two pipes. The supply turns up at x = 1000, so the return
    // has to turn at 650 and its existing pipe is shortened to that point.
    EXPECT_THAT(Named("回水"), ElementsAre(Runs({0, 350}, {650, 350}), Runs({650, 350}, {650, 2000})));
}

TEST_F(HandDrawnCoil, AGripOnAFreeEndDrawsOnePath) {
    AddPipe({0, -1000}, {0, 0}, "回水");
    const AcDbObjectId id = AddPipe({0, 0}, {2000, 0}, "回水");
    // The other end is shared with the first pipe, so it offers no grip.
    EXPECT_THAT(Peek<KyDbHvacPipe>(id)->GetGripPoints(), ElementsAre(IsAt({2000, 0})));
    Run("1000,0", "2000,0", "2000,1000", "", "OrvoDelCoils");
    // The new path takes over the return name of the pipe it grew from, and the corner is rounded.
    // The deletion command at the end gets no pick and removes nothing.
    EXPECT_THAT(Named("回水"),
                UnorderedElementsAre(Runs({0, -1000}, {0, 0}), Joins({0, 0}, {1900, 0}),
                                     Joins({2000, 100}, {2000, 1000}), BendsAbout(Point(1900, 100), 100)));
}

TEST_F(HandDrawnCoil, ConnectsToParallelPipesWithStaggeredLinks) {
    AddPipe({3000, 1000}, {4000, 1000});
    AddPipe({3000, 1200}, {4000, 1200}, "回水");
    Run(kDouble, "0,0", "1000,0", "E", "3500,1000", "3500,1200", "N");
    // The return link goes up at x = 3000, where the pipes begin. The supply link stands 200
    // before it, so the supply pipe is lengthened from 3000 to 2800.
    EXPECT_THAT(Named("供水"),
                ElementsAre(Runs({2800, 1000}, {4000, 1000}), Runs({0, 0}, {2800, 0}), Runs({2800, 0}, {2800, 1000})));
    EXPECT_THAT(Named("回水"), Contains(Runs({3000, 200}, {3000, 1200})));
}

TEST_F(HandDrawnCoil, APathComingBackAlongParallelPipesShortensTheFirst) {
    AddPipe({3000, 1000}, {4000, 1000});
    AddPipe({3000, 1200}, {4000, 1200}, "回水");
    Run(kDouble, kSharp, "8000,0", "7000,0", "E", "3500,1000", "3500,1200", "N");
    // The path comes from the right and meets the pipes at their ends at 4000. The supply link
    // again stands 200 to the left, which here shortens its pipe to 3800, while the return keeps
    // its full length.
    EXPECT_THAT(Named("供水"), UnorderedElementsAre(Runs({3000, 1000}, {3800, 1000}), Joins({8000, 0}, {3800, 0}),
                                                    Joins({3800, 0}, {3800, 1000})));
    EXPECT_THAT(Named("回水"), Contains(Runs({3000, 1200}, {4000, 1200})));
}

TEST_F(HandDrawnCoil, ASingleCoilConnectsAlongAndAcross) {
    AddPipe({3000, 1000}, {4000, 1000});
    AddPipe({3000, 6000, 400}, {3000, 7000, 400});
    Run(kSingle, "0,0", "1000,0", "E", "3500,1000", "0,5000", "1000,5000", "E", "3000,6500");
    // The first path runs on to x = 3000 and turns up to the end of the pipe. The second meets the
    // line of its target at 3000,5000, rises to 400 there, and only then runs to the pipe's end at
    // 6000.
    EXPECT_THAT(All<KyDbHvacPipe>(),
                AllOf(Contains(Runs({3000, 0}, {3000, 1000})), Contains(Runs({3000, 5000}, {3000, 5000, 400})),
                      Contains(Runs({3000, 5000, 400}, {3000, 6000, 400}))));
}

}  // namespace
