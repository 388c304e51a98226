/*
 * Pins the default values of the riser settings records and what a move leaves behind in a floor
 * record. The defaults are read from freshly made objects; the move is checked by comparing
 * source, copy and target, with ids of lines appended to a real database.
 */
#include "kernel/equipment/riser/OrvoGroupRiser.h"

#include <gmock/gmock.h>

#include "platform/drawing/AcDbDatabase.h"
#include "platform/drawing/Entities.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(RiserRecords, JointSettingsNameNoValveWhereAnalysesAndRadiatorsDo) {
    const STHRiserConnectSet set;
    EXPECT_EQ(set.jointStyle, RiserJointStyle::OneOffset);
    EXPECT_EQ(set.wallPosition, WallPosition::InFront);
    EXPECT_TRUE(set.supHasValve && set.retHasValve);
    EXPECT_EQ(set.supValvePosition, STHRiserConnectSet::ValvePlace::AtJoint);
    EXPECT_EQ(set.retValvePosition, STHRiserConnectSet::ValvePlace::AtJoint);
    EXPECT_TRUE(set.supValvePath.IsEmpty() && set.supValveName.IsEmpty() && set.retValveName.IsEmpty());
    EXPECT_EQ(std::pair(set.valveScale, set.viewAngle), std::pair(0.2, 0.0));

    EXPECT_EQ(SAnalysisRiserConnect().valveName, "截止阀");
    const STHDrawRiserRadPairSet pair;
    // Joining the two names checks both defaults in one comparison.
    EXPECT_EQ(pair.inValveName + pair.outValveName, "截止阀截止阀");
    EXPECT_TRUE(pair.autoAngle);
    EXPECT_EQ(std::pair(pair.leftAngle, pair.rightAngle), std::pair(180.0, 0.0));
    EXPECT_EQ(STHDrawRiserPipeSet().groupFloorCount, 2);
}

TEST(RiserRecords, AMovedFloorGivesUpItsPiecesAndKeepsItsRadiators) {
    AcDbDatabase drawing;
    const auto add = [&] {
        return drawing.appendToModelSpace(std::make_unique<AcDbLine>(AcGePoint3d(), AcGePoint3d(0, 1)));
    };
    SHvacFloorData floor;
    floor.supplyPipeIds = {add()};
    floor.returnPipeIds = {add()};
    floor.leftRad.model = "钢制柱型";
    // Copied before the move, since afterwards floor no longer holds the ids to compare with.
    const SHvacFloorData copy = floor;
    const SHvacFloorData moved = std::move(floor);
    EXPECT_THAT(moved.supplyPipeIds, ElementsAre(copy.supplyPipeIds.front()));
    EXPECT_THAT(floor.supplyPipeIds, IsEmpty());
    EXPECT_THAT(floor.returnPipeIds, IsEmpty());
    // The id lists are emptied, but the model text must survive in the source.
    EXPECT_EQ(floor.leftRad.model, "钢制柱型");
}

}  // namespace
