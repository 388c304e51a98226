/*
 * Drives the radiator commands with scripted input lines and checks what they leave in the
 * drawing. The editing cases draw a group with one command, change it with ORVOCZSRQBJ and compare
 * radiators, pipes and risers by position. The others split curves into supply and return, force
 * pipes together and count lengths. Heights are typed in metres and stored in millimetres, so 0.3
 * gives z = 300.
 */
#include "kernel/nt/XData.h"
#include "tests/heating/radiator/RadiatorDrawing.h"

namespace {

class RadiatorEditing : public RadiatorDrawing {
protected:
    // Layer and Sysname data must both name the system, so a piece that only changed its layer
    // fails. The lambda copies the name because the matcher is used after this function has
    // returned.
    static auto Marked(const CString& name) {
        return AllOf(OnLayer("暖-地板-平面图-" + name + "-管线"), testing::Truly([=](const AcDbEntity* piece) {
                         CString value;
                         return NT::GetXdata(piece, "Sysname", value) && value == name;
                     }));
    }
};

// Radiators have no editor of their own: they are edited with ORVOCZSRQBJ.
TEST_F(RadiatorEditing, ADoubleClickSaysThatARadiatorCannotBeEditedSo) {
    Run("ORVOFHSRQHZ", "0,0", ":esc", ":edit 0,0");
    EXPECT_THAT(Output(), HasSubstr("此对象不能双击编辑。"));
}

TEST_F(RadiatorEditing, OnlyFieldsWithOneValueAreWritten) {
    Run("ORVOFHSRQHZ", "0,0", ":set 219 0.3", ":set 220 900", "3000,0", ":esc");
    for (const KyDbHvacPipeEquipment* radiator : Radiators())
        OpenForWrite<KyDbHvacPipeEquipment>(radiator->objectId())->SetModel("四柱");
    // The radiators differ in 236 and 220, so both fields show the text for several values. Left
    // alone, they must not be written: the heights stay 200 and 300 and the second load stays 900.
    // Only 221 is typed and reaches the radiators.
    Run("ORVOCZSRQBJ", ":all", "", ":get 236", ":get 220", ":set 221 18", ":click 1");
    EXPECT_THAT(Output(), AllOf(HasSubstr("236 = *多种*"), HasSubstr("220 = *多种*")));
    EXPECT_THAT(Radiators(), ElementsAre(StandsAt({0, 0, 200}), StandsAt({3000, 0, 300})));
    EXPECT_EQ(Radiators()[1]->GetHeatLoad(), 900);
    EXPECT_EQ(Radiators()[1]->GetRoomTemperature(), 18);
    EXPECT_EQ(Radiators()[1]->GetModel(), "四柱");
}

TEST_F(RadiatorEditing, RaisedGroupIsAsIfDrawnAtThatHeight) {
    for (const char* type : {"#1", "#2", "#5", "#6", "#7", "#8"}) {
        SCOPED_TRACE(type);
        Run("ORVOCZSRQHZ", CString(":set 238 ") + type, ":set 219 0.45", "S", "60", "0,0", ":esc");
        // The courses are taken before U removes the pipes they describe.
        std::vector<testing::Matcher<const AcDbCurve*>> expected;
        for (const KyDbHvacPipe* pipe : All<KyDbHvacPipe>())
            expected.push_back(Runs(pipe->GetStartPoint(), pipe->GetEndPoint()));
        // This drawing names neither type nor angle, so both come from the run before.
        // ElementsAreArray compares in order, so the edit must keep the sequence of the pipes as
        // well as their places.
        Run("U", "ORVOCZSRQHZ", ":set 219 0.2", "0,0", ":esc", "ORVOCZSRQBJ", ":all", "", ":set 236 0.45", ":click 1");
        EXPECT_THAT(All<KyDbHvacPipe>(), testing::ElementsAreArray(expected));
        // One undo for the edit and one for the drawing, so that the next type starts without the
        // pipes of this one.
        Run("U", "U");
    }
}

TEST_F(RadiatorEditing, AValueThatIsLeftAloneIsNotRounded) {
    Run("ORVOFHSRQHZ", ":set 219 0.123", "0,0", "3000,0", ":esc");
    // 236 shows 0.12 for a height of 123. Writing the shown text back would move both radiators to
    // 120.
    Run("ORVOCZSRQBJ", ":all", "", ":get 236", ":set 220 900", ":click 1");
    EXPECT_THAT(Output(), HasSubstr("236 = 0.12"));
    EXPECT_THAT(Radiators(), ElementsAre(StandsAt({0, 0, 123}), StandsAt({3000, 0, 123})));
}

TEST_F(RadiatorEditing, ThePartnerThatStaysKeepsItsPipesAndRisers) {
    Run("ORVOFHSRQHZ", ":set 238 #5", "0,0", ":esc");
    // The riser reaches the higher of the two branches. Raising one radiator to 400 puts its
    // branch at 400 + 300 = 700. Lowering it to 50 puts the branch at 350, so the partner that
    // stays at 200 decides with 500.
    for (const auto& [elevation, top] : {std::pair(":set 236 0.4", 700.0), std::pair(":set 236 0.05", 500.0)}) {
        // This narrow box lies at one end of the pair and takes one radiator; the partner is not
        // selected.
        Run("ORVOCZSRQBJ", ":crossing -900,-200 -800,200", "", elevation, ":click 1");
        EXPECT_THAT(Level(), IsSupersetOf({Runs({200, 0, 500}, {100, 0, 500}), Runs({200, 0, 400}, {-100, 0, 400})}));
        EXPECT_THAT(Risers(), Contains(Runs({100, 0, 0}, {100, 0, top})));
        Run("U");
    }
}

TEST_F(RadiatorEditing, TheCornerBetweenTwoRadiatorsRisesWithBoth) {
    Run("ORVOCZSRQHZ", ":set 238 #0", "0,0", "Z", "1500,1500", ":esc", "ORVOFHLJSRQ", "D", ":all", "");
    Run("ORVOCZSRQBJ", ":all", "", ":set 236 0.4", ":click 1");
    // The branch leaves 200 above the radiator's foot, so 400 gives 600. The second radiator is
    // turned by 90 degrees and 800 long, so its near end is at y = 1500 - 400 = 1100.
    EXPECT_THAT(Level(), ElementsAre(Runs({400, 0, 600}, {1500, 0, 600}), Runs({1500, 0, 600}, {1500, 1100, 600})));
}

TEST_F(RadiatorEditing, BranchWithACornerRisesWhole) {
    Run("ORVOCZSRQHZ", ":set 238 #0", "0,0", ":esc");
    AddRiser({1200, 500}, 3000, "回水");
    Run("ORVOCZSRQLG", ":all", "", "ORVOCZSRQBJ", ":all", "", ":set 236 0.3", ":click 1");
    EXPECT_THAT(Level(), ElementsAre(Runs({400, 0, 500}, {1200, 0, 500}), Runs({1200, 0, 500}, {1200, 500, 500})));
    // The riser is expected in one piece: the branch meets it at 300 + 200 = 500 without leaving a
    // cut.
    EXPECT_THAT(Risers(), ElementsAre(Runs({1200, 500, 0}, {1200, 500, 3000})));
}

TEST_F(RadiatorEditing, CurveIsSplitIntoSupplyAndReturnWhereItIsPicked) {
    AddLine({0, 0}, {4000, 0});
    AcDbPolyline outline(AcGePoint3dArray{{0, 1000}, {4000, 1000}, {4000, 3000}}, true);
    outline.setConstantWidth(50);
    Put(outline);
    // The first pick lies 3 beside the line and is brought onto it at x = 1000. N swaps the sides,
    // so the outline begins with return. The pick on the end at 0,0 splits nothing.
    Run("ORVOTHGHSQF", "1000,3", "", "ORVOTHGHSQF", "4000,2000", "N", "ORVOTHGHSQF", "0,0", "ORVOTHGHSQF", ":esc");
    EXPECT_THAT(Output(), AllOf(HasSubstr("设置供回成功!"), HasSubstr("取消选择!")));
    EXPECT_THAT(All<AcDbLine>(), ElementsAre(Runs({0, 0}, {1000, 0}), Runs({1000, 0}, {4000, 0})));
    // The closed outline opens at its first vertex, so the second piece must also run along the
    // closing segment back to (0, 1000).
    EXPECT_THAT(Polylines(), ElementsAre(OpenThrough({{0, 1000}, {4000, 1000}, {4000, 2000}}),
                                         OpenThrough({{4000, 2000}, {4000, 3000}, {0, 1000}})));
    EXPECT_THAT(All(), ElementsAre(Marked("供水"), Marked("回水"), Marked("回水"), Marked("供水")));
    EXPECT_EQ(Polylines()[1]->getConstantWidth(), 50);
}

// A short line 2 km away zooms the view out, as a large plan fitted to the screen is, and the pick box holds both
// lines.
TEST_F(RadiatorEditing, ThePickTakesTheCurveThatWasClickedInAZoomedOutPlan) {
    AddLine({0, 0}, {4000, 0});
    AddLine({0, 3000}, {4000, 3000});
    AddLine({2'000'000, 0}, {2'000'100, 0});
    Run("ORVOTHGHSQF", "2000,3000", "");
    // The clicked line is replaced by two new ones, which therefore follow the untouched lines.
    EXPECT_THAT(All<AcDbLine>(), ElementsAre(Runs({0, 0}, {4000, 0}), Runs({2'000'000, 0}, {2'000'100, 0}),
                                             Runs({0, 3000}, {2000, 3000}), Runs({2000, 3000}, {4000, 3000})));
}

TEST_F(RadiatorEditing, ForcedConnectionJoinsPipesAtEveryHeight) {
    struct Writes : AcDbDatabaseReactor {
        void objectModified(AcDbObjectId id) override { ids.insert(id); }
        std::set<AcDbObjectId> ids;
    } writes;
    const AcDbObjectId first = AddPipe({-1000, 0}, {1000, 0}), second = AddPipe({0, -1000}, {0, 1000});
    // The reactor is attached only around the command, so ids holds what the command wrote and not
    // the adding of the pipes. It is a local object and has to be removed before it goes out of
    // scope.
    WorkingDatabase().addReactor(&writes);
    Run("ORVOKTQZLJ", ":all", "");
    WorkingDatabase().removeReactor(&writes);
    EXPECT_THAT(FittingTypes(), ElementsAre(FittingType::Cross));
    EXPECT_THAT(Connected(Only<KyDbHvacFitting>().objectId()), ElementsAre(first, second));
    EXPECT_TRUE(writes.ids.contains(first) && writes.ids.contains(second)) << "the pipes at a fitting are written";

    // The third pipe starts 3000 above the crossing. A vertical piece bridges the gap, which gives
    // the cross a fifth end and needs an elbow at the top.
    AddPipe({0, 0, 3000}, {1000, 1000, 3000});
    Run("ORVOKTQZLJ", ":all", "");
    EXPECT_THAT(Pipes(PipeType::LevelChange), ElementsAre(Runs({0, 0, 0}, {0, 0, 3000})));
    EXPECT_THAT(FittingTypes(), ElementsAre(FittingType::MultiWay, FittingType::Elbow));
}

TEST_F(RadiatorEditing, ForcedConnectionTakesParallelEndsAndRefusesStrangers) {
    AddPipe({0, 0}, {1000, 0});
    Run("ORVOKTQZLJ", ":all", "");
    EXPECT_THAT(Output(), HasSubstr("至少选择两条管线."));
    AddPipe({-1000, 0, 500}, {0, 0, 500});
    // Each stranger joins two pipes that could be connected by themselves, so the refusal is due
    // to it alone. It is erased before the next one comes.
    for (const auto& [pipe, message] :
         {std::pair(Pipe({0, 300}, {1000, 300}), "未在平面上交于一点"),
          std::pair(Pipe({0, 0}, {0, 900}, "供水", 0, SystemId::AirConditioningWater), "不属于同一个采暖系统")}) {
        const AcDbObjectId stranger = Put(pipe);
        Run("ORVOKTQZLJ", ":all", "");
        EXPECT_THAT(Output(), HasSubstr(message));
        EraseObject(stranger);
    }
    Run("ORVOKTQZLJ", ":all", "");
    EXPECT_THAT(Pipes(PipeType::LevelChange), ElementsAre(Runs({0, 0, 0}, {0, 0, 500})));
}

TEST_F(RadiatorEditing, LengthCountKeepsItsModeAndDropsAnUnplacedText) {
    AddPipe({0, 0}, {2500, 0});
    AddDuct({0, 2000}, {1234, 2000});
    // H is typed in the first run only, yet the second counts the 1234 long duct and leaves out
    // the pipe of 2500. The first run gets no point for its text, so the single text found is from
    // the second.
    Run("ORVOKTCDTJ", ":all", "", ":esc", "H", ":esc", "ORVOKTCDTJ", ":all", "", "0,5000");
    EXPECT_EQ(Only<AcDbText>().textString(), "总计选中 1 根管线 共计长度: 1.234m");
    EXPECT_THAT(Only<AcDbText>().position(), IsAt({0, 5000}));
}

}  // namespace
