/*
 * Plays editor commands from typed lines and checks what they leave in the drawing, the output and
 * the user's folders. Run feeds lines that name commands or answer their prompts, an empty one
 * being Enter. Call runs a function as a command, within which acedCommandS hands a command its
 * answers directly. Steps inside a test build on each other, so an undo or a join depends on
 * exactly what the earlier lines left behind.
 */
#include <QDir>
#include <filesystem>

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Progress.h"
#include "platform/base/QtString.h"
#include "platform/editor/Session.h"
#include "tests/support/CommandTest.h"
#include "tests/support/OpenFolder.h"
#include "tests/support/ScratchHome.h"

namespace {

using Builtin = CommandTest;

// The pick at 1500,0 erases the first line, and one U brings it back. LIST makes no undo step of
// its own: the U after it takes back the whole LINE command, both segments together.
TEST_F(Builtin, EachCommandIsOneUndoStep) {
    Run("LINE", "0,0", "@3000,0", "@2000<90", "", ".erase", "1500,0", "");
    EXPECT_THAT(All<AcDbLine>(), ElementsAre(Runs({3000, 0}, {3000, 2000})));
    Run("U");
    EXPECT_THAT(All<AcDbLine>(), SizeIs(2));
    Run("LIST", ":all", "", "U");
    EXPECT_THAT(All(), IsEmpty());
    Run("REDO");
    EXPECT_THAT(All(), SizeIs(2));
}

// BACK removes only what was drawn since MARK, the line to 2,0. E comes with no group open, and
// the group that BE starts is not ended within the function; still the function is one undo step,
// as the last U shows by emptying the drawing. Typed between commands, BE and E do make a single
// step of the two circles.
TEST_F(Builtin, UndoMarksAndGroupsWorkInsideACommandAndCannotSplitIt) {
    Call([] {
        AddLine({0, 0}, {1, 0});
        acedCommandS("UNDO", {"E"});
        acedCommandS("UNDO", {"MARK"});
        AddLine({0, 0}, {2, 0});
        EXPECT_EQ(acedCommandS("UNDO", {"BACK"}), RTNORM);
        acedCommandS("UNDO", {"BE"});
        AddLine({0, 0}, {3, 0});
    });
    EXPECT_THAT(All<AcDbLine>(), ElementsAre(Runs({0, 0}, {1, 0}), Runs({0, 0}, {3, 0})));
    Run("UNDO BE", "CIRCLE 0,0 5", "CIRCLE 0,0 D 20", "UNDO E", "U");
    EXPECT_THAT(All(), SizeIs(2));
    Run("U");
    EXPECT_THAT(All(), IsEmpty());
}

TEST_F(Builtin, FileDialogsStartBesideTheLastDrawingElseInTheUsersExamples) {
    EXPECT_EQ(FileFolder(), HomePath("examples/"));
    EXPECT_TRUE(FolderExists(FileFolder()));
    ASSERT_TRUE(CreateFolders(HomePath("plans")) && CreateFolders(HomePath("jobs")));
    ASSERT_FALSE(SaveDrawing(HomePath("plans/a.dxf")));
    NewDrawing();
    EXPECT_EQ(FileFolder(), HomePath("plans/"));
    // Saving to jobs makes that the last folder, so the answer below can only come from opening
    // a.dxf. A new drawing has no folder yet and leaves the last one remembered.
    ASSERT_FALSE(SaveDrawing(HomePath("jobs/b.dxf")));
    Open(HomePath("plans/a.dxf"));
    NewDrawing();
    EXPECT_EQ(FileFolder(), HomePath("plans/"));
    // A folder that has gone since is no place to start: a dialog would climb to whatever folder holds it.
    std::filesystem::remove_all(HomePath("plans").ToUtf8());
    EXPECT_EQ(FileFolder(), HomePath("examples/"));
}

// As the settings, the examples folder is made only where the user's data folder may be saved in: never through another
// user's link in a folder that anyone may write.
TEST_F(Builtin, FileDialogsStartAtHomeWhereTheExamplesMayNotBeMade) {
    const OpenFolder shared(HomePath("shared").ToUtf8());
    if (!shared)
        GTEST_SKIP() << "only root can leave a link of another user's";
    ASSERT_TRUE(CreateFolders(HomePath("theirs")));
    ASSERT_TRUE(shared.Link("home", HomePath("theirs").ToUtf8(), kAnotherUser));
    const CString own = GetUserDataFolder();
    setenv("TALMIRO_HOME", HomePath("shared/home").ToUtf8().c_str(), 1);
    const CString folder = FileFolder();
    // The folder was read into a variable so that the environment can be put back before the
    // checks run.
    setenv("TALMIRO_HOME", own.ToUtf8().c_str(), 1);
    EXPECT_EQ(folder, ToCString(QDir::homePath()).TrimRight("/") + "/");
    EXPECT_THAT(NamesIn(HomePath("theirs").ToUtf8()), IsEmpty());
}

TEST_F(Builtin, DrawsInTheUserCoordinateSystem) {
    // The second point turns the X axis to world +Y, which puts the Y axis along world -X. So
    // @10,0 ends at 100,10, the text at 0,10 lands at x = 100 - 10 = 90, and its rotation of 0
    // becomes a quarter turn. Enter at the last UCS returns to world coordinates, hence the
    // identity matrix.
    Run("UCS", "100,0", "100,50", "LINE", "0,0", "@10,0", "", "TEXT", "0,10", "5", "0", "供水 DN25", "UCS", "");
    EXPECT_THAT(All<AcDbLine>(), ElementsAre(Runs({100, 0}, {100, 10})));
    const auto& text = Only<AcDbText>();
    EXPECT_EQ(text.textString(), "供水 DN25");
    EXPECT_THAT(text.position(), IsAt({90, 0}));
    EXPECT_NEAR(text.rotation(), kHalfPi, 1e-9);
    EXPECT_EQ(UcsToWcsMatrix(), AcGeMatrix3d());
}

TEST_F(Builtin, DrawsArcsAndPolylines) {
    // U drops only the vertex 7,7. The arc leaves 100,0 in the direction of the segment before it,
    // so it needs a half circle to reach 100,40: bulge tan(180/4 degrees) = 1.
    Run("ARC", "0,0", "50,50", "100,0", "PLINE", "0,0", "100,0", "A", "100,40", "L", "7,7", "U", "0,40", "C");
    EXPECT_THAT(Only<AcDbArc>().center(), IsAt({50, 0}));
    EXPECT_THAT(Polylines(), ElementsAre(ClosedThrough({{0, 0}, {100, 0}, {100, 40}, {0, 40}})));
    EXPECT_NEAR(Only<AcDbPolyline>().getBulgeAt(1), 1, 1e-9);
}

TEST_F(Builtin, LockedLayersAreLeftAlone) {
    AddLine({0, 0}, {100, 0}, "墙");
    AddLine({0, 50}, {100, 50});
    Run("LAYER", "LO", "墙", "", ":all", "MOVE", "0,0", "5,5");
    EXPECT_THAT(All<AcDbLine>(), ElementsAre(Runs({0, 0}, {100, 0}), Runs({5, 55}, {105, 55})));
    EXPECT_THAT(Output(), HasSubstr("1 个对象未改动"));
}

// The clock moves a second at each look, so that every look of a meter after its first is shown.
TEST_F(Builtin, ALongMoveAndItsUndoShowTheirProgressAndThenEndIt) {
    constexpr int kLines = 3000;
    for (int i = 0; i < kLines; ++i)
        AddLine({0, i * 10.0}, {100, i * 10.0});
    // Indexes the new lines before the sink is set; otherwise that update would be reported ahead
    // of the move.
    WorkingDatabase().updateIndexes();
    std::chrono::steady_clock::time_point now;
    SetProgressClock([&] { return now += std::chrono::seconds(1); });
    std::vector<CString> shown;
    SetProgressSink([&](const std::optional<ProgressReport>& report) {
        shown.push_back(report ? Format("%s %d", report->activity, report->percent) : CString("ended"));
    });
    Run(":all", "MOVE", "0,0", "5,5", "U");
    // Both functions refer to locals of this test, so they must be gone before it returns.
    SetProgressSink({});
    SetProgressClock({});
    EXPECT_THAT(All<AcDbLine>().front(), Runs({0, 0}, {100, 0}));
    const std::vector<CString> indexing{"正在更新图形 17", "正在更新图形 34", "正在更新图形 51",
                                        "正在更新图形 68", "正在更新图形 85", "ended"};
    std::vector<CString> expected{"正在移动 34", "正在移动 68", "ended"};
    expected.insert(expected.end(), indexing.begin(), indexing.end());
    expected.insert(expected.end(), {"正在放弃 34", "正在放弃 68", "ended"});
    expected.insert(expected.end(), indexing.begin(), indexing.end());
    EXPECT_EQ(shown, expected);
}

TEST_F(Builtin, LayerAndInsertTakeWhatAModuleOffers) {
    OfferLayers({[] { return CStringArray{"供水"}; },
                 [](const CString& name) {
                     return name == "供水" ? WorkingDatabase().layerTable().findOrAdd(name) : AcDbObjectId();
                 }});
    OfferBlocks({[] { return CStringArray{"阀"}; },
                 [](const CString& name) {
                     return name == "阀" ? WorkingDatabase().blockTable().findOrAdd(name) : AcDbObjectId();
                 }});
    // 回水 gets a null id from the callback and so is reported as not found, while 供水 is created on
    // request and made current, which puts the block on it. The Enter after 2 repeats the X scale
    // for Y.
    Run("LAYER", "?", "S", "回水", "S", "供水", "", "INSERT", "阀", "10,20", "2", "", "90");
    EXPECT_THAT(Output(), AllOf(HasSubstr("还可使用: "), HasSubstr("找不到图层 \"回水\"")));
    const auto& valve = Only<AcDbBlockReference>();
    EXPECT_THAT(&valve, OnLayer("供水"));
    EXPECT_THAT(valve.position(), IsAt({10, 20}));
    EXPECT_NEAR(valve.scaleFactors().y, 2, 1e-9);
}

TEST_F(Builtin, JoinLeavesOnePolylineForEachChain) {
    const AcDbObjectId first = AddLine({100, 0}, {200, 0}, "盘管");
    OpenForWrite<AcDbEntity>(first)->setXData({{1001, "管径"}, {1000, "20"}});
    const AcDbObjectIdArray ids{first, AddLine({0, 900}, {50, 900}), AddLine({0, 100}, {200, 100}),
                                Add<AcDbArc>(AcGePoint3d(200, 50), 50, -kHalfPi, kHalfPi), AddLine({100, 0}, {0, 0})};
    const auto join = [&](const AcDbObjectIdArray& pieces) {
        Call([&] { EXPECT_EQ(acedCommandS("PEDIT", {"M", pieces, "", "Y", "J", "", ""}), RTNORM); });
    };
    // From the first piece the chain runs over the arc to 200,100 and back along the third line to
    // 0,100, while the last line is put in front, turned round. The half circle thus starts at
    // vertex 2. Layer and extended data come from the first piece, the only one that has them.
    join(ids);
    ASSERT_THAT(Polylines(), ElementsAre(OpenThrough({{0, 0}, {100, 0}, {200, 0}, {200, 100}, {0, 100}}),
                                         OpenThrough({{0, 900}, {50, 900}})));
    EXPECT_THAT(All(), SizeIs(2));
    EXPECT_THAT(Polylines()[0], OnLayer("盘管"));
    EXPECT_THAT(Polylines()[0]->xData("管径"), SizeIs(2));
    EXPECT_NEAR(Polylines()[0]->getBulgeAt(2), 1, 1e-9);

    Add<AcDbPolyline>(AcGePoint3dArray{{0, 0}, {0, 100}});
    join(SelectAll());
    EXPECT_THAT(Polylines()[0], ClosedThrough({{0, 0}, {100, 0}, {200, 0}, {200, 100}, {0, 100}}));
}

// The walls of a room, broken by a doorway of 140 and a window of 200. A fuzz distance joins them across the doorway,
// never across a corner where the walls meet, and C closes them across the window.
TEST_F(Builtin, AFuzzDistanceBridgesTheGapsBetweenChainsOnly) {
    const AcDbObjectIdArray walls{AddLine({0, 0}, {100, 0}),     AddLine({0, 0}, {0, 400}),
                                  AddLine({0, 400}, {10, 400}),  AddLine({150, 400}, {500, 400}),
                                  AddLine({500, 400}, {500, 0}), AddLine({500, 0}, {300, 0})};
    // From the corner 0,400 the wall at 150,400 is 150 away, within the fuzz, yet the touching
    // piece to 10,400 has to come first, or its vertex would be lost from its place. The window of
    // 200 is too wide for the fuzz and is left to C.
    Call([&] { EXPECT_EQ(acedCommandS("PEDIT", {"M", walls, "", "Y", "J", "150", "C", ""}), RTNORM); });
    EXPECT_THAT(Polylines(), ElementsAre(ClosedThrough(
                                 {{300, 0}, {500, 0}, {500, 400}, {150, 400}, {10, 400}, {0, 400}, {0, 0}, {100, 0}})));
}

// Pieces out of order, some backwards. A chain starts from the earliest piece left and keeps its direction; at a fork,
// and of gaps equally wide, it takes the earliest piece, else the nearest end.
TEST_F(Builtin, JoinFollowsAChainWhateverTheOrderOfItsPieces) {
    struct Case {
        const char* title;
        std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines;
        double fuzz;
        std::vector<testing::Matcher<const AcDbCurve*>> polylines;
    };
    // At the fork 100,100 the fourth and fifth lines both fit; the fourth is taken and the fifth
    // becomes its own polyline. The loop is complete once the second line leads back to 100,0, so
    // the line to -100,0 stays out. With a fuzz of 10, the end 100,0 has gaps of 8 and 5 and takes
    // the 5; the start 0,0 has two gaps of 5, and the fourth line wins as the earlier one.
    const Case cases[] = {
        {"a fork",
         {{{200, 100}, {100, 100}},
          {{0, 0}, {100, 0}},
          {{200, 100}, {200, 200}},
          {{100, 100}, {100, 0}},
          {{100, 100}, {100, 300}}},
         0,
         {OpenThrough({{200, 200}, {200, 100}, {100, 100}, {100, 0}, {0, 0}}), OpenThrough({{100, 100}, {100, 300}})}},
        {"a loop, which takes no more",
         {{{100, 0}, {100, 100}}, {{0, 0}, {100, 0}}, {{0, 100}, {0, 0}}, {{100, 100}, {0, 100}}, {{0, 0}, {-100, 0}}},
         0,
         {ClosedThrough({{100, 0}, {100, 100}, {0, 100}, {0, 0}}), OpenThrough({{0, 0}, {-100, 0}})}},
        {"gaps",
         {{{0, 0}, {100, 0}},
          {{108, 0}, {108, -200}},
          {{100, 5}, {100, 200}},
          {{-100, 0}, {-5, 0}},
          {{0, 5}, {0, 100}}},
         10,
         {OpenThrough({{-100, 0}, {-5, 0}, {0, 0}, {100, 0}, {100, 5}, {100, 200}}),
          OpenThrough({{108, 0}, {108, -200}}), OpenThrough({{0, 5}, {0, 100}})}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.title);
        // Polylines reads the whole drawing, so what the case before left has to go.
        for (const AcDbObjectId id : SelectAll())
            EraseObject(id);
        AcDbObjectIdArray pieces;
        for (const auto& [start, end] : each.lines)
            pieces.push_back(AddLine(start, end));
        Call([&] { EXPECT_EQ(acedCommandS("PEDIT", {"M", pieces, "", "Y", "J", each.fuzz, ""}), RTNORM); });
        EXPECT_THAT(Polylines(), ElementsAreArray(each.polylines));
    }
}

TEST_F(Builtin, FilletUsesUpASegmentButSkipsCornersWithoutRoom) {
    const AcDbObjectId id = Add<AcDbPolyline>(AcGePoint3dArray{{0, 0}, {500, 0}, {500, 200}, {0, 200}, {0, 250}});
    Run("FILLETRAD", "-1", "100");
    Call([&] { EXPECT_EQ(acedCommandS("FILLET", {"P", id}), RTNORM); });
    // Two corners take 100 each from the side of 200, which leaves no straight part between their
    // arcs. The corner 0,200 would need 100 of a last segment of 50 and stays sharp. The length is
    // 400 + 400 + 50, plus two quarter circles of 50 * kPi.
    EXPECT_THAT(Polylines(), ElementsAre(OpenThrough({{0, 0}, {400, 0}, {500, 100}, {400, 200}, {0, 200}, {0, 250}})));
    EXPECT_NEAR(Only<AcDbPolyline>().getLength(), 850 + 100 * kPi, 1e-6);
}

}  // namespace
