/*
 * Drives the commands that put slope, elevation, code, comment and radiator marks beside pipes,
 * and compares text, place and layer of the result. For slopes and elevations a plain pipe gets
 * loose texts and lines, while a custom pipe gets a KyDbHvacPipeLabel at its own height. Answers
 * in a Run are consumed in order, so picks, panel settings and keywords can't be swapped.
 */
#include "tests/tools/label/LabelPlan.h"

namespace {

using Marks = LabelPlan;

TEST_F(Marks, GradeBesideALine) {
    Pipe({0, 0}, {10000, 0});
    // The empty answer takes the default slope 0.003. The cursor only gives the side and the place
    // along the pipe: at y 800 the text lies 312.5 above it, at y -50 it lies 312.5 below.
    Run("KNT_PDBZ", "1000,0", "", "5000,800", "1000,0", "0.01", "S", "8000,-50", "1000,0", "", "");
    EXPECT_THAT(Output(),
                AllOf(HasSubstr("系统自动设置为0.003"), HasSubstr("坡度 <0.01>:"), HasSubstr("您取消了坡度标注。")));
    EXPECT_THAT(Texts(), AllOf(ElementsAre(Says("i≥0.003", {5000, 312.5}), Says("i≥0.01", {8000, -312.5})),
                               Each(OnLayer(kLabelLayer))));
    ASSERT_THAT(Lines(), SizeIs(5));
    const double half = 0.8 * Texts()[0]->getGeomExtents().size().x;
    // The barb is 150 long at 45 degrees, so it goes 150 / sqrt(2) = 106.066 each way.
    EXPECT_THAT(Lines()[1], AllOf(Runs({5000 + half, 100}, {5000 + half - 106.066, 206.066}), OnLayer(kLabelLayer)));
    EXPECT_THAT(Lines()[2], Runs({5000 - half, 100}, {5000 + half, 100}));
    const AcGePoint3d left = Lines()[4]->startPoint();
    EXPECT_THAT(Lines()[3], Runs(left, left + AcGeVector3d(106.066, -106.066)));
}

TEST_F(Marks, ElevationTakesThePickAndThePanel) {
    Pipe({0, 0}, {10000, 0});
    AddLine({0, 4000}, {10000, 4000});
    Run("KNT_BGBZ", "1000,0", "3000,-500", ":set 220 2", "1000,4000", ":get 202", ":move 7000,4500", ":set 202 -1.5",
        ":click 200", "S", "6000,4500", ":set 220 %s", ":get 220", ":set 220 99999999999", ":get 220");
    EXPECT_THAT(Output(), AllOf(HasSubstr("202 = 3.00\n"), HasSubstr("220 = 3\n"), HasSubstr("220 = 15\n")));
    ASSERT_THAT(Texts(), SizeIs(2));
    // The shelf is 600 longer than the text. The tip touches the pipe at the cursor's x, 3000, and
    // both legs go 300 / sqrt(2) = 212.132 down, as the cursor is below.
    const double shelf = 600 + Texts()[0]->getGeomExtents().size().x;
    EXPECT_THAT(Polylines()[0],
                OpenThrough({{2787.868 + shelf, -212.132}, {2787.868, -212.132}, {3000, 0}, {3212.132, -212.132}}));
    EXPECT_THAT(Texts()[0], AllOf(Says("2.800", {2787.868 + shelf / 2, -394.632}), OnLayer(kLabelLayer)));
    EXPECT_EQ(Texts()[1]->textString(), "op-1.5");
    EXPECT_THAT(Polylines()[1]->getPointAt(1), IsAt({6212.132, 4212.132}));
    EXPECT_THAT(Polylines()[1], OnLayer("公用标注"));
}

TEST_F(Marks, FollowTheSegmentUnderTheCursor) {
    auto old = std::make_unique<AcDb2dPolyline>();
    for (const AcGePoint3d corner : {AcGePoint3d(1000, 1000), {9000, 1000}, {9000, 9000}, {1000, 9000}})
        old->addVertex(corner);
    // Closing adds the side from (1000, 9000) down to (1000, 1000), the one the cursor ends on.
    // Its direction gives the text the angle 270, and 1000 + 312.5 its x.
    old->setClosed(true);
    AsPipe(AddToCurrentSpace(std::move(old)));
    Run("KNT_PDBZ", "5000,1000", "", ":move 5000,1500", "1500,5000");
    EXPECT_THAT(Texts(), ElementsAre(Says("i≥0.003", {1312.5, 5000}, 270)));

    Lock(kSupplyLayer);
    Run("KNT_BGBZ", "5000,1000", "5000,1500");
    EXPECT_THAT(Texts(), SizeIs(1));
}

TEST_F(Marks, OnCustomPipes) {
    const AcDbObjectId pipe = CustomPipe({0, 0, 2800}, {6000, 0, 2800});
    CustomPipe({6000, 3000, 2800}, {0, 3000, 2800});
    CustomPipe({9000, 0, 0}, {9000, 0, 3000});
    Run("KNT_PDBZ", "500,0", "", "1000,500", "500,0", "", "S", "2000,-500", "500,3000", "", "2000,2500");
    // The panel's 9 isn't used: a custom pipe is marked with its own z, 2800 mm or 2.800.
    Run("KNT_BGBZ", "500,0", ":set 202 9", "4000,-500", "9050,0", "9500,500");
    ASSERT_THAT(Labels(),
                ElementsAre(Reads("i≥0.003", {1000, 0, 2800}, {1000, 0, 2800}),
                            Reads("i≥0.003", {2000, -300, 2800}, {2000, -300, 2800}),
                            Reads("i≥0.003", {2000, 3300, 2800}, {2000, 3300, 2800}),
                            Reads("2.800", {4000, 0, 2800}, {4000, 0, 2800}), Reads("0.000", {9000, 0}, {9000, 0})));
    EXPECT_THAT(Labels(), Each(OnLayer(kCustomLabelLayer)));
    EXPECT_TRUE(Labels()[0]->IsLineUp() && !Labels()[3]->IsLineUp() && Labels()[2]->IsRedirection());
    EXPECT_EQ(Labels()[4]->GetAngle(), 0);

    // The label works its text out from the pipe: raised by 200, it reads 3.000 without a new
    // command.
    Call([&] { OpenForWrite<AcDbEntity>(pipe)->transformBy(AcGeMatrix3d::translation({0, 0, 200})); });
    EXPECT_EQ(Labels()[3]->GetText(), "3.000");
}

TEST_F(Marks, CodesSinglyAndTogether) {
    CustomPipe({0, 0, 2800}, {6000, 0, 2800});
    AddLine({6000, 3000}, {0, 3000});
    // X1 is typed but its placing is cancelled, so the plain line only gets the X2 that is given
    // to both pipes together.
    Run("KNT_DHBZ", "500,0", "S", "1000,400", "500,3000", "X1", ":esc", "S", ":all", "", "X2", "S", "500,3000", "");
    EXPECT_THAT(Output(), AllOf(HasSubstr("请输入同类管线代号:"), HasSubstr("取消管线代号设置。")));
    const auto codes = All<AcDbMText>();
    ASSERT_THAT(codes, ElementsAre(OnLayer(kCustomLabelLayer), OnLayer(kCustomLabelLayer), OnLayer("公用标注")));
    EXPECT_EQ(codes[0]->contents() + codes[1]->contents() + codes[2]->contents(), "RGX2X2");
    EXPECT_THAT(codes[0]->location(), IsAt({1000, 0, 2800}));
    EXPECT_THAT(codes[2]->location(), IsAt({3000, 3000}));
    EXPECT_TRUE(codes[2]->backgroundFillOn() && codes[2]->rotation() == 0);
}

TEST_F(Marks, CommentsTakeThePanelAndTheLayerOfTheirPipe) {
    Pipe({0, 0}, {6000, 0});
    CustomPipe({0, 3000, 2800}, {6000, 3000, 2800});
    Add<AcDbText>(AcGePoint3d(0, 6000), "接立管", 300);
    // 211 appends %%d to the text, and 212 takes over the words of the text picked at 100,6100.
    // The pick at 1000,5000 meets no pipe, so that comment goes to the common layer.
    Run("KNT_ZSBZ", "1000,0", ":set 213 坡向", ":click 211", "2000,1000", ":click 212", "100,6100", "1000,3000",
        ":click 215", ":click 2", "2000,4000", "1000,5000", "2000,5500", "9000,0", "");
    EXPECT_THAT(Labels(), ElementsAre(AllOf(Reads("坡向%%d", {1000, 0}, {2000, 1000}), OnLayer(kLabelLayer)),
                                      AllOf(Reads("接立管", {1000, 3000}, {2000, 4000}), OnLayer(kCustomLabelLayer)),
                                      OnLayer(HVAC::GetPropCommonLabel().layer)));
    Run("KNT_ZSBZ", ":get 213");
    EXPECT_THAT(Output(), HasSubstr("213 = 接立管"));
}

TEST_F(Marks, ARadiatorKeepsOneLabel) {
    const AcDbObjectId radiator = With(Insert("柱型散热器", "3000,1000", "200"), "分户-平面图散热器", {{"片数", "12"}});
    Run("KNT_SRQBZ", ":all", "", "");
    NT::SetXdata(radiator, "片数", "10+8");
    // The second run must find the first label after the drawing was saved and loaded again, or a
    // second text would appear beside it.
    SaveAndReopen();
    Run("KNT_SRQBZ", ":all", "", "");
    const AcDbText& label = Only<AcDbText>();
    EXPECT_EQ(label.textString(), "10+8");
    EXPECT_THAT(&label, OnLayer("分户-平面图散热器标注"));
    EXPECT_GT(label.getGeomExtents().minPoint().y, Blocks()[0]->getGeomExtents().maxPoint().y);
}

}  // namespace
