#include "kernel/select/OrvoSelect.h"

#include "kernel/containers/KyPushVar.h"
#include "platform/hvac/Hvac.h"
#include "tests/support/CommandTest.h"

using enum SelectStatus;

namespace {

// A line that counts how often its picture is drawn.
class CountedLine : public AcDbLine {
public:
    using AcDbLine::AcDbLine;
    void worldDraw(AcGiWorldDraw& draw) const override {
        ++draws;
        AcDbLine::worldDraw(draw);
    }
    mutable int draws = 0;
};

class Prompts : public CommandTest {
protected:
    // The status with which one or two lines end the prompt.
    SelectStatus Answer(const std::function<SelectStatus()>& prompt, CStringArray lines) {
        SelectStatus status{};
        m_keyword.Empty();
        lines.resize(2, "; no input");
        Call([&] { status = prompt(); }, lines[0], lines[1]);
        return status;
    }

    OrvoSelect& m_select = *OrvoSelect::GetInstance();
    CString m_keyword;
    AcGePoint3d m_point;
    AcDbObjectId m_id;
    AcDbObjectIdArray m_ids;
};

TEST_F(Prompts, APointPromptTellsItsAnswersApart) {
    const struct {
        const char* line;
        bool allowNone;
        SelectStatus status;
        const char* keyword;
    } cases[] = {{"10,20", false, Normal, ""}, {"s", false, Keyword, "S"}, {"bzfs", false, Keyword, "BZFS"},
                 {"", false, Cancel, ""},      {"", true, None, ""},       {":esc", true, Cancel, ""},
                 {"s", true, None, ""}};
    for (const auto& c : cases) {
        const auto prompt = [&] { return m_select.SelectPoint("\n点", "S BZFS", m_keyword, m_point, c.allowNone); };
        EXPECT_EQ(Answer(prompt, {c.line}), c.status) << c.line;
        EXPECT_EQ(m_keyword, c.keyword);
    }
    EXPECT_EQ(m_select.GetPressKey(), "S");
    EXPECT_THAT(m_point, IsAt({10, 20}));
    EXPECT_THAT(Output(), HasSubstr("点:"));
}

TEST_F(Prompts, APanelsBlankIsNoCancel) {
    const auto prompt = [&] {
        KySendCmdString(" ");
        return m_select.SelectPoint("", m_point);
    };
    EXPECT_EQ(Answer(prompt, {}), None);
}

TEST_F(Prompts, PointsAreInWorldCoordinates) {
    Run("UCS", "Z", "90");
    Answer([&] { return m_select.SelectPoint("", m_point); }, {"100,0"});
    EXPECT_THAT(m_point, IsAt({0, 100}));
}

TEST_F(Prompts, KeywordsEndAtAnUnderscoreGluedToOne) {
    CString hotKeys;
    m_select.AnalyzeKeyWords("a Bc d_E", hotKeys);
    EXPECT_EQ(hotKeys, "AD");
    m_select.AnalyzeKeyWords("A _ B", hotKeys);
    EXPECT_EQ(hotKeys, "AB");
}

TEST_F(Prompts, ASelectionTellsItsAnswersApart) {
    AddLine({0, 0}, {1000, 0});
    Add<AcDbCircle>(AcGePoint3d(500, 500), 100);
    const struct {
        CStringArray lines;
        bool single;
        SelectStatus status;
        const char* keyword;
        size_t count;
    } cases[] = {{{":all", ""}, false, Normal, "", 1}, {{"500,0", "a"}, false, Normal, "", 1},
                 {{"a"}, false, Keyword, "A", 0},      {{"500,0", "xy"}, false, Keyword, "XY", 1},
                 {{""}, false, Cancel, "", 0},         {{"500,0"}, true, Normal, "", 1},
                 {{"xy"}, true, Keyword, "XY", 0},     {{":esc"}, true, Cancel, "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Join(c.lines, "|"));
        const auto prompt = [&] {
            return m_select.SelectEntity("", "A XY", m_keyword, m_ids, {{AcDb::kDxfStart, "LINE"}}, false, c.single);
        };
        EXPECT_EQ(Answer(prompt, c.lines), c.status);
        EXPECT_EQ(m_keyword, c.keyword);
        EXPECT_THAT(m_ids, SizeIs(c.count));
    }
}

TEST_F(Prompts, APreSelectionIsTakenOnlyWhenAskedFor) {
    AddLine({0, 0}, {1000, 0});
    for (const bool keep : {false, true}) {
        const KyPushVar flag(&m_select.m_keepPickFirst, keep);
        Run(":all", "KYCKXTID");
        EXPECT_EQ(CString(Output()).Contains("选择的实体没有系统ID参数."), keep);
    }
    EXPECT_EQ(KyPtGetVar("PICKFIRST"), 1);
}

TEST_F(Prompts, APickOnADoubleLineSnapsToTheNearestOfItsThreeLines) {
    auto pipe = std::make_unique<KyDbHvacPipe>(AcGePoint3d(0, 0), AcGePoint3d(20000, 0));
    pipe->SetDiameter(100);
    pipe->SetDrawToSingleLine(false);
    AddToCurrentSpace(std::move(pipe));
    auto duct = std::make_unique<KyDbHvacDuct>(AcGePoint3d(0, 2000, 3000), AcGePoint3d(20000, 2000, 3000));
    duct->SetWidth(500);
    AddToCurrentSpace(std::move(duct));
    AddLine({0, 4000}, {20000, 4000});
    const std::pair<const char*, AcGePoint3d> cases[] = {
        {"900,-45", {900, -50}}, {"900,10", {900, 0}}, {"900,2245", {900, 2250}}, {"900,4005", {900, 4005}}};
    for (const auto& [pick, expected] : cases) {
        EXPECT_EQ(Answer([&] { return m_select.SingleSelectEntity("", m_id, m_point); }, {pick}), Normal) << pick;
        EXPECT_THAT(m_point, IsAt(expected));
    }
}

TEST_F(Prompts, APointPickAsksAgainUntilSomethingLiesThere) {
    const AcDbObjectId line = AddLine({0, 0}, {1000, 0});
    EXPECT_EQ(Answer([&] { return m_select.PointSelectEntity("", m_id, m_point); }, {"500,300", "500,0"}), Normal);
    EXPECT_EQ(m_id, line);
    EXPECT_THAT(Output(), HasSubstr("选择点处没有指定条件的实体!"));

    m_ids = {line};
    EXPECT_EQ(m_select.SelectEntityWithPt({500, 300}, m_ids, {}, 10), None);
    EXPECT_THAT(m_ids, IsEmpty());
}

// The crossing that finds what lies at the point also tells how near each is: every picture is drawn once.
TEST_F(Prompts, APointPickTakesTheNearestAndDrawsEachEntityInItsBoxOnce) {
    const AcDbObjectId nearest = Add<CountedLine>(AcGePoint3d(0, 0), AcGePoint3d(1000, 0));
    Add<CountedLine>(AcGePoint3d(0, 8), AcGePoint3d(1000, 8));
    const std::vector<const CountedLine*> lines = All<CountedLine>();
    for (const CountedLine* line : lines)
        line->draws = 0;
    EXPECT_EQ(m_select.SelectEntityWithPt({500, 2}, m_id, {}, 10), Normal);
    EXPECT_EQ(m_id, nearest);
    for (const CountedLine* line : lines)
        EXPECT_EQ(line->draws, 1);
}

}  // namespace
