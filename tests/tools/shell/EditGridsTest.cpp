/*
 * Checks the grid dialogs that edit pipes, risers, radiators and fan coils already drawn. A script
 * picks objects, changes cells and applies them, after which the tests read the data stored on the
 * objects. In these scripts a cell is named by row and column, with the tick in column 0 and the
 * value in column 2. Ticks outlive the dialog and are shared between commands, so later runs in a
 * test depend on earlier ones.
 */
#include "kernel/equipment/FanCoilBlocks.h"
#include "platform/catalog/Materials.h"
#include "tests/tools/shell/PlainPlan.h"

namespace {

using EditGrids = PlainPlan;

TEST_F(EditGrids, OnlyTickedRowsAreWrittenAndTheTicksStay) {
    Pipe({0, 0}, {1000, 0}, "2.8");
    Pipe({0, 500}, {1000, 500}, "3");
    AddLine({0, 900}, {1000, 900});
    Run("KNT_GXBJ", ":all", "", ":get grid 2 2", ":get grid 7 2", ":cell grid 7 0 0", ":cell grid 2 2 DN40",
        ":cell grid 0 2 分户-平面图支管", ":click 202", ":click 203");
    // Three lines are picked but two count, since the third carries no pipe data.
    EXPECT_THAT(Output(), AllOf(HasSubstr("管线编辑 当前选中:2个"), HasSubstr("= DN25"), HasSubstr("= 2.8")));
    EXPECT_THAT(Lines()[0], AllOf(HasXData("管径", "40"), HasXData("相对标高", "2.8"), OnLayer("分户-平面图支管")));
    // Row 7 was unticked, so each pipe keeps its own elevation while the size and layer go to
    // both.
    EXPECT_THAT(Lines()[1], AllOf(HasXData("管径", "40"), HasXData("相对标高", "3")));

    Run("KNT_GXBJ", ":all", "", ":get grid 7 0", ":get grid 7 2");
    // The unticked row comes back unticked, and its value is no longer shown.
    EXPECT_THAT(Output(), AllOf(Not(HasSubstr("= 1")), Not(HasSubstr("= 2.8"))));
}

TEST_F(EditGrids, AMissingValueSpoilsNoOtherRow) {
    With(AddLine({0, 0}, {1000, 0}), kSupplyLayer, {{"管径", "12.7"}, {"相对标高", "2.8"}});
    Pipe({0, 500}, {1000, 500});
    // Button 201 picks anew without leaving the dialog. The last pick is empty, so the apply that
    // follows has nothing to write to and the second pipe keeps its material.
    Run("KNT_GXBJ", "500,0", "", ":click 202", ":click 201", "500,500", "", ":get grid 2 2",
        ":cell grid 1 2 聚乙烯管(PE)", ":get grid 2 2", ":click 201", "", ":click 202");
    const CString first = CNTPipeMaterialManager::GetInstance().FirstMaterialName();
    // The odd size 12.7 and the elevation survive; the missing material is filled with the first
    // one known.
    EXPECT_THAT(Lines()[0], AllOf(HasXData("管径", "12.7"), HasXData("相对标高", "2.8"), HasXData("管材", first)));
    EXPECT_THAT(Output(), AllOf(HasSubstr("= DN25"), HasSubstr("= De25"), HasSubstr("当前选中:0个")));
    EXPECT_THAT(Lines()[1], HasXData("管材", "镀锌钢管"));
}

TEST_F(EditGrids, ANewMaterialTakesTheNearestSizeOrElseItsFirst) {
    // 22.5 lies midway between 20 and 25 and goes to the smaller, 60 goes to 63, and 20000 is too
    // far from any size and falls back to the first.
    for (const auto& [size, nearest] : {std::pair{"22.5", "De20"}, {"60", "De63"}, {"20000", "De16"}}) {
        With(AddLine({0, 0}, {1000, 0}), kSupplyLayer, {{"管径", size}, {"管材", "镀锌钢管"}});
        Run("KNT_GXBJ", ":all", "", ":cell grid 1 2 聚乙烯管(PE)", ":get grid 2 2", ":esc");
        // The line end keeps De20 from matching a longer size such as De200.
        EXPECT_THAT(Output(), HasSubstr(std::string("= ") + nearest + "\n")) << size;
        // Each round expects its own line at the front of Lines().
        OpenForWrite<AcDbEntity>(Lines()[0]->objectId())->erase();
    }
}

TEST_F(EditGrids, ASingleRiserIsRenumberedWithItsLabels) {
    const AcDbObjectId riser = With(Insert("立管", "0,0", "75"), "分户-平面图回水立管", {{"LGBH", "3"}});
    With(Insert("立管", "1000,0", "75"), "分户-平面图供水立管", {{"编号", "G3"}});
    const AcDbObjectId label = Add<AcDbText>(AcGePoint3d(0, 300), "3", 100);
    // The first label is tied to its riser by the handle, which has to hold through saving and
    // reopening.
    NT::SetXdata(label, "立管句柄", HandleToText(riser.handle()));
    Add<AcDbText>(AcGePoint3d(1000, 300), "G3", 100);
    SaveAndReopen();

    // The number is applied twice. The second time the label no longer shows the 3 it started with
    // and must still be found.
    Run("KNT_LGBJ", "75,0", "", ":cell grid 8 2 2.9", ":cell grid 9 2 5", ":click 202", ":cell grid 9 2 7",
        ":click 202");
    // The riser held its number under LGBH; the new one is stored under 编号 with an H in front,
    // while the label shows the bare 7.
    EXPECT_THAT(Blocks()[0], AllOf(HasXData("编号", "H7"), HasXData("终点标高", "2.9")));
    EXPECT_EQ(All<AcDbText>()[0]->textString(), "7");
    EXPECT_EQ(All<AcDbText>()[1]->textString(), "G3");

    Run("KNT_LGBJ", ":all", "", ":cell grid 9 0 1", ":click 202");
    EXPECT_THAT(Output(), HasSubstr("您选择的立管数大于1,无法修改立管编号."));
    EXPECT_THAT(Blocks()[1], HasXData("编号", "G3"));
}

TEST_F(EditGrids, RadiatorsTakeATypeFromTheLibrary) {
    With(Insert("柱型散热器", "0,0", "100"), "分户-平面图散热器", {{"相对标高", "0.15"}});
    Run("KNT_SRQBJ", ":all", "", ":cell grid 0 2 1", ":set 100 M-132型", ":click 1", ":click 202", ":cell grid 3 0 0",
        ":click 201", ":esc");
    EXPECT_THAT(Blocks()[0],
                AllOf(HasXData("散热器类型", "M-132型"), HasXData("热负荷", "600"), HasXData("相对标高", "0.15")));
    // Unticking row 3 for radiators shows up as an unticked row 7 for pipes, so the two dialogs
    // share this tick.
    Run("KNT_GXBJ", "", ":get grid 7 0");
    EXPECT_THAT(Output(), HasSubstr("= 0"));
}

TEST_F(EditGrids, FanCoilsGetTheBlockOfTheirNewModel) {
    const AcDbObjectId known =
        With(Insert("FP-A", "2000,0"), kFanCoilLayerId,
             {{"厂家", "示例厂家"}, {"型号", "FP-A35"}, {"长", "800"}, {"宽", "500"}, {"高", "240"}});
    const AcDbObjectId unknown = With(Insert("FP-A", "0,0"), kFanCoilLayerId, {{"厂家", "别家"}, {"型号", "FP-A35"}});
    // Nothing picked: the library's own numbers; a picked unit shows them converted.
    Run("KNT_FJPGBJOLD", "", ":get grid 9 2", ":get grid 12 2", ":get grid 13 2", ":esc");
    EXPECT_THAT(Output(), AllOf(HasSubstr("= 2\n"), HasSubstr("= 0.1\n"), HasSubstr("= 15\n")));
    NT::AddOrModifyFCUXhBz(known, "FP-A", "FP-A35");
    // The negative scale mirrors the unit, which the replacement must record as 翻转模式.
    OpenForWrite<AcDbBlockReference>(known)->setScaleFactors({-1, 1, 1});
    Run("KNT_FJPGBJOLD", ":all", "", ":get grid 9 2", ":get grid 12 2", ":get grid 13 2", ":cell grid 6 2 900",
        ":cell grid 6 0 0", ":click 205", ":esc");
    EXPECT_THAT(Output(), AllOf(HasSubstr("= 2000\n"), HasSubstr("= 359.93"), HasSubstr("= 15000\n")));
    EXPECT_THAT(Peek<AcDbEntity>(known), AllOf(HasXData("热负荷", "900"), HasXData("相对标高", "0")));

    const CStringArray change = {
        "KNT_FJPGBJOLD",       ":all",       "",          ":cell grid 1 2 1", ":set 100 FP-B70", ":click 1",
        ":cell grid 2 2 1200", ":click 205", ":click 205"};
    const CString drawing = ResolveForWriting(NT::GetOrvo2DPath() + "Dwglib/FJPG/FP-B.dxf");
    // A new block that cannot be loaded must not cost the old one, so the unit has to outlive the
    // failed change.
    ASSERT_TRUE(SaveWholeFile(drawing, "damaged"));
    RunLines(change);
    EXPECT_TRUE(known.isLive());

    // Without the damaged file the library's own drawing is found again, and the same script
    // succeeds.
    std::filesystem::remove(drawing.ToUtf8());
    RunLines(change);
    ASSERT_THAT(Blocks(), SizeIs(2));
    // The replaced unit is a new object and comes last, behind the other maker's unit, which is
    // still the same object.
    EXPECT_EQ(Blocks()[0]->objectId(), unknown);
    EXPECT_THAT(Blocks()[1],
                AllOf(HasXData("型号", "FP-B70"), HasXData("翻转模式", "左右"), HasXData("热负荷", "900")));
    EXPECT_TRUE(NT::CheckFCUBlockHaveBz(Blocks()[1]));
    // The new length of 1200 reaches 600 to either side of x = 2000. Applying twice must not
    // enlarge it again.
    EXPECT_THAT(Blocks()[1]->getGeomExtents().maxPoint(), IsAt({2600, 250}));
}

}  // namespace
