/*
 * Draws trench and pool outlines by command and checks the polylines left after crossings, corners
 * and open ends are resolved. By default both outlines are 100 wide, so their edges lie 50 to each
 * side of the drawn line. A trench also gets a cap across each free end, while a pool gets none.
 */
#include "tests/heating/floor/FloorDrawing.h"

namespace {

class Outline : public FloorDrawing {
protected:
    template <class... Lines>
    void Draw(const char* command, const Lines&... lines) {
        // The three empty answers accept the remembered width, line width and linetype, and the
        // last one ends the line. A test that changes these settings has to call Run itself.
        Run(command, "", "", "", lines..., "");
    }
};

constexpr char kTrench[] = "ORVOFHDGHZ";
constexpr char kPool[] = "ORVOFHSCHZ";

TEST_F(Outline, CrossingTrenchesAreOpenedAndCapped) {
    Draw(kTrench, "0,0", "2000,0");
    Draw(kTrench, "1000,-1000", "1000,1000");
    std::vector<testing::Matcher<const AcDbCurve*>> expected;
    for (const double side : {-50, 50}) {
        expected.insert(
            expected.end(),
            {Runs({0, side}, {950, side}), Runs({1050, side}, {2000, side}),
             Runs({1000 + side, -1000}, {1000 + side, -50}), Runs({1000 + side, 50}, {1000 + side, 1000}),
             Joins({1000 + side * 20, -50}, {1000 + side * 20, 50}), Joins({950, side * 20}, {1050, side * 20})});
    }
    EXPECT_THAT(Polylines(), testing::UnorderedElementsAreArray(expected));
}

TEST_F(Outline, AnEdgeThatFallsShortIsExtendedWithItsPartner) {
    Draw(kPool, "0,0", "4000,0");
    // The line stops 10 below the pool's edge at y -50. One trench edge ends at about y -25 and
    // crosses it, the other ends at about -95 and has to be extended.
    Draw(kTrench, "1000,-1060", "2000,-60");
    // Distance along x between the sloping centre line and each of its edges. The centre line
    // meets y -50 at x 2010.
    const double shift = 50 * std::sqrt(2);
    EXPECT_THAT(Polylines(), AllOf(SizeIs(6), Contains(Runs({0, -50}, {2010 - shift, -50})),
                                   Contains(Runs({2010 + shift, -50}, {4000, -50})),
                                   Contains(Runs({1000 + shift / 2, -1060 - shift / 2}, {2010 + shift, -50}))));
}

TEST_F(Outline, ATrenchThatEndsInsideAnotherOutlineIsOpenThereAndUncapped) {
    Draw(kPool, "0,0", "4000,0");
    Draw(kPool, "0,500", "4000,500");
    Draw(kTrench, "1000,-1000", "1000,500");
    // The trench ends between the pool's edges at 450 and 550: the near edge is opened, the far
    // one stays whole, and only the start at y -1000 is capped.
    std::vector<testing::Matcher<const AcDbCurve*>> expected = {Runs({0, 550}, {4000, 550}), Runs({0, 450}, {950, 450}),
                                                                Runs({1050, 450}, {4000, 450}),
                                                                Joins({950, -1000}, {1050, -1000})};
    for (const double side : {-50, 50}) {
        expected.insert(expected.end(),
                        {Runs({0, side}, {950, side}), Runs({1050, side}, {4000, side}),
                         Runs({1000 + side, -1000}, {1000 + side, -50}), Runs({1000 + side, 50}, {1000 + side, 450})});
    }
    EXPECT_THAT(Polylines(), testing::UnorderedElementsAreArray(expected));
}

TEST_F(Outline, CornersAreMitredAndUndoneAndARepeatedPointIsIgnored) {
    // The first U comes when only the start point is given, and the line still starts at 0,0. The
    // second U takes back 1000,-500.
    Run(kPool, "200", "5", "D", "0,0", "U", "1000,0", "1000,0", "1000,-500", "U", "1000,1000", "");
    EXPECT_THAT(Polylines(), ElementsAre(Runs({0, 100}, {900, 100}), Runs({0, -100}, {1100, -100}),
                                         Runs({900, 100}, {900, 1000}), Runs({1100, -100}, {1100, 1000})));
    EXPECT_EQ(Polylines()[0]->getConstantWidth(), 5);
    EXPECT_EQ(Polylines()[0]->linetype(), KyDbGetHvacDashlineType());
    // The trench command offers the width and linetype just given to the pool command, so the two
    // share their settings.
    Draw(kTrench);
    EXPECT_THAT(Output(), AllOf(HasSubstr("请输入地沟宽度<200>:"), HasSubstr("[实线(C)/虚线(D)]<虚线>")));
}

TEST_F(Outline, PointsComeFromReferencesAndTheDrawnLineCanBeAnEdge) {
    AddLine({0, 5000}, {4000, 5000});
    AddLine({5000, 0}, {5000, 4000});
    // The two offsets of the line at y 5000 are parallel and bring the message. The next pair, y
    // 2000 and x 2000, crosses at the last corner. The drawn line itself is one edge here, so the
    // other lies a full 100 away.
    Draw(kPool, "R", "0,-300", "@0,300", "E", "T", "1000,5000", "2000,700", "G", "1000,5000", "@0,-100", "2000,5000",
         "@0,-200", "1000,5000", "@0,-3000", "5000,1000", "@-3000,0");
    EXPECT_THAT(Output(), HasSubstr("两条偏移线没有交点，重新选取！"));
    EXPECT_THAT(Polylines(), ElementsAre(Runs({0, 0}, {2000, 0}), Runs({0, -100}, {2100, -100}),
                                         Runs({2000, 0}, {2000, 2000}), Runs({2100, -100}, {2100, 2000})));
}

}  // namespace
