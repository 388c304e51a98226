/*
 * Drives the diagram commands through scripted dialogs and picks, and checks that what they draw
 * can be recognised again as risers with floors, radiators, pipes and a label. Risers come either
 * straight from a dialog or from plans that are projected, and both kinds go through the same
 * round of edits and reopening. Commands that read a plan are also checked to leave it as it was.
 */
#include "platform/base/TextFiles.h"
#include "platform/dxf/Dxf.h"
#include "tests/heating/diagram/DiagramDrawing.h"
#include "tests/support/Ezdxf.h"

using testing::Pair;

namespace {

class DiagramCommands : public DiagramDrawing {
protected:
    // Every floor is found with its radiators, and no piece is left out.
    static void ExpectFloors(int floors, int perFloor, size_t otherPipes = 0) {
        // The whole riser is found from a single radiator, here the last one in the drawing.
        const OrvoGroupRiser riser = RiserOf(Radiators().back());
        ASSERT_EQ(riser.floorNum, floors);
        for (int i = 0; i < floors; ++i) {
            const SHvacFloorData& floor = riser.floorData[i];
            EXPECT_EQ(bool(floor.leftRadId) + bool(floor.rightRadId), perFloor);
            EXPECT_NEAR(floor.lowElevation, 3 * i, 1e-6);
        }
        // Pipes outside the riser are passed in as otherPipes. Together with the riser's own they
        // must account for each diagram pipe, so a piece that the search misses makes the sum too
        // small.
        const auto isPipe = [](AcDbObjectId id) { return Peek<KyDbHvacPipe>(id) != nullptr; };
        EXPECT_EQ(std::ranges::count_if(riser.GetEntities(), isPipe) + otherPipes, DiagramPipes().size());
    }

    // Gives a pick point as text, in the middle of the first supply piece on the second floor. The
    // riser therefore needs at least two floors.
    static CString OnTheSupply() {
        const KyDbHvacPipe& piece = *Peek<KyDbHvacPipe>(RiserOf(Radiators().back()).floorData[1].supplyPipeIds.front());
        const AcGePoint3d middle = MidPoint(piece.GetStartPoint(), piece.GetEndPoint());
        return Format("%f,%f", middle.x, middle.y);
    }

    void EditAndReopen(int floors, int perFloor, size_t otherPipes = 0) {
        // The second round repeats the edits on what was saved and reopened. The body count is 2
        // in the first round and 3 in the second, so each round sets a new value.
        for (int round = 0; round < 2; ++round) {
            ExpectFloors(floors, perFloor, otherPipes);
            Run("ORVOTHLGLINK", ":click 1", OnTheSupply(), "");
            EXPECT_THAT(Joints(), SizeIs(2));
            Run("ORVOTHSRQTH", ":all", "", Format(":set 2007 %d", round + 2), ":click 1");
            EXPECT_EQ(Radiators().front()->GetDiagramRadiator().bodyCount, round + 2);
            // The joint's place is noted before the move, since it must follow the riser by the
            // same 700 to the left.
            const AcGePoint3d joint = Joints().front()->GetLocation();
            Run("ORVOTHMOVELG", OnTheSupply(), "0,0", "-700,0");
            EXPECT_THAT(Joints().front(), StandsAt(joint - AcGeVector3d(700, 0)));
            Run("ORVOTHCOPYLG", OnTheSupply(), "", "0,0", "9000,0");
            EXPECT_THAT(Radiators(), SizeIs(2 * floors * perFloor));
            // One of the two risers is deleted again, so the next round starts with a single one
            // and its counts hold.
            Run("ORVOTHDELLG", OnTheSupply());
            SaveAndReopen();
        }
    }

    // The handles and the places of the plan's entities.
    static CStringArray PlanState() {
        // Diagram entities are skipped, so drawing a diagram does not change the result. The
        // handle is included because an entity that was replaced by an equal one at the same place
        // would otherwise go unnoticed.
        CStringArray state;
        for (const KyDbPipeSysEntity* entity : All<KyDbPipeSysEntity>()) {
            const AcGePoint3d center = entity->getGeomExtents().center();
            if (!entity->IsSysDrawingEnt())
                state.push_back(Format("%d %f %f %f", entity->objectId().handle(), center.x, center.y, center.z));
        }
        return state;
    }
};

struct RiserKind {
    const char *system, *form, *arrangement, *inlet;
};

// googletest finds this function through the namespace of RiserKind and uses it to print the
// parameter.
void PrintTo(const RiserKind& kind, std::ostream* out) {
    *out << kind.system << kind.form << kind.arrangement;
}

class HandDrawnRiser : public DiagramCommands, public testing::WithParamInterface<RiserKind> {};

TEST_P(HandDrawnRiser, IsRecognisedFloorByFloorAndEditable) {
    const RiserKind& kind = GetParam();
    Run("ORVOTHSHLGXTT", CString(":set 100 ") + kind.system, CString(":set 101 ") + kind.form,
        CString(":set 102 ") + kind.arrangement, CString(":set 2026 ") + kind.inlet, ":set 104 6", ":set 109 1", "0,0");
    EXPECT_THAT(DiagramPipes().front()->GetStartPoint(), IsAt({0, 0}));
    EditAndReopen(6, 2);
    // The label must still belong to the riser after two rounds of copying, deleting and
    // reopening, with no second label left over.
    EXPECT_EQ(RiserOf(Radiators().front()).labelSet.labelId, Only<KyDbHvacPipeLabel>().objectId());
}

INSTANTIATE_TEST_SUITE_P(Forms, HandDrawnRiser,
                         testing::Values(RiserKind{"单管", "顺流式", "上供下回", "左端上侧"},
                                         RiserKind{"单管", "跨越1", "下供上回", "下端左侧"},
                                         RiserKind{"双管", "供水在左", "上供下回", "左端上侧"},
                                         RiserKind{"双管", "供水在右", "上供上回", "上端左侧"},
                                         RiserKind{"双管", "供水在左", "下供下回", "左端上侧"}));

TEST_F(DiagramCommands, TheLabelOfARiserFedFromBelowPointsAtItsTop) {
    Run("ORVOTHSHLGXTT", ":set 100 双管", ":set 102 下供上回", ":set 109 1", "0,-500", ":esc");
    EXPECT_THAT(Only<KyDbHvacPipeLabel>().GetPtAttach(), IsAt({200, 3000}));
    // Picking at either x must bring the label to the same height on the riser.
    for (const char* pick : {"200,2000", "58,2000"}) {
        Run("ORVOTHLGLINK", ":click 1", pick, "");
        EXPECT_NEAR(Only<KyDbHvacPipeLabel>().GetPtAttach().y, 2518.58, 0.01);
    }
}

TEST_F(DiagramCommands, ASinglePipeThatCannotFlowIsRefused) {
    // The command is started once. After the first refusal the script goes on with another setting
    // and a second point, which is refused for a different reason.
    Run("ORVOTHSHLGXTT", ":set 102 下供下回", "0,0", ":set 102 下供上回", "0,0");
    EXPECT_THAT(Output(), AllOf(HasSubstr("单管系统只能"), HasSubstr("入水口须低于出水口")));
    EXPECT_THAT(All(), IsEmpty());
}

TEST_F(DiagramCommands, MainsLieFlatInTheDiagram) {
    // The points are given at heights 500 and 900, but both pipes are expected at z = 0. The 300
    // is the distance from the first main to the second.
    Run("ORVOTHSHGGXTT", ":set 101 1", ":set 102 300", ":set 104 50", "0,0,500", "4000,0,900", "");
    ASSERT_THAT(DiagramPipes(), ElementsAre(Runs({0, 0}, {4000, 0}), Runs({0, 300}, {4000, 300})));
    const KyDbHvacPipe& back = *DiagramPipes().back();
    EXPECT_EQ(back.GetSystemId(), SystemId::BuildingHeatingDiagram);
    EXPECT_EQ(back.GetSystemName(), "回水");
    EXPECT_EQ(back.GetDiameter(), 50);
    // A main alone is no riser, so Attach must turn it down.
    EXPECT_FALSE(OrvoGroupRiser().Attach(back.objectId()));
}

TEST_F(DiagramCommands, MainsOfAMaterialThatLacksTheirSizeTakeItsNearest) {
    // No size is typed in either run. Choosing copper changes the size field at once to 41.28, and
    // steel is drawn with 40.
    Run("ORVOTHSHGGXTT", ":set 103 紫铜管", ":get 104", "0,0", "4000,0", "");
    EXPECT_THAT(Output(), HasSubstr("104 = 41.28"));
    Run("ORVOTHSHGGXTT", ":set 103 镀锌钢管", "0,1000", "4000,1000", "");
    std::vector<std::pair<CString, double>> drawn;
    for (const KyDbHvacPipe* pipe : DiagramPipes())
        drawn.emplace_back(pipe->GetMaterial(), pipe->GetDiameter());
    EXPECT_THAT(drawn, ElementsAre(Pair("紫铜管", 41.28), Pair("镀锌钢管", 40)));
}

TEST_F(DiagramCommands, PlanCopyLeavesTheRisersAndVanishesOnCancel) {
    Run("ORVOCZSRQHZ", "0,0");
    const CStringArray plan = PlanState();
    // Cancelling at the second point must leave neither a copy nor a changed handle.
    Run("ORVOCZPMTFZ", ":all", "", "0,0", ":esc");
    EXPECT_EQ(PlanState(), plan);
    Run("ORVOCZPMTFZ", ":all", "", "0,0", "0,5000");
    EXPECT_THAT(Equipment(EquipType::Radiator), ElementsAre(StandsAt({0, 0, 200}), StandsAt({0, 5000, 200})));
    // The copy lies 5000 higher in y, so y > 4000 picks out the copied pipes. Only the two branch
    // pipes are among them, and no riser.
    CStringArray copied;
    for (const KyDbHvacPipe* pipe : All<KyDbHvacPipe>()) {
        if (pipe->GetStartPoint().y > 4000)
            copied.push_back(pipe->GetSystemName());
    }
    EXPECT_THAT(copied, ElementsAre("支管", "支管"));
}

TEST_F(DiagramCommands, HouseholdPlanIsProjected) {
    Run("ORVOFHGGBZ", "B", "0,0", "6000,0", "6000,4000", "");
    Run("ORVOFHSRQHZ", "2000,1000", "4000,1000");
    Run("ORVOFHSRQLGG", ":all", "");
    const CStringArray plan = PlanState();
    // The first placing is cancelled and the dialog goes on to a second one, so only the diagram
    // at 0,10000 is drawn.
    Run("ORVOFHXTT", ":click 100", ":all", "", "0,0", ":click 1", ":esc", ":click 1", "0,10000");
    EXPECT_EQ(PlanState(), plan);
    const auto passes = [](const AcGePoint3d& point) {
        return testing::Truly([=](const KyDbHvacPipe* pipe) { return pipe->EndsAt(point); });
    };
    // The plan's y axis is drawn at 45 degrees. The main from 6000,0 to 6000,4000 thus starts at
    // 6000,10000 and ends near 8828,12828, as 4000 times 0.7071 is about 2828.
    EXPECT_THAT(DiagramPipes(), Contains(passes(acutPolar({6000, 10000}, kPi / 4, 4000))));
    ASSERT_THAT(Radiators(), SizeIs(2));
    for (const KyDbHvacPipeEquipment* radiator : Radiators()) {
        EXPECT_EQ(radiator->GetSystemId(), SystemId::HouseholdHeatingDiagram);
        EXPECT_THAT(DiagramPipes(), Contains(passes(radiator->GetDiagramRadiator().inlet.point)));
        EXPECT_THAT(DiagramPipes(), Contains(passes(radiator->GetDiagramRadiator().outlet.point)));
    }
}

TEST_F(DiagramCommands, StackedRisersEndAtTheirMains) {
    Run("ORVOCZSRQHZ", "0,0", "20000,0");
    // The supply riser stands at x = 800 and the return at 600; both mains lie under the lower floor's radiator.
    for (const auto& [x, name] : {std::pair(800.0, "供水"), std::pair(600.0, "回水")})
        Put(Pipe({x, -2000}, {x, 2000}, name, 0, SystemId::BuildingHeating));
    // The storey height of 3.3 shows as 3300 in the riser pieces: the supply goes from 10500 to
    // 13800 and the return from 10400 to 13700. Below them, short pieces lead down to y = 10000,
    // where the mains lie.
    Run("ORVOCZXTT", ":click 100", ":crossing -3000,-3000 3000,3000", "", "0,0", ":cell 103 0 3 3.3", ":click 104",
        ":click 100", ":crossing 17000,-3000 23000,3000", "", "20000,0", ":click 1", "0,10000");
    EXPECT_THAT(DiagramPipes(),
                testing::IsSupersetOf({Runs({800, 10000}, {800, 10500}), Runs({800, 10500}, {800, 13800}),
                                       Runs({600, 10000}, {600, 10400}), Runs({600, 10400}, {600, 13700})}));
    EXPECT_THAT(DiagramPipes(), SizeIs(6));
    EXPECT_EQ(Radiators().front()->GetDiagramRadiator().arrangement, RiserArrangement::BottomBottom);
}

class StackedPlan : public DiagramCommands, public testing::WithParamInterface<int> {};

TEST_P(StackedPlan, BecomesAnEditableRiser) {
    Run("ORVOCZSRQHZ", Format(":set 238 #%d", GetParam()), "Z", "0,0", "20000,0");
    // The group was placed at two points, one for each floor plan, so half of the radiators belong
    // to a floor.
    const int perFloor = Equipment(EquipType::Radiator).size() / 2;
    const CStringArray plan = PlanState();
    Run("ORVOCZXTT", ":click 100", ":crossing -3000,-3000 3000,3000", "", "0,0", ":cell 103 0 4 2", ":click 104",
        ":click 100", ":crossing 17000,-3000 23000,3000", "", "20000,0", ":click 1", "0,10000");
    EXPECT_EQ(PlanState(), plan);
    // The projected pieces are selected by a crossing window and made into a riser, which must
    // then pass the same edits as one drawn from the dialog.
    Run("ORVOSZLGXTT", ":crossing -3000,5000 3000,30000", "");
    EditAndReopen(3, perFloor);
}

// One riser, two risers, a pair in a row, and a pair with its two risers between.
INSTANTIATE_TEST_SUITE_P(Groups, StackedPlan, testing::Values(1, 2, 5, 8));

TEST_F(DiagramCommands, ExampleDrawsFourRisersOnTwoMains) {
    CStringArray script;
    ASSERT_TRUE(NT::ReadTextFile(TALMIRO_EXAMPLES "/riser-diagram.scr", script));
    RunLines(script);
    // Four risers with a joint on each of the two mains make eight.
    EXPECT_THAT(Joints(), SizeIs(8));
    EXPECT_EQ(All<KyDbHvacPipeLabel>().back()->GetText(), "L4");
    ASSERT_FALSE(SaveDxfFile(WorkingDatabase(), HomePath("risers.dxf")));
    EXPECT_TRUE(PassesAudit(HomePath("risers.dxf")));
}

}  // namespace
