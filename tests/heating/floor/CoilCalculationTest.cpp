/*
 * Checks the floor heating dialog, which finds the output for a pipe spacing or the spacing for a
 * wanted output, takes area and load from outlines in the drawing, shows its table and passes the
 * spacing on to the drawing command. Most tests first write a table with a single row, so that the
 * expected figures can be worked out by hand, and then compare the four results as one line of
 * text. The picking tests use the sample plan, with or without its room outlines.
 */
#include "kernel/nt/XData.h"
#include "platform/base/Paths.h"
#include "platform/base/TextFiles.h"
#include "tests/support/CommandTest.h"

namespace {

class CoilCalculation : public CommandTest {
protected:
    static void WriteTable(const CString& text) {
        // A fatal assertion leaves only this function, so a test whose table could not be written
        // carries on with the table that was there.
        ASSERT_TRUE(NT::WriteTextFile(NT::GetSystemPath() + "HeatingData/地热盘管散热量参数表.xml", {text}));
    }

    // The output rises by 10 for each 100 that the spacing is reduced, from 50 at 500 to 90 at
    // 100, so values in between are easy to work out.
    static void WriteSmallTable() {
        WriteTable(R"(<dictionary><item key="聚苯乙烯水泥PB管"><item key="a" PJSW="35" KQWD="22" QRS300="7.5"
                      QSR500="50" QSR400="60" QSR300="70" QSR200="80" QSR100="90"/></item></dictionary>)");
    }

    // Runs the lines in the dialog, and gives output, result, floor temperature and verdict.
    std::string Results(CStringArray lines) {
        lines.insert(lines.begin(), "OrvoPipeCoilCal");
        lines.insert(lines.end(), {":get 212", ":get 214", ":get 213", ":get 209"});
        RunLines(lines);
        CStringArray values;
        // Each reading is printed as a control number, " = " and the value. Readings asked for by
        // the caller's own lines would come first in the result.
        for (const CString& line : CString(Output()).Split("\n")) {
            if (line.Contains(" = "))
                values.push_back(line.Split(" = ").back());
        }
        return Join(values, " ").ToUtf8();
    }
};

TEST_F(CoilCalculation, FindsOutputAndSpacingAndGoesOnToDraw) {
    WriteSmallTable();
    // The area starts at 25, so an output of 70 at the spacing of 300 gives 70 × 25 = 1750.
    EXPECT_EQ(Results({}), "70 1750 28.95 地面温度正常！");
    EXPECT_EQ(Results({":set 219 #1", ":click 4"}), "70 1750 0 地面温度偏低！");
    // 1625 / 25 = 65 lies halfway between 60 at 400 and 70 at 300, which gives a spacing of 350.
    EXPECT_EQ(Results({":set 219 #0", ":click 201", ":set 217 1625", ":click 4"}), "65 350 28.47 地面温度正常！");
    Run("OrvoPipeCoilCal", ":click 215", ":get 220");
    EXPECT_THAT(Output(), HasSubstr("220 = 350"));
    Run("OrvoPipeCoilCal", ":click 200", ":click 4", ":click 201", ":click 215", ":get 220");
    EXPECT_THAT(Output(), HasSubstr("220 = 350")) << "watts are no spacing";
}

TEST_F(CoilCalculation, AnOutputOfTheTableGivesItsOwnSpacing) {
    WriteSmallTable();
    // 1500.2 / 25 = 60.008 is shown as 60.01. It counts as the table's own 60 and gives exactly
    // 400, where plain interpolation would give 399.92.
    EXPECT_EQ(Results({":click 201", ":set 217 1500.2", ":click 4"}), "60.01 400 27.99 地面温度正常！");
    // 2250 / 25 = 90 is the highest output in the table, and the limit itself is still accepted.
    EXPECT_EQ(Results({":click 201", ":set 217 2250", ":click 4"}), "90 100 30.87 地面温度正常！");
}

TEST_F(CoilCalculation, SaysWhyThereIsNoSpacing) {
    WriteSmallTable();
    // 3000 / 25 = 120 is above the table, so the spacing is 0. The message gives both ways out:
    // for this area the load may run from 50 × 25 = 1250 to 90 × 25 = 2250, and for this load the
    // area may run from 3000 / 90 = 33.33 to 3000 / 50 = 60.
    EXPECT_EQ(Results({":click 201", ":set 217 3000", ":click 4"}), "120 0 33.72 地面温度偏高！");
    EXPECT_THAT(Output(),
                AllOf(HasSubstr("应该在1250.00W至2250.00W范围之间"), HasSubstr("应该在33.33㎡至60.00㎡范围之间"),
                      HasSubstr("地热盘管计算 -- 单位面积散热量在50.00W/㎡至90.00W/㎡范围之间。")));
    // With an area of 0 there is nothing to divide by. The output is then shown as 0 and the floor
    // keeps the room's 16 degrees.
    EXPECT_EQ(Results({":set 206 0", ":set 205 16", ":click 4"}), "0 0 16 地面温度偏低！");
    EXPECT_THAT(Output(), Not(testing::ContainsRegex("nan|inf")));

    // A table that cannot be read is reported before any dialog opens.
    WriteTable("<dictionary");
    Run("OrvoPipeCoilCal");
    EXPECT_THAT(Output(), AllOf(HasSubstr("地热盘管数据库打开失败，无法进行计算。"), Not(HasSubstr("[对话框]"))));
}

TEST_F(CoilCalculation, TakesAreaAndLoadFromARoomBesideAWall) {
    WriteSmallTable();
    NT::SetXdata(Add<AcDbPolyline>(AcGePoint3dArray{{0, 0}, {4000, 0}, {4000, 5000}, {0, 5000}}, true), "热负荷",
                 "1600");
    // The line lies along the lower side of the outline and runs on past it. The pick at x = 8000
    // finds only the line and is asked for again; at x = 2000 both are under the cursor and the
    // outline must win. Its 4 m by 5 m give 20, and 1600 / 20 = 80 leads to a spacing of 200. The
    // last pick is cancelled and must keep the area.
    AddLine({0, 0}, {9000, 0});
    EXPECT_EQ(Results({":click 201", ":click 216", "8000,0", "2000,0", ":click 218", "2000,0", ":click 216", ":esc",
                       ":click 4"}),
              "80 200 29.91 地面温度正常！");
}

// A short line 2 km away zooms the view out, as a large plan fitted to the screen is: the pick box at the living room's
// wall then holds the bedroom's outline too, which was drawn first.
TEST_F(CoilCalculation, TheAreaAndLoadPicksTakeTheOutlineThatWasClickedInAZoomedOutPlan) {
    Open(TALMIRO_EXAMPLES "/apartment.dxf");
    AddLine({2'000'000, 0}, {2'000'100, 0});
    RunLines({"OrvoPipeCoilCal", ":click 201", ":click 216", "9000,2000", ":click 218", "9000,2000", ":get 206",
              ":get 217", ":esc"});
    // The living room measures 5000 by 4000, which makes 20.
    EXPECT_THAT(Output(), AllOf(HasSubstr("206 = 20\n"), HasSubstr("217 = 1528\n")));
}

// The README's first step on the sample without its room outlines, where a doorway and a window break the walls of the
// living room.
TEST_F(CoilCalculation, APlanOfWallLinesGetsItsOutlineAsTheReadmeSays) {
    const auto area = [this](const CStringArray& pick) {
        // A pick that is refused leaves the command asking again, so the caller adds the cancel
        // that returns to the dialog.
        CStringArray lines{"OrvoPipeCoilCal", ":click 216"};
        lines.insert(lines.end(), pick.begin(), pick.end());
        lines.insert(lines.end(), {":get 206", ":esc"});
        RunLines(lines);
        return CString(Output()).Split("206 = ").back().Split("\n").front().ToUtf8();
    };
    // The first way traces the four corners. The second turns six wall lines into polylines and
    // joins them with a fuzz distance of 1500, wide enough to bridge the doorway and the window,
    // and then closes the result.
    const CStringArray ways[] = {
        {"PLINE", "4000,0", "9000,0", "9000,4000", "4000,4000", "C"},
        {"PEDIT", "M", "4500,0", "4000,2000", "4050,4000", "7000,4000", "9000,2000", "8500,0", "", "Y", "J", "1500",
         "C", ""},
    };
    for (const CStringArray& way : ways) {
        SCOPED_TRACE(way.front());
        Open(TALMIRO_EXAMPLES "/apartment.dxf");
        for (const AcDbPolyline* outline : All<AcDbPolyline>())
            EraseObject(outline->objectId());
        area({"6500,0", ":esc"});
        EXPECT_THAT(Output(), HasSubstr("所选对象不是闭合的轮廓线."));
        RunLines(way);
        EXPECT_EQ(area({"6500,0"}), "20");
        EXPECT_TRUE(Only<AcDbPolyline>().isClosed());
        // 2 × (5000 + 4000) = 18000. A detour round an opening or a side drawn twice would make it
        // longer.
        EXPECT_NEAR(Only<AcDbPolyline>().getLength(), 18000, 1e-6) << "along the inner faces, and only once";
    }
}

TEST_F(CoilCalculation, OnlyATableThatIsNotComputedCitesTheStandard) {
    // Runs with the installed table, before the small one is written. The copper table must say
    // that its values are not the original ones, and must not cite a source.
    Run("OrvoPipeCoilCal", ":set 203 铜管", ":click 3", ":get 100 28 0", ":get 100 1 8", ":click 2",
        ":set 219 发泡水泥", ":get 203");
    // Changing the other list resets the pipe, so the copper chosen before gives way to PB.
    EXPECT_THAT(Output(), AllOf(HasSubstr("技术规范 -- 聚苯乙烯水泥铜管"), HasSubstr("并非规范原值"),
                                Not(HasSubstr("引自")), HasSubstr("100 = 200"), HasSubstr("203 = PB管")));
    WriteSmallTable();
    Run("OrvoPipeCoilCal", ":click 3", ":get 100 28 0", ":get 100 6 7");
    // The 7.5 comes from the small table, which shows that the dialog reads the file again when it
    // opens.
    EXPECT_THAT(Output(), AllOf(HasSubstr("引自：《辐射供暖供冷技术规程》 附录B。"), HasSubstr("100 = 7.5")));
}

}  // namespace
