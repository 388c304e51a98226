/*
 * Checks how material tables are placed, merged, edited and saved, and how their lists travel to
 * data files, Word and Excel. Most tests feed a list through a data file or count a small drawing,
 * then compare the rows of the resulting sheet as joined strings. Positions matter as much as
 * rows, since a sheet is located by its top while the user picks its lower left corner. The second
 * suite name reuses the same fixture for tests of the list and its files.
 */
#include "kernel/nt/NT.h"
#include "tests/support/OfficeRows.h"
#include "tests/tools/material/MaterialPlan.h"

namespace {

class MaterialTable : public MaterialPlan {
protected:
    // Returns the script line that answers a file prompt. The name is fixed, so a second call
    // overwrites the first file, which must have been read by then.
    CString DataFile(const CString& content) {
        const CString path = HomePath("given.dat");
        EXPECT_TRUE(SaveWholeFile(path, content.ToUtf8()));
        return ":file " + path;
    }

    CString ListFile(const CString& items) { return DataFile("材料表数据文件当前版本号：1.0\n\n" + items); }

    void Place(const CString& items, const CString& point) {
        Run("KNT_CLBTJ", ":click 209", ListFile(items), ":click 210", point);
    }

    // With one text, in the row 1, column 2.
    static void DrawOldTable(const XDataValues& layout) {
        // The frame carries the layout and the text its row and column; both bear the same "T"
        // mark under 暖通材料表. The second With adds that mark to the layout already stored.
        AcDbObjectId frame;
        NT::CreatePolyline({{0, 9000}, {5000, 9000}, {5000, 8000}}, 0, 0, 0, frame);
        With(With(frame, "0", layout), "0", {{"暖通材料表", "T"}});
        With(Add<AcDbText>(AcGePoint3d(100, 8500), "水泵", 300), "0",
             {{"暖通材料表", "T"}, {"序号", "1"}, {"列号", "2"}});
    }

    // Needs at least one sheet in the drawing, and the reference is to be fetched again after a
    // command that replaces the sheet.
    static const KyDbSheet& Newest() { return *All<KyDbSheet>().back(); }
};

TEST_F(MaterialTable, IsPlacedByItsLowerLeftCornerWithItsLogo) {
    DrawThreeArticles();
    // The first placing is cancelled, and the dialog must still accept a second one.
    Run("KNT_CLBTJ", ":click 215", ":click 210", ":esc", ":click 210", "50000,0");
    const KyDbSheet& sheet = Only<KyDbSheet>();
    EXPECT_TRUE(sheet.IsReverseSheet());
    // The sheet is 3800 high and hangs from its location, so the picked point 50000,0 puts that
    // location at y = 3800. The logo sits on the picked point itself.
    EXPECT_EQ(sheet.GetLocation(), AcGePoint3d(50000, 3800));
    EXPECT_EQ(sheet.getGeomExtents().size(), AcGeVector3d(18000, 3800));
    EXPECT_EQ(Only<AcDbBlockReference>().position(), AcGePoint3d(50000, 0));
    EXPECT_NEAR(Only<AcDbBlockReference>().getGeomExtents().size().y, 1000 / 1.2, 1e-6);
}

TEST_F(MaterialTable, IsPlacedWithoutALogoThatCannotBeRead) {
    std::filesystem::create_directories(HomePath("Common").ToUtf8());
    ASSERT_TRUE(SaveWholeFile(HomePath("Common/logo_Material.dxf"), "no drawing"));
    Place("1;阀;;个;1;\n", "50000,0");
    // One row makes the table 2400 high. An unreadable logo costs the logo, not the table.
    EXPECT_EQ(Only<KyDbSheet>().GetLocation(), AcGePoint3d(50000, 2400));
    EXPECT_THAT(Blocks(), IsEmpty());
}

TEST_F(MaterialTable, SavedTablesMergeAndTheSumIsEditedInPlace) {
    DrawThreeArticles();
    Run("KNT_CLBTJ", ":click 215", ":click 210", "50000,0", ":click 210", "50000,10000");
    SaveAndReopen();
    Run("KNT_CLBHB", ":all", "", "50000,20000");
    ASSERT_EQ(All<KyDbSheet>().size(), 3);
    // Both tables hold 7.5, 2 and 3, so the merged sums are 15, 4 and 6.
    EXPECT_THAT(RowsOf(Newest()),
                ElementsAre("1|镀锌钢管|DN25|米|15", "2|镀锌钢管|DN100|米|4", "3|风管|镀锌钢板 1000×400|米|6"));

    Run("KNT_CLBBJ", "60000,20000", "", ":get title", ":click 210", ":cell 214 1 0 0", ":click 210");
    EXPECT_THAT(Output(), HasSubstr("title = 材料表编辑"));
    ASSERT_EQ(All<KyDbSheet>().size(), 3);
    // Dropping the unticked row lowers the height from 3800 to 3100. The top stays at 23800, so
    // the logo moves up from 20000 to 23800 - 3100 = 20700. The count of three shows that the
    // edited sheet replaced the old one.
    EXPECT_EQ(Newest().GetLocation(), AcGePoint3d(50000, 23800));
    EXPECT_THAT(RowsOf(Newest()), ElementsAre("1|镀锌钢管|DN25|米|15", "2|风管|镀锌钢板 1000×400|米|6"));
    EXPECT_EQ(Blocks().back()->position(), AcGePoint3d(50000, 20700));
}

TEST_F(MaterialTable, ALongTableSurvivesSaving) {
    CString items;
    for (int i = 1; i <= 400; ++i)
        items += Format("1;截止阀;DN%d;个;2;\n", i);
    Place(items, "0,0");
    SaveAndReopen();
    // The last row shows that nothing was cut off on the way through the saved drawing.
    EXPECT_EQ(RowsOf(Only<KyDbSheet>()).back(), "400|截止阀|DN400|个|2");
}

TEST_F(MaterialTable, MergingKeepsSmallAndWordedQuantities) {
    const CString items = "1;水;;m3;0.002;\n1;支架;;个;若干;\n1;;;;;\n";
    Place(items, "0,0");
    Place(items + "1;水;;m3;1.50;备用\n", "0,10000");
    Run("KNT_CLBHB", ":all", "", "0,20000");
    // 0.002 + 0.002 gives 0.004, so small sums must not be rounded away. Worded quantities cannot
    // be added and keep a row each, the line with a remark stays apart with its 1.50 as typed, and
    // the empty lines vanish.
    EXPECT_THAT(RowsOf(Newest()),
                ElementsAre("1|水||m3|0.004", "2|支架||个|若干", "3|支架||个|若干", "4|水||m3|1.50|备用"));
}

TEST_F(MaterialTable, AForeignSheetIsNeitherMergedNorEdited) {
    // Setting 242 is the title. The sheet titled 门窗表 is the foreign one, which leaves a single
    // table to merge and brings the refusal.
    Run("KNT_CLBSZ", ":set 242 门窗表", ":click 1");
    Place("1;门;;樘;1;\n", "0,10000");
    Run("KNT_CLBSZ", ":set 242 材料", ":click 1");
    Place("1;阀;;个;1;\n", "0,0");

    Run("KNT_CLBHB", ":all", "");
    EXPECT_THAT(Output(), HasSubstr("合并材料表失败,请选两个或者两个以上材料表!"));
    // Button 213 picks another table. Cancelling that pick keeps the one line, so the edit still
    // reaches the sheet; picking the foreign sheet empties the list, and placing then changes
    // nothing.
    Run("KNT_CLBBJ", "9000,0", "", ":cell 214 0 4 5", ":click 213", ":esc", ":click 210", ":get 214", ":click 213",
        "9000,10000", "", ":click 210", ":get 214");
    EXPECT_THAT(Output(), AllOf(HasSubstr("214 = 1\n"), testing::EndsWith("214 = 0\n"))) << "no lines without a table";
    ASSERT_EQ(All<KyDbSheet>().size(), 2);
    EXPECT_THAT(RowsOf(Newest()), ElementsAre("1|阀||个|5"));
    EXPECT_THAT(RowsOf(*All<KyDbSheet>().front()), ElementsAre("1|门||樘|1"));
}

TEST_F(MaterialTable, ALockedLayerChangesNothing) {
    Place("1;阀;;个;1;\n", "500,500");
    Lock(Only<KyDbSheet>().layer());
    Run("KNT_CLBBJ", ":all", "", ":cell 214 0 4 5", ":click 210");
    EXPECT_THAT(Output(), HasSubstr("已锁定"));
    Run("KNT_CLBTJ", ":click 204", ":click 210");
    EXPECT_THAT(Output(), HasSubstr("已锁定"));
    EXPECT_THAT(RowsOf(Only<KyDbSheet>()), ElementsAre("1|阀||个|1"));
}

TEST_F(MaterialTable, ALineDrawnTableIsReadWithoutTrustingItsData) {
    // The stored row count is far beyond the single text present, and the unit width is negative.
    // Reading must yield the one real row and not loop over the count.
    DrawOldTable({{"材料总行数", "2000000000"}, {"备注宽度", "4"}, {"单位宽度", "-1"}, {"材料表生成方向", "1"}});
    Place("1;阀;;个;1;\n", "0,0");
    Run("KNT_CLBHB", ":all", "", "30000,0");
    EXPECT_THAT(RowsOf(Newest()), ElementsAre("1|阀||个|1", "2|水泵"));
    EXPECT_FALSE(Newest().IsReverseSheet());

    NT::SetXdata(Only<AcDbPolyline>().objectId(), "材料总行数", "1");
    Run("KNT_CLBBJ", "2500,9000", "", ":click 210");
    EXPECT_THAT(RowsOf(Newest()), ElementsAre("1|水泵"));
    // The edited table takes the corner where the old frame began, and its unit column comes out
    // 20 wide in spite of the stored -1.
    EXPECT_EQ(Newest().GetLocation(), AcGePoint3d(0, 9000));
    EXPECT_EQ(Newest().GetTitle(), "设 备 材 料 表");
    EXPECT_THAT(Newest().GetColumnWidths(), ElementsAre(20, 40, 50, 20, 20, 40));
}

TEST_F(MaterialTable, OnlyWidthsSurviveACancelOfTheSettings) {
    Run("KNT_CLBSZ", ":set 236 40", ":get 237", ":set 242 表", ":click 239", ":click 2");
    // A column widened by 10 makes the total 190 instead of 180, and the sheet 19000 wide. This
    // width outlives the cancel, while the direction switched by 239 does not.
    EXPECT_THAT(Output(), HasSubstr("总横向尺寸为：190，标签栏尺寸默认值为180，差值：10"));
    Place("1;阀;;个;1;\n", "0,0");
    EXPECT_EQ(Newest().GetWidth(), 19000);
    EXPECT_TRUE(Newest().IsReverseSheet());

    Run("KNT_CLBSZ", ":click 239", ":click 1");
    Place("1;阀;;个;1;\n", "0,5000");
    // With the direction now confirmed, the logo stands 1400 above the picked point instead of on
    // it.
    EXPECT_EQ(Blocks().back()->position(), AcGePoint3d(0, 6400));
}

using MaterialListFiles = MaterialTable;

TEST_F(MaterialListFiles, TicksAndTextsFollowTheirLines) {
    // Line b is unticked, c gets a remark, and a goes only on the confirmed delete. The selection
    // then rests on b, which moves down past c and d, stays put at the end on the third 207, and
    // returns above d with 206: c, b, d.
    EXPECT_THAT(ListAfter({":click 209", ListFile("1;a\n1;b\n1;c\n1;d\n"), ":cell 214 1 0 0", ":cell 214 2 5 x;y",
                           ":row 214 0", ":click 205", ":answer cancel", ":click 205", ":answer ok", ":click 207",
                           ":click 207", ":click 207", ":click 206"}),
                ElementsAre("c||||x;y", "(off)b", "d"));
}

TEST_F(MaterialListFiles, TheDataFileKeepsSemicolonsAndSkipsBlankLines) {
    DrawThreeArticles();
    const CString path = HomePath("saved.dat");
    // The name ends in a semicolon and the remark holds one followed by a tab, which is close to
    // the separator of the file. On reading back, the tab has become a blank and the semicolons
    // are intact.
    Run("KNT_CLBTJ", ":click 215", ":cell 214 1 1 a;b;", ":cell 214 1 5 c;\td", ":click 208", ":file " + path);
    CStringArray lines;
    NT::ReadTextFile(path, lines);
    EXPECT_EQ(lines.at(2), "1;\t\t镀锌钢管;\t\t\tDN25;\t\t\t米;\t\t\t7.5;\t\t\t");
    EXPECT_THAT(ListAfter({":click 209", DataFile(Join(lines, "\r\n") + "\r\n \r\n")}),
                ElementsAre("镀锌钢管|DN25|米|7.5", "a;b;|DN100|米|2|c; d", "风管|镀锌钢板 1000×400|米|3"));
}

TEST_F(MaterialListFiles, FailuresAreReportedAndKeepTheList) {
    const auto expect = [&](const CString& button, const CString& file, const char* message) {
        // The line typed beforehand must still be there after the failed button, so a file that is
        // refused may not clear the list first.
        EXPECT_THAT(ListAfter({":click 204", ":cell 214 0 1 a", ":click " + button, file}), ElementsAre("a"));
        EXPECT_THAT(Output(), HasSubstr(message));
    };
    expect("209", DataFile(""), "打开的不是材料表数据文件！");
    expect("209", DataFile("版本：2.0"), "版本不对");
    expect("209", ":file " + HomePath("none.dat"), "无法读取文件");
    // Nothing can be created under /proc, so all three ways of saving meet a missing folder.
    for (const char* button : {"208", "211", "212"})
        expect(button, ":file /proc/none/list", "：文件夹不存在");
}

TEST_F(MaterialListFiles, WordAndExcelHoldTheRowsOfTheTable) {
    DrawThreeArticles();
    // A remark starting with "=" must arrive as text and not as a formula. The file name is given
    // without an ending, and each export adds its own.
    Run("KNT_CLBTJ", ":click 215", ":cell 214 1 0 0", ":cell 214 0 5 =1+1", ":click 211", ":file " + HomePath("list"),
        ":click 212", ":file " + HomePath("list"), ":click 210", "0,9000");
    const std::string rows =
        ("序\t号|设备名称|型号规格|单\t位|数\t量|备\t注\n" + Join(RowsOf(Only<KyDbSheet>()), "\n") + "\n").ToUtf8();
    EXPECT_EQ(OfficeRows(HomePath("list.docx")), rows);
    EXPECT_EQ(OfficeRows(HomePath("list.xlsx")), "材料表\n" + rows);
}

TEST_F(MaterialListFiles, FiguresOfTheWorkbookAddUpAndTextsStayTexts) {
    DrawThreeArticles();
    Run("KNT_CLBTJ", ":click 215", ":cell 214 1 4 007", ":cell 214 2 4 约3", ":click 212", ":file " + HomePath("list"));
    // Row 1 of the workbook is the title and row 2 the headings, so items start in row 3. The
    // quantity 7.5 is a number with format 0.0, while 007 and 约3 stay text, as a number would lose
    // the zeros.
    EXPECT_THAT(CellKinds(HomePath("list.xlsx"), {"A2", "A3", "B3", "C3", "E3", "E4", "E5"}),
                ElementsAre("A2 s @", "A3 n 0", "B3 s @", "C3 s @", "E3 n 0.0", "E4 s @", "E5 s @"));
}

}  // namespace
