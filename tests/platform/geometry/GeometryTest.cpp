/*
 * Checks the geometry that the rest of the program builds on: intersections of lines, arcs and
 * polylines, measurements along a path, perpendicular vectors and the index of boxes. Inputs are
 * small enough to work out by hand, and expected points are compared with a tolerance. The
 * intersection tests also fix the order of the results, which runs along the first curve.
 */
#include <gmock/gmock.h>

#include "platform/geometry/BoxIndex.h"
#include "platform/geometry/Intersection.h"
#include "platform/geometry/KyGePolyline2d.h"

using namespace testing;

namespace {

MATCHER(AreNear, "") {
    return std::get<0>(arg).Equal3d(std::get<1>(arg), 1e-6);
}

CurvePath Line(AcGePoint3d from, AcGePoint3d to) {
    return CurveSegment::Line(from, to);
}

const CurvePath kUpperHalf = CurveSegment::Arc({}, 5, 0, kPi);

TEST(Intersection, FollowsTheRulesForEachPairOfCurves) {
    struct Case {
        const char* name;
        CurvePath first, second;
        AcDb::Intersect mode;
        AcGePoint3dArray expected;
    };
    const auto bounded = AcDb::kOnBothOperands;
    // The circle has radius 5, so the line at y = 3 meets it at x = 4 and -4, since 16 + 9 = 25. A
    // tangent point or a vertex shared by two segments is given once, and overlapping lines give
    // no point. In the last case the first segment would reach x = 5 if lengthened, but its far
    // end is an inner vertex and stays put.
    const Case cases[] = {
        {"crossing", Line({0, 0}, {4, 0}), Line({1, -1}, {1, 1}), bounded, {{1, 0}}},
        {"shared end", Line({0, 0}, {4, 0}), Line({4, 0}, {4, 1}), bounded, {{4, 0}}},
        {"other level", Line({0, 0}, {4, 0}), Line({1, -1, 1}, {1, 1, 1}), AcDb::kExtendBoth, {}},
        {"overlapping", Line({0, 0}, {4, 0}), Line({2, 0}, {6, 0}), bounded, {}},
        {"first too short", Line({0, 0}, {4, 0}), Line({6, -1}, {6, 1}), AcDb::kExtendArg, {}},
        {"first extended", Line({0, 0}, {4, 0}), Line({6, -1}, {6, 1}), AcDb::kExtendThis, {{6, 0}}},
        {"point", Line({0, 0}, {4, 0}), Line({3, 0}, {3, 0}), bounded, {{3, 0}}},
        {"secant", Line({9, 3}, {-9, 3}), kUpperHalf, bounded, {{4, 3}, {-4, 3}}},
        {"tangent", Line({-9, 5}, {9, 5}), kUpperHalf, bounded, {{0, 5}}},
        {"beside the arc", Line({-9, -3}, {9, -3}), kUpperHalf, bounded, {}},
        {"arc as circle", Line({-9, -3}, {9, -3}), kUpperHalf, AcDb::kExtendArg, {{-4, -3}, {4, -3}}},
        {"riser through arc", Line({3, 4, -1}, {3, 4, 1}), kUpperHalf, bounded, {{3, 4}}},
        {"two arcs", kUpperHalf, CurveSegment::Arc({8, 0}, 5, 0, kTwoPi), bounded, {{4, 3}}},
        {"at a vertex", KyGePolyline2d{{{{0, 0}}, {{2, 2}}, {{4, 0}}}}.Path(), Line({2, 0}, {2, 9}), bounded, {{2, 2}}},
        {"only the ends extend",
         KyGePolyline2d{{{{0, 0}}, {{2, 0}}, {{2, 2}}}}.Path(),
         Line({5, -1}, {5, 1}),
         AcDb::kExtendThis,
         {}},
    };
    for (const Case& c : cases)
        EXPECT_THAT(Intersect(c.first, c.second, c.mode), Pointwise(AreNear(), c.expected)) << c.name;
}

TEST(Intersection, InPlanThePointLiesOnTheFirstCurve) {
    const auto inPlan = [](const CurvePath& a, const CurvePath& b) {
        return Intersect(a, b, AcDb::kOnBothOperands, AcGePlane::kXYPlane);
    };
    // The height rises by 100 for each unit of x, from 100 at x = 0. The expected heights 200 and
    // 400 are thus those of the first curve at x = 1 and 3, not those of the second.
    const CurvePath sloping = Line({0, 0, 100}, {4, 0, 500});
    EXPECT_THAT(inPlan(sloping, Line({1, -1}, {1, 1})), Pointwise(AreNear(), AcGePoint3dArray{{1, 0, 200}}));
    EXPECT_THAT(inPlan(sloping, Line({3, 0, 0}, {3, 0, 9})), Pointwise(AreNear(), AcGePoint3dArray{{3, 0, 400}}));
}

TEST(CurvePath, MeasuresAlongLinesAndClockwiseArcs) {
    // The arc turns clockwise round 10,-2 with radius 2, so its middle is 12,-2, at parameter 1.5.
    // The area is the triangle's 20 plus the half disc's 2 * pi, negative because the outline runs
    // clockwise.
    const CurvePath path = KyGePolyline2d{{{{0, 0}}, {{10, 0}, -kPi}, {{10, -4}}}}.Path();
    EXPECT_NEAR(path.Length(), 10 + 2 * kPi, 1e-9);
    EXPECT_TRUE(path.PointAt(path.ParamAtDistance(10 + kPi)).Equal3d({12, -2}));
    EXPECT_TRUE(path.TangentAt(1.5).isEqualTo({0, -1}));
    EXPECT_TRUE(path.ClosestPoint({20, -2}).Equal3d({12, -2}));
    EXPECT_TRUE(path.ClosestPoint({-5, 1}, true).Equal3d({-5, 0}));
    EXPECT_TRUE(path.Extents().maxPoint().Equal3d({12, 0}));
    EXPECT_NEAR(path.SignedArea(), -(20 + 2 * kPi), 1e-9);
    EXPECT_TRUE(path.TransformedBy(AcGeMatrix3d::mirroring({}, {0, 1})).PointAt(1.5).Equal3d({-12, -2}));
    EXPECT_NEAR(CurveSegment::Through({5, 0}, {-5, 0}, {0, 5}).sweep, -3 * kHalfPi, 1e-9);
}

TEST(Vector, TurnsAsCallersExpect) {
    // Close to vertical another rule applies: a y part of 0.01 beside z = 1 still gives the x
    // axis, as for the z axis itself, while an x part of 0.02 already gives the perpendicular in
    // plan.
    const std::pair<AcGeVector3d, AcGeVector3d> perpendiculars[] = {
        {{3, 0, 4}, {0, 1}},   {{0, -2}, {1, 0}},         {AcGeVector3d::kZAxis, AcGeVector3d::kXAxis},
        {{0, 0, -5}, {-1, 0}}, {{0, 0.01, 1}, {1, 0, 0}}, {{0.02, 0, 1}, {0, 1, 0}},
    };
    for (const auto& [vector, expected] : perpendiculars)
        EXPECT_TRUE(vector.perpVector().isEqualTo(expected, 1e-4)) << vector;
    EXPECT_NEAR(AcGeVector3d(1, 0).GetAngleWith({0, 1}, false), 3 * kHalfPi, 1e-12);
}

TEST(BoxIndex, FindsFlatBoxesInKeyOrder) {
    // Both boxes have no width in one direction and must still be found, even by a search of size
    // 0. The empty box with key 9 must not turn up in either search.
    const AcDbExtents horizontal({0, 0}, {10, 0}), vertical({5, -5}, {5, 5});
    BoxIndex index({{horizontal, 7}, {AcDbExtents(), 9}});
    index.Insert(vertical, 2);
    EXPECT_THAT(index.Find(AcDbExtents::Around({5, 0}, 0)), ElementsAre(2, 7));
    index.Remove(horizontal, 7);
    EXPECT_THAT(index.Find(AcDbExtents::Around({5, 0}, 1)), ElementsAre(2));
}

}  // namespace
