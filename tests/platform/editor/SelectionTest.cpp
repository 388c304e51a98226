/*
 * Checks how entities are picked, filtered, highlighted and handed to commands, using four
 * entities that the fixture draws for each test. Select runs acedSSGet as a command and feeds it
 * picks, while Run and TryLines also play selections made before a command. Stroke supplies its
 * own drawn line, grips, edit function and filter value, so the tests can tell that the editor
 * asks the entity for them. The creation order of the fixture's members matters, as expected lists
 * are compared in order.
 */
#include "platform/drawing/KyDbEntity.h"
#include "platform/editor/picking/Gathering.h"
#include "tests/support/CommandTest.h"

namespace {

CStringArray g_calls;

// A stroke from 0,500 to 100,500 that can be edited. The grip at its end starts a circle, the one at its start a line.
class Stroke : public KyDbEntity {
    DB_CLASS(Stroke)

    void Explode2d(EntityList& parts) const override {
        parts.push_back(std::make_unique<AcDbLine>(AcGePoint3d(0, 500), AcGePoint3d(100, 500)));
    }
    EditMethod GetEditMethod() const override {
        return [](KyDbEntity*) { g_calls.push_back("edit"); };
    }
    AcGePoint3dArray GetGripPoints() const override { return {{0, 500}, {100, 500}}; }
    // The index follows the order of GetGripPoints, so the two must be changed together.
    CString OnGripClicked(int index) const override { return index == 0 ? "LINE" : "CIRCLE"; }
    std::optional<resbuf> filterValue(int code) const override {
        return code == 70 ? std::optional(resbuf(70, 11401)) : std::nullopt;
    }
};

DB_DEFINE_CLASS(Stroke, KyDbEntity, "TEST_STROKE")

class Selection : public CommandTest {
protected:
    int Select(const SelectionPrompt& prompt, const ResBufList& filter, const CStringArray& lines) {
        int status = 0;
        // The picks go in as one line parted by spaces; the empty line after it is the Enter that
        // ends the selection.
        Call([&] { status = acedSSGet(prompt, filter, m_selected); }, Join(lines, " "), "");
        return status;
    }

    const AcDbObjectId m_main = AddLine({0, 0}, {1000, 0}, "冷(热)水干管");
    const AcDbObjectId m_branch = AddLine({0, 0}, {1000, 1000}, "支管");
    const AcDbObjectId m_circle = Add<AcDbCircle>(AcGePoint3d(2000, 0), 300);
    const AcDbObjectId m_stroke = Add<Stroke>();
    AcDbObjectIdArray m_selected;
};

TEST_F(Selection, Filters) {
    OpenForWrite<AcDbEntity>(m_circle)->setXData({{1001, "管径"}, {1000, "25"}});
    // Commas part alternatives, letter case is ignored, and an empty alternative matches nothing,
    // so "," selects none. Parentheses in a layer name are plain characters. Conditions side by
    // side must all hold: not a LINE and on layer 0 leaves the circle and the stroke. Within <or,
    // the <AND group counts as one alternative.
    const std::pair<ResBufList, AcDbObjectIdArray> cases[] = {
        {{{0, "line,,NoSuch"}}, {m_main, m_branch}},
        {{{8, ","}}, {}},
        {{{8, "冷(热)水*"}}, {m_main}},
        {{{70, 11401}}, {m_stroke}},
        {{{-3}, {1001, "管径"}}, {m_circle}},
        {{{1001, "管*"}}, {m_circle}},
        {{{-4, "<or"}, {-4, "<AND"}, {0, "LINE"}, {8, "支管"}, {-4, "AND>"}, {0, "TEST_*"}, {-4, "or>"}},
         {m_branch, m_stroke}},
        {{{-4, "<NOT"}, {0, "LINE"}, {-4, "NOT>"}, {8, "0"}}, {m_circle, m_stroke}},
    };
    for (const auto& [filter, expected] : cases)
        EXPECT_EQ(SelectAll(filter), expected) << &filter - &cases[0].first;
}

TEST_F(Selection, GoesByWhatIsDrawn) {
    // This box lies inside the circle of radius 300 and touches none of its outline.
    EXPECT_THAT(SelectCrossing({1900, -100}, {2100, 100}), IsEmpty());
    EXPECT_THAT(SelectCrossing({800, -10, 77}, {900, 300, 77}), ElementsAre(m_main));
    EXPECT_THAT(SelectWindow({-1, -1}, {1001, 600}), ElementsAre(m_main, m_stroke));

    Run("LAYER", "OFF", "支管", "F", "冷*", "");
    EXPECT_THAT(SelectCrossing({-1, -1}, {1, 1}), IsEmpty());
    // An entity on a layer that is off cannot be picked on screen but still belongs to the whole
    // drawing; one on a frozen layer does not.
    EXPECT_THAT(SelectAll({{0, "LINE"}}), ElementsAre(m_branch));

    Run("UCS Z 45");
    // The corners are in the turned system: in world coordinates the box is a diamond from about
    // 0,424 up to 0,707, which cuts the stroke at y = 500. Read as world points they would miss
    // it, as it ends at x = 100.
    EXPECT_THAT(SelectCrossing({300, 300}, {500, 500}), ElementsAre(m_stroke));
}

TEST_F(Selection, KeepsTheOrderOfPickingAndCanRemove) {
    EXPECT_EQ(Select({}, {}, {"2300,0", "500,500", "500,300", "500,0", "2300,0", "R", "500,500"}), RTNORM);
    // The circle, picked twice, keeps its first place, and R takes m_branch out again.
    EXPECT_THAT(m_selected, ElementsAre(m_circle, m_main));
    EXPECT_EQ(Select({}, {}, {"500,300"}), RTERROR);
}

// Besides the selection, a command may have highlighted other entities, or taken the highlight off some of its own.
TEST_F(Selection, LettingGoOfASelectionTakesOnlyItsOwnHighlight) {
    const struct {
        AcDbObjectIdArray highlightedToo, unhighlighted;
        EntitySet left;
    } cases[] = {
        {{}, {}, {}},
        {{m_circle}, {}, {m_circle}},
        {{}, {m_branch}, {}},
        {{m_circle, m_stroke}, {m_main}, {m_circle, m_stroke}},
    };
    for (const auto& [highlightedToo, unhighlighted, left] : cases) {
        GatheredEntities gathered;
        gathered.Add({m_main, m_branch});
        for (const AcDbObjectId id : highlightedToo)
            acedRedraw(id, RedrawMode::Highlight);
        for (const AcDbObjectId id : unhighlighted)
            acedRedraw(id, RedrawMode::Unhighlight);
        // In the last case m_main has already lost its highlight, so only that of m_branch is left
        // to remove.
        EXPECT_THAT(gathered.Take(), ElementsAre(m_main, m_branch));
        EXPECT_EQ(CurrentScreen().highlighted, left) << &highlightedToo - &cases[0].highlightedToo;
        CurrentScreen().highlighted.clear();
    }
}

// A selection of the whole drawing is taken in as a list; what is looked up, taken out or put back keeps it distinct.
TEST_F(Selection, AnEntitySetKeepsItsOrderAndHoldsNoIdTwice) {
    EntitySet set;
    set.insert(AcDbObjectIdArray{m_main, m_branch, m_main, m_circle});
    EXPECT_THAT(set.Ids(), ElementsAre(m_main, m_branch, m_circle));
    const std::uint64_t version = set.Version();
    EXPECT_FALSE(set.insert(m_branch));
    EXPECT_EQ(set.Version(), version);
    EXPECT_TRUE(set.erase(m_main));
    EXPECT_FALSE(set.erase(m_main));
    EXPECT_TRUE(set.insert(m_main));
    set.insert(AcDbObjectIdArray{m_circle, m_stroke});
    // An id erased and put back goes to the end, while m_circle, inserted again without an erase,
    // keeps its place.
    EXPECT_THAT(set.Ids(), ElementsAre(m_branch, m_circle, m_main, m_stroke));
    EXPECT_NE(set.Version(), version);

    EntitySet whole;
    whole.insert(set);
    EXPECT_EQ(whole, set);
    EXPECT_TRUE(whole.erase(m_circle));
    EXPECT_TRUE(whole.contains(m_stroke) && !whole.contains(m_circle));
    EXPECT_NE(whole, set);
    EXPECT_THAT(whole.Take(), ElementsAre(m_branch, m_main, m_stroke));
    EXPECT_TRUE(whole.empty());
    EXPECT_FALSE(whole.contains(m_main));
}

TEST_F(Selection, ASinglePickTakesTheNearestMatchAndLeavesTheCursorThere) {
    int status = 0;
    const auto pick = [&] { status = acedSSGet({.single = true}, {{8, "支管"}}, m_selected); };
    // m_main is nearer, 1 away against about 1.4 for m_branch, but entities that fail the filter
    // do not compete.
    Call(pick, "3,1");
    EXPECT_THAT(m_selected, ElementsAre(m_branch));
    EXPECT_EQ(acedGrRead(), AcGePoint3d(3, 1));
    Call(pick, "500,0");
    EXPECT_EQ(status, RTERROR);
}

TEST_F(Selection, AKeywordReachesItsCallback) {
    CString keyword;
    // The callback gets the full name Change for a typed c. R, which otherwise switches to
    // removing, belongs to the prompt here and reaches the callback too.
    EXPECT_EQ(Select({.keywords = "Change R", .onKeyword = [&](const CString& typed) { keyword += typed; }}, {},
                     {"c", "500,0", "r"}),
              RTNORM);
    EXPECT_EQ(keyword, "ChangeR");
}

TEST_F(Selection, WhatTheProgramSendsWhileAWindowWaitsAnswersTheSelection) {
    // A hot key sends Enter, as a panel may send Esc: for the selection, not for the window that the click opened.
    // The line after it would answer the selection otherwise; at the command prompt it does no harm, or repeats the
    // command, which then asks nothing.
    static void (*send)();
    // The following line tells the outcomes apart. Had the sent Enter ended only the window, :esc
    // would cancel the selection and give RTCAN; had the sent Esc done so, the empty line would
    // end it with RTERROR.
    const std::tuple<void (*)(), const char*, int> cases[] = {{KySendRETURN, ":esc", RTERROR}, {KySendESC, "", RTCAN}};
    for (const auto& [sent, next, status] : cases) {
        send = sent;
        std::optional<int> selected;
        Call(
            [&] {
                // The empty line of the second case can repeat this command, and the first result
                // has to stand.
                if (selected)
                    return;
                acedSetKeyHook([](const KeyPress& key) {
                    if (key.code == 'S')
                        send();
                    return key.code == 'S';
                });
                PostInput({InputEvent::Kind::Click, {5000, 5000}});
                selected = acedSSGet({}, {}, m_selected);
                acedSetKeyHook(nullptr);
            },
            "s", next);
        EXPECT_EQ(selected, status) << next;
    }
}

TEST_F(Selection, APreselectionAnswersOnlyACommandThatAsksForIt) {
    int status = 0;
    Run(":crossing -5,-5 3000,5");
    Call([&] { acedSSGet({}, {{0, "CIRCLE"}}, m_selected); });
    EXPECT_THAT(m_selected, ElementsAre(m_circle));

    Run(":all");
    // PICKFIRST has its former value again before acedSSGet runs, but setting it to 0 has already
    // dropped the preselection. The prompt then finds no line to answer it, hence RTCAN.
    Call([&] {
        { const KyPushSysVar reset("PICKFIRST", 0); }
        status = acedSSGet({}, {}, m_selected);
    });
    EXPECT_EQ(status, RTCAN);

    // LINE asks for no selection, yet the preselection does not outlast it, so ERASE has to ask
    // and gets only Enter.
    Run(":all", "LINE", ":esc", "ERASE", "");
    EXPECT_THAT(All(), SizeIs(4));
}

TEST_F(Selection, ASelectionBeforeACommandStopsTheScriptWhereNoneIsKept) {
    const KyPushSysVar noPreselection("PICKFIRST", 0);
    for (const char* selecting : {":window -5,-5 3000,5", ":crossing -5,-5 3000,5", ":all", "2000,300"}) {
        const std::optional<ScriptError> error = TryLines({"; PICKFIRST 0", selecting, "ERASE", ""});
        ASSERT_TRUE(error) << selecting;
        EXPECT_EQ(error->line, 2) << selecting;
        EXPECT_THAT(error->message.ToUtf8(), HasSubstr("PICKFIRST")) << selecting;
    }
    EXPECT_THAT(All(), SizeIs(4));
}

TEST_F(Selection, ADoubleClickEditsAndAGripStartsItsCommand) {
    AddCommandEndHook([] { g_calls.push_back("hook"); });
    Run(":edit 500,0", ":edit 50,500");
    // The :edit on the plain line at 500,0 logs nothing, not even a command's end; the one on the
    // stroke runs its edit function and then the hook.
    EXPECT_THAT(g_calls, ElementsAre("edit", "hook"));
    Run("50,500", "100,500", "0,0", "7");
    EXPECT_THAT(All<AcDbCircle>(), SizeIs(2));
}

// A short line 2 km away zooms the view out, as a large plan fitted to the screen is: the pick box holds both grips.
TEST_F(Selection, AGripClickedInAZoomedOutPlanIsTheNearest) {
    AddLine({2'000'000, 0}, {2'000'100, 0});
    // 100,500 is the end grip itself and 100 away from the start grip. Were the start grip taken,
    // LINE would begin and no second circle would appear.
    Run("50,500", "100,500", "0,0", "7");
    EXPECT_THAT(All<AcDbCircle>(), SizeIs(2));
}

}  // namespace
