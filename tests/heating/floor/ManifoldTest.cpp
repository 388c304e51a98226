/*
 * Scripts the manifold command through command lines and panel entries, then reads back the pipes,
 * valves, labels and ports left in the drawing. Each manifold is seen from two sides, as pipes in
 * the drawing and as ports of its body, and the tests check that both agree. A freshly placed row
 * of n pairs at spacing s has its first outlet at x = (2n - 1) * s / 2 in its own frame and goes
 * on towards smaller x, so 4 pairs at 50 give 175, 125 and so on to -175. Settings carry over from
 * one command to the next, so the order of runs within a test matters. The later tests draw coils
 * on the outlets and edit the manifold beneath them.
 */
#include "platform/base/Files.h"
#include "platform/base/History.h"
#include "platform/base/Paths.h"
#include "platform/base/TextFiles.h"
#include "platform/catalog/EquipLibrary.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/dxf/Dxf.h"
#include "platform/hvac/Hvac.h"
#include "platform/hvac/building/KyDbOpening.h"
#include "tests/heating/floor/FloorDrawing.h"

using namespace testing;

namespace {

constexpr char kPortFileName[] = "HvacFhEquipConnectData.xml";

// The helpers read the current drawing on each call and cache nothing. Call them again after a Run
// that edits or erases, because the pipes they returned earlier may have been replaced.
class Manifold : public CommandTest {
protected:
    static const KyDbHvacPipeEquipment& Body() { return Only<KyDbHvacPipeEquipment>(); }
    static std::vector<const KyDbHvacPipe*> Pipes() { return All<KyDbHvacPipe>(); }

    // Joins name and system number without a gap, in the order of Pipes(), so one string checks
    // both the order of the row and the system of each pipe.
    static CString Systems() {
        CStringArray names;
        for (const KyDbHvacPipe* pipe : Pipes())
            names.push_back(Format("%s%d", pipe->GetSystemName(), static_cast<int>(pipe->GetSystemId())));
        return Join(names, " ");
    }

    static CString PortNames() {
        CStringArray names;
        for (const KyHvacEquipPortDef& port : Body().GetAllPortData())
            names.push_back(port.GetPortName());
        return Join(names, " ");
    }

    // Compares the pipes connected to the body, the ports of the body and the pipes of the whole
    // drawing. It holds only while the drawing has one manifold and no other pipes, so the tests
    // with coils compare connections and ports directly.
    static void ExpectPipeOnEveryPort() {
        EXPECT_EQ(Body().GetConnectEnt(KyDbHvacPipe::desc()).size(), Pipes().size());
        EXPECT_EQ(Body().GetAllPortData().Length(), Pipes().size());
    }

    // The first outlet of the manifold that was placed as the given one.
    static const KyDbHvacPipe* FirstOutlet(size_t manifold) { return Pipes().at(10 * manifold); }

    // Outlets along the row, in the manifold's own frame, which placing at the origin keeps.
    static std::vector<double> OutletPlaces() {
        std::vector<double> places;
        for (const KyHvacEquipPortDef& port : Body().GetAllPortData()) {
            // The mains leave the body along X and the outlets across it, so the direction tells
            // them apart. In a manifold turned by 90 degrees the test would pick the mains
            // instead.
            if (!port.GetDirection().isParallelTo(AcGeVector3d::kXAxis))
                places.push_back(port.GetStartPoint().x);
        }
        return places;
    }

    CString PortFile() const { return HomePath("Data/HvacFhEquipConnectData.xml"); }

    // A pair of coils from the first two outlets up to y 1000, which joins each coil with its outlet into one pipe.
    void DrawCoilsOnTheFirstPair() {
        // With 4 pairs and a length of 200 the outlets at x 175 and 125 run from y 100 to 300.
        // Each coil goes on from there to 1000, which leaves one pipe from 100 to 1000 where an
        // outlet and a coil were.
        Run("OrvoDrawManifold", ":set 1014 4", ":set 1016 200", ":set 1013 0", "0,0", "", "OrvoHandDrawDoubleCoils",
            ":set 2007 0", ":click 260", "175,250", "125,250", "175,1000", "", "no", ":esc");
    }

    static std::vector<const KyDbHvacPipe*> ReachingTo(double y) {
        std::vector<const KyDbHvacPipe*> pipes = Pipes();
        // Keeps a pipe if either end lies on the given y. A pipe that merely crosses that y
        // without ending there is dropped.
        std::erase_if(pipes, [y](const KyDbHvacPipe* pipe) {
            return std::abs(pipe->GetStartPoint().y - y) > g_distZero &&
                   std::abs(pipe->GetEndPoint().y - y) > g_distZero;
        });
        return pipes;
    }

    // Whether a pipe of a port of the manifold ends there.
    static bool AnOutletEndsAt(const AcGePoint3d& point) {
        // Looks only at pipes connected to the body, so a coil that ends at the point without
        // being joined to a port does not count.
        return std::ranges::any_of(Body().GetConnectEnt(KyDbHvacPipe::desc()),
                                   [&](AcDbObjectId id) { return Peek<KyDbHvacPipe>(id)->EndsAt(point); });
    }

    // Every pipe, as its ends and system name.
    static std::vector<std::string> Drawn() {
        std::vector<std::string> runs;
        for (const KyDbHvacPipe* pipe : Pipes()) {
            const AcGePoint3d &a = pipe->GetStartPoint(), &b = pipe->GetEndPoint();
            runs.push_back(
                Format("%s %g,%g,%g %g,%g,%g", pipe->GetSystemName(), a.x, a.y, a.z, b.x, b.y, b.z).ToUtf8());
        }
        // Sorting makes two drawings equal whenever they hold the same pipes, even if an edit,
        // undo or redo has changed the order in which the pipes are stored.
        std::ranges::sort(runs);
        return runs;
    }
};

TEST_F(Manifold, ARememberedDrawingOutsideTheLibraryGivesWayToTheUsualOne) {
    AcDbDatabase elsewhere;
    elsewhere.appendToModelSpace(std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
    ASSERT_FALSE(SaveDxfFile(elsewhere, HomePath("evil.dxf")));
    const CString group = "HVAC\\" + HVAC::GetSysLayerKey(SystemId::FloorHeating) + "\\FJSQ";
    // The second path begins with the library folder and then climbs out of it, so a comparison of
    // the leading text alone would take it for a library drawing.
    for (CString stored :
         {HomePath("evil.dwg"), GetEquipLibDir() + "/../../../../../../../.." + HomePath("evil.dwg")}) {
        // Both the body's drawing and the valve's are remembered in the same group, so one
        // manifold with valves exercises the two lookups together.
        ASSERT_TRUE(SaveHistory(group, {{"FILEPATH2D", stored}, {"VALVEPATH2D", stored}}));
        Run("OrvoDrawManifold", ":set 1013 1", "1000,2000", "");
        for (const AcDbObjectId block : {Body().GetBlock2D(), All<KyDbHvacValve>()[0]->GetBlock2D()}) {
            const auto record = OpenForRead<AcDbBlockTableRecord>(block);
            ASSERT_TRUE(record);
            EXPECT_THAT(record->getName().ToUtf8(), Not(HasSubstr("EVIL"))) << stored;
        }
        // Clears the drawing so that Body() and the first valve belong to the manifold of the next
        // round.
        Run("ERASE", ":all", "");
    }
}

TEST_F(Manifold, HasARowOfOutletsWithValvesAndTwoMains) {
    Run("OrvoDrawManifold", ":set 1013 1", "1000,2000", "");
    // Everything below is read from the reopened drawing, so it also shows that pipes, valves and
    // the connections between body and pipes survive saving.
    SaveAndReopen();
    ASSERT_THAT(Pipes(), SizeIs(10));
    ASSERT_THAT(All<KyDbHvacValve>(), SizeIs(8));
    for (int i = 0; i < 8; ++i) {
        // The row starts at 1000 + 175 and steps down by 50. The outlets start 100 from the
        // centre, at y 2100, and each valve sits 50 further on, at 2150.
        const double x = 1175 - 50 * i;
        EXPECT_THAT(Pipes()[i], Runs({x, 2100}, {x, 2300}));
        EXPECT_EQ(Pipes()[i]->GetDiameter(), 16);
        EXPECT_EQ(Pipes()[i]->GetSystemName(), i % 2 ? "回水" : "供水");
        EXPECT_EQ(Pipes()[i]->GetSystemId(), SystemId::FloorHeating);
        EXPECT_THAT(All<KyDbHvacValve>()[i]->GetLocation(), IsAt({x, 2150}));
    }
    // The mains start 210 left of the centre, at x 790, and are 200 long like the outlets. They
    // leave at different heights, 500 and 350.
    EXPECT_THAT(Pipes()[8], Runs({790, 2050, 500}, {590, 2050, 500}));
    EXPECT_THAT(Pipes()[9], Runs({790, 1950, 350}, {590, 1950, 350}));
    EXPECT_THAT(Systems().ToUtf8(), EndsWith("供水11401 回水11401"));
    EXPECT_EQ(Body().GetModel(), "采暖分集水器");
    EXPECT_TRUE(Body().GetBlock2D() && All<KyDbHvacValve>()[0]->GetBlock2D());
    ExpectPipeOnEveryPort();
}

TEST_F(Manifold, OtherPairsAndSizesStayOnTheBodyAndOnTheirPorts) {
    // Control 1003 sets the depth, so 300 moves the start of the outlets to y 150, and 1016 sets
    // the length of outlets and mains alike. Control 2069 is in metres: 1 lifts the outlets to z
    // 1000 and the first main to 1500.
    Run("OrvoDrawManifold", ":set 1014 1", ":set 1003 300", ":set 1015 80", ":set 1016 400", ":set 2069 1",
        ":click 1011", ":set 1019 不锈钢", ":click 1028", ":click 2", "0,0");
    EXPECT_THAT(Output(), HasSubstr("管材管理")) << "the material dialog opens on a material that the manager lacks";
    EXPECT_THAT(Pipes()[0], Runs({40, 150, 1000}, {40, 550, 1000}));
    EXPECT_THAT(Pipes()[2], Runs({-210, 50, 1500}, {-610, 50, 1500}));
    EXPECT_EQ(Systems(), "供水11401 回水11401 供水11401 回水11401");
    EXPECT_EQ(PortNames(), "供水1 回水1 供水 回水");
    EXPECT_EQ(Pipes()[0]->GetMaterial(), "耐热聚乙烯(PE-RT)") << "a material that the manager lacks is not taken";
    EXPECT_EQ(Body().GetModel(), "空调分集水器");
    ExpectPipeOnEveryPort();

    // Only the number of pairs is entered again. The spacing of 80 is remembered from the run
    // before, although that run was undone, which gives 9 * 80 / 2 = 360.
    Run("U", "OrvoDrawManifold", ":set 1014 5", "0,0");
    EXPECT_THAT(Pipes()[0], Runs({360, 150, 1000}, {360, 550, 1000}));
    EXPECT_EQ(PortNames(), "供水1 回水1 供水2 回水2 供水3 回水3 供水4 回水4 供水5 回水5 供水 回水");
    ExpectPipeOnEveryPort();
}

TEST_F(Manifold, FewerPairsThanTheTemplateAreNamedInRowOrderWhereTheyStand) {
    Run("OrvoDrawManifold", ":set 1014 3", "0,0", "");
    EXPECT_EQ(PortNames(), "供水1 回水1 供水2 回水2 供水3 回水3 供水 回水");
    EXPECT_EQ(Systems(), "供水11301 回水11301 供水11301 回水11301 供水11301 回水11301 供水11401 回水11401");
    EXPECT_THAT(OutletPlaces(), ElementsAre(125, 75, 25, -25, -75, -125));
}

TEST_F(Manifold, TurnsAndFlipsAndKeepsBothForTheNextOne) {
    // R flips the outlets to the other side, F mirrors the row, S asks for an angle and Z adds 90
    // degrees. R and F are switched off by giving them again, so each later placing shows one
    // change by itself.
    Run("OrvoDrawManifold", ":set 1013 1", "R", "0,0", "1000,0", "R", "F", "2000,0", "F", "S", "90", "3000,0", "S",
        ":esc", "Z", "4000,0");
    EXPECT_THAT(FirstOutlet(0), Runs({175, -100}, {175, -300}));
    EXPECT_THAT(All<KyDbHvacValve>()[0]->GetLocation(), IsAt({175, -150}));
    EXPECT_THAT(FirstOutlet(1), Runs({1175, -100}, {1175, -300}));
    EXPECT_THAT(FirstOutlet(2), Runs({1825, 100}, {1825, 300}));
    // Turned by 90 degrees, the outlet start (175, 100) becomes (-100, 175), which at x 3000 is
    // (2900, 175).
    EXPECT_THAT(FirstOutlet(3), Runs({2900, 175}, {2700, 175}));
    // The escaped angle prompt leaves the angle at 90 and Z makes it 180, so (175, 100) becomes
    // (-175, -100).
    EXPECT_THAT(FirstOutlet(4), Runs({3825, -100}, {3825, -300}));
    EXPECT_THAT(Output(), HasSubstr("指定旋转角度<90.00°> :"));
    Run("OrvoDrawManifold", "5000,0");
    EXPECT_THAT(FirstOutlet(5), Runs({4825, -100}, {4825, -300}));
}

TEST_F(Manifold, FlipsAboutItsOwnAxisInATurnedUcs) {
    Run("UCS", "Z", "90", "OrvoDrawManifold", "R", "0,0");
    // In the turned axes the flipped outlet starts at (175, -100), which is (100, 175) in world
    // coordinates. A flip about the world X axis would give (-100, -175).
    EXPECT_THAT(FirstOutlet(0), Runs({100, 175}, {300, 175}));
}

TEST_F(Manifold, TurnsItsOutletsAwayFromAWall) {
    AddLine({0, 0}, {9000, 0});
    // After the wall is picked, the point gives the place along it and the side, while control
    // 2067 gives the distance: a click at y 800 still centres the body at y 300. The move before
    // the second point shows that the side follows the final point and not the one hovered over.
    Run("OrvoDrawManifold", "Q", "500,0", ":set 2067 300", "1000,800", ":move 2000,800", "2000,-800", ":click 224",
        "3000,3000");
    EXPECT_THAT(FirstOutlet(0), Runs({825, 400}, {825, 600}));
    EXPECT_THAT(FirstOutlet(1), Runs({1825, -400}, {1825, -600}));
    EXPECT_THAT(All<KyDbHvacPipeEquipment>().at(2)->GetLocation(), IsAt({3000, 3000}));
}

TEST_F(Manifold, StandsBeforeEachWindowOfTheLastSelection) {
    for (const double x : {0, 3000, 6000})
        Add<KyDbOpening>(OpeningKind::Window, AcGePoint3d(x, 0), 0, 1500);
    // The second selection replaces the first. Its box reaches the windows at 0 and 3000 but not
    // the one at 6000, hence two manifolds.
    Run("OrvoDrawManifold", ":set 2055 1", "C", ":all", "", "0,2000", ":esc", ":crossing -100,-500 3100,500", "",
        "0,2000", "");
    ASSERT_THAT(All<KyDbHvacPipeEquipment>(), SizeIs(2));
    EXPECT_THAT(FirstOutlet(0), Runs({2825, 350}, {2825, 550}));
    EXPECT_THAT(FirstOutlet(1), Runs({-175, 350}, {-175, 550}));
    // Two manifolds get a single label, attached at the centre of the one placed first.
    EXPECT_THAT(Only<KyDbHvacPipeLabel>().GetPtAttach(), IsAt({3000, 250}));
}

TEST_F(Manifold, EditingReplacesPipesValvesAndLabel) {
    Run("OrvoDrawManifold", ":set 1013 1", ":set 2055 1", "R", "0,0", "");
    // Button 2 leaves the dialog without applying it, so the 9 pairs are dropped and the 10 pipes
    // remain. Button 1 applies.
    Run(":edit 210,0", ":set 1014 9", ":click 2");
    EXPECT_THAT(Pipes(), SizeIs(10));

    // Choosing this model also brings 6 pairs: 12 outlets and 2 mains make 14 pipes, and the first
    // outlet stands at 11 * 50 / 2 = 275. The flip from placing is kept, so y stays negative.
    Run(":edit 210,0", ":set 2059 示例FJS-6", ":set 2060 左面", ":set 2069 0.2", ":click 1");
    EXPECT_THAT(Pipes(), SizeIs(14));
    EXPECT_THAT(Pipes()[0], Runs({275, -100, 200}, {275, -300, 200}));
    EXPECT_THAT(Pipes()[12], Runs({-310, -50, 700}, {-510, -50, 700}));
    EXPECT_THAT(All<KyDbHvacValve>(), SizeIs(12));
    ExpectPipeOnEveryPort();
    EXPECT_EQ(Only<KyDbHvacPipeLabel>().GetText(), "示例FJS-6");
    // The label lies wholly to the left, its right edge 100 beyond the body's end at x -310.
    EXPECT_NEAR(Only<KyDbHvacPipeLabel>().getGeomExtents().maxPoint().x, -410, 1);
}

TEST_F(Manifold, EditingKeepsTheOutletsThatStay) {
    struct Case {
        int pairs, spacing, editedPairs, editedSpacing;
        std::vector<double> places;
    };
    // A change of pairs adds or drops one outlet at each end of the row instead of laying it out
    // anew. In the first case the outlet at 75 stays, a new one goes to 75 + 80 = 155 and the
    // others follow at -5, -85 and so on. In the last case the ends at 200 and -200 go, and the
    // rest stay 80 apart although 50 is entered.
    const Case cases[] = {
        {2, 50, 3, 80, {155, 75, -5, -85, -165, -245}},
        {5, 50, 4, 50, {175, 125, 75, 25, -25, -75, -125, -175}},
        {3, 80, 2, 50, {120, 40, -40, -120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editedPairs);
        Run("ERASE", ":all", "", "OrvoDrawManifold", Format(":set 1014 %d", c.pairs), Format(":set 1015 %d", c.spacing),
            "0,0", "");
        Run(":edit 210,0", Format(":set 1014 %d", c.editedPairs), Format(":set 1015 %d", c.editedSpacing), ":click 1");
        EXPECT_THAT(OutletPlaces(), ElementsAreArray(c.places));
        ExpectPipeOnEveryPort();
    }
}

TEST_F(Manifold, EditingKeepsTheCoilsThatRunOnFromItsOutlets) {
    struct Case {
        std::vector<const char*> edit;
        double coilStart;                 // y of both coils
        std::vector<double> joinedCoils;  // x of those still joined to an outlet
    };
    // A new length alone applies to the outlets in place, so the coils then start at 100 + 300 =
    // 400. Entered together with a new number of pairs it reaches only the added outlets, and the
    // coils still start at 300. With 3 pairs the outlet at 175 is dropped: its coil stays, but no
    // longer joined.
    const Case cases[] = {
        {{":click 1"}, 300, {175, 125}},
        {{":click 1", ":edit 0,-100", ":click 1"}, 300, {175, 125}},
        {{":set 1014 5", ":set 1016 300", ":click 1"}, 300, {175, 125}},
        {{":set 1014 5", ":click 1", ":edit 0,-100", ":set 1014 6", ":click 1"}, 300, {175, 125}},
        {{":set 1016 300", ":click 1"}, 400, {175, 125}},
        {{":set 1013 1", ":set 1014 3", ":click 1"}, 300, {125}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Join({c.edit.begin(), c.edit.end()}, " "));
        Run("ERASE", ":all", "");
        DrawCoilsOnTheFirstPair();
        EXPECT_THAT(ReachingTo(1000), ElementsAre(Runs({175, 100}, {175, 1000}), Runs({125, 100}, {125, 1000})));
        CStringArray lines{":edit 0,-100"};
        lines.insert(lines.end(), c.edit.begin(), c.edit.end());
        RunLines(lines);
        EXPECT_THAT(ReachingTo(1000), UnorderedElementsAre(Joins({175, c.coilStart}, {175, 1000}),
                                                           Joins({125, c.coilStart}, {125, 1000})));
        for (const double x : c.joinedCoils)
            EXPECT_TRUE(AnOutletEndsAt({x, c.coilStart})) << x;
        EXPECT_EQ(Body().GetConnectEnt(KyDbHvacPipe::desc()).size(), Body().GetAllPortData().Length());
    }
}

TEST_F(Manifold, ASingleCoilDrawnOnFromAnOutletStaysAndItsValveIsNotDoubled) {
    Run("OrvoDrawManifold", ":set 1013 1", "0,0", "", "OrvoHandDrawSingleCoils", ":set 2007 0", "175,300", "175,1000",
        "", "");
    ASSERT_THAT(ReachingTo(1000), ElementsAre(Runs({175, 100}, {175, 1000})));
    Run(":edit 0,-100", ":click 1");
    EXPECT_THAT(ReachingTo(1000), ElementsAre(Runs({175, 300}, {175, 1000})));
    EXPECT_TRUE(AnOutletEndsAt({175, 300}));
    // The valve stands on the part of the joined pipe that becomes an outlet again. Eight means
    // that the edit put one valve back on each outlet and left no second one behind.
    EXPECT_THAT(All<KyDbHvacValve>(), SizeIs(8));
}

TEST_F(Manifold, AnOutletLongerThanTheFirstLegOfItsCoilTakesItsPlace) {
    Run("OrvoDrawManifold", ":set 1013 1", "0,0", "", "OrvoHandDrawSingleCoils", ":set 2007 0", "175,300", "175,400",
        "1000,400", "", "");
    const std::vector<std::string> before = Drawn();
    ASSERT_THAT(ReachingTo(400), ElementsAre(Runs({175, 100}, {175, 400}), Runs({175, 400}, {1000, 400})));
    // The outlet now ends at 100 + 500 = 600, past the corner of the coil at 400. No part of the
    // first leg is left, so the second leg is drawn from the new end of the outlet.
    Run(":edit 0,-100", ":set 1016 500", ":click 1");
    EXPECT_THAT(ReachingTo(400), ElementsAre(Joins({175, 600}, {1000, 400})));
    EXPECT_TRUE(AnOutletEndsAt({175, 600}));
    EXPECT_THAT(All<KyDbHvacValve>(), SizeIs(8));
    Run("U");
    EXPECT_EQ(Drawn(), before);
    Run("REDO", "OrvoDelCoils", "1000,400", "");
    EXPECT_THAT(ReachingTo(600), SizeIs(7)) << "the other outlets: the coil takes its own along";
}

TEST_F(Manifold, AnEditIsUndoneAndRedoneWhole) {
    DrawCoilsOnTheFirstPair();
    const std::vector<std::string> before = Drawn();
    Run(":edit 0,-100", ":set 1014 5", ":click 1");
    const std::vector<std::string> after = Drawn();
    ASSERT_NE(after, before);
    Run("U");
    EXPECT_EQ(Drawn(), before);
    // Drawn() covers pipes only, so the ports stored in the body are checked separately: 8 outlets
    // and 2 mains before the edit, 10 and 2 after it.
    EXPECT_EQ(Body().GetAllPortData().Length(), 10);
    Run("REDO");
    EXPECT_EQ(Drawn(), after);
    EXPECT_EQ(Body().GetAllPortData().Length(), 12);
}

TEST_F(Manifold, MorePairsKeepTheOutletsThatStayAsTheyWere) {
    Run("OrvoDrawManifold", "0,0", "", ":edit 0,-100", ":set 1014 5", ":set 1016 300", ":click 1");
    std::vector<const KyDbHvacPipe*> outlets = Pipes();
    std::erase_if(outlets, [](const KyDbHvacPipe* pipe) { return pipe->GetStartPoint().y != 100; });
    ASSERT_THAT(outlets, SizeIs(10));
    for (size_t i = 0; i < outlets.size(); ++i) {
        // The two added outlets, at 225 and -225, take the new length and end at 400. The eight
        // kept ones still end at 300.
        const double x = 225 - 50.0 * i, end = i == 0 || i == 9 ? 400 : 300;
        EXPECT_THAT(outlets[i], Runs({x, 100}, {x, end})) << i;
    }
    // The kept outlet at 175 is a supply, so the one added before it must be a return to keep the
    // row alternating.
    EXPECT_EQ(PortNames(), "回水1 供水1 回水2 供水2 回水3 供水3 回水4 供水4 回水5 供水5 供水 回水")
        << "the outlets that stay keep their systems, so that their coils stay on their side";
}

TEST_F(Manifold, KeptOutletsKeepTheirOwnLengthAndSize) {
    CString ports = CString(ReadWholeFile(NT::GetDataPath() + kPortFileName).bytes);
    // Changes the diameter in the port file before placing, so that 25 in the results can only
    // come from that file.
    ports.Replace(R"("DIAMETER" value="20")", R"("DIAMETER" value="25")");
    ASSERT_TRUE(SaveDataFile(NT::GetDataPath() + kPortFileName, ports.ToUtf8()));
    Run("OrvoDrawManifold", ":set 1016 250", "0,0", "", ":edit 0,-100", ":set 1014 5", ":set 1016 300", ":click 1");
    std::vector<std::pair<double, double>> outlets;
    for (const KyHvacEquipPortDef& port : Body().GetAllPortData())
        outlets.emplace_back(port.GetLength(), port.GetDiameter());
    const auto kept = Pair(250, 25), added = Pair(300, 25);
    // The last two entries are the mains, whose sizes do not matter here.
    EXPECT_THAT(outlets, ElementsAre(added, kept, kept, kept, kept, kept, kept, kept, kept, added, _, _));
    EXPECT_THAT(Pipes()[1], Runs({175, 100}, {175, 350}));
    EXPECT_THAT(Pipes()[0], Runs({225, 100}, {225, 400}));
}

TEST_F(Manifold, EditingKeepsTheSystemsOfPlacing) {
    // Control 1010 or 1011 decides the system number of the outlets. The edit accepts the dialog
    // unchanged, so a dialog that opened on the wrong use would change the number.
    for (const auto& [use, systems] : {std::pair{"1010", "供水11301 回水11301"}, {"1011", "供水11401 回水11401"}}) {
        Run("ERASE", ":all", "", "OrvoDrawManifold", ":set 1014 1", Format(":click %s", use), "0,0", "");
        EXPECT_THAT(Systems().ToUtf8(), StartsWith(systems));
        Run(":edit 210,0", ":click 1");
        EXPECT_THAT(Systems().ToUtf8(), StartsWith(systems));
    }
}

TEST_F(Manifold, EditingOneLeavesTheNextOneAsItWas) {
    Run("OrvoDrawManifold", "0,0", "");
    const std::string before = ReadWholeFile(PortFile()).bytes;
    Run(":edit 210,0", ":set 1014 5", ":click 1");
    Run("ERASE", ":all", "", "OrvoDrawManifold", ":set 1014 4", "0,0", "");
    // The row starts with a supply again, so neither the order nor the count of the edited
    // manifold has leaked into the next one.
    EXPECT_EQ(PortNames(), "供水1 回水1 供水2 回水2 供水3 回水3 供水4 回水4 供水 回水");
    EXPECT_EQ(ReadWholeFile(PortFile()).bytes, before);
}

TEST_F(Manifold, PanelChecksAndCalculates) {
    // Control 2067 is refused because no wall was picked first. Of the two heights, 0.61 is
    // refused and its main stays at 500, while 0.6 is taken and puts the other main at 600, so the
    // limit itself is allowed.
    Run("OrvoDrawManifold", ":set 2067 300", ":set 1014 0", ":set 1003 -1", ":set 2050 0.61", ":set 2051 0.6",
        ":set 1014 6", ":click 1029", ":get 1002", ":get 1018", ":set 1014 40", "0,0");
    EXPECT_THAT(Output(), AllOf(HasSubstr("控件 2067 当前不可用。"), HasSubstr("出管对数必须为正数!"),
                                HasSubstr("宽度必须为正数!"), HasSubstr("相对标高不能大于设备高度!"),
                                HasSubstr("1002 = 620.00"), HasSubstr("1018 = 1.13")));
    // The entry of 40 pairs ends up as 30, since 60 outlets and 2 mains make 62 pipes. The width
    // stays at the 12 * 50 + 20 = 620 calculated for 6 pairs, so the mains still start at -310.
    ASSERT_THAT(Pipes(), SizeIs(62));
    EXPECT_THAT(Pipes()[60]->GetStartPoint(), IsAt({-310, 50, 500}));
    EXPECT_THAT(Pipes()[61]->GetStartPoint(), IsAt({-310, -50, 600}));
}

TEST_F(Manifold, TakesItsDrawingsFromTheLibrary) {
    Run("OrvoDrawManifold", ":dclick 1000", ":row 100 示例FJS-6", ":click 1", ":get 1001", ":get 2059", ":dclick 2056",
        ":row 100 截止阀", ":click 1", ":get 2056", "0,0");
    EXPECT_THAT(Output(), AllOf(HasSubstr("00000004.dwg"), HasSubstr("2059 = 示例FJS-6"), HasSubstr("00000009.dwg")));
    EXPECT_THAT(ReadWholeFile(PortFile()).bytes, HasSubstr("截止阀"));
}

TEST_F(Manifold, ADamagedPortFileIsReportedAndLeftAlone) {
    // Written through the data path and read back through PortFile(): both must name the same file
    // for the last check to mean anything.
    ASSERT_TRUE(SaveDataFile(NT::GetDataPath() + "HvacFhEquipConnectData.xml", "<dict"));
    Run("OrvoDrawManifold", "0,0");
    EXPECT_THAT(Output(), HasSubstr("采暖模块设备数据库文件HvacFhEquipConnectData.xml!打开失败!"));
    // Placing goes on with the usual 4 pairs after the message.
    EXPECT_THAT(FirstOutlet(0), Runs({175, 100}, {175, 300}));
    EXPECT_THAT(Pipes(), SizeIs(10));
    EXPECT_EQ(ReadWholeFile(PortFile()).bytes, "<dict");
}

}  // namespace
