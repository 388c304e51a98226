/*
 * Reads single entities that the database keeps as proxies and checks the outline drawn for them,
 * by points that must or must not lie on it and by total length. A test fails as well if the
 * entity isn't read as a proxy.
 */
#include "tests/platform/dxf/DxfTest.h"

using namespace testing;

namespace {

// A hatch boundary of 100 by 100. The spaces at both ends keep its tags apart from what is joined
// to it.
const CString kSquare = " 92|2 72|0 73|1 93|4 10|0 20|0 10|100 20|0 10|100 20|100 10|0 20|100 97|0 ";

EntityOutline OutlineOf(const CString& entity) {
    const DxfReadResult drawing = ReadDxf(FileOf(entity), "plan.dxf");
    // at(0) throws if no proxy was read, which fails the test instead of measuring nothing.
    return EntityOutline::Of(*Peek<AcDbEntity>(drawing.database->entitiesOfClass(AcDbProxyEntity::desc()).at(0)));
}

TEST(Pictures, PassThroughTheRightPoints) {
    struct Case {
        CString entity;
        AcGePoint3d on, off;
    };
    // `off` is chosen where a likely mistake would draw. The first ellipse covers the upper half
    // and passes (0, 50); with its normal reversed, the same angles cover the lower half and pass
    // (0, -50).
    const Case cases[] = {
        {"0|ELLIPSE 10|0 20|0 11|100 21|0 40|0.5 41|0 42|3.14159265", {0, 50}, {0, -50}},
        {"0|ELLIPSE 10|0 20|0 11|100 21|0 210|0 220|0 230|-1 40|0.5 41|0 42|3.14159265", {0, -50}, {0, 50}},
        // With these weights it is a quarter of a circle.
        {"0|SPLINE 71|2 40|0 40|0 40|0 40|1 40|1 40|1 41|1 41|0.70710678 41|1 10|100 20|0 10|100 20|100 10|0 20|100",
         {70.71, 70.71},
         {75, 75}},
        {"0|SPLINE 71|3 11|0 21|0 11|50 21|50 11|100 21|0", {50, 50}, {25, 25}},
        {"0|3DFACE 10|0 20|0 11|100 21|0 12|100 22|100 13|0 23|100 70|1", {100, 50}, {50, 0}},
        {"0|LEADER 10|0 20|0 10|50 20|50 10|100 20|50", {75, 50}, {50, 25}},
        {"0|DIMENSION 70|0 10|100 20|50 11|50 21|60 13|0 23|0 14|100 24|20", {20, 50}, {50, 10}},
        {"0|HATCH 70|1 91|1 92|0 93|2 72|2 10|0 20|0 40|50 50|0 51|180 73|0 72|1 10|-50 20|0 11|50 21|0 97|0 75|0",
         {0, -40},
         {0, 40}},
        {"0|HATCH 70|0 91|1" + kSquare + "75|0 78|1 53|0 43|0 44|5 45|10 46|20 79|2 49|10 49|-10", {15, 25}, {5, 25}},
        // Too dense to draw: its boundary stands for it.
        {"0|HATCH 70|0 91|1" + kSquare + "75|0 78|1 53|0 43|0 44|0 45|0 46|1e-9 79|0", {0, 50}, {50, 50}},
    };
    for (const auto& [entity, on, off] : cases) {
        const EntityOutline outline = OutlineOf(entity);
        EXPECT_LT(outline.Distance2d(on), 0.1) << entity;
        EXPECT_GT(outline.Distance2d(off), 1) << entity;
    }
}

TEST(Pictures, PatternLeavesOutIslands) {
    const EntityOutline outline = OutlineOf("0|HATCH 70|0 91|2" + kSquare +
                                            "92|2 93|4 10|20 20|20 10|80 20|20 10|80 20|80 10|20 20|80 97|0 "
                                            "75|0 78|1 53|90 43|5 44|0 45|-10 46|0 79|0");
    double length = 0;
    for (const CurvePath& curve : outline.curves)
        length += curve.Length();
    EXPECT_NEAR(length, 10 * 100 - 6 * 60, 1e-6);
}

}  // namespace
