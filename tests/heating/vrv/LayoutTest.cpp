/*
 * Scripts the VRV commands with lines that set panel fields, press keys and give points, then
 * compares the units and labels in the drawing, the printed text and the stored port definitions.
 * Place starts a placement with a model at 2.8 m, while Run issues a command with its lines
 * spelled out. Commands within a test share one drawing and the settings kept from earlier
 * commands, so their order is part of what is tested.
 */
#include "kernel/nt/XData.h"
#include "platform/base/DefaultValues.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/TextFiles.h"
#include "tests/heating/vrv/VrvDrawing.h"

namespace {

using VrvLayout = VrvDrawing;
using testing::EndsWith;

// The path comes from the unit's DWGPATH data, not from the block it shows. Callers compare the
// ending, so it doesn't matter where the data folder lies.
std::string BlockFileOf(const Unit& unit) {
    CString path;
    NT::GetXdata(&unit, "DWGPATH", path);
    return path.ToUtf8();
}

TEST_F(VrvLayout, PlacesAScaledAndLabelledUnit) {
    Place("IN-28", ":get 1002", ":get 2010", ":get 2009", ":set 1002 2000", ":set 1003 0", ":set 223 1", "5000,3000");
    EXPECT_THAT(Output(),
                AllOf(HasSubstr("宽度必须为正数!"), HasSubstr("1002 = 1000.00\n2010 = 0.00\n2009 = 0.000\n")));
    SaveAndReopen();
    // Setting 1002 to 2000 doubles the library length of 1000, so the port at x 200 lands at 200 *
    // 2000 / 1000 = 400, while y and z keep -300 and 100. The height 2800 is the 2.8 m that Place
    // sets.
    const Unit& unit = Only<Unit>();
    EXPECT_EQ(unit.GetEquipType(), EquipType::IndoorUnit);
    EXPECT_EQ(unit.GetSystemId(), SystemId::Refrigerant);
    EXPECT_THAT(unit.GetLocation(), IsAt({5000, 3000, 2800}));
    EXPECT_THAT(Port(&unit).GetStartPoint(), IsAt({400, -300, 100}));
    EXPECT_EQ(Diameters(&unit), "12.700/6.350");
    EXPECT_THAT(BlockFileOf(unit), EndsWith("\\VrvIndoorUnit\\VrvIndoorUnit\\slim.dwg"));
    const auto& label = Only<KyDbHvacPipeLabel>();
    EXPECT_EQ(label.GetText(), "IN-28");
    // The label's own height is measured, so the check holds for other text sizes. 3400 lies 100
    // beyond the unit's edge at 3000 + 600 / 2.
    EXPECT_THAT(label.GetLocation(), IsAt({5000, 3400 + label.getGeomExtents().size().y / 2, 2800}));
}

TEST_F(VrvLayout, KeysTurnMirrorAndStepAndTheirStateOutlivesAPlacement) {
    Run("ORVOVRVSNJBZ", "R", "0,0", "2000,0", "R", "F", "W", "4000,0", "S", ":esc", "6000,0", "F", "Z", "X", "8000,0",
        "S", "30", "9000,5000", ":esc", "ORVOVRVQRJHQBZ", ":set 223 1", "E", "0,9000", ":esc");
    // One row for each of the first command's six points. The second R undoes the first and F then
    // mirrors with a half turn, which gives 180 and true in the third row. Escaping from S keeps
    // the angle, so the fourth row repeats the third. W steps to C-56 and X back to IN-22.
    const std::tuple<double, bool, const char*> expected[] = {{0, true, "IN-22"},   {0, true, "IN-22"},
                                                              {180, true, "C-56"},  {180, true, "C-56"},
                                                              {90, false, "IN-22"}, {30, false, "IN-22"}};
    const auto units = All<Unit>();
    // Stops the test on a wrong count, because the loop below indexes units without a check of its
    // own.
    ASSERT_EQ(units.size(), 7u);
    for (int i = 0; const auto& [degrees, mirrored, model] : expected) {
        // Directions are compared instead of angles, so 0 and 360 degrees count as equal.
        EXPECT_THAT(AcGeVector3d::FromAngle(units[i]->GetAngle()), Points(AcGeVector3d::FromAngle(ToRadians(degrees))))
            << i;
        EXPECT_EQ(units[i]->GetMirror(), mirrored) << i;
        // The index moves on here, in the last check of the round, so the checks above still
        // report the right row.
        EXPECT_EQ(units[i++]->GetModel(), model);
    }
    EXPECT_THAT(Output(), HasSubstr("打开刻度盘(E)"));
    EXPECT_EQ(units.back()->GetSystemId(), SystemId::Air);
    EXPECT_EQ(units.back()->GetVRVDeviceType(), " ");
    // The label keeps the refrigerant system although the seventh unit, placed with 223 set to 1,
    // is on the air system.
    EXPECT_EQ(Only<KyDbHvacPipeLabel>().GetSystemId(), SystemId::Refrigerant);
}

TEST_F(VrvLayout, TheStoredAngleIsInTheUcsAndLoadsComeFromARoom) {
    // This line plays the room: it carries a cooling load of 2600, and the pick at 1000,-2000
    // further down lies on it.
    NT::SetXdata(AddLine({0, -2000}, {3000, -2000}), "冷负荷", "2600");
    SetUcs(AcGeMatrix3d::rotation(ToRadians(30)));
    Place("IN-28", "Z", "0,0", "2000,0");
    SetUcs({});
    Run("ORVOVRVSNJBZ", ":click 2011", "1000,-2000", "5000,0", ":esc");
    const auto units = All<Unit>();
    ASSERT_EQ(units.size(), 3u);
    // Z gives 90 degrees within a UCS that is itself turned by 30, so the drawing holds 120. The
    // next command inherits the 90, not the 120: with the UCS reset, the third unit stands at 90.
    EXPECT_NEAR(ToDegrees(units[1]->GetAngle()), 120, 1e-6);
    EXPECT_NEAR(ToDegrees(units[2]->GetAngle()), 90, 1e-6);
    EXPECT_EQ(units[2]->GetModel(), "IN-28");
    EXPECT_EQ(units[2]->GetAllHeatCoolingLoad(), 2600);
}

TEST_F(VrvLayout, AFreedBlockBringsItsOwnPortsUntilItIsLockedAgain) {
    // Both points belong to one command. The first is given while 2003 is 0 and another block has
    // been chosen, the second after 2003 is back at 1. The number of ports follows the block: two
    // for cassette.dwg, one for slim.dwg.
    Place("IN-28", ":set 2003 0", ":dclick 224", ":row 100 IN-36Q", ":click 1", "0,0", ":set 2003 1", "3000,0");
    const auto units = All<Unit>();
    EXPECT_THAT(BlockFileOf(*units[0]), EndsWith("cassette.dwg"));
    EXPECT_EQ(units[0]->GetAllPortData().Length(), 2);
    EXPECT_THAT(BlockFileOf(*units[1]), EndsWith("slim.dwg"));
    EXPECT_EQ(units[1]->GetAllPortData().Length(), 1);
}

TEST_F(VrvLayout, EditingResizesAllUnitsAndTheStoredDefinition) {
    Place("IN-28", ":set 223 1", "5000,3000", "9000,3000");
    // A bare unit and a plain line are caught by :all as well, so the edit has to get through a
    // mixed selection. The checks below look at the two placed units.
    Put(Unit());
    AddLine({0, 0}, {100, 100});
    Run("ORVOSBBJ", ":all", "", ":set 1002 1500", ":click 2017");
    EXPECT_THAT(Output(), HasSubstr("室内机编辑"));
    for (const Unit* unit : {All<Unit>()[0], All<Unit>()[1]}) {
        // The port moves with the length: 200 * 1500 / 1000 = 300.
        EXPECT_EQ(Port(unit).GetStartPoint().x, 300);
        EXPECT_EQ(Diameters(unit), "12.700/6.350");
    }
    EXPECT_THAT(All<KyDbHvacPipeLabel>(), AllOf(SizeIs(2), Each(Not(OnLayer("0")))));
    const PortSet stored = StoredPorts();
    EXPECT_EQ(stored.portLength, 1500);
    EXPECT_EQ(stored.pipePorts[0].startPoint.x, 300);
    // The definition takes over the new length and port position but not the pipe sizes: the units
    // show 6.350 for liquid, while the file holds 0.
    EXPECT_EQ(stored.pipePorts[0].liquidDiameter, 0);
}

TEST_F(VrvLayout, AUnitWhoseBlockHasNoDefinitionIsLeftAlone) {
    const CString file = NT::GetDataPath() + kPortFile;
    std::string ports = ReadWholeFile(ResolveFile(file).value_or("")).bytes;
    const std::string slim = "key=\"slim.dwg\"";
    // Without this stop, a missing key would hand npos to replace, which throws.
    ASSERT_NE(ports.find(slim), std::string::npos);
    ports.replace(ports.find(slim), slim.size(), "key=\"other.dwg\"");
    // The renamed key has to be on disk before the command runs, so that slim.dwg finds no
    // definition.
    ASSERT_TRUE(SaveDataFile(file, ports));
    Place("IN-28", ":set 223 1", "5000,3000");
    Run("ORVOSBBJ", ":all", "", ":set 2069 3", ":set 223 0", ":click 2017", ":get title");
    EXPECT_THAT(Output(), AllOf(HasSubstr("室内机 IN-28|示例甲（虚构） 的图块 slim.dwg 没有设备连接定义，未作修改!"),
                                HasSubstr("title = 室内机编辑")));
    // The edit asked for 3 m and for no label. The height is still 2800 and the label is still
    // there, so nothing was applied in part. The title was read after the click on 2017, which
    // shows that the panel stays open.
    EXPECT_EQ(Only<Unit>().GetLocation().z, 2800);
    EXPECT_THAT(All<KyDbHvacPipeLabel>(), SizeIs(1));
}

TEST_F(VrvLayout, ADoubleClickChangesTheModelAndItsBlock) {
    Place("IN-28", ":set 223 1", "5000,3000");
    // The double click falls on the unit's left edge, 5000 - 1000 / 2 = 4500.
    Run(":edit 4500,3000", Model("IN-71D"), ":set 223 0", ":click 2017");
    const Unit& unit = Only<Unit>();
    EXPECT_EQ(unit.GetVRVSeriesName(), "商用系列");
    EXPECT_EQ(unit.GetLength(), 1200);
    EXPECT_EQ(Diameters(&unit), "15.880/9.520");
    EXPECT_THAT(BlockFileOf(unit), EndsWith("ducted.dwg"));
    EXPECT_THAT(All<KyDbHvacPipeLabel>(), IsEmpty());
}

TEST_F(VrvLayout, AUnitThatTheLibraryLacksKeepsItsBlockAndPorts) {
    Place("IN-28", "5000,3000");
    // Gives the placed unit a series that the library doesn't have, so the lookup during the edit
    // fails.
    OpenForWrite<Unit>(Only<Unit>().objectId())->SetVRVSeriesName("..\\..");
    Run("ORVOSBBJ", ":all", "", ":answer ok", ":set 2069 3", ":click 2017");
    EXPECT_THAT(Output(), HasSubstr("选择的多联机设备类型在数据库中不存在!"));
    // Unlike a unit without a port definition, this one does take the new height of 3 m, while its
    // block and pipe sizes stay.
    EXPECT_EQ(Only<Unit>().GetLocation().z, 3000);
    EXPECT_TRUE(Only<Unit>().GetBlock2D());
    EXPECT_EQ(Diameters(&Only<Unit>()), "12.700/6.350");
}

TEST_F(VrvLayout, OnlyUnitsOfOneKindAreEditedTogether) {
    Place("IN-28", "0,0");
    Run("ORVOVRVSWJBZ", "5000,0", ":esc");
    // The units are selected before the command starts, so its prompt to select must not appear;
    // the mixed kinds end it before a dialog opens.
    Run(":all", "ORVOSBBJ");
    EXPECT_THAT(Output(),
                AllOf(HasSubstr("请选择同一类型的设备！"), Not(HasSubstr("请选择编辑")), Not(HasSubstr("对话框"))));
}

TEST_F(VrvLayout, TheManagerSelectsByLoadAndSorts) {
    Run("ORVOVRVSNJBZ", ":click 2013", ":click 1010", ":get 97", ":get 97 0 1", ":row 202 IN-28", ":get 1011");
    EXPECT_THAT(Output(), HasSubstr("97 = 2\n97 = IN-25\n1011 = 冷负荷配置率：89.29%"));
    // The first click on the header sorts the list and the second reverses it, so the top row
    // changes from IN-36Q to W-36.
    Run("ORVOVRVSNJBZ", ":click 2013", ":click 2093", ":set 2009 4.1", ":click 97 header 1", ":get 97 0 1",
        ":click 97 header 1", ":get 97 0 1", ":set 1005 嵌入式", ":click 1010", ":get 97");
    EXPECT_THAT(Output(), HasSubstr("97 = IN-36Q\n97 = W-36\n97 = 2"));
}

TEST_F(VrvLayout, TheCommonListIsEditedAndKept) {
    Run("ORVOVRVSNJBZ", ":click 2013", ":click 2110", ":click 1", ":row 202 壁挂系列", ":click 243", ":dclick 202 W-22",
        ":dclick 97 IN-25", ":click 241", ":row 217 0", ":click 244", ":click 1", "0,0");
    EXPECT_THAT(Output(), AllOf(HasSubstr("常用设备列表不能为空!"), HasSubstr("所选择的设备已经在常用设备列表中!")));
    EXPECT_EQ(Only<Unit>().GetModel(), "IN-25");
    CString stored;
    HVAC::GetDefaultValue("HVAC\\VRV\\INDOORUNIT\\MANAGER\\COMMONINDOORUNIT", stored);
    // An entry is the model, a bar, the maker and a semicolon, which also closes the last entry.
    EXPECT_EQ(stored, "IN-25|示例甲（虚构）;W-36|示例乙（虚构）;");
}

}  // namespace
