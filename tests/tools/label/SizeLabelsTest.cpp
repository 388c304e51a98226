/*
 * Drives KNT_GJBZ in its modes: one label along a pipe, labels for a layer or a selection, and a
 * leader across several pipes. Plain pipes get an AcDbText, custom pipes a KyDbHvacPipeLabel that
 * refers to its pipe. Panel settings stand before the picks they affect. Expected places follow
 * from the text height of 300 and the gap to the line, 0.625 unless it is set.
 */
#include "tests/tools/label/LabelPlan.h"

namespace {

using SizeLabels = LabelPlan;

TEST_F(SizeLabels, AlongAPlainAndACustomPipe) {
    const AcDbObjectId line = Pipe({0, 0}, {10000, 0});
    const AcDbObjectId pipe = CustomPipe({0, 5000, 2800}, {6000, 5000, 2800});
    Run("KNT_GJBZ", ":set 222 1", "8000,0", "2000,5000", "");
    EXPECT_THAT(Output(), HasSubstr("您取消了管径标注"));
    // Half the height, 150, and the gap of 0.625 put the text's centre at 150.625. A custom
    // label's location is off the pipe by the gap alone.
    ASSERT_THAT(Texts(), ElementsAre(AllOf(Says("DN25 2.8m", {8000, 150.625}), OnLayer(kLabelLayer),
                                           HasXData("管线句柄", HandleToText(line.handle())))));
    EXPECT_EQ(Texts()[0]->height(), 300);
    ASSERT_THAT(Labels(), ElementsAre(Reads("DN32 h+2.800m", {2000, 5000, 2800}, {2000, 5000.625, 2800})));
    EXPECT_THAT(Labels()[0]->GetAllLabelData(),
                ElementsAre(KyHvacDuctLabelData{"PIPEDIAMETER", "32", "DN", "", 3, true},
                            KyHvacDuctLabelData{"ELEVATION", "+2.800", "h", "m", 3, true}));

    // Size, order, side and gap now come from the panel. The gap 0 is refused with a message and
    // 50 is taken, which gives -(150 + 50) = -200 for the text and 5000 - 50 = 4950 for the label.
    Run("KNT_GJBZ", ":set 230 0", ":set 231 De", ":set 232 40", ":set 221 1", ":set 223 #5", ":set 241 #1",
        ":set 229 1", ":set 228 0", ":set 228 50", "3000,0", "4000,5000");
    EXPECT_THAT(Output(), HasSubstr("字线间距必须在0到100之间！"));
    EXPECT_THAT(Texts().back(), Says("2.8m De40 RG", {3000, -200}));
    // The first label follows its pipe to DN50, while the second keeps the typed De40.
    Call([&] { OpenForWrite<KyDbHvacPipe>(pipe)->SetDiameter(50); });
    EXPECT_EQ(Labels()[0]->GetText(), "DN50 h+2.800m");
    EXPECT_THAT(Labels()[1], Reads("h+2.8m De40 RG", {4000, 5000, 2800}, {4000, 4950, 2800}));
}

TEST_F(SizeLabels, APipeOnALayerThatTheSchemeLacksIsLabelledWithoutAComplaint) {
    const AcDbObjectId line = AddLine({0, 0}, {6000, 0}, "外来管线");
    NT::SetXdata(line, "管径", "20");
    Run("KNT_GJBZ", "3000,0", "");
    EXPECT_THAT(Output(), Not(HasSubstr("没有对象")));
    // The text reads DN25 although the line's data hold 20. A layer outside the scheme puts the
    // text on layer 0 and leaves it without the pipe's handle.
    ASSERT_THAT(Texts(), ElementsAre(AllOf(Says("DN25 ", {3000, 150.625}), OnLayer("0"))));
    EXPECT_THAT(Texts()[0], Not(HasXData("管线句柄", HandleToText(line.handle()))));
}

TEST_F(SizeLabels, ARiserIsLabelledAlongX) {
    CustomPipe({9000, 0, 0}, {9000, 0, 3000});
    Run("KNT_GJBZ", "9050,0", "");
    ASSERT_THAT(Labels(), SizeIs(1));
    // A riser has no direction in plan, so its label lies along x and the gap goes to y.
    EXPECT_EQ(Labels()[0]->GetAngle(), 0);
    EXPECT_THAT(Labels()[0], Reads("DN32", {9000, 0, 0}, {9000, 0.625, 0}));
}

TEST_F(SizeLabels, TextsTurnOverAt120Degrees) {
    // 121, 180 and 299 turn by half a circle, to 301, 0 and 119, while 100 and 310 stay. The text
    // is moved off the pipe towards rotation + 90, its own upper side.
    const std::pair<double, double> cases[] = {{100, 100}, {121, 301}, {180, 0}, {299, 119}, {310, 310}};
    for (const auto& [direction, rotation] : cases) {
        const AcGePoint3d pick = acutPolar({}, ToRadians(direction), 3000);
        Pipe({0, 0}, acutPolar({}, ToRadians(direction), 6000));
        Run("KNT_GJBZ", Format("%f,%f", pick.x, pick.y));
        EXPECT_THAT(Texts().back(), Says("DN25 ", acutPolar(pick, ToRadians(rotation + 90), 150.625), rotation));
    }
}

TEST_F(SizeLabels, PlainPipesOfOneLayerTogether) {
    const auto pipe = [](const AcGePoint3d& start, const AcGePoint3d& end, const CString& layer) {
        const AcDbObjectId id = AddLine(start, end, layer);
        NT::SetXdata(id, "管径", "20");
    };
    // This pipe is 3000 by 4000, thus 5000 long, and 750.1,1000.7 lies at a quarter of it, so the
    // pipe from 5000 to 9000 has its text at 5000 + 4000 / 4 = 6000. The pick at -49.9,1600.7 lies
    // beside the pipe but has the same foot: (-50 * 3 + 1600 * 4) / 5 = 1250.
    pipe({0.1, 0.7}, {3000.1, 4000.7}, "A#1");
    pipe({5000, 0}, {9000, 0}, "A#1");
    // This one is too short for a text, so the three rounds draw two texts each.
    pipe({5000, 2000}, {5600, 2000}, "A#1");
    // In an AutoCAD wildcard pattern # stands for a digit, so A#1 taken as a pattern would bring
    // in this pipe too.
    pipe({5000, 4000}, {9000, 4000}, "A21");
    Run("KNT_GJBZ", ":click 201", "300.1,400.7", "Q", "0,0", "300.1,400.7", "Q", "G", "750.1,1000.7", "300.1,400.7",
        "Q", "G", "-49.9,1600.7");
    ASSERT_THAT(Texts(), SizeIs(6));
    EXPECT_THAT(Texts()[1], Says("DN25 ", {7000, 150.625}));
    EXPECT_THAT(Texts()[3], Says("DN25 ", {6000, 150.625}));
    EXPECT_THAT(Texts()[5], Says("DN25 ", {6000, 150.625}));
}

TEST_F(SizeLabels, AWindowOfCustomPipesLabelsEachWithItsOwnSize) {
    // The branch ends at the main's middle. The main has to stay one pipe to get a single label
    // there.
    g_bAutoBreak = false;
    const AcDbObjectId branch = CustomPipe({3000, 3000, 2800}, {3000, 0, 2800}, 20);
    const AcDbObjectId main = CustomPipe({0, 0, 2800}, {6000, 0, 2800});
    Pipe({0, 9000}, {6000, 9000});
    Run("KNT_GJBZ", ":click 216", ":all", "", ":window -500,-500 7000,4000", "", "0,0");
    EXPECT_THAT(Output(), HasSubstr("不能同时标注二维和三维管线！"));
    ASSERT_THAT(Labels(), ElementsAre(Reads("DN20", {3000, 1500, 2800}, {2999.375, 1500, 2800}),
                                      Reads("DN32", {3000, 0, 2800}, {3000, 0.625, 2800})));
    EXPECT_EQ(Labels()[0]->GetSubjectId(), branch);
    EXPECT_EQ(Labels()[1]->GetSubjectId(), main);
}

TEST_F(SizeLabels, LeaderOverCustomPipesAtTheirHeights) {
    CustomPipe({0, 0, 2800}, {6000, 0, 2800}, 25);
    const AcDbObjectId pair = CustomPipe({0, 500, 2600}, {6000, 500, 2600}, 0, "冷媒");
    OpenForWrite<KyDbHvacPipe>(pair)->SetVrvWtPipeDiameter(6.35);
    OpenForWrite<KyDbHvacPipe>(pair)->SetVrvAirPipeDiameter(12.7);
    // Labels come in the order in which the leader crosses the pipes: drawn down from y 900 it
    // meets 500 first, drawn up from -400 it meets 0 first. The second time the lower label lies
    // at 500 + 700 = 1200, not at the cursor's 2000.
    Run("KNT_GJBZ", ":click 202", "1000,900", "1000,-400", "2000,2000", ":set 233 1", ":set 234 700", "1000,-400",
        "1000,900", "S", "4000,2000");
    ASSERT_THAT(Labels(), ElementsAre(Reads("%%C6.35/12.7", {2000, 500, 2600}, {2000, 2300, 2600}),
                                      Reads("DN25", {2000, 0, 2800}, {2000, 2000, 2800}),
                                      Reads("DN25", {4000, 0, 2800}, {4000, 1200, 2800}),
                                      Reads("%%C6.35/12.7", {4000, 500, 2600}, {4000, 1500, 2600})));
    EXPECT_TRUE(!Labels()[1]->IsRedirection() && Labels()[2]->IsRedirection());
}

// A refrigerant main drawn as one line holds no pair: like any copper pipe, it has the size in which copper is made.
TEST_F(SizeLabels, CopperIsLabelledInTheSizesOfTheMaterialList) {
    Run("PIPE", "Y", "11201", "N", "冷媒", "0,0", "6000,0", "");
    Run("PIPE", "N", "冷凝水", "M", "紫铜管", "D", "22.23", "0,3000", "6000,3000", "");
    Run("KNT_GJBZ", "3000,0", "3000,3000", "");
    SaveAndReopen();
    const auto says = [](const char* text) { return testing::Property(&KyDbHvacPipeLabel::GetText, CString(text)); };
    EXPECT_THAT(Labels(), ElementsAre(says("φ19.05"), says("φ22.23")));
}

TEST_F(SizeLabels, LeaderOverPlainPipes) {
    Pipe({0, 0}, {6000, 0});
    const AcDbObjectId stray = AddLine({0, 500}, {6000, 500});
    NT::SetXdata(stray, "管材", "镀锌钢管");
    NT::SetXdata(stray, "管径", "40");
    // The first pick lies beside the pipes' ends; so does the last, after a move to a good place.
    Run("KNT_GJBZ", ":click 202", ":set 235 1", "1000,-200", "7000,1000", "9000,2000", ":move 2000,2000", "9000,2000");
    // The stray line lies outside the layer scheme: its text comes alone, without piece of leader and shelf.
    ASSERT_THAT(Lines(), SizeIs(2 + 2 + 3));
    const double shelf = 1.2 * Texts()[0]->getGeomExtents().size().x + 100;
    EXPECT_THAT(Texts()[0], AllOf(Says("DN25 ", {2000 + shelf / 2 + 98.75, 2150.625}), OnLayer(kLabelLayer)));
    // Rows are 300 + 2 * 0.625 = 301.25 apart, which is also the length of this piece: 2000 -
    // 301.25 = 1698.75. The second text is as far above the first, at 2150.625 + 301.25 =
    // 2451.875.
    EXPECT_THAT(Lines()[2], Runs({2000, 1698.75}, {2000, 2000}));
    EXPECT_THAT(Lines()[3], AllOf(Runs({2000, 2000}, {2000 + shelf, 2000}), OnLayer(kLabelLayer)));
    const double strayShelf = 1.2 * Texts()[1]->getGeomExtents().size().x + 100;
    EXPECT_THAT(Texts()[1], AllOf(Says("DN40 ", {2000 + strayShelf / 2 + 98.75, 2451.875}), OnLayer("0")));
    EXPECT_THAT(Texts()[1]->xData(), IsEmpty());
    // A tick 100 long at 45 degrees, centred on the crossing at (2000, 500): 50 / sqrt(2) =
    // 35.355.
    EXPECT_THAT(Lines()[5], Runs({2035.355, 535.355}, {1964.645, 464.645}));
    EXPECT_THAT(Lines()[6], AllOf(Runs({2000, 2000}, {2000, 0}), OnLayer("公用标注")));
}

TEST_F(SizeLabels, AnEndedLeaderDragEndsTheCommand) {
    Pipe({0, 0}, {6000, 0});
    CustomPipe({0, 5000, 2800}, {6000, 5000, 2800});
    const std::pair<const char*, const char*> leaders[] = {{"1000,-500", "1000,1000"}, {"1000,4500", "1000,6000"}};
    for (const auto& [from, to] : leaders) {
        for (const char* ending : {":esc", "", "G"}) {
            // LINE and its points follow at once. If the command were still waiting, it would take
            // them as its own input, and the echo of LINE would not come right after the message.
            Run("KNT_GJBZ", ":click 202", from, to, ending, "LINE", "0,0", "0,1000", "");
            EXPECT_THAT(Output(), AllOf(HasSubstr("您取消了管径标注\n命令: LINE"), Not(HasSubstr("需要点"))));
        }
    }
    EXPECT_THAT(Labels(), IsEmpty());
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(SizeLabels, AModeSwitchInADragLeavesOneEscToEnd) {
    Pipe({0, 0}, {6000, 0});
    Run("KNT_GJBZ", ":click 216", ":all", "", ":click 200", "1000,0", ":esc", "LINE", "0,0", "0,1000", "");
    EXPECT_THAT(Texts(), ElementsAre(Says("DN25 ", {1000, 150.625})));
    EXPECT_THAT(Lines(), SizeIs(2));
}

}  // namespace
