/*
 * Places radiators, connects them to mains or risers by command, and compares the resulting pipes
 * by level, system and coordinates. A radiator group is also read back from the drawing by walking
 * from one of its members along connected pipes, which yields its import and export points. The
 * supply port lies at z 500 and the return port at 400 for a radiator standing at 200, and many
 * expected heights follow from that. Connection modes and settings are remembered, so a later run
 * in a test may depend on an option given earlier.
 */
#include "kernel/nt/EntityUtilities.h"
#include "tests/heating/radiator/RadiatorDrawing.h"

namespace {

using RadiatorConnection = RadiatorDrawing;

TEST_F(RadiatorConnection, DoublePipeJoinsBothMainsOnce) {
    Run("ORVOFHSRQHZ", "1000,1000", ":esc");
    EXPECT_THAT(Radiators(), ElementsAre(StandsAt({1000, 1000, 200})));
    EXPECT_THAT(Risers("支管"),
                ElementsAre(Runs({1800, 1000, 0}, {1800, 1000, 500}), Runs({1600, 1000, 0}, {1600, 1000, 400})));
    // With a supply main alone the command only prints its message. The return main is added
    // afterwards, so the next run starts from an unconnected group.
    AddPipe({0, 0}, {5000, 0});
    Run("ORVOFHSRQLGG", ":all", "");
    EXPECT_THAT(Output(), HasSubstr("请至少选择一根供水干管和一根回水干管."));

    Put(Pipe({0, -200}, {5000, -200}, "回水"));
    // Connecting twice must add nothing the second time, which the pipe count below confirms.
    Run("ORVOFHSRQLGG", ":all", "", "ORVOFHSRQLGG", ":all", "", "ORVOKTCDTJ", ":all", "", "0,3000");
    EXPECT_THAT(Level("支管"),
                ElementsAre(Runs({1400, 1000, 500}, {1800, 1000, 500}), Runs({1400, 1000, 400}, {1600, 1000, 400}),
                            Runs({1800, 0}, {1800, 1000}), Runs({1600, -200}, {1600, 1000})));
    // Two mains of 5 m, risers of 0.5 and 0.4, branches of 0.4 and 0.2, and connections of 1.0 and
    // 1.2 make 8 pipes and 13.7 m.
    EXPECT_EQ(Only<AcDbText>().textString(), "总计选中 8 根管线 共计长度: 13.7m");
    EXPECT_THAT(GroupsOf(Radiators()[0]->objectId()), SizeIs(1));
}

TEST_F(RadiatorConnection, DownflowCutsTheMainAndLeavesNoEmptyPiece) {
    Run("ORVOFHSRQHZ", "1000,1000", "4200,1000", ":esc");
    AddPipe({0, 0}, {5000, 0});
    AddPipe({0, 9000}, {5000, 9000});
    Run("ORVOFHSRQLGG", "Q", ":all", "");
    EXPECT_THAT(Level("支管"), IsSupersetOf({Runs({1800, 0}, {1800, 1000}), Runs({1600, 0}, {1600, 1000})}));
    // The main is open between the two connections of each radiator. The second radiator connects
    // at 4800 and 5000, and since 5000 is the end of the main, no piece of zero length may remain
    // there. The main at y 9000 is farther away and stays whole.
    EXPECT_THAT(Level("供水"), UnorderedElementsAre(Runs({0, 0}, {1600, 0}), Runs({1800, 0}, {4800, 0}),
                                                    Runs({0, 9000}, {5000, 9000})));
}

TEST_F(RadiatorConnection, GroupWithoutOneRiserCutsNothing) {
    Run("ORVOFHSRQHZ", "1000,1000", ":esc");
    // Removes the return riser, so the group has only its supply side to connect and opening the
    // main would interrupt the flow.
    EraseObject(Risers().back()->objectId());
    AddPipe({0, 0, 500}, {5000, 0, 500});
    Run("ORVOFHSRQLGG", "Q", ":all", "");
    EXPECT_THAT(Level("供水"), ElementsAre(Runs({0, 0, 500}, {5000, 0, 500})));
    EXPECT_THAT(Level("支管"), Contains(Runs({1800, 0, 500}, {1800, 1000, 500})));
    EXPECT_THAT(Risers(), IsEmpty());
}

TEST_F(RadiatorConnection, AMainUnderOrLevelWithAPortNeedsNoExtraPipe) {
    Run("ORVOFHSRQHZ", "1000,1000", ":esc");
    AddPipe({1800, 0, -100}, {1800, 5000, -100});
    Put(Pipe({0, 0, 400}, {5000, 0, 400}, "回水"));
    Run("ORVOFHSRQLGG", ":all", "");
    // The supply main passes directly under its port, so the riser is just lengthened down to
    // -100. The return main is level with its port, so that riser disappears and a level pipe
    // suffices.
    EXPECT_THAT(Risers(), ElementsAre(Runs({1800, 1000, -100}, {1800, 1000, 500})));
    EXPECT_THAT(Level("支管"),
                ElementsAre(Runs({1400, 1000, 500}, {1800, 1000, 500}), Runs({1400, 1000, 400}, {1600, 1000, 400}),
                            Runs({1600, 0, 400}, {1600, 1000, 400})));
}

TEST_F(RadiatorConnection, OfTwoMainsAsNearTheFirstPickedIsTaken) {
    Run("ORVOFHSRQHZ", "1000,1000", ":esc");
    AddPipe({0, 0}, {5000, 0});
    AddPipe({0, 2000}, {5000, 2000});
    Put(Pipe({0, -200}, {5000, -200}, "回水"));
    // Both supply mains lie 1000 from the ports at y 1000. The mains are picked one by one because
    // the order of picking decides the tie.
    Run("ORVOFHSRQLGG", "3000,2000", "3000,0", "3000,-200", "1000,1000", "");
    EXPECT_THAT(Level("支管"), IsSupersetOf({Runs({1800, 2000}, {1800, 1000}), Runs({1600, -200}, {1600, 1000})}));
    EXPECT_THAT(Level("供水"), ElementsAre(Runs({0, 0}, {5000, 0}), Runs({0, 2000}, {5000, 2000})));
}

TEST_F(RadiatorConnection, CrossoverDoesNotHideTheRisers) {
    using enum SHvacRadDrawSetData::Crossover;
    Run("ORVOFHSRQHZ", "Z", "1000,1000", ":esc");
    AddPipe({0, 0}, {0, 5000});
    Run("ORVOFHSRQLGG", "E", ":all", "");
    EXPECT_THAT(Level("供水"), SizeIs(1));
    // The first crossover lies level between the two connection points. The second stands upright
    // at y 1500, halfway between the radiator's end at 1400 and the nearer point at 1600.
    for (const auto& [mode, crossover] : {std::pair(BetweenGroupPoints, Runs({1000, 1800, 400}, {1000, 1600, 400})),
                                          std::pair(BetweenPortPipes, Runs({1000, 1500, 500}, {1000, 1500, 400}))}) {
        Settings().crossover = mode;
        Run("U", "ORVOFHSRQLGG", ":all", "");
        EXPECT_THAT(All<KyDbHvacPipe>(), Contains(crossover));
        EXPECT_THAT(Level("供水"), SizeIs(2));
        Call([] {
            // The crossover offers a second way through the pipes, and the analysis must still end
            // at the two connection points.
            const OrvoGroupRadiator group = GroupOf(Radiators()[0]);
            EXPECT_THAT(group.GetImportPoint(), IsAt({1000, 1800, 500}));
            EXPECT_THAT(group.GetExportPoint(), IsAt({1000, 1600, 400}));
        });
        Run("U");
    }
}

TEST_F(RadiatorConnection, CrossoverOfAnExchangedGroupIsUprightSingleAndFollowsItsRadiator) {
    Settings().crossover = SHvacRadDrawSetData::Crossover::BetweenPortPipes;
    Run("ORVOFHSRQHZ", ":click 2020", "1000,1000", ":esc");
    AddPipe({0, 0}, {5000, 0});
    Run("ORVOFHSRQLGG", "E", ":all", "", "ORVOFHSRQLGG", ":all", "");
    // Two risers and one crossover make three, so the second connecting run has not added another
    // crossover.
    EXPECT_THAT(Risers(), AllOf(SizeIs(3), Contains(Runs({1500, 1000, 500}, {1500, 1000, 400}))));
    // Raising the radiator from 0.2 to 0.5 lifts its ports by 300, and the crossover must move
    // from 500 and 400 to 800 and 700.
    Run("ORVOCZSRQBJ", ":all", "", ":set 236 0.5", ":click 1");
    EXPECT_THAT(Risers(), Contains(Runs({1500, 1000, 800}, {1500, 1000, 700})));
}

TEST_F(RadiatorConnection, AnalysisReadsBackWhatWasDrawn) {
    Call([] {
        OrvoGroupRadiator drawn;
        drawn.SetLayout({.type = EHvacRadType::TwoRisersBetween,
                         .length = 900,
                         .height = 600,
                         .riserDist = 80,
                         .pipeDist1 = 200,
                         .pipeDist2 = 200});
        drawn.SetHeatingLoad(650);
        drawn.SetBakRiserCode(4);
        drawn.SetSupRiserDia(32);
        drawn.AddToDatabase();
        KyReactors::GetCurDocReactor()->Update();

        // Builds a second object from one radiator's id, so its values have to come from the
        // drawing and not from the object that drew them.
        const OrvoGroupRadiator found(drawn.GetIdRightRadiator());
        EXPECT_THAT(found.GetAllEntID(), testing::UnorderedElementsAreArray(drawn.GetAllEntID()));
        EXPECT_EQ(
            std::tuple(found.GetLength(), found.GetHeatingLoad(), found.GetBakRiserCode(), found.GetSupRiserDia()),
            std::tuple(900, 650, 4, 32));
        EXPECT_TRUE(found.IsRiserInCenter());

        // A connecting pipe must lead to the same group as a radiator does. Once the group is
        // erased, the same id no longer attaches.
        const AcDbObjectId pipe = found.GetConnectPipeID().front();
        EXPECT_EQ(OrvoGroupRadiator(pipe).GetIdLeftRadiator(), drawn.GetIdLeftRadiator());
        found.EraseGroup();
        EXPECT_FALSE(OrvoGroupRadiator().AttachRadiatorID(pipe, true));
    });
}

TEST_F(RadiatorConnection, AHouseholdRiserIsNoConnectingPipe) {
    Call([] {
        OrvoGroupRadiator drawn;
        drawn.SetLayout({.type = EHvacRadType::TwoRisers, .length = 800, .height = 600, .pipeDist1 = 200});
        drawn.SetSysType(SystemId::HouseholdHeating);
        drawn.AddToDatabase();
        // The group's own pipes make way for a chain laid by hand, so the expected ids and their
        // order are known.
        for (const AcDbObjectId id : drawn.GetAllPipe())
            EraseObject(id);
        const AcDbObjectId first = Put(Pipe({400, 0, 400}, {600, 0, 400}, "支管"));
        const AcDbObjectId second = Put(Pipe({600, 0, 400}, {900, 0, 400}, "支管"));
        KyDbHvacPipe riser = Pipe({900, 0, 0}, {900, 0, 3000}, "支管");
        riser.SetPipeType(PipeType::Riser);
        riser.SetFieldsValue(kRiserTypeField, "供水");
        const AcDbObjectId supply = Put(riser);
        KyReactors::GetCurDocReactor()->Update();

        const OrvoGroupRadiator found(drawn.GetIdLeftRadiator());
        EXPECT_THAT(found.GetConnectPipeID(), ElementsAre(first, second));
        // The riser belongs to the path but not to the connecting pipes, although it shares their
        // system name. Its type and field mark it as the supply riser.
        EXPECT_THAT(found.GetIdPipeInPath(), ElementsAre(first, second, supply));
        EXPECT_THAT(found.GetIdSupplyRiser(), ElementsAre(supply));
        // The import point is where the chain meets the riser, at z 400, and not an end of the
        // riser.
        EXPECT_THAT(found.GetImportPoint(), IsAt({900, 0, 400}));
    });
}

TEST_F(RadiatorConnection, RisersAreMergedAndReachedOverTheAxis) {
    Run("ORVOCZSRQHZ", ":set 238 #0", "0,0", ":esc");
    AddRiser({1000, 0, 600}, 1000, "供水");
    AddRiser({1000, 0, 1000}, 3000, "供水");
    AddRiser({1200, 500}, 3000, "回水");
    // This riser is nearer than the others but belongs to another system, so the supply branch
    // must pass it and go on to x 1000.
    AddRiser({700, 0}, 3000, "供水总管");
    Run("ORVOCZSRQLG", ":all", "");
    EXPECT_THAT(Level(), ElementsAre(Runs({400, 0, 500}, {1000, 0, 500}), Runs({400, 0, 400}, {1200, 0, 400}),
                                     Runs({1200, 0, 400}, {1200, 500, 400})));
    // The two supply pieces, 600 to 1000 and 1000 to 3000, become one riser that is also lowered
    // to the branch at 500.
    EXPECT_THAT(Risers("供水"), ElementsAre(Runs({1000, 0, 500}, {1000, 0, 3000})));
    Run("ORVOCZSRQLG", ":all", "");
    EXPECT_THAT(Output(), HasSubstr("选择的散热器都已连接有供水和回水立管。"));
}

TEST_F(RadiatorConnection, SingleRiserKeepsTheGapOfEachGroup) {
    Settings().riserBypass = false;
    // Two radiators stand at 1.2 m and one at 0.2 m around the same riser. Ports lie 200 and 300
    // above the foot, so the gaps are 1400 to 1500, shared by the upper two, and 400 to 500.
    Run("ORVOCZSRQHZ", ":set 238 #0", ":set 219 1.2", "0,0", "2000,0", ":set 219 0.2", "0,0", ":esc");
    AddRiser({1000, 0}, 3000, "供水");
    Run("ORVOCZSRQLG", ":all", "");
    EXPECT_THAT(Risers(),
                UnorderedElementsAre(Runs({1000, 0, 0}, {1000, 0, 400}), Runs({1000, 0, 500}, {1000, 0, 1400}),
                                     Runs({1000, 0, 1500}, {1000, 0, 3000})));
}

TEST_F(RadiatorConnection, SingleRiserBetweenAPairIsOpenBetweenTheirBranches) {
    Settings().riserBypass = false;
    Run("ORVOCZSRQHZ", ":set 238 两组 单立管", "0,0", ":esc");
    // The pair is drawn with a riser of its own, which is removed so that only the one added below
    // can be connected.
    for (const KyDbHvacPipe* riser : Risers())
        EraseObject(riser->objectId());
    AddRiser({0, 0}, 3000, "供水");
    Run("ORVOCZSRQLG", ":all", "");
    EXPECT_THAT(Risers(), UnorderedElementsAre(Runs({0, 0, 0}, {0, 0, 400}), Runs({0, 0, 500}, {0, 0, 3000})));
    EXPECT_THAT(Level(), IsSupersetOf({Runs({-100, 0, 500}, {0, 0, 500}), Runs({100, 0, 500}, {0, 0, 500}),
                                       Runs({-100, 0, 400}, {0, 0, 400}), Runs({100, 0, 400}, {0, 0, 400})}));
}

TEST_F(RadiatorConnection, BottomPortsOfATurnedRadiatorStandApart) {
    Settings().bypassConnection = SHvacRadDrawSetData::Connection::Bottom;
    Run("ORVOCZSRQHZ", ":set 238 #0", "Z", "0,0", ":esc");
    AddRiser({0, 1000}, 3000, "供水");
    Run("ORVOCZSRQLG", ":all", "");
    // Both branches head along x 0 towards the riser at y 1000. The ports are 100 apart and drop
    // to different heights, 150 and 100, so that the two runs do not fall on each other.
    EXPECT_THAT(Risers("支管"), ElementsAre(Runs({0, 300, 200}, {0, 300, 150}), Runs({0, 200, 200}, {0, 200, 100})));
    EXPECT_THAT(Connected<KyDbHvacPipe>(Radiators()[0]->objectId()), SizeIs(2));
}

TEST_F(RadiatorConnection, TwoRadiatorsAreJoinedStraightOrOverTheCorner) {
    Run("ORVOCZSRQHZ", ":set 238 #0", "0,0", "2000,10", "Z", "4000,2000", ":esc");
    // Three selected radiators are refused and a pair is then picked one by one. D is given in a
    // run that is escaped, yet it holds for the next run, which joins the pair with a single line
    // at 400.
    Run("ORVOFHLJSRQ", ":all", "", "2000,10", "0,0", "", "ORVOFHLJSRQ", "D", ":esc", "ORVOFHLJSRQ", "2000,10",
        "4000,2000", "");
    EXPECT_THAT(Output(), AllOf(HasSubstr("请选择两个散热器进行连接."), HasSubstr("连接成功.")));
    EXPECT_THAT(Level(), ElementsAre(Runs({1600, 10, 400}, {400, 0, 400}), Runs({1600, 10, 500}, {400, 0, 500}),
                                     Runs({2400, 10, 400}, {4000, 10, 400}), Runs({4000, 10, 400}, {4000, 1600, 400})));
    EXPECT_EQ(GroupOf(Radiators()[2]).GetAllRadiator().size(), 2u);

    AddRiser({1000, 0}, 3000, "供水");
    Run("ORVOCZSRQLG", "0,0", ":crossing 900,-200 1100,200", "");
    // The riser stands on the upper pipe between the two radiators, which is divided into one
    // branch from each side.
    EXPECT_THAT(Level(), IsSupersetOf({Runs({400, 0, 500}, {1000, 0, 500}), Runs({1600, 10, 500}, {1000, 0, 500})}));
}

TEST_F(RadiatorConnection, ABranchThatRunsOnPastItsRiserStillReachesIt) {
    Run("ORVOCZSRQHZ", ":set 238 #0", "0,0", ":esc");
    AddRiser({1000, 0}, 3000, "供水");
    AddRiser({1200, 500}, 3000, "回水");
    Run("ORVOCZSRQLG", ":all", "");
    for (const KyDbHvacPipe* riser : Risers("供水"))
        EraseObject(riser->objectId());
    // Stretches the supply branch to x 1500, so the new riser at 1000 meets it along its length
    // and not at its end.
    OpenForWrite<KyDbHvacPipe>(Level()[0]->objectId())->SetEndPoint({1500, 0, 500});
    AddRiser({1000, 0, 500}, 3000, "供水");
    Run("ORVOCZSRQLG", ":all", "");
    EXPECT_THAT(Output(), HasSubstr("选择的散热器都已连接有供水和回水立管。"));
    // The point is taken at the riser and not at the far end of the branch.
    EXPECT_THAT(GroupOf(Radiators()[0]).GetImportPoint(), IsAt({1000, 0, 500}));
}

TEST_F(RadiatorConnection, LongChainOfBranchPipesIsWalkedToItsRiser) {
    Run("ORVOCZSRQHZ", ":set 238 #1", "0,0", ":esc");
    for (const KyDbHvacPipe* riser : Risers())
        EraseObject(riser->objectId());
    AcGePoint3d end(600, 0, 500);
    // Each pipe starts where the one before it ended, so 3000 pipes of 100 form one unbroken chain
    // of 300000. A walk that called itself once per pipe would be 3000 calls deep here.
    for (int i = 0; i < 3000; ++i, end.y += 100)
        Put(Pipe(end, end + AcGeVector3d(0, 100), "支管", 0, SystemId::BuildingHeating));
    AddRiser(end, 3000, "供水");
    EXPECT_THAT(GroupOf(Radiators()[0]).GetImportPoint(), IsAt(end));
}

TEST_F(RadiatorConnection, TestCommandShowsTheGroupOfAnyMember) {
    // The point 500,0 lies on the branch pipes, which run from x 400 outwards for a radiator at
    // the origin, while 0,0 picks the radiator itself.
    Run("ORVOFHSRQHZ", "0,0", ":esc", "KyTestRad", "S", "500,0");
    EXPECT_THAT(Output(), Not(HasSubstr("高亮")));
    Run("KyTestRad", "0,0");
    Run("KyTestRad", "S", "500,0");
    EXPECT_THAT(Output(), AllOf(HasSubstr("高亮入口管"), HasSubstr("高亮所有支管")));
}

}  // namespace
