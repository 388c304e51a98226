/*
 * Checks where pipes and ducts join, which fitting appears at a junction, and how both change as
 * members are moved, resized, erased or undone. Most tests draw a few members, run Update and then
 * compare the connection lists and the fitting types. Others place a fitting by hand and check
 * that it adapts to the pipes it meets. The last ones cover breaking pipes, the room an elbow
 * takes and the gap at a crossing. Lists are mostly compared in order, so the order in which
 * members are drawn matters.
 */
#include "kernel/containers/KyPushVar.h"
#include "platform/drawing/AcGiWorldDraw.h"
#include "tests/platform/hvac/HvacDrawing.h"

using enum FittingType;

namespace {

class Junction : public HvacDrawing {
protected:
    // Looks at the drawn outline, not the pipe's axis, so a point inside a gap counts as not
    // drawn.
    static bool IsDrawnAt(AcDbObjectId id, const AcGePoint3d& point) {
        return EntityOutline::Of(*Peek<AcDbEntity>(id)).Distance2d(point) < 1;
    }
};

TEST_F(Junction, MembersJoinByTheirEndsNamesAndPriorities) {
    // The main pipe has the default name and priority 0. An end on its body joins if either one
    // agrees: the second case shares the name but has priority 3, the third shares the priority
    // but not the name. End on end needs neither.
    const struct {
        const char* what;
        KyDbHvacPipe other;
        bool joined;
    } cases[] = {
        {"end on end, whatever name and priority", Pipe({1000, 0}, {1000, 500}, "支管", 3), true},
        {"end on body, one name", Pipe({500, 0}, {500, 500}, "供水", 3), true},
        {"end on body, one priority", Pipe({500, 0}, {500, 500}, "支管"), true},
        {"end on body, other name and priority", Pipe({500, 0}, {500, 500}, "回水", 1), false},
        {"the same, but vertical", Pipe({500, 0}, {500, 0, 500}, "回水", 1), true},
        {"body across body", Pipe({500, -500}, {500, 500}), false},
        {"another level", Pipe({1000, 0, 1}, {1000, 500, 1}), false},
        {"another system", Pipe({1000, 0}, {1000, 500}, "供水", 0, SystemId::BuildingHeating), false},
        {"no length", Pipe({1000, 0}, {1000, 0}), false},
    };
    const AcDbObjectId main = AddPipe({0, 0}, {1000, 0});
    for (const auto& c : cases) {
        const AcDbObjectId other = Put(c.other);
        // No Update comes before this check: the join is there as soon as the pipe has been put in
        // the drawing.
        EXPECT_EQ(Connected(main), c.joined ? AcDbObjectIdArray{other} : AcDbObjectIdArray()) << c.what;
        // The link must show from the other side too; c.joined becomes a count of 0 or 1.
        EXPECT_EQ(Connected(other).size(), size_t(c.joined)) << c.what;
        // The next case must meet the main pipe alone.
        EraseObject(other);
    }
}

TEST_F(Junction, ConnectionsChangeOnlyAtUpdateEvenWhileHeldOpen) {
    const AcDbObjectId first = AddPipe({0, 0}, {1000, 0});
    // The pipe stays open for write to the end of the test, so joining and parting must both work
    // around an open object.
    const auto held = OpenForWrite<KyDbHvacPipe>(first);
    const AcDbObjectId second = AddPipe({1000, 0}, {2000, 0});
    // The clone carries no connections, although the pipe it came from has just been joined.
    EXPECT_THAT(held->clone()->GetConnectEnt(), IsEmpty());

    // The pipe now ends at 500, away from the other's start at 1000, but the old link stays listed
    // until Update.
    held->SetEndPoint({500, 0});
    EXPECT_THAT(held->GetConnectEnt(), ElementsAre(second));
    Update();
    EXPECT_THAT(held->GetConnectEnt(), IsEmpty());
}

TEST_F(Junction, AMovedMemberKeepsTheJoinsItStillHasAndBothSidesLoseTheOthers) {
    // The connection lists are compared whole, and an automatic fitting could take a place in
    // them.
    const KyPushVar<bool> off(&g_bHvacAutoCreateFit, false);
    const AcDbObjectId main = AddPipe({0, 0}, {3000, 0});
    const AcDbObjectId left = AddPipe({1000, 500}, {1000, 0}), right = AddPipe({2000, 500}, {2000, 0});
    ASSERT_EQ(Connected(main), (AcDbObjectIdArray{left, right}));

    // The left pipe slides along the main one, its end going from (1000, 0) to (1500, 0), still on
    // the body. The right one is lifted to (2000, 100) and comes off.
    Move(left, {500, 0, 0});
    Move(right, {0, 100, 0});
    Update();
    EXPECT_EQ(Connected(main), AcDbObjectIdArray{left});
    EXPECT_EQ(Connected(left), AcDbObjectIdArray{main});
    EXPECT_THAT(Connected(right), IsEmpty());

    // At y = 100 the main pipe reaches the right pipe's end and leaves the left one's, so the two
    // change places.
    Move(main, {0, 100, 0});
    Update();
    EXPECT_EQ(Connected(main), AcDbObjectIdArray{right});
    EXPECT_THAT(Connected(left), IsEmpty());
    EXPECT_EQ(Connected(right), AcDbObjectIdArray{main});
}

TEST_F(Junction, ArmsDecideTheFitting) {
    const AcDbObjectId first = AddPipe({-1000, 0}, {0, 0});
    AddPipe({0, 0}, {1000, 0});
    Update();
    EXPECT_THAT(FittingTypes(), IsEmpty());

    // Two pipes in line with equal diameters needed no fitting; 32 against the other's size calls
    // for a Transition.
    OpenForWrite<KyDbHvacPipe>(first)->SetDiameter(32);
    Update();
    EXPECT_THAT(FittingTypes(), ElementsAre(Transition));

    // Each step adds one arm at the origin to the two already there: three make a Tee, four a
    // Cross, five a MultiWay. The list must hold one fitting each time, so a new type takes the
    // place of the former one.
    const std::pair<AcGePoint3d, FittingType> steps[] = {{{0, -900}, Tee}, {{0, 900}, Cross}, {{0, 0, 900}, MultiWay}};
    for (const auto& [end, type] : steps) {
        AddPipe({0, 0}, end);
        Update();
        ASSERT_THAT(FittingTypes(), ElementsAre(type));
        if (type != Cross)
            continue;
        const KyDbFittingBase& cross = *All<KyDbFittingBase>()[0];
        // Port A belongs to the widened pipe, which comes from the left, and the vectors point
        // from the centre outwards along the arms.
        EXPECT_EQ(cross.GetWidthA(), 32);
        EXPECT_THAT(cross.GetVectorA(), Points({-1, 0, 0}));
        EXPECT_THAT(cross.GetVectorB(), Points({0, -1, 0}));
        EXPECT_THAT(cross.GetVectorD(), Points({0, 1, 0}));
        EXPECT_EQ(cross.GetSystemName(), "供水");
    }

    // With nothing changed, another Update must not write to the undo journal, so its state number
    // stays the same.
    const auto settled = WorkingDatabase().undoJournal().StateNumber();
    Update();
    EXPECT_EQ(WorkingDatabase().undoJournal().StateNumber(), settled);
}

TEST_F(Junction, TangentArcNeedsNoElbow) {
    AddPipe({-1000, 0}, {0, 0});
    KyDbHvacPipe arc = Pipe({0, 0}, {500, 500});
    // A positive quarter turn from (0, 0) to (500, 500) has its centre at (0, 500) and sets out
    // along +x, in line with the first pipe. The negative one has its centre at (500, 0) and sets
    // out along +y, which makes a corner.
    arc.SetSweepAngle(kHalfPi);
    const AcDbObjectId id = Put(arc);
    Update();
    EXPECT_THAT(FittingTypes(), IsEmpty());

    OpenForWrite<KyDbHvacPipe>(id)->SetSweepAngle(-kHalfPi);
    Update();
    EXPECT_THAT(FittingTypes(), ElementsAre(Elbow));
}

TEST_F(Junction, TeeGoesWithItsBranchAndUndoBringsBothBack) {
    AcDbObjectId main;
    Call([&] {
        main = AddPipe({0, 0}, {4000, 0});
        AddPipe({4000, 0}, {4000, 3000});
    });
    Call([&] { AddPipe({2000, -2000}, {2000, 0}); });
    EXPECT_THAT(FittingTypes(), ElementsAre(Elbow, Tee));
    EXPECT_THAT(Peek<KyDbHvacPipe>(main)->GetEndPoint(), IsAt({4000, 0, 0}));
    // The main pipe still runs to 4000 as one object; just its drawn curve is in two parts, on
    // either side of the tee.
    EXPECT_THAT(Peek<KyDbHvacPipe>(main)->GetFinalPipeCurve(), SizeIs(2));
    const AcDbObjectIdArray connected = Connected(main);

    // The point picks the branch halfway along, and the empty answer ends the selection.
    Run("ERASE", "2000,-1000", "");
    EXPECT_THAT(FittingTypes(), ElementsAre(Elbow));

    Run("U");
    // The undo itself must bring the links back, so they are compared before Update has a chance
    // to rebuild them.
    EXPECT_EQ(Connected(main), connected);
    Update();
    EXPECT_THAT(FittingTypes(), ElementsAre(Elbow, Tee));
    // A newly recorded change would normally end the chance to redo, so this also shows that the
    // Update after the undo recorded none.
    EXPECT_TRUE(WorkingDatabase().undoJournal().Redo());
}

TEST_F(Junction, ErasedFittingReturnsUnlessAutomaticFittingsAreOff) {
    AddDuct({0, 0}, {4000, 0});
    AddDuct({4000, 0}, {4000, 3000});
    Update();
    // The ducts still meet at the corner, so Update makes a new elbow.
    EraseObject(All<KyDbFittingBase>()[0]->objectId());
    Update();
    ASSERT_THAT(FittingTypes(), ElementsAre(Elbow));

    const KyPushVar<bool> off(&g_bHvacAutoCreateFit, false);
    EraseObject(All<KyDbFittingBase>()[0]->objectId());
    Update();
    EXPECT_THAT(FittingTypes(), IsEmpty());
}

TEST_F(Junction, PlacedFittingTakesTheJunctionAndIsRefitted) {
    KyDbHvacPipe wide = Pipe({0, 0}, {1000, 0});
    wide.SetDiameter(40);
    const AcDbObjectId main = Put(wide), branch = AddPipe({500, 800}, {500, 0});
    Update();

    KyDbHvacFitting tee;
    tee.SetFittingType(Tee);
    tee.SetTeeType(1);
    tee.SetMainLocation({500, 0});
    // The directions are given with length 5, and C points down although the branch comes from
    // above. Update must bring them to unit length and turn C round, while the tee type chosen
    // here stays.
    tee.SetVectorA({-5, 0});
    tee.SetVectorB({5, 0});
    tee.SetVectorC({0, -1});
    tee.SetWidthD(20);
    const AcDbObjectId id = Put(tee);
    Update();

    ASSERT_THAT(FittingTypes(), ElementsAre(Tee));
    const KyDbHvacFitting& kept = *Peek<KyDbHvacFitting>(id);
    EXPECT_THAT(Connected(id), ElementsAre(main, branch));
    EXPECT_EQ(kept.GetTeeType(), 1);
    EXPECT_EQ(kept.GetSystemName(), "供水");
    EXPECT_THAT(kept.GetVectorA(), Points({-1, 0, 0}));
    EXPECT_THAT(kept.GetVectorC(), Points({0, 1, 0}));
    // B takes its size from the main pipe, C from the branch.
    EXPECT_EQ(kept.GetWidthB(), 40);
    EXPECT_EQ(kept.GetWidthC(), 20);
}

TEST_F(Junction, PlacedFittingJoinsCrossingPipesAndDropsUnusedPorts) {
    // Two bodies that cross do not join by themselves; the fitting put at the origin connects
    // them.
    const AcDbObjectId first = AddPipe({-500, 0}, {500, 0}), second = AddPipe({0, -500}, {0, 500});
    KyDbHvacFitting fitting;
    fitting.SetFittingType(MultiWay);
    EXPECT_THAT(fitting.GetBranchList(), SizeIs(8));
    const AcDbObjectId id = Put(fitting);
    Update();
    // Two pipes running through make four arms, so four of the eight branches go.
    EXPECT_THAT(Peek<KyDbHvacFitting>(id)->GetBranchList(), SizeIs(4));
    EXPECT_THAT(Connected(first), ElementsAre(id));
    EXPECT_THAT(Connected(second), ElementsAre(id));
}

TEST_F(Junction, BridgeJoinsOnlyItsTwoPieces) {
    const AcDbObjectId under = AddPipe({0, -500}, {0, 500});
    KyDbHvacFitting bridge;
    bridge.SetFittingType(Bridge);
    // A diameter of 200 puts the ports 100 to either side of the centre, at -100 and 100, where
    // the two pieces end.
    bridge.SetBridgeDiameter(200);
    bridge.SetVectorA({-1000, 0});
    bridge.SetVectorB({1000, 0});
    EXPECT_THAT(bridge.GetLocationA(), IsAt({-100, 0, 0}));
    const AcDbObjectId left = AddPipe({-500, 0}, bridge.GetLocationA()),
                       right = AddPipe(bridge.GetLocationB(), {500, 0});
    const AcDbObjectId id = Put(bridge);
    Update();
    EXPECT_THAT(FittingTypes(), ElementsAre(Bridge));
    EXPECT_THAT(Connected(id), ElementsAre(left, right));
    // The pipe below takes no part in the bridge and is drawn through without a gap.
    EXPECT_TRUE(IsDrawnAt(under, {0, 0}));
}

TEST_F(Junction, AutoBreakSplitsAtJunctionsAndBranchJointsButNotAtCrossings) {
    const KyPushVar<bool> breaking(&g_bAutoBreak, true);
    const AcDbObjectId main = AddPipe({0, 0}, {4000, 0});
    // This pipe crosses the main one at 500 body over body, so it must not break it.
    AddPipe({500, -500}, {500, 500});
    AddPipe({3000, 0}, {3000, 500});
    KyDbHvacFitting joint;
    joint.SetFittingType(BranchJoint);
    joint.SetLocation({2000, 0});
    joint.SetVRVBifurcatedPipeLength(200 * std::sqrt(3.0));
    joint.SetVRVBifurcatedPipeBranchLength(150);
    joint.SetVRFBifurcatedPipeFlipType(1);
    // The stub ends 150 back from the joint and 100 below it, where the joint's branch port must
    // meet it.
    const AcDbObjectId stub = AddPipe({1500, -100}, {1850, -100}), id = Put(joint);
    EXPECT_THAT(All<KyDbHvacPipe>(), SizeIs(4));

    Update();
    // The main pipe is broken at the joint (2000) and at the tee (3000), which adds two pieces to
    // the four pipes. The first piece keeps the old id.
    EXPECT_THAT(All<KyDbHvacPipe>(), SizeIs(6));
    EXPECT_THAT(Peek<KyDbHvacPipe>(main)->GetEndPoint(), IsAt({2000, 0, 0}));
    EXPECT_THAT(Connected<KyDbHvacPipe>(id), ElementsAre(main, stub, Connected<KyDbHvacPipe>(main).at(0)));
    EXPECT_THAT(FittingTypes(), ElementsAre(BranchJoint, Tee));
}

TEST_F(Junction, DuctElbowCoversItsDuctsAndExchangesSizesWhenUpright) {
    const AcDbObjectId level = AddDuct({0, 0}, {3000, 0}, 800);
    KyDbHvacDuct rising({3000, 0}, {3000, 0, 2000});
    rising.SetWidth(800);
    rising.SetNormal({1, 0, 0});
    Put(rising);
    Update();
    ASSERT_THAT(FittingTypes(), ElementsAre(Elbow));
    const KyDbHvacDuctFitting& elbow = *All<KyDbHvacDuctFitting>()[0];
    EXPECT_EQ(elbow.GetWidthA(), 250);
    // The elbow turns in an upright plane, so the ducts' width of 800 becomes its height.
    EXPECT_EQ(elbow.GetHeight(kPortB), 800);
    EXPECT_THAT(elbow.GetCrossEndPointA(), IsAt({2700, 0, 0}));
    // The elbow covers the last 300 of the duct, so the drawn curve stops at 2700, while the
    // length still counts to the corner.
    EXPECT_THAT(Peek<KyDbHvacDuct>(level)->GetFinalPipeCurve().at(0).EndPoint(), IsAt({2700, 0, 0}));
    EXPECT_EQ(Peek<KyDbHvacDuct>(level)->GetActualLength(), 3000);
}

TEST_F(Junction, LowerOfTwoCrossingPipesShowsAGap) {
    // Height decides first, whatever the priority: the first two cases set the priority against
    // it. At one height the lower priority gets the gap, and between equals the older pipe does.
    const struct {
        const char* what;
        KyDbHvacPipe newer;
        bool olderHasGap;
    } cases[] = {
        {"above", Pipe({0, -500, 100}, {0, 500, 100}, "供水", -1), true},
        {"below", Pipe({0, -500, -100}, {0, 500, -100}, "供水", 1), false},
        {"lower priority", Pipe({0, -500}, {0, 500}, "供水", -1), false},
        {"alike", Pipe({0, -500}, {0, 500}), true},
    };
    const AcDbObjectId older = AddPipe({-500, 0}, {500, 0});
    for (const auto& c : cases) {
        const AcDbObjectId newer = Put(c.newer);
        Update();
        // Each pipe is probed on its own line, 10 from the crossing, and just one of the two may
        // have the gap.
        EXPECT_EQ(IsDrawnAt(older, {10, 0}), !c.olderHasGap) << c.what;
        EXPECT_EQ(IsDrawnAt(newer, {0, 10}), c.olderHasGap) << c.what;
        EXPECT_THAT(FittingTypes(), IsEmpty());
        EraseObject(newer);
    }
}

}  // namespace
