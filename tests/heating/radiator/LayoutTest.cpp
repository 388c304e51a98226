/*
 * Checks where radiator groups, their risers and their numbers end up, first on OrvoGroupRadiator
 * directly and then through the drawing commands. The direct cases compare a group that was drawn
 * with the same group found again from one radiator, and follow a drawn group while its settings
 * change. The command cases place groups freely, under windows, along walls and along polylines,
 * and check what the panel remembers between runs. Many expected positions are sums of half the
 * radiator length, 400 for a length of 800, and a clearance of 250 from the guiding face.
 */
#include "platform/base/History.h"
#include "platform/hvac/building/KyDbOpening.h"
#include "platform/hvac/building/KyDbWall.h"
#include "tests/heating/radiator/RadiatorDrawing.h"

namespace {

class RadiatorLayoutTest : public RadiatorDrawing {
protected:
    // The block measures 1500 by 200 around its insertion point, so its faces lie 100 to either
    // side. The layer matters: the same block on layer 0 is refused as a window.
    static void AddWindowBlock(const AcGePoint3d& centre, double degrees = 0, const CString& layer = "MC") {
        const AcDbObjectId block = ArxDbgUtils::defineNewAnonymousBlock();
        WorkingDatabase().append(std::make_unique<AcDbLine>(AcGePoint3d(-750, -100), AcGePoint3d(750, 100)), block);
        AcDbBlockReference window(centre, block);
        window.setRotation(ToRadians(degrees));
        window.setTraits({.layer = layer});
        Put(window);
    }

    // Reads the number through the group: from the radiator to the supply side, and from there to
    // the pipe at its end. The codes come in the order of the radiators in the drawing.
    static std::vector<int> SupplyCodes() {
        std::vector<int> codes;
        for (const KyDbHvacPipeEquipment* radiator : Radiators())
            codes.push_back(Peek<KyDbHvacPipe>(GroupOf(radiator).GetSide(FlowSide::Supply).end)->GetCode());
        return codes;
    }
};

TEST_F(RadiatorLayoutTest, EveryTypeHasItsShapeAndIsFoundAgain) {
    // The offsets are measured along the group from its location. A radiator of 800 reaches 400 to
    // each side; in type 2 the return stands at 500 and the supply 150 further out at 650, and
    // exchanging swaps the two. The last column counts the connecting pipes, none for type 9.
    const struct {
        int type;
        bool exchanged;
        std::vector<double> radiators;
        double supplyX, returnX;
        size_t pipes;
    } cases[] = {
        {1, false, {0}, 500, 500, 2},
        {2, false, {0}, 650, 500, 2},
        {2, true, {0}, 500, 650, 2},
        {3, false, {0}, 500, -600, 2},
        {3, true, {0}, -600, 500, 2},
        {4, false, {-500, 500}, 1000, 1000, 4},
        {5, false, {-500, 500}, 1150, 1000, 4},
        {6, false, {-500, 500}, 1000, -1200, 4},
        {6, true, {-500, 500}, -1200, 1000, 4},
        {7, false, {-500, 450}, 0, 0, 4},
        {8, false, {-575, 525}, 75, -75, 4},
        {8, true, {-575, 525}, -75, 75, 4},
        {9, false, {0}, 300, 150, 0},
    };
    double x = 0;
    // The kind of connection must not move radiators or risers, so both passes use the same
    // expected offsets.
    for (const bool bottom : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(Format("type %d, exchanged %d, bottom %d", c.type, int(c.exchanged), int(bottom)).ToUtf8());
            RadiatorLayout layout{EHvacRadType(c.type), c.exchanged, 800, 200, 600, 150, 100, 200, 300};
            layout.drawSet.twoRiserConnection = layout.drawSet.bypassConnection =
                SHvacRadDrawSetData::Connection(bottom);
            const bool twoRisers = RiserCountOf(layout.type) == 2;
            OrvoGroupRadiator drawn, found;
            drawn.SetLayout(layout);
            drawn.SetSysType(twoRisers ? SystemId::HouseholdHeating : SystemId::BuildingHeating);
            // Each group gets an x of its own, 1000 from the last, so that the search started from
            // one radiator finds just its own group.
            drawn.SetLocation({x += 1000, 0, 200});
            // The direction points up the y axis, which is why the offsets of the table are
            // compared with y. Its length of 5 must have no effect.
            drawn.SetDirection({0, 5});
            drawn.AddToDatabase();
            // The search starts from the last radiator, so for the types with a pair it must also
            // find the first one and restore the order. A failure stops here, because the checks
            // below index into the list.
            ASSERT_TRUE(found.AttachRadiatorID(drawn.GetAllRadiator().back(), false));

            ASSERT_EQ(found.GetAllRadiator(), drawn.GetAllRadiator());
            for (size_t i = 0; i < c.radiators.size(); ++i)
                EXPECT_THAT(Peek<KyDbHvacPipeEquipment>(found.GetAllRadiator().at(i)),
                            StandsAt({x, c.radiators[i], 200}, 90));
            EXPECT_THAT(found.GetImportPoint().inPlan(), IsAt({x, c.supplyX}));
            EXPECT_THAT(drawn.GetExportPoint().inPlan(), IsAt({x, c.returnX}));
            EXPECT_EQ(ShapeOf(layout).pipes.size(), c.pipes);
            if (twoRisers) {
                EXPECT_THAT(found.GetAllPipe(), testing::UnorderedElementsAreArray(drawn.GetAllPipe()));
            }
        }
    }
}

TEST_F(RadiatorLayoutTest, ADrawnGroupFollowsItsSettingsUntilItsLayoutChanges) {
    OrvoGroupRadiator group;
    group.SetLayout(
        {.type = EHvacRadType::TwoRisers, .length = 800, .height = 500, .riserDist = 200, .pipeDist1 = 200});
    group.SetLocation({0, 0, 200});
    group.Draw();
    // Fetched anew for each check, so no pointer is held across Draw. The cast relies on the
    // radiator being the first entity of the group.
    const auto radiator = [&] { return static_cast<const KyDbHvacPipeEquipment*>(group.GetAllEntPointer().front()); };
    // A change within the tolerance does not count as a new layout, so the settings below still
    // reach the drawn radiator at once.
    group.SetLength(800 + g_fZero / 2);
    group.SetLocation({1000, 500, 200});
    group.SetDirection({0, 5});
    group.SetHeatingLoad(900);
    EXPECT_THAT(radiator(), StandsAt({1000, 500, 200}, 90));
    EXPECT_EQ(radiator()->GetHeatLoad(), 900);
    // Half the length, the riser distance and the pipe distance add up: 400 + 200 + 200 = 800
    // along y, from 500 to 1300.
    EXPECT_THAT(group.GetImportPoint(), IsAt({1000, 1300, 500}));
    EXPECT_THAT(group.GetDirection(), Points({0, 1}));

    // A real change of length detaches the settings from the drawing: the new location shows only
    // after Draw.
    group.SetLength(900);
    group.SetLocation({0, 0, 200});
    EXPECT_THAT(radiator(), StandsAt({1000, 500, 200}, 90));
    group.Draw();
    EXPECT_THAT(radiator(), StandsAt({0, 0, 200}, 90));
    EXPECT_EQ(radiator()->GetLength(), 900);
}

TEST_F(RadiatorLayoutTest, SharedRiserIsOpenBetweenTheBranchesUnlessItHasABypass) {
    Run("ORVOCZSRQHZ", ":set 238 #1", ":set 223 3.6", "0,0", ":esc");
    // The branches meet the riser at 400 and 500. The piece between them is the bypass, and it
    // alone goes missing when riserBypass is off.
    EXPECT_THAT(Risers(), ElementsAre(Runs({600, 0, 0}, {600, 0, 400}), Runs({600, 0, 400}, {600, 0, 500}),
                                      Runs({600, 0, 500}, {600, 0, 3600})));
    Settings().riserBypass = false;
    // Neither type nor height is typed again. The top at 3600 shows that 3.6 was kept from the
    // first run.
    Run("U", "ORVOCZSRQHZ", "0,0", ":esc");
    EXPECT_THAT(Risers(), ElementsAre(Runs({600, 0, 0}, {600, 0, 400}), Runs({600, 0, 500}, {600, 0, 3600})));
}

TEST_F(RadiatorLayoutTest, FreeGroupsTurnAndTheNextCommandKeepsTheAngle) {
    // Escape at the angle prompt keeps the 90 degrees, so the group at 2000 stands like the first.
    // The 30 degrees typed later also hold for the group of the second command.
    Run("ORVOFHSRQHZ", "Z", "0,0", "S", ":esc", "2000,0", "S", "30", "4000,0", "", "ORVOFHSRQHZ", "6000,0", ":esc");
    EXPECT_THAT(Output(), HasSubstr("指定旋转角度<90°>:"));
    EXPECT_THAT(Radiators(), ElementsAre(StandsAt({0, 0, 200}, 90), StandsAt({2000, 0, 200}, 90),
                                         StandsAt({4000, 0, 200}, 30), StandsAt({6000, 0, 200}, 30)));
    EXPECT_THAT(All<KyDbHvacPipeLabel>(), IsEmpty());
}

TEST_F(RadiatorLayoutTest, GroupUnderAWindowBlockIsCutNumberedAndLabelled) {
    AddWindowBlock({2000, 0});
    AddWindowBlock({6000, 0}, 0, "0");
    Run("ORVOCZSRQHZ", "C", "6000,0", "", "2000,0", "", "2000,1000", "");
    EXPECT_THAT(Output(), HasSubstr("没有选择可处理的窗!请检查选择的窗类型!"));
    // The window's face is at y = 100 and the point at y = 1000 chooses the side, so the radiator
    // stands at 100 + 250 = 350.
    EXPECT_THAT(Radiators(), ElementsAre(StandsAt({2000, 350, 200})));
    EXPECT_THAT(Risers("供水"), UnorderedElementsAre(Runs({2800, 350, 0}, {2800, 350, 500}),
                                                     Runs({2800, 350, 500}, {2800, 350, 3000})));
    EXPECT_THAT(Risers("回水"), UnorderedElementsAre(Runs({2600, 350, 0}, {2600, 350, 400}),
                                                     Runs({2600, 350, 400}, {2600, 350, 3000})));
    // Each riser is cut where its branch arrives, supply at 500 and return at 400. All four pieces
    // must carry the number 1, while only one label per riser is drawn.
    EXPECT_THAT(Risers(), Each(testing::Property(&KyDbHvacPipe::GetCode, 1)));
    EXPECT_THAT(All<KyDbHvacPipeLabel>(), SizeIs(2));
    EXPECT_THAT(FittingTypes(), ElementsAre(FittingType::Tee, FittingType::Tee));
}

TEST_F(RadiatorLayoutTest, WindowsConfirmedOneByOneKeepTheirSidesAndTakeFreshNumbers) {
    AddWindowBlock({0, 5000}, 180);
    AddWindowBlock({0, 0});
    AddWindowBlock({3000, 100});
    Run("ORVOCZSRQHZ", ":click 225", ":all", "", "0,2500", "S", "", "R", "", ":set 218 300", "", "E", "9000,0", ":esc");
    // The point at y = 2500 lies between the rows, so each group stands on the side of its window
    // that faces it. The first two keep 250 from the face: 100 + 100 + 250 = 450 and 0 + 100 + 250
    // = 350. After 218 is set to 300, the last stands at 5000 - 100 - 300 = 4600.
    EXPECT_THAT(Radiators(), ElementsAre(StandsAt({3000, 450, 200}), StandsAt({0, 350, 200}, 180),
                                         StandsAt({0, 4600, 200}), StandsAt({9000, 0, 200})));
    EXPECT_THAT(SupplyCodes(), ElementsAre(1, 2, 3, 4));
}

TEST_F(RadiatorLayoutTest, SavedWallsAndOpeningsGuideTheGroups) {
    // The wall reaches from y = -100 to y = 200, so the groups stand at 450 on one side and at
    // -350 on the other. The bay window at 5000 gets none.
    const AcDbObjectId wall = Put(KyDbWall({0, 0}, {9000, 0}, 200, 100));
    Put(KyDbOpening(OpeningKind::Window, {2000, 50}, 0, 1500, wall));
    Put(KyDbOpening(OpeningKind::BayWindow, {5000, 50}, 0, 1500, wall));
    // A half circle that bulges to x = -2000. Its inner face lies 100 further in at -1900, and 250
    // from there gives the expected -1650.
    Put(KyDbWall({0, 9000}, {0, 5000}, 100, 300, kPi));
    // The guides must work from walls and openings read back from the saved drawing, not just from
    // those in memory.
    SaveAndReopen();
    Run("ORVOFHSRQHZ", "C", ":click 235", ":all", "", "0,1000", "", "Q", "8000,200", "8000,50", "R", "8000,-900",
        ":esc", "-2300,7000", "-1000,7000", ":esc");
    EXPECT_THAT(Radiators(), ElementsAre(StandsAt({2000, 450, 200}), StandsAt({8000, 450, 200}, 180),
                                         StandsAt({8000, -350, 200}, 180), StandsAt({-1650, 7000, 200}, 90)));
}

TEST_F(RadiatorLayoutTest, PolylineGuidesAlongThePickedSide) {
    Add<AcDbPolyline>(AcGePoint3dArray{{0, 0}, {4000, 0}, {4000, 3000}});
    Run("ORVOFHSRQHZ", "Q", "4000,1000", "3000,-500", ":click 2012", "0,9000", ":esc");
    // The picked segment is the one at x = 4000, and the second point chooses its left side,
    // giving 3750. The same point also sets y = -500, although the segment starts only at 0.
    EXPECT_THAT(Radiators(), ElementsAre(StandsAt({3750, -500, 200}, 270), StandsAt({0, 9000, 200}, 270)));
}

TEST_F(RadiatorLayoutTest, PanelRemembersEachSystemAndFindsTheNextNumber) {
    Run("ORVOCZSRQHZ", "0,0", ":set 252 5", ":set 2011 1000", ":set 215 四柱460型", "3000,0", ":set 238 #0",
        ":set 230 900", ":esc");
    Run("ORVOCZSRQHZ", ":get 252", ":get 2011", ":get 230", ":get 215", ":esc", "ORVOFHSRQHZ", ":get 2011");
    // The number after 5 is 6. The other command still offers 800 in 2011, so each keeps its own
    // length, and the 900 typed into 230 just before leaving does not come back.
    EXPECT_THAT(Output(), AllOf(HasSubstr("252 = 6"), HasSubstr("2011 = 1000"), HasSubstr("230 = 200"),
                                HasSubstr("215 = 四柱460型"), HasSubstr("2011 = 800")));
    KyHvacDrawSetManager::GetInstance().GetCnDrawSetData().fillRiserCodeGaps = true;
    Run("ORVOCZSRQHZ", ":set 238 #2", ":click 2020", "6000,0", ":esc");
    // With gaps to be filled, the next free number after 1 is 2, although 5 is already in use.
    EXPECT_THAT(SupplyCodes(), ElementsAre(1, 5, 2));
    EXPECT_THAT(GroupOf(Radiators().back()).GetImportPoint(), IsAt({6700, 0, 500}));
}

TEST_F(RadiatorLayoutTest, PanelFallsBackToAnOfferedTypeAndAKnownModel) {
    Call([] {
        // The stored values must be in place before the command opens its panel. One is a type
        // this command does not offer, the other a model that does not exist, and both give way to
        // a usable choice.
        KyDtDictionary& stored = *g_dictHistoryData.FindOrAddDict("HVAC\\FHCN\\DRAWRAD");
        stored.SetValue("RADTYPE", static_cast<int>(EHvacRadType::OneRiserBetween));
        stored.SetValue("MODEL", CString("无此型号"));
    });
    Run("ORVOFHSRQHZ", ":get 238", ":get 215", ":get 252", "0,0", ":esc");
    EXPECT_THAT(Output(),
                AllOf(HasSubstr("238 = 单组 同侧双立管"), HasSubstr("215 = 四柱760型"), HasSubstr("252 = 0")));
    EXPECT_EQ(Radiators()[0]->GetModel(), "四柱760型");
}

TEST_F(RadiatorLayoutTest, CommonTypesAreEditedAndNeverLeftEmpty) {
    CStringArray lines{"ORVOFHSRQHZ", ":click 228", ":row 240 7"};
    // Eight removals from row 7 upwards leave the list empty. The following click on 1 is refused
    // with a message, and the row can then be read again.
    lines.insert(lines.end(), 8, ":click 244");
    lines.insert(lines.end(), {":click 1", ":get 240 7 0", ":row 245 其他散热器", ":click 243", ":click 243",
                               ":row 240 9", ":click 242", ":click 241", ":click 1", ":set 215 #8", "0,0"});
    RunLines(lines);
    EXPECT_THAT(Output(), AllOf(HasSubstr("常用散热器类型不能为空!"), HasSubstr("240 = 翼型TY 1.4/3-5(7)")));
    EXPECT_EQ(Radiators()[0]->GetModel(), "T型管650型");
    Run("ORVOCZSRQBJ", ":all", "", ":set 215 #9", ":click 1");
    EXPECT_EQ(Radiators()[0]->GetModel(), "M-132型");
}

}  // namespace
