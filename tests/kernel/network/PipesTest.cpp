/*
 * Checks the free functions that merge, break, rank, bridge, match and convert pipes, together
 * with block insertion and small number and input helpers. A test usually puts entities into the
 * drawing, calls one function and compares the pipes in drawing order, so the expected lists also
 * show which object survives and which is new. Functions that prompt or print run inside Call,
 * which feeds typed lines and collects the output.
 */
#include "kernel/network/Pipes.h"

#include "platform/base/Paths.h"
#include "platform/catalog/DrawSettings.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/dxf/Dxf.h"
#include "tests/platform/hvac/HvacDrawing.h"

namespace {

using namespace HVAC;

class Pipes : public HvacDrawing {
protected:
    static Opened<KyDbHvacPipe> Write(AcDbObjectId id) { return OpenForWrite<KyDbHvacPipe>(id); }
    static std::vector<const KyDbHvacPipe*> Drawn() { return All<KyDbHvacPipe>(); }
    // The course comes from the base polyline, so the two end points given to Pipe are left at the
    // origin.
    static KyDbHvacPipe Bent(const AcGePoint3dArray& points) {
        KyDbHvacPipe pipe = Pipe({}, {});
        pipe.SetPipeType(PipeType::Polyline);
        pipe.SetBasePoly(KyGePolyline2d::FromPath(AcDbPolyline(points).path()));
        return pipe;
    }
};

TEST_F(Pipes, MergingCoversBothOrRefuses) {
    KyDbHvacPipe arc = Pipe({1000, 0}, {2000, 0}), levelChange = Pipe({1000, 0}, {2000, 0});
    arc.SetSweepAngle(1);
    levelChange.SetPipeType(PipeType::LevelChange);
    // A refused row expects 0 to 1000, meaning the first pipe must come back unchanged. The first
    // accepted row shows that a gap is bridged: 0 to 1000 and 1500 to 2500 become 0 to 2500,
    // whichever way the second was drawn.
    const struct {
        KyDbHvacPipe second;
        bool merges;
        double from, to;
    } cases[] = {
        {Pipe({2500, 0}, {1500, 0}), true, 0, 2500},
        {Pipe({200, 0}, {800, 0}), true, 0, 1000},
        {Pipe({-500, 0}, {1500, 0}), true, -500, 1500},
        {Pipe({1000, 1}, {2000, 1}), false, 0, 1000},
        {Pipe({1000, 0}, {2000, 0}, "回水"), false, 0, 1000},
        {arc, false, 0, 1000},
        {levelChange, false, 0, 1000},
        {Bent({{1000, 0}, {1500, 300}, {2000, 0}}), false, 0, 1000},
    };
    for (const auto& [second, merges, from, to] : cases) {
        // Made anew for each row, since a successful merge changes it.
        KyDbHvacPipe first = Pipe({0, 0}, {1000, 0});
        EXPECT_EQ(MergePipe(first, second, true), merges) << second.GetEndPoint();
        EXPECT_THAT(&first, Runs({from, 0}, {to, 0}));
    }
}

TEST_F(Pipes, EndsMoveOnTheirCourseAndTiesMoveTheStart) {
    KyDbHvacPipe arc = Pipe({1000, 0}, {0, 1000});
    arc.SetSweepAngle(kPi / 2);
    ChangePipeStart(arc, {2000, 2000});
    // The requested start lies off the arc, in the 45° direction from its centre. The end stays on
    // the circle of radius 1000, at 707.1 in both coordinates, and half the sweep remains.
    EXPECT_THAT(&arc, Runs({1000 / std::sqrt(2), 1000 / std::sqrt(2)}, {0, 1000}));
    EXPECT_NEAR(arc.GetSweepAngle(), kPi / 4, g_angleZero);

    KyDbHvacPipe line = Pipe({0, 0}, {1000, 0});
    // The point is equally far from both ends, about 583, and such a tie goes to the start.
    ExtenPipeToPt(line, {500, 300});
    EXPECT_THAT(&line, Runs({500, 300}, {1000, 0}));

    int highest = 7, lowest = -7;
    EXPECT_FALSE(GetPipesPrioity({}, highest, lowest));
    // With no pipes the two results are left as the caller set them.
    EXPECT_EQ(std::pair(highest, lowest), std::pair(7, -7));
}

TEST_F(Pipes, TheCheckedMergeComparesSizeNameAndMaterial) {
    KyDbHvacPipe wider = Pipe({1000, 0}, {2000, 0}), named = Pipe({1000, 0}, {2000, 0}, "回水"),
                 steel = Pipe({1000, 0}, {2000, 0});
    wider.SetDiameter(25);
    steel.SetMaterial("钢管");
    // A different material alone does not stop the merge; a different diameter or name does.
    for (const auto& [second, merges] : {std::pair(&wider, false), std::pair(&named, false), std::pair(&steel, true)}) {
        KyDbHvacPipe first = Pipe({0, 0}, {1000, 0});
        first.SetDiameter(20);
        // The other two get the first pipe's diameter, so that each row differs in one property.
        if (second != &wider)
            second->SetDiameter(20);
        EXPECT_EQ(MergePipe(first, *second, true), merges) << second->GetDiameter() << second->GetSystemName();
    }
}

TEST_F(Pipes, ASetIsMergedLineByLine) {
    MergePipe({AddPipe({0, 0}, {100, 100}), AddPipe({0, 50}, {100, 150}), AddLine({0, 0}, {1, 1}),
               AddPipe({90000, 90000}, {80000, 80000})},
              false);
    // The far pipe lies on the first diagonal and joins it over a gap of 80000 units on each axis.
    // The second diagonal is parallel, about 35 away, and stays apart; the line is ignored.
    EXPECT_THAT(Drawn(), ElementsAre(Runs({0, 0}, {90000, 90000}), Runs({0, 50}, {100, 150})));
}

TEST_F(Pipes, AutoMergeTakesOnlyStraightContinuations) {
    Put(Pipe({-2000, 0}, {-1000, 0}, "供水", 3));
    AddPipe({0, 0}, {-1000, 0});
    AddPipe({1000, 0}, {600, 0});
    Put(Bent({{1000, 0}, {1500, 300}, {2000, 0}}));
    const auto pipe = Write(AddPipe({0, 0}, {1000, 0}));
    EXPECT_TRUE(AutoMergePipe(*pipe, true, true));
    // Two steps: the pipe to -1000 touches the start, and only then does the one from -1000 to
    // -2000. The pipe from 1000 to 600 shares an end but folds back, so it is left.
    EXPECT_THAT(pipe.get(), Runs({-2000, 0}, {1000, 0}));
    // Taken over from the absorbed pipe at the far end.
    EXPECT_EQ(pipe->GetPriority(), 3);
    EXPECT_THAT(Drawn(), SizeIs(3));
}

TEST_F(Pipes, BreakingKeepsTheSecondPieceAndLeavesPolylinesWhole) {
    const AcDbObjectId id = AddPipe({0, 0}, {1000, 0}), bent = Put(Bent({{0, 500}, {1000, 500}, {1000, 900}}));
    // A break at an end would give a piece of no length, and a point one unit off the pipe does
    // not count as on it.
    EXPECT_FALSE(BreakPipeWithPoint(*Write(id), {0, 0}, false));
    EXPECT_FALSE(BreakPipeWithPoint(*Write(id), {400, 1}, false));
    EXPECT_FALSE(BreakPipeWithPoint(*Write(bent), {400, 500}, false));
    EXPECT_THAT(Peek<KyDbHvacPipe>(BreakPipeWithPoint(*Write(id), {400, 0}, true)), Runs({0, 0}, {400, 0}));
    // The new object is the piece before the point. The id passed in goes on as the piece after
    // it, so callers may keep using it.
    EXPECT_THAT(Peek<KyDbHvacPipe>(id), Runs({400, 0}, {1000, 0}));
}

TEST_F(Pipes, PrioritiesFollowTheCrossings) {
    const AcDbObjectId high = Put(Pipe({2000, -500}, {2000, 500}, "回水", 5));
    Put(Pipe({1000, -500}, {1000, 500}, "回水", 2));
    Put(Pipe({3000, -500}, {3000, 500}, "回水", 9));
    const AcDbObjectId id = AddPipe({0, 0}, {3000, 0});
    const auto priorityAfter = [&](PriorityChange change, const AcDbObjectIdArray& skip = {}) {
        ChangePipePriority(id, change, skip);
        return Peek<KyDbHvacPipe>(id)->GetPriority();
    };
    // One above the highest pipe crossed, which is 5. The pipe with 9 is met only at the end
    // (3000, 0) and does not count. Skipping the 5 leaves 2, hence 3 on the next line.
    EXPECT_EQ(priorityAfter(PriorityChange::Raise), 6);
    EXPECT_EQ(priorityAfter(PriorityChange::Raise, {high}), 3);
    EXPECT_EQ(priorityAfter(PriorityChange::Lower), 0);
    EXPECT_EQ(priorityAfter(PriorityChange::Split), 5);
    // Three crossing pipes and three pieces, cut at x = 1000 and 2000. The first piece takes 2
    // from the pipe it ends at.
    ASSERT_THAT(Drawn(), SizeIs(6));
    EXPECT_THAT(Drawn()[4], Runs({0, 0}, {1000, 0}));
    EXPECT_EQ(Drawn()[4]->GetPriority(), 2);
}

TEST_F(Pipes, ARefusedBridgeSaysWhyAndChangesNothing) {
    const AcDbObjectId main = AddPipe({0, 0}, {1000, 0}), onward = AddPipe({1000, 0}, {2000, 0});
    // In the second row the main is continued by onward, so x = 1000 is no longer an end and the
    // height of 900 is what stops the bridge. In the fifth, pipes at 300 and 400 cannot become one
    // crossing pipe. In the last, the pipe at y = 800 does not pass through the crossing at 700.
    const std::pair<AcDbObjectIdArray, const char*> cases[] = {
        {{onward}, "没有选择与主管不平行的管线"},
        {{onward, AddPipe({1000, -500, -900}, {1000, 500, -900})}, "管间距离过大"},
        {{AddPipe({0, -500}, {0, 500})}, "交点为主管的端口点"},
        {{AddPipe({500, 200}, {500, 500})}, "在平面上没有交点"},
        {{AddPipe({300, -9}, {300, 9}), AddPipe({400, -9}, {400, 9})}, "不平行的管线合并失败"},
        {{AddPipe({700, -9}, {700, 9}), AddPipe({0, 800}, {900, 800})}, "不能交于平面上一点"},
    };
    // Counted after the table is built, because its rows add pipes of their own.
    const size_t count = Drawn().size();
    for (const auto& [pipes, message] : cases) {
        Call([&] { EXPECT_FALSE(CreateBendBridgeInSamePt(main, pipes, true)); });
        EXPECT_THAT(Output(), HasSubstr(message));
    }
    EXPECT_THAT(Drawn(), SizeIs(count));
    EXPECT_THAT(Drawn().front(), Runs({0, 0}, {1000, 0}));
}

TEST_F(Pipes, ABridgeReplacesTheCrossAndKeepsTheMainConnected) {
    const AcDbObjectId main = AddPipe({0, 0}, {1000, 0});
    const AcDbObjectIdArray others{AddPipe({1000, 0}, {2000, 0}), AddPipe({1000, -500}, {1000, 0}),
                                   AddPipe({1000, 0}, {1000, 500})};
    Update();
    Call([&] { EXPECT_TRUE(CreateBendBridgeInSamePt(main, others, true)); });
    // The two halves in either direction are first made whole, then the main is opened by 50 on
    // both sides of x = 1000. The main's id stays with the piece before the bridge.
    EXPECT_THAT(Drawn(),
                ElementsAre(Runs({0, 0}, {950, 0}), Runs({1000, -500}, {1000, 500}), Runs({1050, 0}, {2000, 0})));
    // Only the two pieces of the main are connected; the pipe passed over is not.
    EXPECT_THAT(Connected(Only<KyDbHvacFitting>().objectId()), ElementsAre(main, Drawn()[2]->objectId()));
}

TEST_F(Pipes, BridgesAreMadeFromTheFarEndAndByName) {
    for (const double x : {1000, 2000, 3000})
        Put(Pipe({x, -500}, {x, 1500}, x == 2000 ? "回水" : "供水"));
    const AcDbObjectIdArray fast = FastCreateBendBridge(AddPipe({0, 1000}, {4000, 1000}));
    ASSERT_THAT(fast, SizeIs(3));
    // Work starts at the end point, so the first bridge in the list is the one at x = 3000.
    EXPECT_THAT(Peek<KyDbHvacFitting>(fast.front())->GetLocation(), IsAt({3000, 1000}));

    DrawSettingsOf(SystemId::HouseholdHeating).useBendBridge = true;
    DealIntersectPipe({AddPipe({0, 0}, {4000, 0})});
    EXPECT_THAT(FittingTypes(), SizeIs(5));
    // The new pipe is opened at 1000 and 3000, where the 供水 pipes cross, and runs past the 回水 pipe
    // at 2000 in one piece. Two more fittings bring the three from before to five.
    EXPECT_THAT(Drawn(), Contains(Runs({1050, 0}, {2950, 0})));
}

TEST_F(Pipes, ABridgeNearAnEndIsNarrowedToFit) {
    AddPipe({30, -500}, {30, 500});
    const AcDbObjectIdArray bridges = CreateBendBridge(AddPipe({0, 0}, {1000, 0}), BridgeOver::All);
    Update();
    // The usual 50 on either side would reach beyond the start at 0. The crossing is 30 away from
    // it, so half of that is used: 15 to 45, and a piece of 15 remains to connect to.
    ASSERT_THAT(Drawn(), ElementsAre(Runs({30, -500}, {30, 500}), Runs({0, 0}, {15, 0}), Runs({45, 0}, {1000, 0})));
    EXPECT_THAT(Connected(bridges.at(0)), SizeIs(2));
}

TEST_F(Pipes, MatchingFromARiserLeavesTargetsLevel) {
    KyDbHvacPipe riser = Pipe({0, 0, 300}, {0, 0, 3000});
    riser.SetPipeType(PipeType::Riser);
    ChangeToPipe(*OpenForWrite<KyDbHvacPipe>(AddPipe({0, 500}, {900, 500})), riser);
    ChangeToPipe(AcDbLine({0, 900}, {900, 900}), riser);
    // The targets take the height of the riser's start, 300, at both ends; its far end at 3000
    // must not tilt them.
    EXPECT_THAT(Drawn(), ElementsAre(Runs({0, 500, 300}, {900, 500, 300}), Runs({0, 900, 300}, {900, 900, 300})));
}

TEST_F(Pipes, MatchingTurnsCurvesIntoPipesAndKeepsCourses) {
    KyDbHvacPipe source = Pipe({0, 0, 700}, {1000, 0, 700}, "回水"), riser = Pipe({3000, 0}, {3000, 0, 2000});
    // Set to show that the source's own sweep is not passed on to the targets.
    source.SetSweepAngle(1);
    source.SetDiameter(32);
    SetHvacEntLayer(source, "回水", true, source.GetSystemId());
    riser.SetPipeType(PipeType::Riser);
    Put(source);
    Put(riser);
    KyDbHvacPipeLabel label;
    label.AddLabelData({LabelItem::kCode, "RG"});
    label.Attach(Put(Bent({{0, 1000}, {500, 1500}, {1000, 1000}})), {250, 1250});
    Put(label);
    Add<AcDbPolyline>(AcGePoint3dArray{{0, 2000}, {900, 2000}, {900, 2900}}, true);
    Add<AcDbArc>(AcGePoint3d(2000, 2000), 500, -kHalfPi / 2, kHalfPi / 2);
    auto old = std::make_unique<AcDb2dPolyline>();
    for (const AcGePoint3d& corner : {AcGePoint3d(0, 4000), {900, 4000}, {900, 4900}, {0, 4900}})
        old->addVertex(corner);
    old->setClosed(true);
    AddToCurrentSpace(std::move(old));

    Call([] { EXPECT_TRUE(PipeMatchProp()); }, "0,0", ":all", "");
    const auto pipes = Drawn();
    // Source, riser and bent pipe make three, the closed polyline gives two, the arc one and the
    // old-style polyline three.
    ASSERT_THAT(pipes, SizeIs(9)) << "a closed polyline's closing side is not converted";
    // A riser takes the other properties but keeps its levels, whereas level pipes move to 700.
    EXPECT_THAT(pipes[1], Runs({3000, 0}, {3000, 0, 2000}));
    EXPECT_THAT(pipes[2], OpenThrough({{0, 1000, 700}, {500, 1500, 700}, {1000, 1000, 700}}));
    EXPECT_THAT(pipes[4], Runs({900, 2000, 700}, {900, 2900, 700}));
    EXPECT_EQ(pipes[4]->GetSweepAngle(), 0);
    EXPECT_NEAR(pipes[5]->GetSweepAngle(), kHalfPi, g_angleZero);
    EXPECT_THAT(pipes[8], Runs({900, 4900, 700}, {0, 4900, 700}));
    EXPECT_THAT(pipes, Each(testing::Property(&KyDbHvacPipe::GetDiameter, 32)));
    // The label had the code RG; its pipe is now 回水, and the attached label follows.
    EXPECT_EQ(Only<KyDbHvacPipeLabel>().GetText(), "RH");
    EXPECT_THAT(Polylines(), IsEmpty());
    Call([] { EXPECT_FALSE(PipeMatchProp()); }, "");
    Call([] { EXPECT_FALSE(PipeMatchProp()); }, "-9000,-9000", ":esc");
    EXPECT_THAT(Output(), HasSubstr("-9000,-9000\n选择源管道对象: *取消*"));
}

TEST_F(Pipes, MatchingFromACoilMakesFloorHeatingSupply) {
    KyDbHvacCoilPipe coil;
    coil.SetElevation(0.05);
    coil.SetTopRightPoint({3000, 3000});
    const AcGePoint3d inlet = coil.GetPortEnter();
    Put(coil);
    AddLine({5000, 0, 900}, {6000, 0, 900});
    AddPipe({5000, 1000}, {6000, 1000});
    // The coil is picked at its inlet, so the typed point is made from the position computed
    // above.
    Call([] { PipeMatchProp(); }, Format("%f,%f", inlet.x, inlet.y), ":all", "");
    EXPECT_THAT(Output(), HasSubstr("不支持当前操作"));
    // The coil's elevation of 0.05 m puts the converted line at z = 50. The ordinary pipe is not
    // changed.
    ASSERT_THAT(Drawn(), ElementsAre(Runs({5000, 1000}, {6000, 1000}), Runs({5000, 0, 50}, {6000, 0, 50})));
    EXPECT_EQ(Drawn()[1]->GetSystemId(), SystemId::FloorHeating);
}

TEST_F(Pipes, LoopsAreFollowedMeasuredAndJoined) {
    const AcDbObjectId back = AddLine({0, 200}, {1000, 200.00005}), turn = AddLine({1000, 0}, {1000, 200});
    AddLine({0, 200.001}, {0, 900});
    AcDbObjectIdArray loop{AddLine({0, 0}, {1000, 0})};
    SelectConnectPipecoil(loop, {{AcDb::kDxfStart, "LINE"}});
    // The list comes back in the order of the path, not of creation. A mismatch of 0.00005 still
    // counts as joined, one of 0.001 does not, which keeps the fourth line out.
    ASSERT_THAT(loop, ElementsAre(loop.front(), turn, back));

    OpenForWrite<AcDbLine>(back)->setEndPoint({1000, 200});
    AcDbObjectId measured = turn;
    double length = 0, spacing = 0;
    CountLineLengthAndSpace(measured, loop, length, spacing);
    // 1000 + 200 + 1000, with the runs 200 apart.
    EXPECT_NEAR(length, 2200, g_distZero);
    EXPECT_NEAR(spacing, 200, g_distZero);

    Add<AcDbPolyline>(AcGePoint3dArray{{0, 5000}, {900, 5000}});
    Call([&] { loop = LineToPLine(loop); });
    ASSERT_THAT(loop, SizeIs(1));
    EXPECT_NEAR(Peek<AcDbPolyline>(loop.front())->getLength(), 2200, g_distZero);
}

TEST_F(Pipes, ALibraryDrawingBecomesOneBlock) {
    AcDbDatabase symbol;
    symbol.appendToModelSpace(std::make_unique<AcDbCircle>(AcGePoint3d(), 5));
    // False stands for success here. The drawing is saved as .dxf but asked for as .dwg below, and
    // must still be found.
    ASSERT_FALSE(SaveDxfFile(symbol, ResolveForWriting(NT::GetOrvo2DPath() + "Dwglib/QvNtLib/NtDwglib/Ring.dxf")));
    const CString path = NT::GetOrvo2DPath() + "Dwglib\\QvNtLib\\NtDwglib\\Ring.dwg";

    const AcDbObjectId block = InsertBlockFromDWGPath(path);
    ASSERT_TRUE(block);
    // The name is made from the path in capitals with underscores between the folders, so other
    // spellings of one path lead to the same block.
    EXPECT_EQ(Peek<AcDbBlockTableRecord>(block)->getName(), "ORVO2D_DWGLIB_QVNTLIB_NTDWGLIB_RING.DWG");
    EXPECT_EQ(InsertBlockFromDWGPath(path.Upper()), block);
    CString forward = path;
    forward.Replace("\\", "/");
    EXPECT_EQ(InsertBlockFromDWGPath(forward), block);
    EXPECT_FALSE(InsertBlockFromDWGPath(path + "x"));

    AcDbObjectId reference;
    // Names the same file by way of the parent folder, which is refused.
    EXPECT_EQ(InsertNTDwgBlock("..\\NtDwglib\\Ring.dwg", "OUT", {}, 2, 0, reference), RTERROR);
    ASSERT_EQ(InsertNTDwgBlock("Ring.dwg", "RING", {}, 2, 0, reference), RTNORM);
    // The scale applies in the plane only; z stays at 1.
    EXPECT_EQ(Only<AcDbBlockReference>().scaleFactors(), AcGeVector3d(2, 2, 1));
}

TEST_F(Pipes, KindsTakenFromABlockMatchAnyPartOfTheList) {
    const AcDbArc arc(AcGePoint3d(), 100, 0, 1);
    const AcDbLine line(AcGePoint3d(), AcGePoint3d(1, 0));
    const AcDbCircle circle(AcGePoint3d(), 5);
    const KyHvacPushKindsFromBlock none(""), some("ARC,LWPOLYLINE");
    EXPECT_FALSE(none.IsPushEnt(arc) || none.IsPushEnt(line));
    // The kind of an entity only has to occur somewhere in the text: LINE is found inside
    // LWPOLYLINE, so a plain line is accepted too.
    EXPECT_TRUE(some.IsPushEnt(arc) && some.IsPushEnt(line) && some.IsPushEnt(AcDbPolyline()));
    EXPECT_FALSE(some.IsPushEnt(circle));
}

TEST_F(Pipes, NumbersAndAnswers) {
    // A half is rounded away from zero, also below it.
    EXPECT_EQ(DealValueAccuracy(-2.125, 2), -2.13);
    // Too large for a 32-bit integer, so rounding must not pass through one.
    EXPECT_EQ(DealValueAccuracy(3e9 + 0.125, 2), 3000000000.13);
    // Depth is drawn at 45° down to the left: 100 · cos 45° = 70.7107 is taken from both x and y,
    // giving 29.2893 and -70.7107.
    EXPECT_THAT(ConvertToSys({100, 0, 100}, 0), IsAt({29.2893, -70.7107}));
    // Keywords match in either case and come back as listed, an empty line or Esc gives the
    // default, and other text is returned as typed.
    for (const auto& [line, answer] :
         {std::pair("d", "D"), std::pair("", "C"), std::pair("x", "x"), std::pair(":esc", "C")}) {
        CString result;
        Call([&] { GetInputString("线形", "C D", "C", result); }, line);
        EXPECT_EQ(result, answer);
    }
}

}  // namespace
