/*
 * Checks the commands that connect fan coils to water mains and to a supply duct. Units are placed
 * around mains or a duct at known positions, the command is run on the whole drawing, and the
 * fittings, the connected network and the messages are compared with what the geometry calls for.
 * Two of the tests run the command again on the finished drawing, where it must add nothing. The
 * last one plays a script on the sample plan and audits the DXF file saved from it.
 */
#include "platform/base/TextFiles.h"
#include "platform/dxf/Dxf.h"
#include "platform/hvac/network/KyDbPipeGraph.h"
#include "tests/heating/fancoil/FanCoilDrawing.h"
#include "tests/support/Ezdxf.h"

using namespace testing;
using enum FittingType;

namespace {

class FanCoilMains : public FanCoilDrawing {
protected:
    // From x = 0, at y = 200, 0 and -200.
    static AcDbObjectIdArray AddMains(double length, double condensateLevel) {
        const auto add = [&](const char* name, double y, double z) {
            return Put(Pipe({0, y, z}, {length, y, z}, name, 3, SystemId::AirConditioningWater));
        };
        // The order matters: the condensate main is last, and a test below reaches it with back().
        return {add("冷水供水", 200, 2900), add("冷水回水", 0, 2900), add("冷凝水", -200, condensateLevel)};
    }

    void Connect() { Run("ORVOKTFJPGLJGG", ":all", ""); }

    // Both ends of each main as seen in plan, for mains of 9000.
    static inline const AcGePoint3dArray kMainEnds{{0, 200}, {0, 0}, {0, -200}, {9000, 200}, {9000, 0}, {9000, -200}};
};

TEST_F(FanCoilMains, MirroredUnitsMeetInCrossesAndASecondRunAddsNothing) {
    const AcDbObjectIdArray mains = AddMains(9000, 2700);
    Place("3000,2000", "R", "3000,-2000");
    Connect();
    ExpectSoundNetwork(mains, kMainEnds);
    // The units stand opposite each other, so their branches reach each of the three mains at the
    // same place from both sides.
    EXPECT_THAT(FittingTypes(), Contains(Cross).Times(3));
    // The supply port of the upper unit is at (3000 + 400, 2000 - 150, 2800 + 100), and its lead
    // runs 200 straight out before turning.
    EXPECT_THAT(All<KyDbHvacPipe>(), Contains(Runs({3400, 1850, 2900}, {3600, 1850, 2900})));
    EXPECT_THAT(All<KyDbHvacPipe>(), Each(Property(&KyDbHvacPipe::GetPriority, 3)));
    // The ports are at 2900, 2980 and 2830 and the mains at 2900, 2900 and 2700. The supply needs
    // no change of level, while return and condensate need one each, which makes four for two
    // units.
    EXPECT_THAT(All<KyDbHvacPipe>(), Contains(Property(&KyDbHvacPipe::GetPipeType, PipeType::LevelChange)).Times(4));
    const size_t count = All().size();
    Connect();
    EXPECT_THAT(All(), SizeIs(count));
}

TEST_F(FanCoilMains, BranchesGiveWayToOtherPipes) {
    const AcDbObjectIdArray mains = AddMains(9000, 2900);
    // Opposite but not mirrored, one behind the other, and two whose leads point at the mains and end over one.
    Place("1000,2000", "1000,-2000", "1000,4000", "Z", "5000,-800", "Z", "Z", "5000,800");
    Connect();
    // The word stands in the messages about ports that could not be connected, so its absence
    // means that no port was given up.
    EXPECT_THAT(Output(), Not(HasSubstr("接口")));
    ExpectSoundNetwork(mains, kMainEnds);
}

TEST_F(FanCoilMains, ShortMainsGrowAndPortsWithoutAMainAreReported) {
    AcDbObjectIdArray mains = AddMains(1000, 2700);
    // Mains are found by system name. Under its new name the condensate main gets no branches, so
    // it is taken out of the expected network and keeps its end at x = 1000, while the other two
    // grow towards the units at 3000 and 6000.
    OpenForWrite<KyDbHvacPipe>(mains.back())->SetSystemName("冷凝水2");
    mains.pop_back();
    Place("3000,2000", "6000,2000");
    Connect();
    EXPECT_THAT(Output(), HasSubstr("风机盘管FP-51(6000,2000)的冷凝水接口没有找到同名的干管!"));
    ExpectSoundNetwork(mains, {{0, 200}, {0, 0}, {0, -200}, {1000, -200}});
}

struct DuctCase {
    const char* name;
    AcGePoint3d start, end;  // the port is at (0, 250, 2950)
    std::vector<FittingType> fittings;
    CStringArray moreUnits;
    int bareBranches = 0;  // that reach to the unit, and so have no duct for a flange
};

// GoogleTest finds this overload through the namespace of DuctCase and prints the name of a case
// instead of its bytes.
void PrintTo(const DuctCase& duct, std::ostream* out) {
    *out << duct.name;
}

class FanCoilDucts : public FanCoilDrawing, public WithParamInterface<DuctCase> {
protected:
    static AcDbObjectId AddSupplyDuct(const AcGePoint3d& start, const AcGePoint3d& end) {
        KyDbHvacDuct duct(start, end);
        duct.SetSystemName("送风");
        duct.SetWidth(630);
        return Put(duct);
    }
};

TEST_P(FanCoilDucts, PortsReachTheDuctThroughFlangedFittings) {
    AddSupplyDuct(GetParam().start, GetParam().end);
    // The command is still asking for points after the first unit, so the further units of a case
    // are simply more lines of the same run.
    CStringArray lines{"ORVOKTFJPGHZ", ":set 2069 2.8", "0,0"};
    std::ranges::copy(GetParam().moreUnits, std::back_inserter(lines));
    RunLines(lines);
    Run("ORVOKTFJPGLJFG", ":all", "");
    EXPECT_THAT(Output(), Not(HasSubstr("!")));
    // The checks read the drawing as it was saved, which covers the stored connections as well as
    // the drawn ones.
    SaveAndReopen();
    EXPECT_THAT(FittingTypes(), UnorderedElementsAreArray(GetParam().fittings));
    for (const Unit* unit : All<Unit>())
        EXPECT_TRUE(KyDbPipeNetworks().AreConnected(unit->objectId(), All<KyDbHvacDuct>().front()->objectId()));
    size_t branches = 0;
    for (const KyDbHvacDuctFitting* fitting : All<KyDbHvacDuctFitting>())
        branches += fitting->GetBranchCurves().size();
    // Each branch of a fitting carries one flange, except where the branch reaches right up to the
    // unit.
    EXPECT_THAT(All<KyDbHvacDuctFlange>(), SizeIs(branches - GetParam().bareBranches));
    const size_t count = All().size();
    Run("ORVOKTFJPGLJFG", ":all", "");
    EXPECT_THAT(All(), SizeIs(count));
}

// The port is at 2800 + 150 = 2950. A duct 50 higher still takes a plain tee, but at 250 higher an
// offset is needed. In AcrossClose the duct is 630 wide around y = 550, so its near side is at
// 235, already level with the port at 250, and no room is left for a duct between them. In
// Between, two units face each other at x = 0 and share a cross, and the third takes a tee.
const DuctCase kDuctCases[] = {
    {"Across", {-3000, 3000, 2950}, {3000, 3000, 2950}, {Tee}},
    {"AcrossClose", {-3000, 550, 2950}, {3000, 550, 2950}, {Tee}, {}, 1},
    {"AcrossALittleHigher", {-3000, 3000, 3000}, {3000, 3000, 3000}, {Tee}},
    {"AcrossHigher", {-3000, 3000, 3200}, {3000, 3000, 3200}, {Tee, Offset}},
    {"Alongside", {3000, -3000, 2950}, {3000, 3000, 2950}, {Tee, Elbow}},
    {"AlongsideHigher", {3000, -3000, 3800}, {3000, 3000, 3800}, {Tee, Elbow, Elbow}},
    {"Overhead", {0, -3000, 3800}, {0, 3000, 3800}, {Tee, Elbow}},
    {"Ahead", {0, 6000, 2950}, {0, 2000, 2950}, {Transition}},
    {"EndingShort", {-6000, 3000, 2950}, {-2000, 3000, 2950}, {Tee, Elbow}, {"3000,0"}},
    {"Between", {-3000, 3000, 2950}, {6000, 3000, 2950}, {Cross, Tee}, {"R", "0,6000", "3000,6000"}},
    {"BetweenALittleHigher", {-3000, 3000, 3000}, {6000, 3000, 3000}, {Cross, Tee}, {"R", "0,6000", "3000,6000"}},
};

// GoogleTest builds the test names from this field, so the names must be unique and contain only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, FanCoilDucts, ValuesIn(kDuctCases), [](const auto& info) { return info.param.name; });

using FanCoilDuct = FanCoilDucts;

// The fixture has no parameter under TEST_F, so GetParam must not be called here.
TEST_F(FanCoilDuct, APortThatFacesAwayIsReported) {
    AddSupplyDuct({-3000, -3000, 2950}, {3000, -3000, 2950});
    Place("0,0");
    Run("ORVOKTFJPGLJFG", ":all", "");
    EXPECT_THAT(Output(), HasSubstr("送风接口无法连到风管!"));
    // The duct drawn by the test is still the only one: a port that cannot be connected leaves no
    // loose pieces.
    EXPECT_THAT(All<KyDbHvacDuct>(), SizeIs(1));
}

using FanCoilExample = FanCoilDrawing;

TEST_F(FanCoilExample, ConnectsEveryPort) {
    CStringArray script;
    ASSERT_TRUE(NT::ReadTextFile(TALMIRO_EXAMPLES "/fan-coils.scr", script));
    Open(TALMIRO_EXAMPLES "/apartment.dxf");
    RunLines(script);
    // Without this the loop below would pass on a drawing with no units.
    ASSERT_THAT(All<Unit>(), Not(IsEmpty()));
    for (const Unit* unit : All<Unit>())
        EXPECT_THAT(unit->GetConnectEnt(), SizeIs(4));
    // The call gives a value that counts as false when the file was saved.
    ASSERT_FALSE(SaveDxfFile(WorkingDatabase(), HomePath("cooled.dxf")));
    EXPECT_TRUE(PassesAudit(HomePath("cooled.dxf")));
}

}  // namespace
