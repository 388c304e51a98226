/*
 * Runs drawing commands from scripted input, then reads pipes, ducts, fittings and labels back
 * from the drawing and compares them with worked-out coordinates. Each script is consumed in
 * order, with an empty string standing for Enter, so an option affects what is drawn after it.
 * Elevations are typed in metres and points in millimetres: 2.8 is expected at z = 2800. Several
 * checks index the pipes in the order in which they were drawn.
 */
#include "companions/waterpipe/WaterPipe.h"
#include "platform/base/Numbers.h"
#include "platform/dxf/Dxf.h"
#include "platform/editor/input/Coordinates.h"
#include "tests/platform/hvac/HvacDrawing.h"
#include "tests/support/Ezdxf.h"

namespace {

using Layout = HvacDrawing;
using testing::Pair;
using enum FittingType;

TEST_F(Layout, MainsGetElbowsAndTeesThatFollowEraseAndUndo) {
    // The first run turns at 4000,0, which needs an elbow. The second ends at 2000,0, inside the
    // first pipe, which needs a tee but leaves that pipe in one piece from 0 to 4000.
    Run("ORVOFHGGBZ", "0,0", "4000,0", "4000,3000", "", "ORVOFHGGBZ", "2000,-2000", "2000,0", "");
    const auto whole =
        ElementsAre(Runs({0, 0}, {4000, 0}), Runs({4000, 0}, {4000, 3000}), Runs({2000, -2000}, {2000, 0}));
    EXPECT_THAT(All<KyDbHvacPipe>(), AllOf(whole, Each(OnLayer("暖-分户-平面图-供水-管线"))));
    EXPECT_THAT(FittingTypes(), ElementsAre(Elbow, Tee));

    // Erasing the branch takes its tee along, while the elbow elsewhere on the main stays. A
    // single U must then bring back both the branch and the tee.
    Run("ERASE", "2000,-1500", "");
    EXPECT_THAT(FittingTypes(), ElementsAre(Elbow));
    Run("U");
    EXPECT_THAT(All<KyDbHvacPipe>(), whole);
    EXPECT_THAT(FittingTypes(), ElementsAre(Elbow, Tee));
    // These two U steps take back the two drawing commands, one each. The command that is started
    // and cancelled afterwards must leave nothing behind either.
    Run("U", "U", "ORVOFHGGBZ", ":esc");
    EXPECT_THAT(All(), IsEmpty());
}

TEST_F(Layout, CrossingMainsStayApartAndTheLowerHasAGap) {
    // The second main crosses the first at 1000,0 at the same height. Neither ends there, so they
    // must not be joined.
    Run("ORVOFHGGBZ", "0,0", "4000,0", "", "ORVOFHGGBZ", "1000,-1000", "1000,1000", "");
    Run("ORVOFHGGBZ", "E", "-0.3", "3000,-1000", "3000,1000", "");
    EXPECT_THAT(FittingTypes(), IsEmpty());
    const auto pipes = All<KyDbHvacPipe>();
    EXPECT_THAT(Connected(pipes[0]->objectId()), IsEmpty());
    EXPECT_THAT(pipes[2], Runs({3000, -1000, -300}, {3000, 1000, -300}));
    // The third main passes 300 below the first at 3000,0, so its outline is broken there: the
    // nearest drawn line is more than 10 away from a point on its own axis.
    EXPECT_GT(EntityOutline::Of(*pipes[2]).Distance2d({3000, 0}), 10);
}

TEST_F(Layout, APairBranchesOffEachOfItsOwnTrunks) {
    Run("ORVOCZZGGBZ", "B", "D", "DN50", "0,0", "6000,0", "");
    // The typed gap of 150 puts the second branch at x = 1850. It starts at y = 200, where the
    // second trunk lies, and not at y = 0 like the first branch.
    Run("ORVOCZGGBZ", "B", "G", "150", "2000,0", "2000,3000", "");
    const auto pipes = All<KyDbHvacPipe>();
    ASSERT_THAT(pipes, ElementsAre(Runs({0, 0}, {6000, 0}), Runs({0, 200}, {6000, 200}), Runs({2000, 0}, {2000, 3000}),
                                   Runs({1850, 200}, {1850, 3000})));
    EXPECT_EQ(pipes[1]->GetSystemName(), "总回水");
    EXPECT_EQ(pipes[1]->GetDiameter(), 50);
    // The first branch also crosses the second trunk at 2000,200, but a crossing is no connection,
    // so its list holds the first trunk alone.
    EXPECT_THAT(Connected<KyDbHvacPipe>(pipes[2]->objectId()), ElementsAre(pipes[0]->objectId()));
    EXPECT_THAT(Connected<KyDbHvacPipe>(pipes[3]->objectId()), ElementsAre(pipes[1]->objectId()));
}

// A script gives the whole word as a user of the window may type it; each run sets all that it uses.
TEST_F(Layout, AnOptionIsItsLetterOrItsWord) {
    // Runs one script and returns a line of text for each pipe. The pipes are erased before it
    // returns, so that the next script's list holds its own pipes alone.
    const auto drawnBy = [&](const CStringArray& steps) {
        RunLines(steps);
        CStringArray pipes;
        for (const KyDbHvacPipe* pipe : All<KyDbHvacPipe>()) {
            pipes.push_back(Format("%s %s %s %s %s", PointText(pipe->GetStartPoint()), PointText(pipe->GetEndPoint()),
                                   pipe->GetSystemName(), pipe->GetMaterial(), ExactText(pipe->GetDiameter())));
        }
        Run("ERASE", ":all", "");
        return pipes;
    };
    const CStringArray words = drawnBy({"PIPE",       "System", "11201",     "Name", "冷凝水", "Material",  "紫铜管",
                                        "Diameter",   "22.23",  "Elevation", "2.8",  "0,0",    "1000,0",    "",
                                        "ORVOFHGGBZ", "Both",   "Gap",       "150",  "0,2000", "1000,2000", ""});
    const CStringArray letters =
        drawnBy({"PIPE", "Y",      "11201", "N",          "冷凝水", "M", "紫铜管", "D",      "22.23",     "E", "2.8",
                 "0,0",  "1000,0", "",      "ORVOFHGGBZ", "B",      "G", "150",    "0,2000", "1000,2000", ""});
    // One pipe comes from PIPE and a pair from the other command. The count is checked because two
    // empty lists would also be equal.
    EXPECT_THAT(words, SizeIs(3));
    EXPECT_EQ(words, letters);
}

// A size holds no blank, so a blank ends it as Space does at the keyboard; a name keeps its blanks.
TEST_F(Layout, ASizeEndsAtABlankWhereANameKeepsIt) {
    // The name prompt takes its whole string, blanks included, whereas the string after D is taken
    // apart into a size of 32 and two points.
    Run("PIPE", "N", "冷水 供水 A", "D", "DN32 0,0 4000,0", "");
    Run("ORVOFHGGBZ", "D", "50 0,1000 4000,1000", "");
    Run("DUCT", "W", "630 0,3000", "3000,3000", "");
    const auto pipes = All<KyDbHvacPipe>();
    ASSERT_THAT(pipes, ElementsAre(Runs({0, 0}, {4000, 0}), Runs({0, 1000}, {4000, 1000})));
    EXPECT_EQ(pipes[0]->GetSystemName(), "冷水 供水 A");
    EXPECT_EQ(pipes[0]->GetDiameter(), 32);
    EXPECT_EQ(pipes[1]->GetDiameter(), 50);
    ASSERT_THAT(All<KyDbHvacDuct>(), ElementsAre(Runs({0, 3000}, {3000, 3000})));
    EXPECT_EQ(All<KyDbHvacDuct>()[0]->GetWidth(), 630);
}

TEST_F(Layout, SettingsChangeOnTheWayAndAreRemembered) {
    // The answers 5, 木管 and 0 are each followed by a second answer, and only the second ones show
    // in the pipes. The repeated 0,0 adds no pipe of zero length, U takes back the pipe to
    // 2000,900, and raising E from 2.8 to 3 at 2000,0 draws an upright piece from 2800 to 3000.
    Run("PIPE", "Y", "5", "11201", "N", "冷凝水", "M", "木管", "聚乙烯管(PE)", "E", "2.8", "0,0", "0,0", "1000,0",
        "2000,0", "2000,900", "U", "E", "3", "D", "0", "32", "2000,1000", "");
    // No options are given here, so the elevation of 3, the size of 32 and the rest must come from
    // the command before.
    Run("PIPE", "5000,0", "6000,0", "");
    const auto pipes = All<KyDbHvacPipe>();
    ASSERT_THAT(pipes,
                UnorderedElementsAre(Runs({0, 0, 2800}, {1000, 0, 2800}), Runs({1000, 0, 2800}, {2000, 0, 2800}),
                                     Runs({2000, 0, 2800}, {2000, 0, 3000}), Runs({2000, 0, 3000}, {2000, 1000, 3000}),
                                     Runs({5000, 0, 3000}, {6000, 0, 3000})));
    EXPECT_EQ(pipes.back()->GetSystemId(), SystemId::Refrigerant);
    EXPECT_EQ(pipes.back()->GetSystemName(), "冷凝水");
    EXPECT_EQ(pipes.back()->GetMaterial(), "聚乙烯管(PE)");
    EXPECT_EQ(pipes.back()->GetDiameter(), 32);
}

// Copper tube comes in the refrigerant sizes, steel in its own; a change of material or a typed size says what size it
// brings.
TEST_F(Layout, AMaterialThatLacksTheSizeBringsItsNearest) {
    // The order of the rows matters, since each starts with the material and size that the row
    // before left: 20 becomes 19.05 in copper, then 20 again in steel. The nearest size wins: a
    // typed 22 gives 20 in steel, which is 2 away, and not 25, which is 3 away. The last row draws
    // a pipe before it changes the material, so six rows make seven pipes.
    const std::pair<CStringArray, const char*> steps[] = {
        {{"Y", "11201", "0,0"}, "紫铜管没有管径 20，改用 19.05。"},
        {{"Y", "11101", "0,1000"}, "镀锌钢管没有管径 19.05，改用 20。"},
        {{"D", "25", "M", "紫铜管", "0,2000"}, "紫铜管没有管径 25，改用 25.4。"},
        {{"M", "镀锌钢管", "0,3000"}, "镀锌钢管没有管径 25.4，改用 25。"},
        {{"M", "紫铜管", "D", "20", "0,4000"}, "紫铜管没有管径 20，改用 19.05。"},
        {{"0,5000", "D", "22", "@1000,0", "M", "镀锌钢管", "D", "22"}, "镀锌钢管没有管径 22，改用 20。"},
    };
    for (const auto& [options, message] : steps) {
        CStringArray lines{"PIPE"};
        lines.insert(lines.end(), options.begin(), options.end());
        lines.insert(lines.end(), {"@1000,0", ""});
        RunLines(lines);
        EXPECT_THAT(Output(), HasSubstr(message));
    }
    std::vector<std::pair<CString, double>> drawn;
    for (const KyDbHvacPipe* pipe : All<KyDbHvacPipe>())
        drawn.emplace_back(pipe->GetMaterial(), pipe->GetDiameter());
    EXPECT_THAT(drawn,
                ElementsAre(Pair("紫铜管", 19.05), Pair("镀锌钢管", 20), Pair("紫铜管", 25.4), Pair("镀锌钢管", 25),
                            Pair("紫铜管", 19.05), Pair("紫铜管", 22.23), Pair("镀锌钢管", 20)));
}

// The system and the name that the pipe has already, by name or by number, leave the material and size as they were.
TEST_F(Layout, AnAnswerThatChangesNothingKeepsTheChosenMaterial) {
    // A riser takes one point where a pipe takes two, so the points are kept apart from the
    // answers that both commands share.
    const std::tuple<const char*, CStringArray, CStringArray> commands[] = {
        {"PIPE", {"0,0", "2000,0", ""}, {"0,1000", "3000,1000", ""}}, {"RISER", {"0,3000", ""}, {"1000,3000", ""}}};
    for (const auto& [command, first, second] : commands) {
        CStringArray chosen{command, "Y", "11201", "N", "冷凝水", "M", "紫铜管", "D", "9.52"};
        // The answers repeat what is set already: the same system, the same name typed out and
        // then given by its number, and Enter at the system prompt.
        CStringArray again{command, "Y", "11201", "N", "冷凝水", "N", "2", "Y", ""};
        chosen.insert(chosen.end(), first.begin(), first.end());
        again.insert(again.end(), second.begin(), second.end());
        RunLines(chosen);
        RunLines(again);
        EXPECT_THAT(Output(), Not(HasSubstr("改用"))) << command;
    }
    std::vector<std::pair<CString, double>> drawn;
    for (const KyDbHvacPipe* pipe : All<KyDbHvacPipe>())
        drawn.emplace_back(pipe->GetMaterial(), pipe->GetDiameter());
    // The count is needed beside Each, which would also accept an empty list.
    EXPECT_THAT(drawn, AllOf(SizeIs(4), Each(Pair("紫铜管", 9.52))));
}

// A name of the user's own, which the system does not list, stays when the system is answered again, and so do the
// material and the size.
TEST_F(Layout, AnAnswerOfTheSameSystemKeepsANameOfTheUsersOwn) {
    // The system is answered both before and after the name and size are typed. If the second
    // answer reset them, 排水 or 25 would be lost.
    Run("PIPE", "Y", "11201", "N", "排水", "D", "25", "Y", "11201", "0,0", "1000,0", "");
    Run("RISER", "Y", "11201", "N", "排水", "D", "25", "Y", "11201", "0,1000", "");
    std::vector<std::tuple<CString, CString, double>> drawn;
    for (const KyDbHvacPipe* pipe : All<KyDbHvacPipe>())
        drawn.emplace_back(pipe->GetSystemName(), pipe->GetMaterial(), pipe->GetDiameter());
    EXPECT_THAT(drawn, AllOf(SizeIs(2), Each(std::tuple(CString("排水"), CString("镀锌钢管"), 25.0))));
}

TEST_F(Layout, RisersAreNumberedAndLabelledOnceForEachPlace) {
    // The heights 6 and 0 give risers from z = 0 to 6000. The first point makes a pair 200 apart,
    // U takes back what was placed at 9000,0, and S switches to single risers for the last point,
    // so three remain.
    Run("ORVOCZLGBZ", "B", "E", "6", "T", "0", "0,0", "9000,0", "U", "S", "3000,0", "");
    const auto risers = All<KyDbHvacPipe>();
    ASSERT_THAT(risers, ElementsAre(Runs({0, 0}, {0, 0, 6000}), Runs({200, 0}, {200, 0, 6000}),
                                    Runs({3000, 0}, {3000, 0, 6000})));
    AcDbObjectIdArray ids;
    for (const KyDbHvacPipe* riser : risers) {
        EXPECT_EQ(riser->GetPipeType(), PipeType::Riser);
        ids.push_back(riser->objectId());
    }
    // This pipe continues the first riser upwards at the same place in plan, so it must not get a
    // label of its own.
    ids.push_back(AddPipe({0, 0, 6000}, {0, 0, 9000}));

    HVAC::DO_RISERLABEL(ids, SystemId::BuildingHeating);
    // The same call again finds the labels in place and must not add to them.
    HVAC::DO_RISERLABEL(ids, SystemId::BuildingHeating);
    CStringArray texts;
    for (const KyDbHvacPipeLabel* label : All<KyDbHvacPipeLabel>())
        texts.push_back(label->GetText());
    // Four pipes stand at three places, which gives three labels. The pair shares number 1, and
    // the single riser is 2.
    EXPECT_THAT(texts, ElementsAre("1", "1", "2"));
}

TEST_F(Layout, DuctsGetTheirFittings) {
    // The change of width at 3000,0 makes the transition. The elbows are the turn at 6000,0 and
    // the two ends of the drop at 6000,3000, where E goes from 3 to 2. U takes back the duct to
    // 9000,0.
    Run("DUCT", "W", "630", "E", "3", "0,0", "3000,0", "W", "400", "6000,0", "9000,0", "U", "6000,3000", "E", "2",
        "6000,6000", "");
    ASSERT_THAT(All<KyDbHvacDuct>(), SizeIs(5));
    EXPECT_THAT(All<KyDbHvacDuct>()[3], Runs({6000, 3000, 3000}, {6000, 3000, 2000}));
    EXPECT_THAT(FittingTypes(), UnorderedElementsAre(Transition, Elbow, Elbow, Elbow));
    Run("DUCT", "C", "D", "320", "0,9000", "3000,9000", "");
    EXPECT_EQ(All<KyDbHvacDuct>().back()->GetSectionShape(), SectionShape::Round);
    EXPECT_EQ(All<KyDbHvacDuct>().back()->GetWidth(), 320);
    // U is an answer within the riser command here, so the output must not hold the prompt that
    // asks how many operations to undo.
    Run("ORVOCZLGBZ", "0,12000", "U", "");
    EXPECT_THAT(Output(), Not(HasSubstr("要放弃的操作数目")));
}

TEST_F(Layout, WhatIsDrawnKeepsItsSystemAndConnectionsInTheFile) {
    Run("ORVOFHGGBZ", "0,0", "4000,0", "4000,3000", "", "ORVOCZLGBZ", "0,2000", "", "LINE", "0,4000", "4000,4000", "");
    Run("DUCT", "0,6000", "3000,6000", "3000,8000", "");
    Call([] { HVAC::DO_RISERLABEL({All<KyDbHvacPipe>().back()->objectId()}, SystemId::BuildingHeating); });
    // The text written before closing must equal the text written after reopening, so what the
    // file stores has to survive being read.
    const std::string saved = WriteDxf(WorkingDatabase());
    SaveAndReopen();
    EXPECT_TRUE(WriteDxf(WorkingDatabase()) == saved);
    // The result of SaveDxfFile counts as true on failure, hence the check for false.
    ASSERT_FALSE(SaveDxfFile(WorkingDatabase(), HomePath("layout.dxf")));
    EXPECT_TRUE(PassesAudit(HomePath("layout.dxf")));
    EXPECT_EQ(Only<KyDbHvacPipeLabel>().GetSubjectId(), All<KyDbHvacPipe>().back()->objectId());
    EXPECT_THAT(Connected(All<KyDbHvacPipe>()[0]->objectId()), SizeIs(2));
    // The picks fall on the main, on the riser 50 beside its centre, and on the plain line, which
    // has no system.
    Run("KYCKXTID", "2000,0", "-50,2000", "2000,4000", "");
    EXPECT_THAT(Output(), AllOf(HasSubstr("选择的实体系统ID为:11401."), HasSubstr("选择的实体系统ID为:11501."),
                                HasSubstr("选择的实体没有系统ID参数.")));
    ASSERT_TRUE(acrxUnloadModule("OrvoHeatingSystem"));
    EXPECT_TRUE(TryLines({"ORVOFHGGBZ"}));
    Run("KYCKXTID", "");
}

}  // namespace
