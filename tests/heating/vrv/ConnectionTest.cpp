/*
 * Checks ORVOVRVSBLG, which joins the ports of multi-split units to the mains that run past them.
 * The cases place units and mains, run the command and compare the pipes and branch joints, often
 * with ExpectSoundNetwork, which is given the ends that may stay open. A recurring rule is that
 * the main is cut at each joint and ends at the last unit, which needs none, so there is one joint
 * fewer than there are units. The last fixture repeats this on an example drawing that also holds
 * heating pipes.
 */
#include "platform/base/TextFiles.h"
#include "tests/heating/vrv/VrvDrawing.h"

namespace {

constexpr double kLevel = 2900;
// How far beside the main a branch runs before it enters the joint, as in the course from (5200,
// kOffset) to (4700, kOffset).
constexpr double kOffset = 115.470054;

using Courses = std::vector<testing::Matcher<const AcDbCurve*>>;

class VrvConnection : public VrvDrawing {
protected:
    // Each pipe as it lies.
    static Courses PipeCourses(const std::function<bool(const KyDbHvacPipe&)>& keep) {
        Courses courses;
        for (const KyDbHvacPipe* pipe : Pipes()) {
            if (keep(*pipe))
                courses.push_back(Runs(pipe->GetStartPoint(), pipe->GetEndPoint()));
        }
        return courses;
    }

    static AcDbObjectId AddUsualMain() { return AddMain({1000, 0, kLevel}, {30000, 0, kLevel}); }
    // The point 1500,0 lies near the start of the usual main and tells the command from which end
    // the flow comes.
    void Connect() { Run("ORVOVRVSBLG", ":all", "", "1500,0"); }

    static std::vector<const KyDbHvacPipe*> Pipes() { return All<KyDbHvacPipe>(); }
    static auto RunsLevel(const AcGePoint3d& start, const AcGePoint3d& end) {
        return Runs(start.atZ(kLevel), end.atZ(kLevel));
    }

    // Elbows and other fittings are left out, so the count can be set against the number of units.
    static std::vector<const KyDbHvacFitting*> Joints() {
        std::vector<const KyDbHvacFitting*> joints = All<KyDbHvacFitting>();
        std::erase_if(joints,
                      [](const auto* fitting) { return fitting->GetFittingType() != FittingType::BranchJoint; });
        return joints;
    }
};

TEST_F(VrvConnection, TheLastUnitEndsTheMainWithoutAJoint) {
    Place("IN-28", "5000,3000", "12000,3000");
    AddUsualMain();
    Connect();
    // The ports lie at x = 5200 and 12200. The joint for the first stands 900 before it at 4300.
    // The main turns into the second port at 12200, and the rest up to 30000 is gone.
    EXPECT_THAT(Pipes(),
                UnorderedElementsAre(RunsLevel({1000, 0}, {4300, 0}), RunsLevel({4300, 0}, {12200, 0}),
                                     RunsLevel({5200, 2700}, {5200, 2500}), RunsLevel({5200, 2500}, {5200, kOffset}),
                                     RunsLevel({5200, kOffset}, {4700, kOffset}),
                                     RunsLevel({12200, 2700}, {12200, 2500}), RunsLevel({12200, 2500}, {12200, 0})));
    EXPECT_NEAR(Pipes()[1]->GetDiameter(), 19.05, g_fZero);
    EXPECT_EQ(Pipes()[1]->GetPipeType(), PipeType::Ordinary);
    ASSERT_THAT(Joints(), SizeIs(1));
    EXPECT_THAT(Joints()[0]->GetLocation(), IsAt({4300, 0, kLevel}));
    // The vector points against the flow, back to the source end of the main.
    EXPECT_THAT(Joints()[0]->GetVectorA(), Points({-1, 0}));
    EXPECT_EQ(Joints()[0]->GetBranchJoint().flipType, 1);
    EXPECT_THAT(Joints()[0]->GetConnectEnt(), SizeIs(3));
    // The command must leave this global switch off.
    EXPECT_FALSE(g_bAutoBreak);

    // One undo takes back the whole connection and restores the main in one piece.
    Run("U");
    EXPECT_THAT(All<KyDbPipeBase>(), ElementsAre(RunsLevel({1000, 0}, {30000, 0})));
}

TEST_F(VrvConnection, ASecondRunLeavesConnectedPortsAlone) {
    Place("IN-28", "5000,3000", "12000,3000");
    AddUsualMain();
    Connect();
    // Kept before the second run, which must find nothing left to join and may not move, cut or
    // add a pipe.
    const Courses connected = PipeCourses([](const KyDbHvacPipe&) { return true; });
    Connect();
    EXPECT_THAT(Pipes(), testing::UnorderedElementsAreArray(connected));
    EXPECT_THAT(Joints(), SizeIs(1));
    EXPECT_THAT(Output(), HasSubstr("所选多联机设备的管道接口都已连接!"));
}

// The units at 20000 and 24000 have no drain: the drain main, long enough for the other, does not grow for them. The
// drain main that no port joins is not cut where a pipe meets it.
TEST_F(VrvConnection, AMainChangesOnlyForThePortsThatJoinIt) {
    Place("IN-36Q", "5000,3000");
    Place("IN-28", "20000,3000", "24000,3000");
    const AcDbObjectIdArray mains{AddUsualMain(), AddMain({1000, 300, 2700}, {16000, 300, 2700}, "冷凝水")};
    AddMain({1000, 20000, 2700}, {16000, 20000, 2700}, "冷凝水");
    AddMain({8000, 20000, 2700}, {8000, 21000, 2700}, "冷凝水");
    KyReactors::GetCurDocReactor()->Update();
    Connect();
    // The refrigerant main has no open end at 30000 because it stops at the last unit. The drain
    // main keeps both of its ends, 1000 and 16000.
    ExpectSoundNetwork(mains, {{1000, 0}, {1000, 300}, {16000, 300}, {1000, 20000}, {16000, 20000}, {8000, 21000}});
    EXPECT_THAT(Pipes(), Contains(Runs({1000, 20000, 2700}, {16000, 20000, 2700})));
}

TEST_F(VrvConnection, AnOutdoorUnitGivesTheDirectionAlsoOnAMainFromTheOrigin) {
    Place("IN-28", "2000,3000", "R", "9000,-3000");
    Run("ORVOVRVSWJBZ", "20000,3000", ":esc");
    // The main starts at the origin, which must count as a real point. No source point is typed;
    // the outdoor unit at 20000 takes its place.
    const AcDbObjectId main = AddMain({0, 0, 0}, {25000, 0, 0});
    Run("ORVOVRVSBLG", ":all", "");
    EXPECT_THAT(Output(), Not(HasSubstr("方向点")));
    ASSERT_THAT(Joints(), SizeIs(1));
    // Flow comes from the right here, so the joint lies on the other side of the port: 9200 + 900
    // = 10100, with its vector pointing to the outdoor unit.
    EXPECT_THAT(Joints()[0]->GetLocation(), IsAt({10100, 0, 0}));
    EXPECT_THAT(Joints()[0]->GetVectorA(), Points({1, 0}));
    // The main lies at 0 and the ports at 2900, so the lead drops the full height before it goes
    // on.
    EXPECT_THAT(Pipes(), Contains(AllOf(Runs({9200, -2500, kLevel}, {9200, -2500, 0}),
                                        testing::Property(&KyDbHvacPipe::GetPipeType, PipeType::LevelChange))));
    // The original main is erased in favour of its pieces, so the network is followed from an
    // entity at the joint.
    ExpectSoundNetwork({Joints()[0]->GetConnectEnt().front()}, {{25000, 0}});
    EXPECT_TRUE(main.isErased());
}

TEST_F(VrvConnection, EachMainOfEachSystemTakesItsOwnPortsOnce) {
    Place("IN-36Q", "5000,3000", "12000,3000", "5000,23000", "12000,23000");
    AddUsualMain();
    AddMain({1000, 20000, kLevel}, {8000, 20000, kLevel});
    AddMain({1000, 600, 2700}, {30000, 600, 2700}, "冷凝水");
    Connect();
    EXPECT_THAT(Joints(), SizeIs(2));
    // The second main ends at 8000 when it is drawn, but its last port is at 12150, so it has to
    // grow. Both joints stand at 5150 - 900 = 4250.
    EXPECT_THAT(Pipes(),
                AllOf(Contains(RunsLevel({4250, 0}, {12150, 0})), Contains(RunsLevel({4250, 20000}, {12150, 20000}))));
    const auto isDrain = [](const KyDbHvacPipe* pipe) {
        return pipe->IsVertical() && pipe->GetSystemName() == "冷凝水";
    };
    // One vertical drain pipe for each of the four units: a port joined twice or left out would
    // change the count.
    EXPECT_EQ(std::ranges::count_if(Pipes(), isDrain), 4);
}

TEST_F(VrvConnection, UnitsAtOneStationAllReachTheirMains) {
    // Units that share an x, on one side of the main or on both, compete for the same stretch of
    // it. Each row is a list of input lines for the placing command.
    const std::vector<CStringArray> layouts = {
        {"5000,3000", "R", "5000,-3000"},
        {"5000,3000", "5000,6000", "5000,9000", "15000,3000"},
        {"5000,3000", "5000,6000", "R", "5000,-3000", "5000,-6000"},
        {"5000,1800", "5000,6000", "R", "5000,-1800", "R", "20000,3000", "20000,6000"},
        {"5000,3000", "5000,6000", "7000,3000", "7000,6000", "8000,3000"},
        {"5000,3000", "5000,6000", "8850,3000", "20000,3000"},
        {"8600,5000", "R", "8600,-2500", "5000,-2500", "5000,-5000"},
        {"Z", "5000,3000", "5000,6000", "F", "12000,3000", "12000,6000"},
    };
    for (const CStringArray& layout : layouts) {
        SCOPED_TRACE(Join(layout, " "));
        CStringArray lines{"ORVOVRVSNJBZ", Model("IN-36Q"), ":set 2069 2.8", "S", "0"};
        lines.insert(lines.end(), layout.begin(), layout.end());
        RunLines(lines);
        const AcDbObjectIdArray mains{AddUsualMain(), AddMain({1000, 300, kLevel}, {30000, 300, kLevel}, "冷凝水")};
        Connect();
        ExpectSoundNetwork(mains, {{1000, 0}, {1000, 300}, {30000, 300}});
        // All units but the last need a joint, whatever the arrangement.
        EXPECT_EQ(Joints().size(), All<Unit>().size() - 1);
        // Clears the drawing for the next layout, as the counts above take in everything drawn.
        Run("ERASE", ":all", "");
    }
}

TEST_F(VrvConnection, OppositeStubsEndTheMainTogetherUnlessItGoesOnToARiser) {
    // Without a riser, two opposite branches end the main at 9000, and four units need three
    // joints. With a riser at 30000 the main has to go on, so the last pair needs a joint as well,
    // which makes four. A riser of 0 means that there is none.
    const struct {
        const char* source;
        double sourceEnd, riser, rightStub, mainEnd;
        size_t joints;
    } cases[] = {{"1500,0", 1000, 0, 9000, 9000, 3},
                 {"29000,0", 30000, 0, 9000, 9000, 3},
                 {"1500,0", 1000, 30000, 10200, 30000, 4}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.source);
        Place("IN-28", "S", "0", "5000,3000", "5000,6000", "R", "5000,-3000", "5000,-6000");
        AddUsualMain();
        AcGePoint3dArray looseEnds{{expected.sourceEnd, 0}};
        if (expected.riser) {
            KyDbHvacPipe riser =
                Pipe({expected.riser, 0, kLevel}, {expected.riser, 0, 0}, "冷媒", 0, SystemId::Refrigerant);
            riser.SetPipeType(PipeType::Riser);
            Put(riser);
            // The foot of the riser is open, so it joins the source end in the list of permitted
            // loose ends.
            looseEnds.push_back({expected.riser, 0});
        }
        Run("ORVOVRVSBLG", ":all", "", expected.source);
        EXPECT_THAT(Joints(), SizeIs(expected.joints));
        const auto endsAt = [](double x, double y) {
            return Contains(testing::Truly([=](const KyDbHvacPipe* pipe) { return pipe->EndsAt({x, y, kLevel}); }));
        };
        // The order of the pipes and their direction do not matter here: it is enough that some
        // pipe ends at each point.
        EXPECT_THAT(Pipes(),
                    AllOf(endsAt(9000, 5500), endsAt(expected.rightStub, -kOffset), endsAt(expected.mainEnd, 0)));
        ExpectSoundNetwork({Pipes().back()->objectId()}, looseEnds);
        Run("ERASE", ":all", "");
    }
}

TEST_F(VrvConnection, PiecesKeepClearOfTheOtherLeadsOfTheirUnit) {
    Place("IN-36Q", "5000,3000");
    const AcDbObjectIdArray mains{AddMain({9000, -5000, 2950}, {9000, 9000, 2950}),
                                  AddMain({9500, -5000, 2850}, {9500, 9000, 2850}, "冷凝水")};
    Run("ORVOVRVSBLG", ":all", "", "9000,-4000");
    ExpectSoundNetwork(mains, {{9000, -5000}, {9500, -5000}, {9500, 9000}});
    // The piece goes 200 out to y = 2380 and then another 180.28, which keeps it clear of the
    // unit's other leads.
    EXPECT_THAT(Pipes(), Contains(Runs({5150, 2580, 2950}, {5150, 2380 - 180.28, 2950})));
}

TEST_F(VrvConnection, AVerticalPortDropsOntoItsLevel) {
    Place("IN-28", "5000,3000");
    // Redefines a port of the unit as vertical, so that its pipe leaves straight down at the
    // unit's own position.
    Run("ORVOVRVLJDY", "4500,3000", ":cell 227 0 1 垂直方向", ":cell 227 0 2 x", "5000,3000", ":click 1");
    const AcDbObjectId main = AddMain({1000, 0, 2800}, {30000, 0, 2800});
    Connect();
    ExpectSoundNetwork({main}, {{1000, 0}});
    // The drop of 100 from the port to the main counts as a riser, while the drop further along a
    // lead in the case with the outdoor unit is a level change.
    EXPECT_THAT(Pipes(), Contains(AllOf(Runs({5000, 3000, kLevel}, {5000, 3000, 2800}),
                                        testing::Property(&KyDbHvacPipe::GetPipeType, PipeType::Riser))));
}

TEST_F(VrvConnection, SaysWhatIsMissing) {
    Run("ORVOVRVSBLG", ":esc");
    EXPECT_THAT(Output(), HasSubstr("取消选择!"));
    // A curved pipe is selected in all the runs that follow. It cannot serve as a main, which the
    // message says once units are there.
    KyDbHvacPipe arc = Pipe({0, 9000}, {3000, 9000});
    arc.SetSweepAngle(1);
    Put(arc);
    Run("ORVOVRVSBLG", ":all", "");
    EXPECT_THAT(Output(), HasSubstr("没有选择多联机设备!"));

    // This unit has no definition of its connections. It stays in the drawing to the end and stops
    // the last run.
    Unit unknown;
    unknown.SetEquipType(EquipType::IndoorUnit);
    unknown.SetLocation({2000, 3000});
    Put(unknown);
    Place("IN-28", "5000,3000");
    Run("ORVOVRVSBLG", ":all", "");
    EXPECT_THAT(Output(), HasSubstr("不支持连接弧形水管.\n没有选择合适的多联机管线对象!"));
    const AcDbObjectId main = AddUsualMain();
    // Locks or unlocks the layer of the main. On a locked layer the main cannot be cut, so nothing
    // is joined.
    const auto lock = [&](bool locked) {
        OpenForWrite<AcDbLayerTableRecord>(Peek<AcDbEntity>(main)->layerId())->setIsLocked(locked);
    };
    lock(true);
    Connect();
    EXPECT_THAT(Output(), HasSubstr("\n没有连接任何多联机设备!"));
    lock(false);
    Connect();
    EXPECT_THAT(Output(), HasSubstr("多联机设备没有定义连接!\n没有连接任何多联机设备!"));
    // The curved pipe and the uncut main: the undefined unit also kept the well defined one from
    // being joined.
    EXPECT_THAT(Pipes(), SizeIs(2));
}

// The radiators of the sample with their mains, then its multi-split units.
class VrvExample : public VrvConnection {
protected:
    // Up to the first line that starts the command.
    static CStringArray Script(const char* name, const CString& until = "") {
        // The line has to equal until exactly. If none does, the whole file is returned. The first
        // match and all lines after it are dropped, so the test can give that command itself with
        // its own selection.
        CStringArray lines;
        EXPECT_TRUE(NT::ReadTextFile(TALMIRO_EXAMPLES "/" + CString(name), lines));
        lines.erase(std::ranges::find(lines, until), lines.end());
        return lines;
    }

    // Whatever is not refrigerant counts as heating, so an added drain pipe would also upset the
    // comparison at the end.
    static bool IsHeating(const KyDbHvacPipe& pipe) { return pipe.GetSystemId() != SystemId::Refrigerant; }
};

TEST_F(VrvExample, LeavesThePipesOfTheHeatingAsTheyLie) {
    Open(TALMIRO_EXAMPLES "/apartment.dxf");
    RunLines(Script("radiators.scr", "ORVOKTCDTJ"));
    // Taken before the units are placed, while placed below is taken after them. The first is
    // compared with the heating alone, the second with all pipes.
    const Courses heating = PipeCourses(IsHeating);
    RunLines(Script("multi-split.scr", "ORVOVRVSBLG"));
    const Courses placed = PipeCourses([](const KyDbHvacPipe&) { return true; });

    // The window leaves out the refrigerant main, so the command has to report this and change
    // nothing.
    Run("ORVOVRVSBLG", ":window -500,-500 13000,9500", "");
    EXPECT_THAT(Output(),
                HasSubstr("没有选择合适的多联机管线对象!\n所选管线中没有冷媒系统的直管，没有连接任何多联机设备!"));
    EXPECT_THAT(Pipes(), testing::UnorderedElementsAreArray(placed));

    Run("ORVOVRVSBLG", ":all", "");
    EXPECT_THAT(Joints(), SizeIs(4));
    std::vector<const KyDbHvacPipe*> pipes = Pipes();
    std::erase_if(pipes, [](const KyDbHvacPipe* pipe) { return !IsHeating(*pipe); });
    EXPECT_THAT(pipes, testing::UnorderedElementsAreArray(heating));
}

}  // namespace
