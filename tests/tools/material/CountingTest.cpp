/*
 * Builds small piping, refrigerant and air systems, runs the material count on them and compares
 * its rows, written as name|specification|unit|amount with an optional remark. Counted takes panel
 * actions, and what they set still holds in the next Counted of the same test, so the order of the
 * calls matters. Where pipes or ducts are made directly and elbows, tees or reducers are expected,
 * Update comes before Counted; pipes drawn by the PIPE command do without it.
 */
#include "platform/hvac/air/AirDevices.h"
#include "platform/hvac/air/KyDbHvacDuctValve.h"
#include "tests/tools/material/MaterialPlan.h"

namespace {

class Counting : public MaterialPlan {
protected:
    static void Update() { KyReactors::GetCurDocReactor()->Update(); }

    static void Insulate(KyDbPipeEntity& part) {
        part.SetHaveInsulationLayer(true);
        part.SetInsulationThickness(30);
    }

    // The two 3 m ducts meet at (3000, 0), where Update makes the elbow. The two fans come from
    // different classes but carry the same No.4, so they are counted as one article, twice.
    static void DrawAirSystem() {
        for (const auto& [start, end] :
             {std::pair<AcGePoint3d, AcGePoint3d>{{0, 0}, {3000, 0}}, {{3000, 0}, {3000, 3000}}})
            Insulate(*Duct(start, end));
        auto valve = Make<KyDbHvacDuctValve>();
        valve->SetLocation({1000, 0});
        valve->SetValveName("防火阀");
        valve->SetWidth(1000);
        valve->SetHeight(400);
        valve->SetLength(500);
        auto terminal = Make<KyDbHvacTerminal>();
        terminal->SetLocation({0, 2000});
        terminal->SetTerminalModel("旋流风口");
        terminal->SetTerminalType(TerminalType::Swirl);
        auto plant = Make<KyDbHvacEquipment>();
        plant->SetLocation({6000, 0});
        plant->SetEquipmentType(PlantType::AxialFan);
        plant->SetFanSpec("No.4");
        auto fan = Make<KyDbHvacAxialFan>();
        fan->SetLocation({6000, 2000});
        fan->SetSpec("No.4");
    }
};

TEST_F(Counting, MeasuresByLengthSurfaceVolumeAndWeight) {
    DrawThreeArticles();
    EXPECT_THAT(Counted(), ElementsAre("镀锌钢管|DN25|米|7.5", "镀锌钢管|DN100|米|2", "风管|镀锌钢板 1000×400|米|3"));
    // Surface: the duct's girth 2 * (1 + 0.4) = 2.8 m by 3 m gives 8.4, and DN25 gives pi * 0.025
    // * 7.5 = 0.59.
    EXPECT_THAT(Counted({":click 249", ":click 257"}),
                ElementsAre("镀锌钢板|0.75mm|m2|8.4|按壁厚统计", "镀锌钢管|3.2|m2|0.59", "镀锌钢管|4|m2|0.63"));
    // Volume goes by the nominal size: pi * 0.0125 * 0.0125 * 7.5 = 0.0037 for DN25, and 1 * 0.4 *
    // 3 = 1.2 for the duct.
    EXPECT_THAT(Counted({":click 252", ":click 258"}),
                ElementsAre("镀锌钢管|DN25|m3|0.0037", "镀锌钢管|DN100|m3|0.016", "风管|镀锌钢板 1000×400|m3|1.2"));
    // The 1000 in 254 turns the pipes' volume into weight, 0.00368 m3 into 3.68 kg. The duct's
    // 1.44 doesn't come from it.
    EXPECT_THAT(Counted({":click 253", ":set 254 1000", ":click 259", ":set 262 1", ":set 263 1"}),
                ElementsAre("镀锌钢管|DN25|kg|3.68|采暖-供水", "镀锌钢管|DN100|kg|15.71|采暖-供水",
                            "风管|镀锌钢板 1000×400|kg|1.44|送风"));
}

TEST_F(Counting, EachSwitchAnswersForItsOwnSystem) {
    CustomPipe({0, 0}, {1000, 0}, 20);
    CustomPipe({0, 1000}, {2000, 1000}, 25, SystemId::AirConditioningWater);
    if (const auto pair = CustomPipe({0, 2000}, {3000, 2000}, 32, SystemId::Refrigerant)) {
        pair->SetSystemName("冷媒");
        pair->SetVrvWtPipeDiameter(6.35);
        pair->SetVrvAirPipeDiameter(12.7);
    }
    EXPECT_THAT(Counted(), ElementsAre("镀锌钢管|φ6.35/12.7|米|3", "镀锌钢管|DN20|米|1", "镀锌钢管|DN25|米|2"));
    EXPECT_THAT(Counted({":set 250 0", ":set 251 0"}), ElementsAre("镀锌钢管|DN20|米|1"));
    // 250 is still off from the call before, so with 245 off too only refrigerant is left. 265
    // lists the pair as two pipes of 3 m each.
    EXPECT_THAT(Counted({":set 245 0", ":set 251 1", ":set 265 1"}),
                ElementsAre("镀锌钢管|φ6.35|米|3", "镀锌钢管|φ12.7|米|3"));
    EXPECT_THAT(Counted({":set 251 0"}), IsEmpty());
}

TEST_F(Counting, ARefrigerantPipeWithoutThePairsSizesGoesByItsDiameter) {
    CustomPipe({0, 0}, {1000, 0}, 20, SystemId::Refrigerant)->SetSystemName("冷媒");
    EXPECT_THAT(Counted(), ElementsAre("镀锌钢管|DN20|米|1"));
}

TEST_F(Counting, APickReplacesTheListAndACancelledOneKeepsIt) {
    DrawThreeArticles();
    // 215 counts the whole drawing. The pick then leaves one pipe on the list, and the cancelled
    // pick doesn't clear it.
    EXPECT_THAT(ListAfter({":click 215", ":click 213", "1000,1000", "", ":click 213", ":esc"}),
                ElementsAre("镀锌钢管|DN100|米|2"));
}

TEST_F(Counting, FittingsValvesEquipmentAndInsulationOfPipes) {
    // Only this pipe is insulated: pi * 0.025 * 4 = 0.31 m2, measured on the pipe's size without
    // the 30 mm.
    Insulate(*CustomPipe({0, 0}, {4000, 0}, 25));
    CustomPipe({4000, 0}, {4000, 1000}, 25);
    CustomPipe({4000, 1000}, {4000, 2000}, 20);
    // This pipe leaves at about 27 degrees from the one before, hence the odd elbow. It is 2.236 m
    // long, which with 1 + 1 m makes the 4.24 m of DN20.
    CustomPipe({4000, 2000}, {5000, 4000}, 20);
    CustomPipe({2000, 0}, {2000, 1000}, 20);
    // The valve gets no size here; its DN25 comes from the pipe under it.
    if (const auto valve = Make<KyDbHvacValve>()) {
        valve->SetSystemId(SystemId::HouseholdHeating);
        valve->SetValveName("闸阀");
        valve->SetLocation({1000, 0});
    }
    for (const EquipType type : {EquipType::Radiator, EquipType::AirConditioner, EquipType::WaterPump}) {
        const auto equipment = Make<KyDbHvacPipeEquipment>();
        equipment->SetSystemId(SystemId::HouseholdHeating);
        equipment->SetEquipType(type);
        equipment->SetModel("A");
        // Of this text only the 12片 after the $ reaches the remark, and only for the radiator.
        equipment->SetRadValue("片数$12片&其他");
    }
    Update();
    EXPECT_THAT(
        Counted(),
        UnorderedElementsAre("90°弯头|圆弧25|个|1", "弯头|圆弧20|个|1|非常规角度弯头", "三通|普通25-25-20|个|1",
                             "变径|25-20|个|1", "闸阀|DN25|个|1", "散热器|A|组|1|12片", "空调器|A|个|1", "水泵|A|个|1",
                             "水管保温层|30厚|m2|0.31", "镀锌钢管|DN20|米|4.24", "镀锌钢管|DN25|米|5"));
}

// A refrigerant pair is drawn as wide as its two lines together, but bought line by line, as its pipes are listed.
TEST_F(Counting, RefrigerantFittingsGoInTheSizesOfTheirPipes) {
    const auto copper = [](const AcGePoint3d& start, const AcGePoint3d& end, double liquid, double gas) {
        // The drawn width is the sum, 9.52 + 22.23 = 31.75. A pipe with nothing but this width
        // would be listed by it, so pair below sets the two sizes as well.
        auto pipe = CustomPipe(start, end, liquid + gas, SystemId::Refrigerant);
        pipe->SetSystemName("冷媒");
        pipe->SetMaterial("紫铜管");
        return pipe;
    };
    const auto pair = [&](const AcGePoint3d& start, const AcGePoint3d& end, double liquid, double gas) {
        const auto pipe = copper(start, end, liquid, gas);
        pipe->SetVrvWtPipeDiameter(liquid);
        pipe->SetVrvAirPipeDiameter(gas);
    };
    pair({0, 0}, {4000, 0}, 9.52, 22.23);
    pair({2000, 0}, {2000, 2000}, 6.35, 12.7);
    pair({2000, 2000}, {3000, 2000}, 6.35, 12.7);
    copper({4000, 0}, {4000, 1000}, 19.05, 0);  // one line, as a main is drawn
    CustomPipe({0, 5000}, {1000, 5000}, 25);
    CustomPipe({1000, 5000}, {1000, 6000}, 20);
    Update();
    EXPECT_THAT(Counted(),
                UnorderedElementsAre("90°弯头|圆弧φ6.35/12.7|个|1", "三通|普通φ9.52/22.23-φ9.52/22.23-φ6.35/12.7|个|1",
                                     "90°异径弯头|圆弧φ9.52/22.23-φ19.05|个|1", "90°异径弯头|圆弧25-20|个|1",
                                     "紫铜管|φ6.35/12.7|米|3", "紫铜管|φ9.52/22.23|米|4", "紫铜管|φ19.05|米|1",
                                     "镀锌钢管|DN20|米|1", "镀锌钢管|DN25|米|1"));
    // 265 splits a pair's fitting into one per line. The elbow to the single main gives two rows,
    // as both 9.52 and 22.23 meet its 19.05.
    EXPECT_THAT(Counted({":set 265 1"}),
                IsSupersetOf({"90°弯头|圆弧φ6.35|个|1", "90°弯头|圆弧φ12.7|个|1", "三通|普通φ9.52-φ9.52-φ6.35|个|1",
                              "三通|普通φ22.23-φ22.23-φ12.7|个|1", "90°异径弯头|圆弧φ9.52-φ19.05|个|1",
                              "90°异径弯头|圆弧φ22.23-φ19.05|个|1"}));
}

// Counted line by line, a fitting reduces only on the line whose size changes.
TEST_F(Counting, ARefrigerantFittingReducesOnlyOnTheLineThatChangesSize) {
    for (const auto& [start, end, gas] : {std::tuple{AcGePoint3d(0, 0), AcGePoint3d(2000, 0), 22.23},
                                          {AcGePoint3d(2000, 0), AcGePoint3d(2000, 2000), 15.88}}) {
        auto pipe = CustomPipe(start, end, 9.52 + gas, SystemId::Refrigerant);
        pipe->SetSystemName("冷媒");
        pipe->SetMaterial("紫铜管");
        pipe->SetVrvWtPipeDiameter(9.52);
        pipe->SetVrvAirPipeDiameter(gas);
    }
    Update();
    EXPECT_THAT(Counted(), Contains("90°异径弯头|圆弧φ9.52/22.23-φ9.52/15.88|个|1"));
    EXPECT_THAT(Counted({":set 265 1"}),
                IsSupersetOf({"90°弯头|圆弧φ9.52|个|1", "90°异径弯头|圆弧φ22.23-φ15.88|个|1"}));
}

// Copper tube is made in its own outer diameters, whatever it carries.
TEST_F(Counting, CopperFittingsOutsideARefrigerantPairGoInTheSizesOfTheirPipes) {
    // The elbow at (3000, 0) joins equal sizes, while at (3000, 1000) the size has changed. The
    // first two stretches, 3 + 1 m, make the 4 m of 22.23.
    Run("PIPE", "Y", "11201", "N", "冷凝水", "M", "紫铜管", "D", "22.23", "0,0", "3000,0", "3000,1000", "D", "15.88",
        "4000,1000", "");
    EXPECT_THAT(Counted(), ElementsAre("90°异径弯头|圆弧φ22.23-φ15.88|个|1", "90°弯头|圆弧φ22.23|个|1",
                                       "紫铜管|φ15.88|米|1", "紫铜管|φ22.23|米|4"));
}

TEST_F(Counting, AFlangedFittingHasAPairAtEachBranch) {
    for (const AcGePoint3d end : {AcGePoint3d(2000, 0), AcGePoint3d(0, 2000)}) {
        const auto pipe = CustomPipe({0, 0}, end, 100);
        pipe->SetDrawToSingleLine(false);
        pipe->SetConnectType(ConnectType::Flanged);
    }
    Update();
    // The one elbow at the origin has two branches, so it needs two pairs.
    EXPECT_THAT(Counted(), testing::Contains("法兰|φ220 厚:22|对|2|水管法兰"));
}

TEST_F(Counting, CoilsCountWithTheirLengthAndJointsWithTheirSleeves) {
    if (const auto coil = Make<KyDbHvacCoilPipe>()) {
        coil->SetMaterial("镀锌钢管");
        coil->SetTopRightPoint({3000, 3000});
    }
    if (const auto joint = Make<KyDbHvacTelescopeCase>()) {
        joint->SetTelescopeType(TelescopeType::Joint);
        joint->SetStartPoint({-500, 1430});
        joint->SetEndPoint({3500, 1430});
        joint->RefreshTelescopeCase();
    }
    // The joint is of the same class as its sleeves, so it is taken off. The number of sleeves is
    // read from the drawing, as it depends on how the coil's lines lie across the joint.
    const size_t sleeves = All<KyDbHvacTelescopeCase>().size() - 1;
    EXPECT_THAT(Counted(), ElementsAre(Format("伸缩套管|D16_L50|个|%d", sleeves),
                                       "镀锌钢管|DN16|米|" + NT::ftoa(Only<KyDbHvacCoilPipe>().GetLength() / 1000)));
}

TEST_F(Counting, TheAirSystemSurvivesSavingAndCountsWithItsInsulation) {
    DrawAirSystem();
    Update();
    SaveAndReopen();
    EXPECT_THAT(Counted(), IsSupersetOf({"防火阀|1000×400|个|1", "旋流风口|φ400|个|1", "轴流风机|No.4|个|2",
                                         "保温材料:材料|30mm|m2|18.2", "圆弧弯头|镀锌钢板1000×400|个|1|风管管件",
                                         "风管|镀锌钢板 1000×400|米|6"}));
    // The elbow counts as two arms of GetElbowLength with the girth 2 * (1 + 0.4) = 2.8 m. It has
    // the insulation of its ducts, and their 30 mm make its volume surface * 0.03.
    const double surface = 2.8 * 2 * Only<KyDbHvacDuctFitting>().GetElbowLength() / 1000;
    EXPECT_THAT(Counted({":click 247", ":set 208 按体积", ":click 264", ":set 265 0", ":set 266 0", ":set 267 0",
                         ":set 268 0", ":set 269 0", ":click 1"}),
                ElementsAre("保温材料:未知||m3|" + NT::ftoa(surface * 0.03),
                            "圆弧弯头|镀锌钢板 0.75mm|m2|" + NT::ftoa(surface) + "|风管管件"));
}

TEST_F(Counting, APlacedTableLabelsEquipmentWithTheNumbersOfItsRows) {
    DrawAirSystem();
    Run("KNT_CLBTJ", ":click 283", ":set 266 1", ":set 267 0", ":click 1", ":click 215", ":cell 214 0 0 0",
        ":click 210", "9000,0");
    EXPECT_THAT(RowsOf(Only<KyDbSheet>()), IsSupersetOf({"1|轴流风机|No.4|个|2", "2|防火阀|1000×400|个|1"}));
    CStringArray labels;
    for (const auto* label : All<KyDbHvacPipeLabel>()) {
        labels.push_back(Format("%s at %g,%g", label->GetText(), label->GetLocation().x, label->GetLocation().y));
        EXPECT_EQ(GroupsOf(label->objectId()).size(), 1);
    }
    // Labels lie 500 to the right of and 500 above the location of their entity. Both fans belong
    // to row 1, so they bear the same number.
    EXPECT_THAT(labels, ElementsAre("1 at 6500,500", "1 at 6500,2500", "2 at 1500,500"));
}

}  // namespace
