/*
 * Plays typed drawing sessions through the multi-pipe jig and checks the pipes and fittings they
 * leave. TestJig supplies the pipe records, adds keywords and answers the selection prompts from
 * preset lists, while Draw feeds the lines to Go. An empty line ends a pass and the lines after it
 * begin the next, with the same records, so a name or elevation switched by a keyword carries
 * over. The last two tests work on the preview object alone.
 */
#include "kernel/network/jig/OrvoDrawMultiPipeJig.h"
#include "platform/editor/Screen.h"
#include "tests/platform/hvac/HvacDrawing.h"

namespace {

// S switches the first pipe between supply and return, H lifts all by a metre, K ends at the given risers.
class TestJig : public OrvoDrawMultiPipeJig {
public:
    using OrvoDrawMultiPipeJig::LayoutType;

    // Each offset counts from the pipe before it. The first record is named 供水 and later ones 回水,
    // told apart by whether the array is still empty when the record is built.
    explicit TestJig(std::vector<double> offsets, LayoutType start = LayoutType::AnyPoint) {
        m_nLayoutType = start;
        for (const double offset : offsets)
            m_aryPipeData.Append(
                {offset, {}, 16, 0, m_aryPipeData.IsEmpty() ? "供水" : "回水", {}, SystemId::FloorHeating});
    }

    // In metres, while the drawing is in millimetres: 3 here puts a pipe at z = 3000.
    void SetElevation(double metres) {
        for (SMultiPipeData& record : m_aryPipeData)
            record.m_dElevation = metres;
    }

    // Answer for one selection prompt; it is used up by the first that asks.
    AcDbObjectIdArray picked;
    AcGePoint3dArray picks;
    bool bridges = false;

private:
    CString GetDragKeyWordsList() const override { return OrvoDrawMultiPipeJig::GetDragKeyWordsList() + " S H K"; }

    // K returns Cancel, which ends the drag after linking; the other keys return Keyword so that
    // it goes on. A key not named here falls to the last branch, where A turns arcs on and
    // anything else turns them off.
    SelectStatus DealDragKeyword(const CString& key) override {
        CString& name = m_aryPipeData[0].m_strSysName;
        if (key == "U")
            UnDo();
        else if (key == "S")
            name = name == "供水" ? "回水" : "供水";
        else if (key == "H")
            SetElevation(m_aryPipeData[0].m_dElevation + 1);
        else if (key == "K")
            LinkToRiser();
        else
            SetDrawArc(key == "A");
        return key == "K" ? SelectStatus::Cancel : SelectStatus::Keyword;
    }

    SelectStatus SelectRiser(AcDbObjectIdArray& risers) override {
        // Emptying picked means that a second prompt finds nothing and is cancelled instead of
        // reusing old pipes.
        risers = std::exchange(picked, {});
        return risers.empty() ? SelectStatus::Cancel : SelectStatus::Normal;
    }

    SelectStatus SelectPipe(AcDbObjectIdArray& pipes, AcGePoint3dArray& points) override {
        points = picks;
        return SelectRiser(pipes);
    }

    void DealAfterLayout() override {
        // Later passes start from a typed point; otherwise the jig would ask for pipes again.
        m_nLayoutType = LayoutType::AnyPoint;
        if (bridges)
            AddBendBridge();
    }
};

class MultiPipeJig : public HvacDrawing {
protected:
    using Start = TestJig::LayoutType;

    template <class... Lines>
    void Draw(TestJig&& jig, const Lines&... lines) {
        Call([&] { jig.Go(); }, lines...);
    }
    static AcDbObjectId AddCoilPipe(const AcGePoint3d& start, const AcGePoint3d& end) {
        KyDbHvacPipe pipe = Pipe(start, end, "供水", 0, SystemId::FloorHeating);
        pipe.SetPipeType(pipe.IsVertical() ? PipeType::Riser : PipeType::Ordinary);
        return Put(pipe);
    }
    static std::vector<const KyDbHvacPipe*> Pipes() { return All<KyDbHvacPipe>(); }
};

TEST_F(MultiPipeJig, APairIsMitredAtItsCorner) {
    // The second pipe runs 200 to the left, so on this left turn its corner lies at (2800, 200),
    // inside the first one's. The mouse move alone draws nothing.
    Draw(TestJig({0, 200}), "0,0", "3000,0", "3000,2000", ":move 5000,5000", "");
    EXPECT_THAT(Pipes(), ElementsAre(Runs({0, 0}, {3000, 0}), Runs({0, 200}, {2800, 200}),
                                     Runs({3000, 0}, {3000, 2000}), Runs({2800, 200}, {2800, 2000})));
    EXPECT_THAT(FittingTypes(), ElementsAre(FittingType::Elbow, FittingType::Elbow));
}

TEST_F(MultiPipeJig, CrossingsRaisePrioritiesAndJoinOneName) {
    Draw(TestJig({0}), "0,0", "4000,0", "", "2000,-1000", "S", "2000,1000", "", "1000,500", "S", "3000,500", "",
         "1500,-500", "1500,1000", "");
    std::vector<int> priorities;
    for (const KyDbHvacPipe* pipe : Pipes())
        priorities.push_back(pipe->GetPriority());
    // The second pipe is 回水 and crosses the first, which has 0, so it gets 1. The third is 供水
    // again, crosses the second and gets 2.
    EXPECT_THAT(priorities, ElementsAre(0, 1, 2, 2));
    const auto& cross = Only<KyDbHvacFitting>();
    EXPECT_EQ(cross.GetFittingType(), FittingType::Cross);
    EXPECT_FALSE(cross.IsAutoNode());
    // The fourth pipe meets the first here, and both are named 供水.
    EXPECT_THAT(cross.GetLocation(), IsAt({1500, 0}));
}

TEST_F(MultiPipeJig, UndoTakesBackAMerge) {
    // The first U comes before anything is drawn and leaves the start in place. The second removes
    // the turn at 2500, and its elbow with it, so the last piece can merge into one straight pipe.
    Draw(TestJig({0}), "0,0", "U", "1000,0", "2500,0", "2500,1000", "U", "4000,0", "");
    EXPECT_THAT(All(), SizeIs(1));
    EXPECT_THAT(Pipes(), ElementsAre(Runs({0, 0}, {4000, 0})));
}

TEST_F(MultiPipeJig, ArcsAreConcentricAndEndSquare) {
    // With arcs on, the end is asked for before a point on the arc. Here that gives a half circle
    // about (1000, 1000) of radius 1000; the second pipe, 200 further in, has radius 800 and so
    // ends at y = 1800.
    Draw(TestJig({0, 200}), "0,0", "1000,0", "A", "1000,2000", "2000,1000", ":move 0,4000", ":esc");
    ASSERT_THAT(Pipes(), ElementsAre(Runs({0, 0}, {1000, 0}), Runs({0, 200}, {1000, 200}),
                                     Runs({1000, 0}, {1000, 2000}), Runs({1000, 200}, {1000, 1800})));
    EXPECT_NEAR(Pipes()[3]->GetSweepAngle(), kPi, g_angleZero);
    EXPECT_THAT(Output(), AllOf(HasSubstr("指定弧线另一端点或 [直线(L)/撤销(U)]:"), HasSubstr("指定弧线上一点:")));
}

TEST_F(MultiPipeJig, ANewElevationAddsALevelChange) {
    Draw(TestJig({0}), "0,0", "1000,0", "H", "2000,0", "");
    // H lifts the records from 0 to one metre, so the vertical piece is put in before the next
    // run.
    ASSERT_THAT(Pipes(), ElementsAre(Runs({0, 0}, {1000, 0}), Runs({1000, 0}, {1000, 0, 1000}),
                                     Runs({1000, 0, 1000}, {2000, 0, 1000})));
    EXPECT_EQ(Pipes()[1]->GetPipeType(), PipeType::LevelChange);
}

TEST_F(MultiPipeJig, APickOverTheVertexRisesWithLinksForTheOuterPipe) {
    Draw(TestJig({0, 200}), "0,0", "1000,0", "1000,0,800", "");
    EXPECT_THAT(Pipes(),
                AllOf(Contains(Runs({1000, 0}, {1000, 0, 800})), Contains(Runs({1000, 200}, {1000, 200, 800}))));
    // No pipe may be left loose, including those the rise adds for the pipe at offset 200.
    for (const KyDbHvacPipe* pipe : Pipes())
        EXPECT_THAT(Connected<KyDbHvacPipe>(pipe->objectId()), Not(IsEmpty()));
}

TEST_F(MultiPipeJig, LeadPipesAreTrimmedAndForgottenAfterTheirPass) {
    TestJig jig({0}, Start::PipePort);
    jig.picked = {AddCoilPipe({0, 0, 500}, {1000, 0, 500})};
    jig.picks = {{900, 0}};
    // The pick at x = 900 chooses the end at 1000. The lead pipe is at z = 500 and the new one at
    // 0, hence the vertical piece. In the second pass U takes back only the run to (6000, 2000).
    Draw(std::move(jig), "1000,2000", "", "5000,1000", "6000,2000", "U", "5000,3000", "");
    EXPECT_THAT(Pipes(), ElementsAre(Runs({0, 0, 500}, {1000, 0, 500}), Runs({1000, 0, 500}, {1000, 0}),
                                     Runs({1000, 0}, {1000, 2000}), Runs({5000, 1000}, {5000, 3000})));
}

TEST_F(MultiPipeJig, AParallelStartOnAPipeStepsAsideAt45Degrees) {
    TestJig jig({300}, Start::OnPipe);
    jig.picked = {AddCoilPipe({0, 0}, {1000, 0})};
    jig.picks = {{1000, 0}};
    Draw(std::move(jig), "3000,0", "");
    // The pipe must run at y = 300 but start on the picked end at y = 0, so it moves 300 along
    // while it moves 300 aside.
    EXPECT_THAT(Pipes(),
                ElementsAre(Runs({0, 0}, {1000, 0}), Runs({1000, 0}, {1300, 300}), Runs({1300, 300}, {3000, 300})));
    EXPECT_THAT(Output(), HasSubstr("指定下一点或 [撤销(U)]:"));
}

TEST_F(MultiPipeJig, RisersAreExtendedOrLinked) {
    TestJig from({0}, Start::Riser);
    from.picked = {AddCoilPipe({0, 0}, {0, 0, 2800})};
    from.SetElevation(3);
    Draw(std::move(from), "2000,0", "");
    // The riser stops at 2800 and the pipe lies at 3000, so a piece of 200 is added on top.
    EXPECT_THAT(Pipes(), ElementsAre(Runs({0, 0}, {0, 0, 2800}), Runs({0, 0, 2800}, {0, 0, 3000}),
                                     Runs({0, 0, 3000}, {2000, 0, 3000})));

    TestJig to({0});
    to.picked = {AddCoilPipe({3000, 5500, 200}, {3000, 5500, 2800})};
    Draw(std::move(to), "0,5000", "2000,5000", "K");
    // The pipe at level 0 is first drawn on to x = 3000, beside the riser, then rises to its lower
    // end at 200 and crosses the remaining 500 there.
    EXPECT_THAT(Pipes(), AllOf(Contains(Runs({0, 5000}, {3000, 5000})), Contains(Runs({3000, 5000}, {3000, 5000, 200})),
                               Contains(Runs({3000, 5000, 200}, {3000, 5500, 200}))));

    // A pipe that runs into the riser's axis at a level the riser reaches needs no link.
    TestJig through({0});
    through.picked = {AddCoilPipe({3000, 9000}, {3000, 9000, 2800})};
    Draw(std::move(through), "0,9000", "2000,9000", "K");
    EXPECT_THAT(Pipes(), Contains(Runs({0, 9000}, {3000, 9000})));
    // A link that was not needed would show up as a pipe of no length.
    for (const KyDbHvacPipe* pipe : Pipes())
        EXPECT_FALSE(pipe->GetStartPoint().isEqualTo(pipe->GetEndPoint())) << pipe->GetStartPoint();
}

TEST_F(MultiPipeJig, TheNewerOfTwoNamesGetsTheBridge) {
    AddCoilPipe({1000, -500}, {1000, 500});
    AddCoilPipe({2000, -500}, {2000, 500});
    TestJig jig({0});
    jig.bridges = true;
    Draw(std::move(jig), "0,0", "S", "3000,0", "");
    EXPECT_THAT(FittingTypes(), ElementsAre(FittingType::Bridge, FittingType::Bridge));
    // The new pipe is the one cut, 50 to either side of each crossing: two old pipes and three
    // pieces make five.
    EXPECT_THAT(Pipes(), AllOf(SizeIs(5), Contains(Runs({1050, 0}, {1950, 0}))));
}

TEST_F(MultiPipeJig, OffsetsAccumulateToTheLeftOfTheDrag) {
    Draw(TestJig({0, 100, 100}), "0,0", "2000,0", "");
    EXPECT_THAT(Pipes(),
                ElementsAre(Runs({0, 0}, {2000, 0}), Runs({0, 100}, {2000, 100}), Runs({0, 200}, {2000, 200})));
}

TEST_F(MultiPipeJig, AnArcWithoutABowIsDrawnStraight) {
    // The point on the arc is its end, or it lies square to the chord from the start.
    Draw(TestJig({0}), "0,0", "1000,0", "A", "1000,1000", "1000,1000", "");
    Draw(TestJig({0}), "0,5000", "1000,5000", "A", "1000,6000", "500,5000", "");
    ASSERT_THAT(Pipes(), ElementsAre(Runs({0, 0}, {1000, 0}), Runs({1000, 0}, {1000, 1000}),
                                     Runs({0, 5000}, {1000, 5000}), Runs({1000, 5000}, {1000, 6000})));
    for (const KyDbHvacPipe* pipe : Pipes())
        EXPECT_NEAR(pipe->GetSweepAngle(), 0, g_angleZero);
}

TEST_F(MultiPipeJig, OneNameCrossingItselfGetsNoBridge) {
    AddCoilPipe({1000, -500}, {1000, 500});
    TestJig jig({0});
    jig.bridges = true;
    Draw(std::move(jig), "0,0", "3000,0", "");
    // Same crossing as with two names, but without S both pipes are 供水.
    EXPECT_THAT(FittingTypes(), Not(Contains(FittingType::Bridge)));
}

TEST_F(MultiPipeJig, EnterOrEscEndsAPassAlsoWhereAnArcWouldStart) {
    Draw(TestJig({0}), "0,0", "", "");
    EXPECT_THAT(All(), IsEmpty());
    for (const char* end : {"", ":esc"}) {
        Draw(TestJig({0, 200}), "0,0", "1000,0", "A", ":move 1000,900", end, ":esc");
        EXPECT_THAT(Pipes(), ElementsAre(Runs({0, 0}, {1000, 0}), Runs({0, 200}, {1000, 200})));
        // Erased so that the second way of ending starts from an empty drawing.
        for (const KyDbHvacPipe* pipe : Pipes())
            EraseObject(pipe->objectId());
    }
}

TEST_F(MultiPipeJig, ThePreviewShowsItsPipesOverTheDrawing) {
    AddCoilPipe({500, -500}, {500, 500});
    KyHvacMultiPipe preview;
    preview.m_lstLastPipe.push_back(Pipe({0, 0}, {1000, 0}));
    preview.m_lstCurPipe.push_back(Pipe({1000, 0}, {1000, 900}));
    const EntityOutline shown = EntityOutline::Of(preview, AcGiWorldDraw::Scope::Shown);
    // The larger of the two distances is tested, so both the earlier pipe and the current one have
    // to be shown.
    EXPECT_LT(std::max(shown.Distance2d({200, 0}), shown.Distance2d({1000, 800})), g_distZero);
}

TEST_F(MultiPipeJig, TheDialTurnsOnlyWhatTheMousePicks) {
    KyHvacMultiPipe preview;
    preview.LockDial({{100, 100}});
    EXPECT_THAT(preview.SnapToDial({1100, 150}), IsAt({1100, 150}));
    CurrentScreen().cursorIsExact = false;
    // The point keeps its distance from the dial's centre, hypot(1000, 50) or about 1001.2, and
    // its height, but is turned by some 2.9° onto the horizontal.
    EXPECT_THAT(preview.SnapToDial({1100, 150, 7}), IsAt({100 + std::hypot(1000, 50), 100, 7}));
}

}  // namespace
