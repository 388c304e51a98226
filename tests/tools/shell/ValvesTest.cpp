/*
 * Runs the valve insertion and replacement commands from scripted input and compares the resulting
 * blocks, their attached data and the cut pipes with exact values. A test draws its pipes or
 * stores its settings first, since the command reads both when it starts. Answers passed to Run
 * are used up in order, and those with a leading colon work the panel. Coordinates are exact, so a
 * change to a symbol's width or to the scale moves the expected pipe ends as well.
 */
#include "platform/dxf/Dxf.h"
#include "tests/tools/shell/PlainPlan.h"

namespace {

using Valves = PlainPlan;

// Ends in a slash so that a setting's own name can be appended to it directly.
constexpr char kSettings[] = "图库管理器/图库插入符号/";

TEST_F(Valves, AValveTakesItsPipesDataAndKeepsItWhenReplaced) {
    Pipe({3000, 0}, {0, 0});
    // Shared by both halves of the test, so a replacement has to keep the position, data and gap
    // of the valve it replaces. The pipe runs from 3000 down to 0, hence the pieces 3000 to 1200
    // and 800 to 0: the gap reaches 200 to either side of x = 1000. The rotation is still 0,
    // although the pipe points along -X.
    const auto isInPlace = [] {
        const auto& valve = Only<AcDbBlockReference>();
        EXPECT_THAT(valve.position(), IsAt({1000, 0}));
        EXPECT_EQ(valve.scaleFactors(), AcGeVector3d(100, 100, 1));
        EXPECT_EQ(valve.rotation(), 0);
        EXPECT_THAT(&valve, AllOf(OnLayer("分户-平面图供水干管上设备"), HasXData("相对标高", "2.8"),
                                  HasXData("阀门管径", "25"), HasXData("管径前缀", "DN"), HasXData("比例", "100")));
        EXPECT_THAT(Lines(), ElementsAre(Runs({3000, 0}, {1200, 0}), Runs({800, 0}, {0, 0})));
    };
    Run("KNT_QVINSERTNTLIB", "1000,0", "", "");
    isInPlace();
    EXPECT_EQ(Blocks()[0]->blockName(), "ORVO2D_VALVE_SYSLIB_00000018.DWG");
    EXPECT_THAT(Blocks()[0], HasXData("阀门名称", "温控阀"));

    Run("KNT_FMTH", ":all", "", "T", ":click 243", ":click 236", "");
    // The second round of checks reads the drawing after it was saved and opened again, so the
    // data must survive storage too.
    SaveAndReopen();
    isInPlace();
    EXPECT_TRUE(Blocks()[0]->blockName().StartsWith("*U"));
    EXPECT_THAT(Blocks()[0], HasXData("阀门名称", "闸阀"));
}

TEST_F(Valves, ThePanelAndTheKeysShapeAFreeValve) {
    // A turns the angle on by 90 degrees and S mirrors the symbol across its own X axis, which
    // shows as the negative Y scale. The panel's factor 2 gives a scale of 200, and "De32" is
    // stored as prefix "De" and diameter "32". R with 30 turns the second valve alone; the first
    // keeps its 90 degrees.
    Run("KNT_QVINSERTNTLIB", ":set 220 2", ":set 218 1.5", ":set 537 De32", "A", "S", ":get 219", "0,0", "R", "30",
        "5000,0", ":click 225", "33.333", ":get 219", "");
    EXPECT_THAT(Output(), AllOf(HasSubstr("219 = 90"), HasSubstr("指定旋转角度<90°>:"), HasSubstr("219 = 33.33\n")));
    ASSERT_THAT(Blocks(), SizeIs(2));
    EXPECT_NEAR(Blocks()[0]->rotation(), kHalfPi, g_angleZero);
    EXPECT_NEAR(Blocks()[1]->rotation(), kPi / 6, g_angleZero);
    EXPECT_EQ(Blocks()[1]->scaleFactors(), AcGeVector3d(200, -200, 1));
    EXPECT_THAT(Blocks()[1], AllOf(OnLayer("0"), HasXData("相对标高", "1.5"), HasXData("阀门管径", "32"),
                                   HasXData("管径前缀", "De")));
    // A second run shows what the panel remembers. A adds to the angle that is set, so 15 becomes
    // 105.
    Run("KNT_QVINSERTNTLIB", ":get 220", ":get 218", ":set 219 15", "A", ":get 219");
    EXPECT_THAT(Output(), AllOf(HasSubstr("220 = 2.00\n218 = 1.50\n"), HasSubstr("219 = 105")));
}

TEST_F(Valves, AFollowedPipeIsCutToo) {
    Pipe({0, 3000}, {0, 0});
    // The placing point lies 700 beside the followed pipe, yet the valve sits on the pipe at y =
    // 1000 and takes its direction.
    Run("KNT_QVINSERTNTLIB", "F", "0,500", "", "700,1000", "", "");
    EXPECT_NEAR(Only<AcDbBlockReference>().rotation(), kHalfPi, g_angleZero);
    EXPECT_THAT(Lines(), ElementsAre(Runs({0, 3000}, {0, 1200}), Runs({0, 800}, {0, 0})));
}

TEST_F(Valves, ASymbolThatDoesNotCoverOnlySplits) {
    Pipe({0, 0}, {3000, 0});
    Run("KNT_QVINSERTNTLIB", ":dclick 245", ":set 100 温度计", ":click 1", "1000,0", "", "3000,0", "", "");
    EXPECT_THAT(Blocks(), AllOf(SizeIs(2), Each(HasXData("阀门名称", "温度计"))));
    // At x = 1000 the pipe is split without a gap. The second symbol stands on the pipe's end at x
    // = 3000, where no piece of zero length may appear.
    EXPECT_THAT(Lines(), ElementsAre(Runs({0, 0}, {1000, 0}), Runs({1000, 0}, {3000, 0})));
}

TEST_F(Valves, UnusableStoredFilesPlaceNothing) {
    Pipe({0, 0}, {3000, 0});
    NT::SetDefaultValue(kSettings + CString("选择"), CString("SysLib\\missing.dwg"));
    NT::SetDefaultValue(kSettings + CString("阀门文件1"), CString("..\\_LG.dwg"));
    Run("KNT_QVINSERTNTLIB", "1000,0", ":get 241", "");
    EXPECT_THAT(Output(), AllOf(HasSubstr("无法读取图块文件"), HasSubstr("00000031.dwg")));
    // The one entity left is the pipe, still whole.
    EXPECT_THAT(All(), SizeIs(1));
}

TEST_F(Valves, AStoredSymbolOutsideTheLibraryGivesWayToTheFirstShortcut) {
    AcDbDatabase elsewhere;
    elsewhere.appendToModelSpace(std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    ASSERT_FALSE(SaveDxfFile(elsewhere, HomePath("evil.dxf")));
    // The second path climbs far enough to reach the root before it goes down again, so relative
    // steps are covered as well as a full path.
    for (const CString& stored : {HomePath("evil.dwg"), "../../../../../../../../../../.." + HomePath("evil.dwg")}) {
        NT::SetDefaultValue(kSettings + CString("选择"), stored);
        Run("KNT_QVINSERTNTLIB", "1000,0", "");
        // Blocks pile up over the rounds, so the newest one is checked. The stored choice must
        // also have been replaced by the shortcut's file.
        EXPECT_EQ(Blocks().back()->blockName(), "ORVO2D_VALVE_SYSLIB_00000018.DWG") << stored;
        CString kept;
        NT::GetDefaultValue(kSettings + CString("选择"), kept);
        EXPECT_EQ(kept, "SysLib\\00000018.dwg");
    }
}

TEST_F(Valves, OneByOneGoesInReadingOrder) {
    Run("KNT_QVINSERTNTLIB", "0,0", "2000,1000", "0,1100", "");
    Run("KNT_FMTH", ":all", "", "Z", "", "D", "", "Z", "S", "");
    // The valves are served from the top down, which here is the reverse of the order of
    // insertion: index 2 at y = 1100, index 1 at y = 1000, index 0 at y = 0. A different mirroring
    // for each shows which answer reached which valve.
    const auto mirrored = [](int index) { return Blocks()[index]->blockTransform(); };
    EXPECT_TRUE(mirrored(2).xAxis.x > 0 && mirrored(2).yAxis.y > 0);
    EXPECT_TRUE(mirrored(1).xAxis.x < 0 && mirrored(1).yAxis.y > 0);
    EXPECT_TRUE(mirrored(0).xAxis.x > 0 && mirrored(0).yAxis.y < 0);
}

TEST_F(Valves, ADiagramValveStaysInItsGroupOnAnUnbrokenPipe) {
    Pipe({0, 0}, {3000, 3000});
    // The old valve carries its own scale of 50 and a diagram angle of 45 degrees, and the
    // replacement has to take over both.
    const AcDbObjectId old = With(Insert("闸阀", "1000,1000", "50"), "0",
                                  {{"阀门名称", "闸阀"}, {"轴测角度", ExactText(kPi / 4)}, {"轴测X轴比例", "0.5"}});
    const AcDbObjectId group = NT::CreateGroup({old}, "riser", false);
    Run("KNT_FMTH", ":all", "", "T", ":click 243", ":click 236", "");
    EXPECT_THAT(Blocks(), ElementsAre(HasXData("比例", "50")));
    // The group must list the block that is now in the drawing, not the id of the one that was
    // replaced.
    EXPECT_THAT(Peek<AcDbGroup>(group)->allEntityIds(), ElementsAre(Blocks()[0]->objectId()));
    EXPECT_THAT(Lines(), ElementsAre(Runs({0, 0}, {950, 950}), Runs({1050, 1050}, {3000, 3000})));
}

}  // namespace
