/*
 * Plays scripted input against keywords, prompts, jigs and snaps, and checks the status, message
 * or point that comes back. Lines given to Run or Call are used up in order; some, such as :move
 * and :esc, stand for the mouse or the Esc key, and a prompt left without lines is cancelled.
 * Input that code queues is taken ahead of the script's lines, which the key hook and click tests
 * build on.
 */
#include "platform/editor/Input.h"
#include "platform/editor/Screen.h"
#include "platform/editor/builtin/BuiltinCommands.h"
#include "platform/editor/input/Keywords.h"
#include "platform/editor/picking/Snap.h"
#include "tests/support/CommandTest.h"

namespace {

using Prompts = CommandTest;

// The capitals are the least that must be typed: l misses LOck and bz misses BZFS, while b finds
// Back, as BEgin needs be. Names after _ pair by position with those before it, so index 1 gives
// Down.
TEST(Keywords, AreFoundByTheirCapitalsInEitherCase) {
    const Keywords keywords("Setup S2 LOck BEgin Back eXit BZFS");
    const std::pair<const char*, int> cases[] = {{"s", 0},  {"SET", 0}, {"s2", 1},  {"l", -1},   {"lo", 2}, {"b", 4},
                                                 {"be", 3}, {"x", 5},   {"bz", -1}, {"bzfs", 6}, {"", -1}};
    for (const auto& [typed, index] : cases)
        EXPECT_EQ(keywords.Find(typed).value_or(-1), index) << typed;
    EXPECT_EQ(Keywords("上 下 _ Up Down").Name(1), "Down");
}

TEST(Keywords, ThatALetterNamesAreHotKeysWhereNoOtherBeginsWithTheLetter) {
    // A rival rules a key out even across the _: A at index 0 loses its key to Apple at index 1.
    // Yes listed twice, once for 是, is no rival to itself.
    const std::pair<const char*, const char*> cases[] = {{"S R b G", "BGRS"},
                                                         {"Close Undo", "CU"},
                                                         {"All Extents Window", "AEW"},
                                                         {"LOck eXit Back BEgin", "X"},
                                                         {"S Setup X", "X"},
                                                         {"S X _ S X", "SX"},
                                                         {"D DN 1", ""},
                                                         {"A B _ Bee Apple", ""},
                                                         {"Yes No 是 否 _ Yes No Yes No", "NY"}};
    for (const auto& [keywords, hotKeys] : cases)
        EXPECT_EQ(Keywords(keywords).HotKeys(), hotKeys) << keywords;
}

TEST_F(Prompts, BadInputGetsAMessageAndThePromptAgain) {
    // 1e999 overflows a double; 1e300 fits one but is refused too. With the cursor moved straight
    // above 5,6, the bare 4 is a distance towards it: y = 6 + 4 = 10.
    Run("LINE", "here", "nan,0", "1e999,0", "1e300,0", "1,2,3,4", "1,", "5, 6", ":move 5,100", "4", "");
    EXPECT_THAT(All<AcDbLine>(), ElementsAre(Runs({5, 6}, {5, 10})));
    EXPECT_THAT(Output(), HasSubstr("指定第一个点: here\n需要点或选项关键字。\n指定第一个点: nan,0\n"));

    ArxDbgUiPrDoubleDef width("宽度", "", ArxDbgUiPrDouble::kNoNegNoZero, 20);
    Call([&] { EXPECT_EQ(width.go(), ArxDbgUiPrBase::kOk); }, "0", "-3", "1,1", "");
    EXPECT_EQ(width.value(), 20);
}

TEST_F(Prompts, OnlyTypedKeysPassTheKeyHook) {
    static std::vector<int> seen;
    std::vector<int> statuses;
    Call(
        [&] {
            acedSetKeyHook([](const KeyPress& key) {
                seen.push_back(key.code);
                KySendRETURN();
                return true;
            });
            KySendCmdString(" I ");
            for (AcGePoint3d point; statuses.size() < 6;) {
                acedInitGet(0, "I");
                statuses.push_back(acedGetPoint({}, "点:", point));
            }
            acedSetKeyHook(nullptr);
            KySendRETURN();
        },
        "s", "1,1", "", ":esc");
    EXPECT_THAT(statuses, ElementsAre(RTNONE, RTKWORD, RTNONE, RTNORM, RTNONE, RTCAN));
    EXPECT_THAT(seen, ElementsAre('S', 13));
    EXPECT_THAT(Output(), testing::EndsWith("点: *取消*\n")) << "the queued Enter repeated the command";
}

TEST_F(Prompts, ATypedEnterRepeatsTheLastCommand) {
    Run("CIRCLE", "0,0", "10", "; again", "", "50,0", "60,0");
    EXPECT_THAT(All<AcDbCircle>(), SizeIs(2));
}

TEST_F(Prompts, AWrongLineStopsTheScriptWithItsNumber) {
    const CStringArray scripts[] = {{"; first", "NOSUCH", "CIRCLE 0,0 5"},
                                    {"LINE", ":jump", "CIRCLE 0,0 5"},
                                    {"LINE", ":all"},
                                    {"ERASE", ":window 0,0"},
                                    {"LINE", ":click 1"}};
    for (const CStringArray& lines : scripts)
        EXPECT_EQ(TryLines(lines).value_or(ScriptError{}).line, 2) << lines[1];
    EXPECT_THAT(All(), IsEmpty());
}

TEST_F(Prompts, FaultyCommandsAreEndedAndReported) {
    static constexpr KyCmdTable kCommands[] = {
        {"STUBBORN",
         [] {
             for (AcGePoint3d point; acedGetPoint({}, "点:", point) != RTNORM;) {
             }
         }},
        {"LEAKY",
         [] {
             // Built in a static buffer, the object is not destroyed when the function returns, so
             // the line is still open for writing when the command ends.
             alignas(Opened<AcDbLine>) static char neverDestroyed[sizeof(Opened<AcDbLine>)];
             new (neverDestroyed) Opened<AcDbLine>(AddLine({0, 0}, {1, 1}), AcDb::kForWrite);
         }},
    };
    KyDefineCommand("Test", kCommands);
    for (const KyCmdTable& command : kCommands) {
        EXPECT_FALSE(TryLines({command.name}));
        EXPECT_THAT(Output(), HasSubstr(kCommandFaultPrefix)) << command.name;
    }
}

TEST_F(Prompts, AModalWaitPlaysOnUntilItsEscape) {
    bool closed = false;
    const auto wait = [&] { WaitModal({[&] { return closed; }, [&] { closed = true; }}); };
    Call(wait, ":esc", "CIRCLE 0,0 5");
    EXPECT_THAT(All(), SizeIs(1));
    // Without this reset the second wait would end at once. It has no lines to play and is closed
    // all the same.
    closed = false;
    Call(wait);
    EXPECT_TRUE(closed);
}

struct PointJig : AcEdJig {
    DragStatus sampler() override {
        setKeywordList("A B");
        const AcGePoint3d last = point;
        const DragStatus status = acquirePoint(point);
        return status == kNormal && point == last ? kNoChange : status;
    }
    bool update() override {
        updates.push_back(point);
        return true;
    }
    AcDbEntity* entity() const override { return nullptr; }

    AcGePoint3d point;
    AcGePoint3dArray updates;
};

TEST_F(Prompts, AJigUpdatesAtTheStartAndForEveryAcceptedPoint) {
    PointJig jig;
    std::vector<int> statuses;
    Call(
        [&] {
            while (statuses.size() < 4)
                statuses.push_back(jig.drag());
        },
        "0,0", ":move 5,5", "", "b");
    EXPECT_THAT(statuses, ElementsAre(AcEdJig::kNormal, AcEdJig::kNull, AcEdJig::kKW2, AcEdJig::kCancel));
    // The first drag updates at its start and for the accepted 0,0, although the point is
    // unchanged; the second at its start and for the move to 5,5; the last two only at their
    // start.
    EXPECT_EQ(jig.updates, (AcGePoint3dArray{{0, 0}, {0, 0}, {0, 0}, {5, 5}, {5, 5}, {5, 5}}));
}

TEST_F(Prompts, SnapsFollowOsmodeAndLieOnTheEntity) {
    AddLine({0, 0, 300}, {1000, 0, 300});
    AddLine({200, -500}, {200, 700});
    CurrentScreen().view.pixelSize = 1;
    const auto snapAt = [](int modes, const AcGePoint3d& cursor) {
        const KyPushSysVar osmode("OSMODE", modes);
        return FindSnap(cursor, AcGePoint3d(700, 400)).value_or(SnapPoint{{}, cursor}).point;
    };
    // 513 joins two modes: near 1000 the end wins, and at 804, far from both ends, the point on
    // the line does. 32 finds where the lines cross in plan, though one lies at height 300 and the
    // other at 0. 128 gives the foot of the perpendicular from 700,400. Adding 16384 turns
    // snapping off, and the cursor comes back.
    EXPECT_EQ(snapAt(513, {995, 3}), AcGePoint3d(1000, 0, 300));
    EXPECT_EQ(snapAt(2, {504, 3}), AcGePoint3d(500, 0, 300));
    EXPECT_THAT(snapAt(32, {204, 3}).inPlan(), IsAt({200, 0}, 1e-9));
    EXPECT_THAT(snapAt(128, {704, 3}), IsAt({700, 0, 300}, 1e-9));
    EXPECT_THAT(snapAt(513, {804, 3}), IsAt({804, 0, 300}, 1e-9));
    EXPECT_EQ(snapAt(16384 + 1, {995, 3}), AcGePoint3d(995, 3));
}

TEST_F(Prompts, ClicksSnapAndKeepToOrthoButTypedPointsDoNot) {
    AddLine({0, 0}, {1000, 0});
    Run("ORTHOMODE 1");
    Call(
        [] {
            // This click snaps to the end 1000,0. From there the next is 40 across and 500 up, so
            // ortho makes it vertical. The typed 1,1 is neither straightened nor pulled to the end
            // at 0,0.
            PostInput({InputEvent::Kind::Click, {999, 1}});
            PostInput({InputEvent::Kind::Click, {1040, 500}});
            DrawLines();
        },
        "1,1");
    EXPECT_THAT(All<AcDbLine>(), ElementsAre(testing::_, Runs({1000, 0}, {1000, 500}), Runs({1000, 500}, {1, 1})));
}

}  // namespace
