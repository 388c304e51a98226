/*
 * Checks how fan coils, air conditioners and pumps are placed, edited and chosen in the equipment
 * manager, and how their ports are defined. The tests drive the dialogs by control number and then
 * read the units in the drawing. Port definitions are kept in a data file by maker and block file,
 * so one definition reaches every unit of that block, and several tests write this file themselves
 * before placing a unit.
 */
#include "kernel/equipment/ports/PortFile.h"
#include "platform/base/DefaultValues.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/TextFiles.h"
#include "tests/heating/fancoil/FanCoilDrawing.h"

using namespace testing;

namespace {

using FanCoilLayout = FanCoilDrawing;

constexpr char kPortFile[] = "HvacFCUConnectData.xml";

TEST_F(FanCoilLayout, EachCommandPlacesItsKindWithPortsAndAllShareTheAngle) {
    const struct {
        const char *command, *model, *name;
        EquipType type;
        double length;
        int ports;
        const char* diameter;
        double elevation;  // mm, before one is given: fan coils hang under the ceiling
    } cases[] = {
        {"ORVOKTFJPGHZ", "FP-102", "风机盘管", EquipType::FanCoil, 1200, 4, "20.000", 2600},
        {"ORVOKTQHZ", "KT-40", "空调器", EquipType::AirConditioner, 1400, 4, "40.000", 0},
        {"ORVOWATERPUMPQHZ", "SB-80", "水泵", EquipType::WaterPump, 600, 2, "80.000", 0},
    };
    // Set once, before the loop: the three commands must all take their angle from this one value.
    HVAC::SetDefaultValue("HVAC\\KT\\FCU\\FCUBZ\\ANGLE", kHalfPi);
    for (const auto& expected : cases) {
        Run(expected.command, Model(expected.model), "0,0", ":esc");
        SaveAndReopen();
        // Units of earlier rows stay in the drawing, so the one just placed is the last. The
        // reference is taken after reopening, because reopening replaces the drawing's objects.
        const Unit& unit = *All<Unit>().back();
        EXPECT_EQ(unit.GetName(), expected.name);
        EXPECT_EQ(unit.GetEquipType(), expected.type);
        EXPECT_EQ(unit.GetSystemId(), SystemId::AirConditioningWater);
        EXPECT_EQ(unit.GetLength(), expected.length);
        EXPECT_NEAR(unit.GetLocation().z, expected.elevation, g_fZero);
        EXPECT_NEAR(unit.GetAngle(), kHalfPi, g_fZero);
        EXPECT_TRUE(unit.GetBlock2D());
        ASSERT_EQ(unit.GetAllPortData().Length(), expected.ports);
        EXPECT_EQ(unit.GetAllPortData()[0].GetExtendData("管径"), expected.diameter);
    }
}

TEST_F(FanCoilLayout, UnitsAreEditedTogetherOrByDoubleClick) {
    Place("0,0", "3000,0");
    Run("ORVOSBBJ", ":all", "", Model("FP-102"), ":click 2017");
    EXPECT_THAT(All<Unit>(), Each(Property(&Unit::GetLength, 1200)));
    Run(":edit 3000,-250", ":set 1002 2400", ":click 2017");
    // Port points are given relative to the unit, so its place at x = 3000 does not count. They
    // follow the end of the body: half of the length of 2400 is 1200, as the 400 of an FP-51 is
    // half of 800.
    EXPECT_THAT(All<Unit>()[1]->GetAllPortData()[0].GetStartPoint(), IsAt({1200, -150, 100}));
    // The double click edits only the unit under it, so the other one keeps the length from the
    // joint edit.
    EXPECT_EQ(All<Unit>()[0]->GetLength(), 1200);
}

TEST_F(FanCoilLayout, ManagerSelectsByLoadAndKeepsAListForEachKind) {
    Run("ORVOKTFJPGGLQ", ":set 2010 5.2", ":click 1010", ":get 97 0 1", ":get 97", ":row 217 0", ":click 244",
        ":set 1000 水泵", ":get 97 0 1", ":click 2110", ":set 1000 空调器", ":row 202 SB-80", ":click 243", ":click 1");
    EXPECT_THAT(Output(), AllOf(HasSubstr("97 = FP-102"), HasSubstr("97 = 2\n"), HasSubstr("97 = SB-50"),
                                HasSubstr("常用设备列表不能为空!")));
    // No model is named here, so each unit shows what the manager left selected for its own kind.
    Run("ORVOKTFJPGHZ", "0,0", ":esc", "ORVOWATERPUMPQHZ", "0,0", ":esc");
    EXPECT_THAT(All<Unit>(), ElementsAre(Property(&Unit::GetModel, "FP-102"), Property(&Unit::GetModel, "SB-80")));
}

TEST_F(FanCoilLayout, OnlyFanCoilsAreChosenByLoad) {
    Run("ORVOKTFJPGGLQ", ":set 1000 水泵", ":click 2093", ":set 1000 空调器", ":click 2092", ":set 1000 风机盘管",
        ":click 2093", ":click 2");
    // Pumps and air conditioners refuse the choice of load; fan coils take it.
    const std::string output = Output(), refusals = "控件 2093 当前不可用。\n控件 2092 当前不可用。\n";
    // This has to stop the test on failure. If the text were missing, find would return npos, and
    // adding the size would wrap round to an unrelated place in the output.
    ASSERT_THAT(output, HasSubstr(refusals));
    // Whatever comes after the two refusals belongs to the last click, made with fan coils chosen.
    EXPECT_THAT(output.substr(output.find(refusals) + refusals.size()), Not(HasSubstr("不可用")));
}

TEST_F(FanCoilLayout, ADefinedPortIsSavedAndGivenToTheUnitsOfThatBlock) {
    // Two units share the block of the FP-51, and the third, an FP-102, has another one. The port
    // is defined on the first, and an FP-51 is placed afterwards to show that new units get it
    // too.
    Place("0,0", "3000,0", Model("FP-102"), "6000,0");
    Run("ORVOKTFJPGLJDY", "0,-250", ":set 226 风管", ":cell 231 1 0 回风", ":cell 231 1 2 x", "0,-250", "0,-600",
        ":click 1");
    Place(Model("FP-51"), "9000,0");
    const auto hasReturnAir = [](const Unit* unit) { return unit->GetPortData("回风").has_value(); };
    EXPECT_THAT(All<Unit>(),
                ElementsAre(Truly(hasReturnAir), Truly(hasReturnAir), Not(Truly(hasReturnAir)), Truly(hasReturnAir)));
    PortSet stored;
    ASSERT_TRUE(PortFile(kPortFile, PortFile::Layout::FanCoil).Read("示例丙（虚构）", "fcu-51.dwg", stored));
    // The supply port that was already there is kept, and the new one follows it. Its direction
    // comes from the two picked points, (0, -250) and (0, -600), which point along -y.
    ASSERT_EQ(stored.ductPorts.Length(), 2);
    EXPECT_THAT(stored.ductPorts[1].direction.normal(), Points({0, -1}));
    // The length of the FP-51 is stored along with the ports.
    EXPECT_EQ(stored.portLength, 800);
}

TEST_F(FanCoilLayout, ABlockWithoutADefinitionBorrowsThatOfItsMakersFirstBlock) {
    // Starts from an empty file, so that the definition written next is the only one there is and
    // can only have been borrowed.
    ASSERT_TRUE(SaveDataFile(NT::GetDataPath() + kPortFile, "<dictionary/>"));
    ASSERT_TRUE(PortFile(kPortFile, PortFile::Layout::FanCoil)
                    .Write("示例丙（虚构）", "fcu-51.dwg", {.pipePorts = {PipePort{{"冷凝水", {50, 0}}}}}));
    Place(Model("FP-102"), "0,0");
    // The stored x of 50 is not taken as it stands: it is fitted to the new unit and becomes 600,
    // half of the FP-102's length of 1200.
    EXPECT_THAT(Only<Unit>().GetPortData("冷凝水").value().GetStartPoint(), IsAt({600, 0}));
}

TEST_F(FanCoilLayout, ADamagedPortFileIsNotSavedOver) {
    // The text breaks off inside a tag and cannot be read as XML. Saving must then fail, since
    // writing a new file would throw away whatever definitions the damaged one still holds.
    ASSERT_TRUE(SaveDataFile(NT::GetDataPath() + kPortFile, "<dict"));
    Place("0,0");
    Run("ORVOKTFJPGLJDY", "0,-250", ":cell 227 0 0 冷水供水", ":click 1");
    EXPECT_THAT(Output(), HasSubstr("保存数据失败!!"));
    // Compared as raw bytes, because a file in this state cannot be parsed.
    EXPECT_EQ(ReadWholeFile(HomePath(CString("Data/") + kPortFile)).bytes, "<dict");
}

}  // namespace
