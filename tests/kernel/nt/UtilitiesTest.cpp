#include <gmock/gmock.h>

#include "kernel/nt/NT.h"
#include "platform/drawing/AcDbDatabase.h"

using testing::ElementsAre;

namespace {

AcDbPolyline Polyline(std::vector<AcDbPolyline::Vertex> vertices) {
    AcDbPolyline polyline;
    polyline.setVertices(std::move(vertices));
    return polyline;
}

TEST(CurveEnds, APolylineLosesTheSegmentsBeyondAPointOnIt) {
    AcDbPolyline polyline({{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {30, 20}});
    EXPECT_TRUE(NT::ChangeCurveStart(&polyline, {15, 10}) && NT::ChangeCurveEnd(&polyline, {20, 15}));
    EXPECT_THAT(polyline.path().Sample(), ElementsAre(AcGePoint3d(15, 10), AcGePoint3d(20, 10), AcGePoint3d(20, 15)));
    NT::ChangeCurveEnd(&polyline, {20, 99});
    EXPECT_EQ(polyline.getLength(), 94);
}

TEST(CurveEnds, AnArcSegmentKeepsItsRadiusAndDirection) {
    // Three quarters of the circle of radius 100 about the origin, clockwise from the top.
    const AcDbPolyline arc = Polyline({{{0, 100}, SweepToBulge(-1.5 * kPi)}, {{-100, 0}}});
    const struct {
        bool start;
        AcGePoint3d point;
        double sweepDegrees;
    } cases[] = {{true, acutPolar({}, ToRadians(60), 100), -240},
                 {false, acutPolar({}, ToRadians(210), 100), -240},
                 {true, {0, 0}, -60},
                 {true, {500, 0}, -180},
                 {false, {0, 100}, 0}};
    for (const auto& c : cases) {
        AcDbPolyline changed = arc;
        (c.start ? NT::ChangeCurveStart : NT::ChangeCurveEnd)(&changed, c.point);
        EXPECT_NEAR(ToDegrees(BulgeToSweep(changed.getBulgeAt(0))), c.sweepDegrees, 1e-6) << c.point;
    }
}

TEST(CurveEnds, AnArcTurnsItsEndAndACircleIsRefused) {
    AcDbArc arc({10, 0}, 5, 0, kHalfPi, -AcGeVector3d::kZAxis);
    ASSERT_TRUE(NT::ChangeCurveEnd(&arc, {10, -50}));
    EXPECT_TRUE(arc.getEndPoint().isEqualTo({10, -5}));
    AcDbCircle circle;
    EXPECT_FALSE(NT::ChangeCurveStart(&circle, {}));
}

TEST(Diagrams, APlanPointIsProjectedObliquely) {
    const double slant = 100 * std::sqrt(0.5);
    EXPECT_TRUE(NT::TransToSysPoint({10, 10, 7}, {110, 60, 3}, 2, kPi / 4).isEqualTo({200 + slant, slant + 3}));
}

TEST(Groups, AreNamedAfterTheirFirstEntityAndFoundFromAnyMember) {
    AcDbObjectId line, arc, loose, found;
    NT::CreateLine({}, {1, 1}, line);
    NT::CreateArc({}, AcGeVector3d::kZAxis, 5, 0, 1, arc);
    NT::CreatePolyline({{0, 0, 9}, {1, 1, 9}}, 0, 2, 2, loose);
    const AcDbObjectId group = NT::CreateGroup({line, arc}, "", true);
    EXPECT_EQ(Peek<AcDbDictionary>(WorkingDatabase().groupDictionaryId())->getAt(HandleToText(line.handle())), group);
    EXPECT_TRUE(NT::GetGroupID(arc.handle(), found) && found == group);
    AcDbObjectIdArray members;
    EXPECT_TRUE(NT::GetGroupEntitys(arc, members));
    EXPECT_THAT(members, ElementsAre(line, arc));
    EXPECT_FALSE(NT::GetGroupID(loose, found));
}

TEST(EntityText, RunsTheLinesOfAParagraphTogether) {
    auto paragraph = std::make_unique<AcDbMText>();
    paragraph->setContents("供水\\P回水");
    CString text;
    EXPECT_TRUE(NT::GetEntityText(AddToCurrentSpace(std::move(paragraph)), text));
    EXPECT_EQ(text, "供水回水");
    EXPECT_FALSE(NT::GetEntityText(AddToCurrentSpace(std::make_unique<AcDbLine>()), text));
}

}  // namespace
