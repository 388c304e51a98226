/*
 * Checks the commands that join a riser to its mains, replace its radiators, and copy, move and
 * delete it, together with the analysis that reads a riser back from the drawing. The fixture
 * draws one riser piece by piece and marks its pipes as belonging to a riser; each test then edits
 * the entities or runs commands and looks at the drawing again. The ids of the two pieces that end
 * at the mains and of the label are kept, because most checks follow those three through a
 * command.
 */
#include "kernel/nt/XData.h"
#include "platform/base/History.h"
#include "tests/heating/diagram/DiagramDrawing.h"

namespace {

// A double-pipe riser of two floors, with the supply from above and the label L1.
class RiserEditing : public DiagramDrawing {
protected:
    // The supply stands at x = 0 and the return at x = 200. The supply pieces end at the radiator
    // inlets, y = 3650 and 650, and the return pieces at the outlets 300 lower, y = 3350 and 350.
    // This makes seven entities: four pipes, two radiators and a label, the count several tests
    // rely on.
    RiserEditing() {
        m_top = AddPiece({0, 6000}, {0, 3650}, "供水");
        AddPiece({0, 3650}, {0, 650}, "供水");
        m_bottom = AddPiece({200, -500}, {200, 350}, "回水");
        AddPiece({200, 350}, {200, 3350}, "回水");
        for (const double y : {650, 3650}) {
            KyDbHvacPipeEquipment radiator;
            radiator.SetEquipType(EquipType::DiagramRadiator);
            radiator.SetLength(800);
            radiator.SetHeight(600);
            radiator.SetLocation({200, y});
            radiator.SetDiagramRadiator({.inlet = {{0, y}},
                                         .outlet = {{200, y - 300}, RadiatorPortPosition::LeftLower},
                                         .direction = -AcGeVector3d::kXAxis,
                                         .systemForm = RiserSystemForm::DoublePipe});
            Put(radiator);
        }
        KyDbHvacPipeLabel label;
        label.SetLabelType(LabelType::RiserNumber);
        label.AddLabelData({"CODE", "1", "L"});
        label.SetLocation({0, 6800});
        label.Attach(m_top, {0, 6000});
        m_label = Put(label);
        Update();
    }

    // The mark is what makes a pipe part of a riser: without it the analysis refuses to attach to
    // the pipe, wherever it is drawn.
    static AcDbObjectId AddPiece(const AcGePoint3d& start, const AcGePoint3d& end, const CString& name) {
        const AcDbObjectId id = Put(Pipe(start, end, name, 0, SystemId::BuildingHeatingDiagram));
        NT::SetXdata(id, "RiserSys", "true");
        return id;
    }

    // Compares both ends of a joint: its location, which is on the main, and the point where the
    // riser's own pipe begins.
    static auto Joins(const AcGePoint3d& main, const AcGePoint3d& riser) {
        const auto riserPoint = [](const KyDbHvacPipeEquipment* joint) { return joint->GetRiserJoint().riserPoint; };
        return AllOf(StandsAt(main), testing::ResultOf(riserPoint, IsAt(riser, 0.01)));
    }

    // Changes a copy of each radiator's data and writes it back through the object opened for
    // writing, since the listed pointers are const.
    static void ChangeRadiators(const std::function<void(DiagramRadiator&)>& change) {
        for (const KyDbHvacPipeEquipment* radiator : Radiators()) {
            DiagramRadiator data = radiator->GetDiagramRadiator();
            change(data);
            OpenForWrite<KyDbHvacPipeEquipment>(radiator->objectId())->SetDiagramRadiator(data);
        }
    }

    // The default joint leaves the main straight for 340 and then steps aside by 200 drawn at 45°,
    // which is 141.42 both left and down. For the supply that gives x = 0 - 141.42 and y = 6000 -
    // 340 - 141.42 = 5518.58; for the return, x = 200 - 141.42 = 58.58 and y = -500 + 340 - 141.42
    // = -301.42. Radiators, label and the inner pipe ends move left by the same 141.42 and up by
    // 200, for example from y = 650 to 850.
    void ExpectDefaultJoints() {
        EXPECT_THAT(Joints(), ElementsAre(Joins({200, -500}, {58.58, -301.42}), Joins({0, 6000}, {-141.42, 5518.58})));
        EXPECT_THAT(Radiators(), ElementsAre(StandsAt({58.58, 850}), StandsAt({58.58, 3850})));
        // Each end piece runs from its joint along the riser; the wall offset is drawn at 45°.
        const double offset = 200 * std::sqrt(0.5);
        EXPECT_THAT(Peek<KyDbHvacPipe>(m_top), Runs({-offset, 5660 - offset}, {-offset, 3850}));
        EXPECT_THAT(Peek<KyDbHvacPipe>(m_bottom), Runs({200 - offset, -160 - offset}, {200 - offset, 550}));
        EXPECT_THAT(Peek<KyDbHvacPipeLabel>(m_label)->GetLocation(), IsAt({-141.42, 7000}, 0.01));
        EXPECT_THAT(Peek<KyDbHvacPipeLabel>(m_label)->GetPtAttach(), IsAt({-141.42, 5518.58}, 0.01));
    }

    AcDbObjectId m_top, m_bottom, m_label;
};

TEST_F(RiserEditing, AnalysisFindsTheFloorsFromAnyPartOfAMarkedRiser) {
    // Pipes, radiators and the label are each tried as the starting point, and each must lead to
    // the same two floors and seven entities.
    for (const AcDbEntity* part : All()) {
        const OrvoGroupRiser riser = RiserOf(part);
        ASSERT_EQ(riser.floorNum, 2);
        EXPECT_THAT(riser.GetEntities(), SizeIs(7));
        EXPECT_EQ(riser.labelPrefix + riser.labelCode, "L1");
        const SHvacFloorData& upper = riser.floorData[1];
        EXPECT_EQ(upper.rightRadId, Radiators()[1]->objectId());
        EXPECT_THAT(upper.supplyPipeIds, ElementsAre(m_top));
        EXPECT_EQ(std::pair(upper.lowElevation, upper.highElevation), std::pair(3.0, 6.5));
        EXPECT_EQ(upper.rightRad.pipeLength, 600);
    }
    ChangeRadiators([](DiagramRadiator& data) {
        data.inlet.position = RadiatorPortPosition::BottomRight;
        data.outlet.position = RadiatorPortPosition::RightUpper;
        data.bodyCount = 2;
    });
    // The first radiator drawn is the lower one, so it is found in the first floor of the
    // analysis.
    const SAnalysisRad found = RiserOf(Radiators()[0]).floorData[0].rightRad;
    EXPECT_EQ(found.elbowCount, 3);
    // The sum is 600 + 150 + 1560 + 450 + 1900 = 4660. The factors 1.95 and 0.75 apply to the
    // radiator's length of 800 and height of 600, so a change of either size in the fixture
    // changes the expected value.
    EXPECT_DOUBLE_EQ(found.pipeLength, 600 + 3 * 50 + 1.95 * 800 + 0.75 * 600 + 2 * 950);

    // Only the mark is removed. The pipe stays where it was, which shows that position alone does
    // not make a riser.
    NT::DelXdata(m_top, "RiserSys");
    EXPECT_FALSE(OrvoGroupRiser().Attach(m_top));
}

TEST_F(RiserEditing, AFloorWithoutARadiatorKeepsItsOwnLevels) {
    EraseObject(Radiators()[0]->objectId());
    const OrvoGroupRiser riser = RiserOf(Peek<KyDbHvacPipe>(m_top));
    ASSERT_EQ(riser.floorNum, 2);
    // Finds the floor by its missing radiators and not by its index. Its levels read 0 and 0, and
    // must not be copied from the upper floor, which has 3.0 and 6.5 in the complete riser.
    const auto bare = std::ranges::find_if(
        riser.floorData, [](const SHvacFloorData& floor) { return !floor.leftRadId && !floor.rightRadId; });
    ASSERT_NE(bare, riser.floorData.end());
    EXPECT_EQ(std::pair(bare->lowElevation, bare->highElevation), std::pair(0.0, 0.0));
}

TEST_F(RiserEditing, JointsAreRenewedInPlaceAndDeletedWithTheRiser) {
    Run("ORVOTHLGLINK", ":click 1", "0,5000", "");
    ExpectDefaultJoints();
    // The first run moved the supply to x = -141.42, so the second pick has to follow it. Equal
    // positions after both runs show that the riser is not shifted twice, and nine entities, the
    // seven plus two joints, show that the old joints were replaced.
    Run("ORVOTHLGLINK", ":click 1", "-141,5000", "");
    ExpectDefaultJoints();
    EXPECT_TRUE(Joints()[0]->GetRiserJoint().valveBlock);
    EXPECT_THAT(All(), SizeIs(9));
    Run("ORVOTHDELLG", "-141,5000");
    EXPECT_THAT(All(), IsEmpty());
}

TEST_F(RiserEditing, AnalysisReadsTheJointsTheLabelAndTheRadiatorLastRead) {
    Run("ORVOTHLGLINK", ":click 1", "0,5000", "");
    const OrvoGroupRiser riser = RiserOf(Peek<KyDbHvacPipe>(m_top));
    EXPECT_TRUE(riser.GetSupRiserValveId());
    // One joint entity serves as both the connection and the valve, so the two ids agree on the
    // supply and on the return.
    EXPECT_EQ(riser.GetSupRiserConnectId(), riser.GetSupRiserValveId());
    EXPECT_EQ(riser.GetRetRiserConnectId(), riser.GetRetRiserValveId());
    EXPECT_EQ(riser.GetSupRiserValveName(), "截止阀");
    EXPECT_EQ(riser.GetSupRiserConStyle(), RiserJointStyle::OneOffset);
    EXPECT_EQ(riser.workRad.pipeLength, riser.floorData[1].rightRad.pipeLength);
    EXPECT_EQ(riser.GetLabelId(), m_label);
}

TEST_F(RiserEditing, JointsGoToTheMainsOfPiecesDrawnTowardsThem) {
    // The fixture draws both end pieces starting at the main. Swapping their ends makes them
    // finish there, and the joints must still land on the mains. The start is saved first because
    // setting the new start overwrites it.
    for (const AcDbObjectId id : {m_top, m_bottom}) {
        const auto pipe = OpenForWrite<KyDbHvacPipe>(id);
        const AcGePoint3d start = pipe->GetStartPoint();
        pipe->SetStartPoint(pipe->GetEndPoint());
        pipe->SetEndPoint(start);
    }
    Run("ORVOTHLGLINK", ":click 1", "0,5000", "");
    ExpectDefaultJoints();
}

TEST_F(RiserEditing, OtherJointFormsAndAValveOutsideTheLibrary) {
    CString outside = "..\\_LG.dwg";
    // The path is stored before the dialog opens, so that the command finds it among its
    // remembered settings. The joint is then drawn, but without a valve block.
    SaveHistory("HVAC\\CZCN\\RISERLINKSTYLE", {{"SUPVALVEPATH", outside}});
    Run("ORVOTHLGLINK", ":click 329", ":click 331", ":click 1", "0,5000", "");
    // This form steps to the right: x = 200 + 141.42 and y = 6000 - 340 + 141.42 = 5801.42. The
    // next pick at x = 341 follows the moved riser.
    EXPECT_THAT(Joints()[1], Joins({0, 6000}, {341.42, 5801.42}));
    EXPECT_FALSE(Joints()[1]->GetRiserJoint().valveBlock);
    Run("ORVOTHLGLINK", ":click 336", ":click 1", "341,5000", "");
    // The straight form keeps the x of each main and ends 140 from it. The radiators return to x =
    // 200 but keep the 200 they were raised by.
    EXPECT_THAT(Joints(), ElementsAre(Joins({200, -500}, {200, -360}), Joins({0, 6000}, {0, 5860})));
    EXPECT_THAT(Radiators()[0], StandsAt({200, 850}));
}

TEST_F(RiserEditing, ReplacementSlidesThePortsAndKeepsThemApart) {
    const struct {
        // Both choices are list positions, and the two heights are those of the lower radiator.
        // The last row gives both ports the same position; they end at 150 and 100, so 50 remains
        // between them. Each row starts from the result of the row before.
        const char *inlet, *outlet;
        double inletY, outletY;
    } kCases[] = {{"#1", "#0", 350, 650}, {"#6", "#5", 850, 150}, {"#2", "#2", 150, 100}};
    for (const auto& row : kCases) {
        Run("ORVOTHSRQTH", ":all", "", CString(":set 2026 ") + row.inlet, CString(":set 2027 ") + row.outlet,
            ":set 2007 -2", ":click 1");
        const DiagramRadiator& data = Radiators()[0]->GetDiagramRadiator();
        EXPECT_THAT(data.inlet.point, IsAt({0, row.inletY}));
        EXPECT_THAT(data.outlet.point, IsAt({200, row.outletY}));
        EXPECT_EQ(data.bodyCount, 1);
        // The pipes follow the ports without any being added or lost.
        EXPECT_THAT(RiserOf(Radiators()[0]).GetEntities(), SizeIs(7));
    }
    // The upper radiator is checked too, since the command was given the whole selection.
    EXPECT_EQ(Radiators()[1]->GetDiagramRadiator().outlet.position, RadiatorPortPosition::BottomRight);
}

TEST_F(RiserEditing, ReplacementFindsAnotherInstallationsValveAndKeepsOneThatIsMissing) {
    const AcDbObjectId block = ArxDbgUtils::defineNewAnonymousBlock();
    const CString missing = "D:\\Old\\Dwglib\\QvNtLib\\NtDwglib\\..\\_LG.dwg";
    ChangeRadiators([&](DiagramRadiator& data) {
        data.inlet.valvePath = "D:\\Old\\Dwglib\\QvNtLib\\NtDwglib\\SysLib\\00000031.dwg";
        data.outlet.valvePath = missing;
        data.outlet.valveBlock = block;
    });
    Run("ORVOTHSRQTH", ":all", "", ":set 2028 0", ":click 1");
    const DiagramRadiator& data = Radiators()[0]->GetDiagramRadiator();
    // The inlet was given a path but no block, so a block here must have been loaded by the
    // command. The outlet's file cannot be found, and there both the block and the path must stay
    // as they were.
    EXPECT_TRUE(data.inlet.valveBlock);
    EXPECT_EQ(data.outlet.valveBlock, block);
    EXPECT_EQ(data.outlet.valvePath, missing);
}

TEST_F(RiserEditing, ADoubleClickBesideTheSlidesLoadsBothValvesAgain) {
    ChangeRadiators([&](DiagramRadiator& data) {
        for (DiagramRadiator::Connection* port : {&data.inlet, &data.outlet}) {
            port->valvePath = "D:\\Old\\Dwglib\\QvNtLib\\NtDwglib\\SysLib\\00000031.dwg";
            // Both blocks are cleared first, so that finding them afterwards proves that they were
            // loaded and not just left in place.
            port->valveBlock = {};
        }
    });
    Run("ORVOTHSRQTH", ":all", "", ":dclick dialog", ":click 1");
    const DiagramRadiator& data = Radiators()[0]->GetDiagramRadiator();
    EXPECT_TRUE(data.inlet.valveBlock && data.outlet.valveBlock);
}

TEST_F(RiserEditing, CopiesAreNumberedAndStandOnTheirOwn) {
    // An empty answer takes the proposed number and gives L2. The last two picks are cancelled
    // with the number or the target still open, and must leave no copy behind.
    Run("ORVOTHCOPYLG", "0,5000", "", "0,0", "3000,0", "0,5000", "N1L1", "0,0", "6000,0", "0,5000", ":esc", "0,5000",
        "7", "0,0", ":esc");
    Run("ORVOTHCOPYLG", "6000,5000", "9", "0,0", "3000,0");
    // The proposal joins the prefix of the picked riser N1L1 with 3, although no N1L2 exists.
    // Answering with the bare 9 keeps that prefix and gives N1L9.
    EXPECT_THAT(Output(), HasSubstr("输入新立管编号<N1L3>"));
    CStringArray codes;
    for (const KyDbHvacPipeLabel* label : All<KyDbHvacPipeLabel>())
        codes.push_back(label->GetText());
    EXPECT_THAT(codes, ElementsAre("L1", "L2", "N1L1", "N1L9"));

    // The pick falls on the label of the copy L2. The whole copy goes with it, so four risers of
    // seven entities become three, and the original is untouched.
    Run("ORVOTHDELLG", "3000,6800");
    EXPECT_THAT(All(), SizeIs(3 * 7));
    EXPECT_TRUE(m_top.isLive());
}

TEST_F(RiserEditing, ARiserWithoutALabelIsCopiedWithoutOne) {
    EraseObject(m_label);
    Run("ORVOTHCOPYLG", "0,5000", "", "0,0", "3000,0");
    EXPECT_THAT(Output(), HasSubstr("输入新立管编号<1>"));
    // Each riser now has six entities, as the label is missing from both.
    EXPECT_THAT(All(), SizeIs(2 * 6));
    EXPECT_THAT(All<KyDbHvacPipeLabel>(), IsEmpty());
    EXPECT_THAT(Radiators(), ElementsAre(StandsAt({200, 650}), StandsAt({200, 3650}), StandsAt({3200, 650}),
                                         StandsAt({3200, 3650})));
}

TEST_F(RiserEditing, MoveTakesTheBasePointInATurnedUcsAndTheLabelOnce) {
    // In a UCS turned by 90°, a point (x, y) lies at (-y, x) in the world. The pick 5000,0 is
    // therefore (0, 5000) on the supply, and the two move points are (-100, 100) and (900, 100), a
    // shift of 1000 along x. The label must move by 1000 as well, not by 2000 as it would if it
    // were moved both by itself and with its pipe.
    Run("UCS", "Z", "90", "ORVOTHMOVELG", "5000,0", "100,100", "100,-900");
    EXPECT_THAT(Radiators()[0], StandsAt({1200, 650}));
    EXPECT_THAT(Peek<KyDbHvacPipeLabel>(m_label)->GetLocation(), IsAt({1000, 6800}));
}

}  // namespace
