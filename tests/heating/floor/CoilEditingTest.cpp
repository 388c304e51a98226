/*
 * Draws floor heating pipes, coils and plain curves, runs the editing commands on them as scripted
 * sessions, and compares what is left with coordinates worked out by hand. A session is a command
 * name followed by its answers in prompt order, so moving one string changes what the later ones
 * answer. The drawing and the remembered options last from one Run to the next within a test, and
 * several tests depend on that. The coil edits share a fixture that draws a coil with two leads,
 * changes its panel, and deletes from a lead to prove that everything is still joined.
 */
#include "kernel/nt/NT.h"
#include "tests/heating/floor/FloorDrawing.h"

namespace {

// Lines on this layer count as coil pipe without belonging to the supply or the return. The
// deletion test relies on it: such a line goes with the loop, while a line added without a layer
// stays.
constexpr char kPlainLayer[] = "地板-地板盘管";
constexpr char kSupplyLayer[] = "暖-地板-平面图-供水-管线";
constexpr char kReturnLayer[] = "暖-地板-平面图-回水-管线";

class CoilEditing : public FloorDrawing {
protected:
    // The pipe is added with no length and then reopened, because AddPipe only takes two end
    // points. Each vertex of the course carries the sweep of the arc that starts there, or none
    // for a straight.
    static void AddPolylinePipe(const KyGePolyline2d& course) {
        const auto pipe = OpenForWrite<KyDbHvacPipe>(AddPipe({}, {}));
        pipe->SetPipeType(PipeType::Polyline);
        pipe->SetBasePoly(course);
    }

    // A coil in the room's rectangle, or in a polygon, and a pipe of 500 that leads to each of its ports from the left,
    // the supply first.
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> DrawCoilWithLeads(bool polygon) {
        // Callers loop over cases in one drawing, and Only below needs a single coil, so whatever
        // the previous case left must go first.
        Run("ERASE", ":all", "");
        if (polygon)
            Run("OrvoDrawSpecialShapeCoils", ":set 218 300", ":set 219 100", ":click 222", "0,0", "5000,0", "0,4000",
                "", ":esc");
        else
            DrawRoomCoil();
        // The ports are read from the coil and not assumed, since the two shapes differ: 0,1000
        // and 0,1300 for the room, 0,100 and 0,400 for the polygon with its spacing of 300 and
        // wall distance of 100.
        const KyDbHvacCoilPipe& coil = Only<KyDbHvacCoilPipe>();
        const std::vector<std::pair<AcGePoint3d, AcGePoint3d>> leads = {
            {coil.GetPortEnter() - AcGeVector3d(500, 0), coil.GetPortEnter()},
            {coil.GetPortExit() - AcGeVector3d(500, 0), coil.GetPortExit()}};
        AddPipe(leads[0].first, leads[0].second);
        AddPipe(leads[1].first, leads[1].second, "回水");
        return leads;
    }

    // Applies the changes in the coil's panel.
    void EditCoil(const std::vector<const char*>& changes) {
        // The pick is taken from the coil's present path, so a second edit still hits the coil
        // after the first has moved its lines.
        const AcGePoint3d on = Only<KyDbHvacCoilPipe>().path().PointAt(1.5);
        CStringArray lines{Format(":edit %g,%g", on.x, on.y)};
        lines.insert(lines.end(), changes.begin(), changes.end());
        lines.push_back(":click 1");
        RunLines(lines);
    }
    // 删除相连盘管 from the middle of the lead.
    void DeleteFrom(const std::pair<AcGePoint3d, AcGePoint3d>& lead) {
        // The middle keeps the pick away from the port, where the coil and any added pieces meet.
        // For a lead from -500,1000 to 0,1000 it is -250,1000.
        const AcGePoint3d middle = lead.first + (lead.second - lead.first) / 2;
        // No Q is given, so this works only while the command's remembered scope is the connected
        // pipes.
        Run("OrvoDelCoils", Format("%g,%g", middle.x, middle.y), "");
    }
};

// With a radius of 300 the corner at 2000,0 is cut at 1700,0 and 2000,300, which puts the centre
// at 1700,300. The corner at 2000,2000 turns the other way and gets 2300,1700. The bends drawn
// with the path must go, or Bends would hold more than two.
TEST_F(CoilEditing, FilletReplacesTheBendsOfConnectedPipes) {
    Run("OrvoHandDrawSingleCoils", "0,0", "2000,0", "2000,2000", "4000,2000", "");
    Run("OrvoYjCl", "500,0", "Z", "300", "3500,2000", "");
    EXPECT_THAT(Output(), HasSubstr("请选择盘管或 [处理选中盘管段(Q)/半径(Z)]<处理相连盘管 半径=300>"));
    EXPECT_THAT(Bends(), UnorderedElementsAre(BendsAbout(Point(1700, 300), 300), BendsAbout(Point(2300, 1700), 300)));
    EXPECT_EQ(Bends().front()->GetMaterial(), "聚乙烯管(PE)");

    // A radius of 0 takes the bends out and extends the straights to the corners again. Either
    // direction is accepted, because only the joints matter here.
    Run("OrvoYjCl", "Z", "0", "500,0", "");
    EXPECT_THAT(All<KyDbHvacPipe>(), UnorderedElementsAre(Joins({0, 0}, {2000, 0}), Joins({2000, 0}, {2000, 2000}),
                                                          Joins({2000, 2000}, {4000, 2000})));
}

// One pair has no corner to round and the other turns upwards. Comparing order and direction as
// well as the points shows that the pipes were not even redrawn.
TEST_F(CoilEditing, FilletLeavesVerticalAndCollinearPairs) {
    AddPipe({0, 0}, {1000, 0});
    AddPipe({1000, 0}, {2000, 0});
    AddPipe({2000, 0}, {2000, 0, 500});
    Run("OrvoYjCl", ":all", "");
    EXPECT_THAT(All<KyDbHvacPipe>(),
                ElementsAre(Runs({0, 0}, {1000, 0}), Runs({1000, 0}, {2000, 0}), Runs({2000, 0}, {2000, 0, 500})));
}

// The radius takes effect when it is typed and outlives the Esc, so the next prompt shows 50. The
// scope chosen with Q is dropped, and the prompt offers the connected pipes again.
TEST_F(CoilEditing, ACancelledFilletKeepsTheDrawingAndTheScopeButNotTheTypedRadius) {
    AddPipe({0, 0}, {1000, 0});
    AddPipe({1000, 0}, {1000, 1000});
    Run("OrvoYjCl", "Z", "50", "Q", "500,0", ":esc");
    EXPECT_THAT(All<KyDbHvacPipe>(), ElementsAre(Runs({0, 0}, {1000, 0}), Runs({1000, 0}, {1000, 1000})));
    Run("OrvoYjCl", ":esc");
    EXPECT_THAT(Output(), HasSubstr("<处理相连盘管 半径=50>"));
}

TEST_F(CoilEditing, PickedSegmentsAloneAreRoundedWithinHalfTheirLegs) {
    AddPipe({0, 0}, {1000, 0});
    AddPipe({1000, 0}, {1000, 150});
    AddPipe({1000, 150}, {2000, 150});
    // The leg between the two corners is 150 long, so the cut may take at most 75 of it, and both
    // picked pipes lose 75 at 1000,0. The third pipe was not picked, so the corner at 1000,150
    // stays as it is.
    Run("OrvoYjCl", "Q", "500,0", "1000,75", "");
    EXPECT_THAT(Straights(),
                ElementsAre(Joins({0, 0}, {925, 0}), Joins({1000, 75}, {1000, 150}), Runs({1000, 150}, {2000, 150})));
    ASSERT_THAT(Bends(), ElementsAre(Joins({925, 0}, {1000, 75})));
    EXPECT_NEAR(Bends().front()->path().segments.front().Radius(), 100, g_distZero);
}

TEST_F(CoilEditing, APolylinePipeIsStraightenedByTheTangentsOfItsArcs) {
    AddPolylinePipe(
        {{{{0, 100}, kHalfPi}, {{100, 0}}, {{1000, 0}, kHalfPi}, {{1100, 100}, kHalfPi}, {{1000, 200}}, {{500, 200}}}});
    Run("OrvoYjCl", "Z", "0", ":all", "");
    // Each arc gives way to the point where its tangents meet. The first, from 0,100 to 100,0,
    // becomes the corner 0,0, and the two that follow each other become 1100,0 and 1100,200.
    EXPECT_THAT(&Only<KyDbHvacPipe>(), OpenThrough({{0, 100}, {0, 0}, {1100, 0}, {1100, 200}, {500, 200}}));
    Run("OrvoYjCl", "Z", "40", ":all", "");
    // The sharp course measures 100 + 1100 + 200 + 600 = 2000. Each of its three corners loses two
    // tangents of 40 and gains a quarter arc of 40 times half pi.
    EXPECT_NEAR(Only<KyDbHvacPipe>().getLength(), 2000 - 3 * 40 * (2 - kHalfPi), g_distZero);
    // Vertex 0 now starts the short straight left before the first corner, so the first arc starts
    // at vertex 1.
    EXPECT_NEAR(Only<KyDbHvacPipe>().GetBasePoly().vertices[1].sweep, kHalfPi, g_angleZero);
}

// One pick on a supply line reaches the return lines too, because they are connected end to end.
// Four lines have three corners, and the arc between the two return lines must stay on the return
// layer.
TEST_F(CoilEditing, PlainLinesOfBothHalvesComeBackAsLinesAndArcs) {
    AddLine({0, 0}, {1000, 0}, kSupplyLayer);
    AddLine({1000, 0}, {1000, 1000}, kSupplyLayer);
    AddLine({1000, 1000}, {500, 1000}, kReturnLayer);
    AddLine({500, 1000}, {500, 500}, kReturnLayer);
    Run("OrvoYjCl", "500,0", "");
    EXPECT_THAT(All<AcDbArc>(), UnorderedElementsAre(BendsAbout(Point(900, 100), 100), BendsAbout(Point(900, 900), 100),
                                                     AllOf(BendsAbout(Point(600, 900), 100), OnLayer(kReturnLayer))));
    EXPECT_THAT(All<AcDbLine>(), SizeIs(4));
    EXPECT_THAT(Polylines(), IsEmpty());
}

TEST_F(CoilEditing, ACoilBecomesAPolylineAndAPipeOfTheSameLength) {
    DrawRoomCoil();
    const double length = Only<KyDbHvacCoilPipe>().GetLength();
    // The labels are made before the conversion, so that the later check shows their text
    // outliving the coil they were made from.
    Run("OrvoCoilStatistical", ":all", "", "5000,0");
    Run("OrvoCoilsToPLine", ":all", "");
    EXPECT_THAT(Output(), HasSubstr("盘管转化多段线成功!"));
    EXPECT_THAT(Polylines(), ElementsAre(AllOf(Runs({0, 1000}, {0, 1300}), OnLayer(kSupplyLayer))));
    EXPECT_NEAR(Only<AcDbPolyline>().getLength(), length, g_distZero);
    CString name;
    // A polyline has no system name of its own, so the name travels as extended data, from which
    // other tools and the way back can tell supply from return.
    NT::GetXdata(&Only<AcDbPolyline>(), "Sysname", name);
    EXPECT_EQ(name, "供水");
    EXPECT_THAT(LabelTexts(), ElementsAre("盘管间距:300mm", testing::_));

    Run("OrvoPLineToCoils", ":all", "");
    EXPECT_THAT(Polylines(), IsEmpty());
    EXPECT_NEAR(Only<KyDbHvacPipe>().getLength(), length, g_distZero);
    EXPECT_EQ(Only<KyDbHvacPipe>().GetMaterial(), "耐热聚乙烯(PE-RT)");
}

TEST_F(CoilEditing, LongArcsAndClosingSegmentsSurviveTheConversion) {
    Add<AcDbArc>(Point(), 100, 0, 1.5 * kPi);
    Add<AcDbPolyline>(AcGePoint3dArray{{1000, 0}, {1300, 0}, {1300, 400}}, true);
    Run("OrvoPLineToCoils", ":all", "");
    ASSERT_THAT(All<KyDbHvacPipe>(), SizeIs(2));
    // The arc covers three quarters of a circle. Going by its end points alone would give the
    // short quarter instead.
    EXPECT_NEAR(All<KyDbHvacPipe>()[0]->GetSweepAngle(), 1.5 * kPi, g_angleZero);
    // The closed polyline has sides of 300 and 400, and the closing side from 1300,400 to 1000,0
    // adds 500. Without it the length would be 700.
    EXPECT_NEAR(All<KyDbHvacPipe>()[1]->getLength(), 1200, g_distZero);
}

TEST_F(CoilEditing, AnArcPipeTravelsAsATangentBulgeAndComesBack) {
    auto arc = std::make_unique<KyDbHvacPipe>(Point(1000, 0, 0), Point(0, 1000, 0));
    arc->SetSystemName("回水");
    arc->SetMaterial("聚丁烯管(PB)");
    arc->SetSweepAngle(kHalfPi);
    AddToCurrentSpace(std::move(arc));
    Run("OrvoCoilsToPLine", ":all", "");
    ASSERT_THAT(Polylines(), SizeIs(1));
    // A polyline stores an arc as the tangent of a quarter of its sweep, so 90 degrees become
    // tan(22.5°), about 0.414.
    EXPECT_NEAR(Only<AcDbPolyline>().getBulgeAt(0), std::tan(kHalfPi / 4), 1e-9);
    CString material, name;
    NT::GetXdata(&Only<AcDbPolyline>(), "Material", material);
    NT::GetXdata(&Only<AcDbPolyline>(), "Sysname", name);
    EXPECT_EQ(material + name, "聚丁烯管(PB)回水");

    Run("OrvoPLineToCoils", ":all", "");
    const KyDbHvacPipe& pipe = Only<KyDbHvacPipe>();
    // The way back gives a polyline pipe even for a single arc, so the sweep has to be read from
    // the first vertex of its course.
    EXPECT_EQ(pipe.GetPipeType(), PipeType::Polyline);
    EXPECT_NEAR(pipe.GetBasePoly().vertices.front().sweep, kHalfPi, g_angleZero);
    EXPECT_EQ(pipe.GetSystemName() + pipe.GetMaterial(), "回水聚丁烯管(PB)");
}

// The polyline and the line were added without a layer, yet both become supply pipes and move to
// the supply layer. They differ in type and material, and the old style polyline is passed over.
TEST_F(CoilEditing, PlainCurvesBecomeSupplyPipesAndOldPolylinesStay) {
    auto widened = std::make_unique<AcDbPolyline>(AcGePoint3dArray{{0, 0}, {1000, 0}, {1000, 1000}});
    widened->setWidthsAt(0, 50, 50);
    AddToCurrentSpace(std::move(widened));
    AddLine({2000, 0}, {3000, 0});
    auto old = std::make_unique<AcDb2dPolyline>();
    old->addVertex({5000, 0, 0});
    old->addVertex({6000, 0, 0});
    AddToCurrentSpace(std::move(old));
    Run("OrvoPLineToCoils", ":all", "");
    EXPECT_THAT(All<AcDb2dPolyline>(), SizeIs(1));
    const Pipes pipes = All<KyDbHvacPipe>();
    ASSERT_THAT(pipes, ElementsAre(OnLayer(kSupplyLayer), AllOf(Runs({2000, 0}, {3000, 0}), OnLayer(kSupplyLayer))));
    EXPECT_EQ(pipes[0]->GetPipeType(), PipeType::Polyline);
    EXPECT_EQ(pipes[0]->GetMaterial(), "耐热聚乙烯(PE-RT)");
    // The width of 50 is in drawing units, and the pipe keeps it divided by the print scale.
    EXPECT_DOUBLE_EQ(pipes[0]->GetSideLineWidth(), 50 / KyDbGetPrintScale());
    EXPECT_EQ(pipes[1]->GetMaterial(), "聚乙烯管(PE)");
    for (const KyDbHvacPipe* pipe : pipes)
        EXPECT_EQ(pipe->GetSystemName() + Format("%g", pipe->GetDiameter()), "供水20");
}

TEST_F(CoilEditing, DeletionTakesThePickOrItsLoopAndRemembersWhich) {
    for (const double x : {0, 1000, 2000})
        AddPipe({x, 0}, {x + 1000, 0});
    AddLine({3000, 0}, {3000, 1000}, kPlainLayer);
    const AcDbObjectId wall = AddLine({3000, 1000}, {0, 1000});
    // Q turns the scope to the picked segment alone, so only the first of the three pipes goes.
    Run("OrvoDelCoils", "Q", "500,0", "");
    EXPECT_THAT(All<KyDbHvacPipe>(), SizeIs(2));
    // The prompt shows that the scope was remembered, and Q now turns it back to the loop. The
    // pick then takes the two remaining pipes and the line on the coil layer, but not the wall,
    // although it touches that line at 3000,1000.
    Run("OrvoDelCoils", "Q", "1500,0", "");
    EXPECT_THAT(Output(), HasSubstr("选择需要删除的盘管或 [删除相连盘管(Q)]<删除选中盘管段>"));
    EXPECT_THAT(All(), ElementsAre(Peek<AcDbEntity>(wall)));
}

TEST_F(CoilEditing, ACoilIsLedToTwoPipesSideBySide) {
    DrawRoomCoil();
    AddPipe({-1000, -2000}, {-1000, -1000});
    AddPipe({-1300, -2000}, {-1300, -1000}, "回水");
    Run("OrvoCoilConnect", "0,1000", "", "-1000,-1500", "-1300,-1500", "");
    // The supply leaves along y = 1000 and turns down at x = -1000, the return along y = 1300 and
    // down at x = -1300. With a radius of 100 the centres lie 100 to the right of and below those
    // corners.
    EXPECT_THAT(Bends(), ElementsAre(BendsAbout(Point(-900, 900), 100), BendsAbout(Point(-1200, 1200), 100)));
    // The pick is on the supply pipe, and the return pipe goes as well, since the loop leads
    // through the coil.
    Run("OrvoDelCoils", "-1000,-1500", "");
    EXPECT_THAT(All(), IsEmpty());
}

TEST_F(CoilEditing, AnEditThatMovesAPortTakesItsPipeAlong) {
    struct Case {
        const char* what;
        bool polygon;  // else the room's rectangle; both lead out to the left
        std::vector<const char*> edit;
        std::vector<testing::Matcher<const AcDbCurve*>> pieces;  // from the ports to where the pipes ended
    };
    // A new spacing moves only the return port: from 0,1300 to 0,1200 in the room, and from 0,400
    // to 0,300 in the polygon. An elevation of 1 stands for 1000 in the drawing and lifts both
    // ports, so each gets a vertical piece.
    const Case cases[] = {
        {"spacing", false, {":click 228", ":set 220 200"}, {Joins({0, 1200}, {0, 1300})}},
        {"elevation", false, {":set 236 1"}, {Joins({0, 1000, 1000}, {0, 1000}), Joins({0, 1300, 1000}, {0, 1300})}},
        {"polygon spacing", true, {":set 218 200"}, {Joins({0, 300}, {0, 400})}},
        {"single line", true, {":click 221"}, {Joins({1000, 1300}, {0, 1300}), Joins({0, 1300}, {0, 400})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto leads = DrawCoilWithLeads(c.polygon);
        EditCoil(c.edit);
        // The leads themselves are still in the drawing, so the expected pieces are only part of
        // what is found.
        EXPECT_THAT(All<KyDbHvacPipe>(), IsSupersetOf(c.pieces));
        DeleteFrom(leads.front());
        EXPECT_THAT(All(), IsEmpty()) << "the coil and both its runs, joined end to end";
    }
}

// An edit that takes a port back, past or onto the pieces that the first laid, leaves the runs as they were before.
TEST_F(CoilEditing, ASecondEditTakesBackThePiecesOfTheFirst) {
    struct Case {
        const char* what;
        bool polygon;
        std::vector<const char*> there, back;
        std::vector<testing::Matcher<const AcDbCurve*>> pieces;  // beside the pipes that led to the ports
    };
    // In the first case the port goes from 1300 to 1400 and then to 1200. The piece laid up to
    // 1400 must vanish, and only the one from 1200 to 1300 remains.
    const Case cases[] = {
        {"spacing",
         false,
         {":click 228", ":set 220 400"},
         {":click 228", ":set 220 200"},
         {Joins({0, 1200}, {0, 1300})}},
        {"elevation", false, {":set 236 1"}, {":set 236 0"}, {}},
        {"single line", true, {":click 221"}, {":click 222"}, {}},
        {"wall distance past the other port", true, {":set 219 400"}, {":set 219 100"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto leads = DrawCoilWithLeads(c.polygon);
        std::vector<testing::Matcher<const AcDbCurve*>> pipes = c.pieces;
        for (const auto& [start, end] : leads)
            pipes.push_back(Runs(start, end));
        EditCoil(c.there);
        EditCoil(c.back);
        // The list is complete here, so a forgotten piece or a lead left shortened or reversed
        // fails the test.
        EXPECT_THAT(All<KyDbHvacPipe>(), UnorderedElementsAreArray(pipes));
        DeleteFrom(leads.front());
        EXPECT_THAT(All(), IsEmpty());
    }
}

// A wall distance of one or two spacings more moves the supply port onto or past the end of the return's pipe, which
// makes way for it, so that the two runs never meet.
TEST_F(CoilEditing, RunsThatFollowTheirPortsKeepApart) {
    struct Case {
        const char* wall;
        std::vector<testing::Matcher<const AcDbCurve*>> supply, back;
    };
    // At 400 the supply port lands where the return's lead ended and the return port goes to 700.
    // The supply climbs along x = 0, so the return is cut back to the middle of its lead, x =
    // -250, climbs there and comes in above. At 700 the ports are at 700 and 1000, and the same
    // detour serves.
    const Case cases[] = {
        {":set 219 400",
         {Runs({-500, 100}, {0, 100}), Joins({0, 400}, {0, 100})},
         {Runs({-500, 400}, {-250, 400}), Joins({0, 700}, {-250, 700}), Joins({-250, 700}, {-250, 400})}},
        {":set 219 700",
         {Runs({-500, 100}, {0, 100}), Joins({0, 700}, {0, 100})},
         {Runs({-500, 400}, {-250, 400}), Joins({0, 1000}, {-250, 1000}), Joins({-250, 1000}, {-250, 400})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall);
        const auto leads = DrawCoilWithLeads(true);
        EditCoil({c.wall});
        EXPECT_THAT(Named("供水"), UnorderedElementsAreArray(c.supply));
        EXPECT_THAT(Named("回水"), UnorderedElementsAreArray(c.back));
        EXPECT_THAT(Output(), Not(HasSubstr("仍留在原处")));
        // The middle of the old return lead is -250,400, which is exactly where the shortened pipe
        // now ends, so the pick still finds it.
        DeleteFrom(leads.back());
        EXPECT_THAT(All(), IsEmpty());
    }
}

TEST_F(CoilEditing, ARunThatCannotFollowWithoutMeetingAnotherPipeStaysAndIsNamed) {
    const auto leads = DrawCoilWithLeads(true);
    // This pipe ends at 0,250, on the way that the supply would take from 0,100 up to 0,400. It
    // has the default supply name, so it also turns up in Named below.
    AddPipe({0, 250}, {-100, 250});
    EditCoil({":set 219 400"});
    EXPECT_THAT(Output(), HasSubstr("盘管供水口已移动，所接管线跟过去会接到别的管线上，仍留在原处，请重新连接。"));
    EXPECT_THAT(Output(), Not(HasSubstr("回水口")));
    EXPECT_THAT(Named("供水"),
                UnorderedElementsAre(Runs(leads[0].first, leads[0].second), Runs({0, 250}, {-100, 250})));
    // The return is not blocked and still follows with its shortened lead and two new pieces,
    // while the supply stays behind.
    EXPECT_THAT(Named("回水"), SizeIs(3));
}

TEST_F(CoilEditing, APipeAlongTheSideIsLengthenedAndSeveralAreBridgedOnce) {
    DrawRoomCoil();
    AddPipe({0, 2500}, {0, 1300}, "回水");
    Run(":edit 2000,100", ":click 228", ":set 220 200", ":click 1");
    // The pipe already runs along the line on which the port moved, so its end is carried on to
    // 1200 and no piece is added.
    EXPECT_THAT(All<KyDbHvacPipe>(), ElementsAre(Runs({0, 2500}, {0, 1200})));

    // The undo puts the port and the end of the pipe back at 1300, where the second pipe is then
    // attached. With two pipes ending there neither is lengthened, and one shared piece covers the
    // gap.
    Run("U");
    AddPipe({-500, 1300}, {0, 1300}, "回水");
    Run(":edit 2000,100", ":click 228", ":set 220 200", ":click 1");
    EXPECT_THAT(All<KyDbHvacPipe>(),
                ElementsAre(Runs({0, 2500}, {0, 1300}), Runs({-500, 1300}, {0, 1300}), Joins({0, 1200}, {0, 1300})));
}

TEST_F(CoilEditing, AnEditedCoilOfTheSampleKeepsItsRunToTheManifold) {
    Open(TALMIRO_EXAMPLES "/apartment.dxf");
    Run("OrvoDrawCoils", ":set 220 266.81", "4000,4000", "9000,0", "4799,3912", ":esc", "OrvoDrawManifold", "Z",
        "11800,5000", ":esc", "OrvoCoilConnect", "4100,2000", "", "11554.63,5173.3", "11554.63,5124.66", "");
    const size_t entities = All().size();
    // The coil is looked up anew on each call, because the edit and the undo change it between the
    // checks.
    const auto returnEnd = [] { return Only<KyDbHvacCoilPipe>().GetPortExit(); };
    ASSERT_THAT(returnEnd(), IsAt({5065.81, 4000}));

    Run(":edit 4100,2000", ":click 228", ":set 220 200", ":click 1");
    // The return lies one spacing beside the supply at x = 4799, so 4799 + 266.81 = 5065.81
    // becomes 4799 + 200 = 4999.
    EXPECT_THAT(returnEnd(), IsAt({4999, 4000}));
    EXPECT_THAT(Named("回水"), Contains(Joins({4999, 4000}, {5065.81, 4000})));
    Run("U");
    EXPECT_THAT(returnEnd(), IsAt({5065.81, 4000}));
    EXPECT_THAT(All(), SizeIs(entities));
    Run("REDO", "OrvoDelCoils", "4100,2000", "");
    EXPECT_THAT(All<KyDbHvacPipe>(), SizeIs(8)) << "the other outlets and the mains of the manifold";
}

TEST_F(CoilEditing, ARouteStepsToTheTargetsHeightAndLaysNothingOnTopOfIt) {
    AddPipe({0, 0, 500}, {0, 1000, 500});
    AddPipe({-1000, 2000}, {2000, 2000});
    Run("OrvoCoilConnect", "0,500", "", "1500,2000", "");
    // The route drops from 500 to 0 at the end of the first pipe and then stops at 1900, which
    // leaves 100 for the turn. A straight along y = 2000 would lie on the target, so none is laid.
    EXPECT_THAT(Straights(), ElementsAre(Runs({0, 0, 500}, {0, 1000, 500}), Runs({-1000, 2000}, {2000, 2000}),
                                         Runs({0, 1000, 500}, {0, 1000}), Runs({0, 1000}, {0, 1900})));
}

TEST_F(CoilEditing, WithoutABendRadiusTheRoutesTurnSharply) {
    Run("OrvoDrawCoils", ":set 232 0", "0,0", "4000,3000", "100,1000");
    AddPipe({-1000, -2000}, {-1000, -1000});
    AddPipe({-1300, -2000}, {-1300, -1000}, "回水");
    Run("OrvoCoilConnect", "0,1000", "", "-1000,-1500", "-1300,-1500", "");
    EXPECT_THAT(Bends(), IsEmpty());
    // The pieces lead on from the port: 100 straight out, along to x = -1000, then down. The
    // picked pipe was drawn upwards and is turned round to continue that course.
    EXPECT_THAT(Named("供水"), ElementsAre(Runs({-1000, -1000}, {-1000, -2000}), Runs({0, 1000}, {-100, 1000}),
                                           Runs({-100, 1000}, {-1000, 1000}), Runs({-1000, 1000}, {-1000, -1000})));
}

TEST_F(CoilEditing, PlainLinesAreExtendedToMeetAndAFailureLeavesNoStubs) {
    DrawRoomCoil();
    AddLine({5000, 0}, {6000, 0}, kPlainLayer);
    AddLine({7000, 1000}, {7000, 2000}, kPlainLayer);
    Run("OrvoCoilConnect", "0,1000", "", "5500,0", "");
    EXPECT_THAT(Output(), HasSubstr("Talmiro提示：连接失败！"));
    EXPECT_THAT(All<KyDbHvacPipe>(), IsEmpty());
    Run("OrvoCoilConnect", "5500,0", "", "7000,1500", "");
    // Both lines would meet at 7000,0. The turn cuts 100 off each side of that point, and the new
    // course is a polyline because both ends are plain lines.
    EXPECT_THAT(Polylines(), ElementsAre(OpenThrough({{7000, 1000}, {7000, 100}, {6900, 0}, {6000, 0}})));
}

TEST_F(CoilEditing, LockedLayersKeepNoOutlineAndNoStubs) {
    AddPipe({-1000, -2000}, {-1000, -1000});
    DrawRoomCoil();
    Run("LAYER", "LO", "*", "");
    Run("OrvoDrawSpecialShapeCoils", "5000,0", "9000,0", "5000,4000", "");
    Run("OrvoCoilConnect", "0,1000", "", "-1000,-1500", "");
    // Two entities exist before the layers are locked, so the two commands together may add only
    // one.
    EXPECT_THAT(All(), SizeIs(3));
}

TEST_F(CoilEditing, AMixedLoopIsSummedAndWrittenAsText) {
    AddPipe({0, 0}, {2000, 0});
    AddLine({2000, 0}, {2000, 500}, kPlainLayer);
    Run("OrvoCoilStatistical", "500,0", "", "0,1000");
    const auto texts = All<AcDbText>();
    ASSERT_THAT(texts, SizeIs(2));
    // The mixed loop has no coil to take a spacing from, which gives -1. Its length is 2000 + 500,
    // written in metres.
    EXPECT_EQ(texts[0]->textString(), "盘管间距:-1mm");
    EXPECT_EQ(texts[1]->textString(), "盘管长度:2.5m");
    EXPECT_THAT(texts[1]->position(), IsAt({0, 1000 + 1.2 * texts[0]->height()}));
}

TEST_F(CoilEditing, ALoneDrawnPipeGivesItsLengthAsTheSpacing) {
    AddPolylinePipe({{{{0, 0}}, {{1500, 0}}}});
    Run("OrvoCoilStatistical", ":all", "", "0,2000");
    EXPECT_THAT(LabelTexts(), ElementsAre("盘管间距:1500mm", "盘管长度:1.5m"));
}

TEST_F(CoilEditing, ThePanelChangesTheLabelsBeingPlacedAndEscapeSkipsTheRest) {
    for (const double y : {0, 1000, 2000})
        AddPipe({0, y}, {2000, y});
    Run("OrvoCoilStatistical", ":all", "", ":click 207", ":click 236", ":set 238 L=", ":set 237 7.5", "0,300", "0,1300",
        ":esc");
    // The typed length of 7.5 holds only for the label being placed, while the prefix goes on to
    // the next one. The third pipe gets no label because of the Esc.
    EXPECT_THAT(LabelTexts(), ElementsAre("L=7.5m", "L=2m"));
    EXPECT_THAT(All<KyDbHvacPipeLabel>()[1]->GetPtAttach(), IsAt({1000, 1000}));
    EXPECT_THAT(All<KyDbHvacPipeLabel>()[1]->GetLocation(), IsAt({0, 1300}));
}

TEST_F(CoilEditing, AnEmptyPrefixIsKeptForTheNextLabels) {
    AddPipe({0, 0}, {2000, 0});
    Run("OrvoCoilStatistical", ":all", "", ":set 238 ", ":click 207", "0,300");
    // The second run does not click 207 again, yet it also places a single label with the length
    // alone, so that choice is remembered along with the empty prefix.
    Run("OrvoCoilStatistical", ":all", "", ":get 238", "0,600");
    EXPECT_THAT(Output(), HasSubstr("238 = \n"));
    EXPECT_THAT(LabelTexts(), ElementsAre("2m", "2m"));
}

}  // namespace
