/*
 * Edits the ports of placed units by filling table cells and picking points, then checks the
 * stored definition, the other units with the same block and the connected pipes. Picks are made
 * on a unit that may be moved, stretched, turned or mirrored, while the file holds positions for
 * the plain one, so the expected numbers undo the placement.
 */
#include "kernel/nt/XData.h"
#include "platform/base/Paths.h"
#include "platform/base/TextFiles.h"
#include "tests/heating/vrv/VrvDrawing.h"

namespace {

using VrvPorts = VrvDrawing;

TEST_F(VrvPorts, ANewPortGoesToTheFileAndToAllUnitsOfTheBlock) {
    Place("IN-28", "5000,3000", ":set 1002 2000", "9000,3000");
    Run("ORVOVRVSWJBZ", "0,9000", ":esc");
    // Same file name in another folder: this unit must not count as one with the edited block, and
    // it keeps its single port.
    NT::SetXdata(All<Unit>()[2]->objectId(), "DWGPATH", "elsewhere/slim.dwg");
    Run("ORVOVRVLJDY", "4500,3000", ":cell 227 1 2 x", ":cell 227 1 0 冷凝水", ":cell 227 1 2 x", "5500,3000",
        "5600,3000", ":click 1");
    EXPECT_THAT(Output(), HasSubstr("请选择水管类型后再选取点!"));
    const PipePort stored = StoredPorts().pipePorts[1];
    // The pick less the unit's location: 5500 - 5000 = 500. The direction is the second pick less
    // the first.
    EXPECT_THAT(stored.startPoint, IsAt({500, 0, 0}));
    EXPECT_THAT(stored.direction, Points({100, 0, 0}));
    EXPECT_EQ(stored.diameter, 20);
    EXPECT_EQ(stored.liquidDiameter, 0);
    // The second unit is 2000 long instead of 1000, so the new port sits at 500 * 2 = 1000.
    EXPECT_THAT(Port(All<Unit>()[1], 1).GetStartPoint(), IsAt({1000, 0, 0}));
    EXPECT_EQ(All<Unit>()[2]->GetAllPortData().Length(), 1);
    EXPECT_THAT(All<KyDbPipeBase>(), IsEmpty());
}

TEST_F(VrvPorts, PicksAreStoredInTheFrameOfTheUnmirroredUnit) {
    Place("IN-28", "R", "Z", "5000,3000");
    Run("ORVOVRVLJDY", "5000,2500", ":cell 227 0 1 垂直方向", ":cell 227 0 2 x", "S", "5100,3400", ":set 226 风管",
        ":cell 231 0 0 送风", ":cell 231 0 3 圆形", ":cell 231 0 7 120", ":cell 231 0 2 x", "5300,3000", "5400,3000",
        ":click 1");
    const PortSet stored = StoredPorts();
    // The pick is (100, 400) from the unit. Turning back by 90 degrees gives (400, -100), and
    // undoing the mirror gives (400, 100). The duct's (300, 0) becomes (0, 300) in the same way,
    // with 120 typed as its height.
    EXPECT_THAT(stored.pipePorts[0].startPoint, IsAt({400, 100, 100}));
    EXPECT_THAT(stored.pipePorts[0].direction, Points({0, 0, 200}));
    EXPECT_THAT(stored.ductPorts[0].startPoint, IsAt({0, 300, 120}));
    EXPECT_EQ(stored.ductPorts[0].shape, SectionShape::Round);

    Run("ORVOVRVLJDY", "5000,2500", ":get 226", ":cell 231 0 0 ", ":get 231", ":esc");
    EXPECT_THAT(Output(), HasSubstr("226 = 风管\n231 = 1"));
    // The command was left with :esc after a cell was emptied, so both ports remain.
    EXPECT_EQ(Only<Unit>().GetAllPortData().Length(), 2);
    EXPECT_THAT(All<KyDbPipeBase>(), IsEmpty());
}

TEST_F(VrvPorts, ConnectedPipesFollowTheirPortOnEachUnit) {
    Place("IN-28", "5000,3000", ":set 1002 2000", "12000,3000");
    // The main lies at 2900, the height of the ports: 2800 for the units plus 100.
    AddMain({1000, 0, 2900}, {30000, 0, 2900});
    Run("ORVOVRVSBLG", ":all", "", "1500,0");
    // The port moves to 300 from the first unit's centre, which is 600 on the unit of double
    // length, so its pipe has to start at 12600.
    Run("ORVOVRVLJDY", "4500,3000", ":cell 227 0 2 x", "5300,2700", "5300,2000", ":click 1");
    for (const auto& [start, end] : {std::pair<AcGePoint3d, AcGePoint3d>{{5300, 2700}, {5300, 2500}},
                                     {{12600, 2700}, {12600, 2500}},
                                     {{12600, 2500}, {12600, 0}},
                                     {{4300, 0}, {12600, 0}}})
        EXPECT_THAT(All<KyDbHvacPipe>(), Contains(Runs(start.atZ(2900), end.atZ(2900)))) << start;
}

TEST_F(VrvPorts, ADamagedFileIsReportedAndLeftAlone) {
    const CString path = NT::GetDataPath() + kPortFile;
    ASSERT_TRUE(SaveDataFile(path, "<dictionary><item"));
    Place("IN-28", "5000,3000");
    EXPECT_THAT(Output(), HasSubstr("HvacVRVEquipmentData.xml!打开失败!"));
    Run("ORVOVRVLJDY", "4500,3000", ":cell 227 0 0 冷媒", ":click 1");
    EXPECT_THAT(Output(), HasSubstr("保存数据失败!!"));
    // With no readable definition, placing still succeeds but yields these sizes instead of
    // 12.700/6.350.
    EXPECT_EQ(Diameters(&Only<Unit>()), "3.175/3.175");
    // Neither placing nor the failed save may replace the file, so its bytes must be unchanged.
    EXPECT_EQ(ReadDataFile(path).bytes, "<dictionary><item");
}

}  // namespace
