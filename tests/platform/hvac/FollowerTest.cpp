/*
 * Checks how labels, valves and flanges keep up with the pipe or duct they stand on when it is
 * moved, shortened, erased, copied or undone. The fixture draws one pipe with its two followers,
 * and the tests change it either inside Call or directly, with Update run afterwards. Results are
 * read back by object id, so a check sees what the drawing holds at that moment.
 */
#include "tests/platform/hvac/HvacDrawing.h"

namespace {

// A pipe with a label and a valve.
class Follower : public HvacDrawing {
protected:
    Follower() {
        Call([&] {
            m_pipe = AddPipe({0, 0}, {4000, 0});
            m_label = AddLabel(m_pipe, {3000, 0});
            KyDbHvacValve valve;
            valve.SetLocation({3500, 0});
            m_valve = Put(valve);
        });
    }

    const KyDbHvacPipeLabel& Label() const { return *Peek<KyDbHvacPipeLabel>(m_label); }
    const KyDbHvacValve& Valve() const { return *Peek<KyDbHvacValve>(m_valve); }

    AcDbObjectId m_pipe, m_label, m_valve;
};

TEST_F(Follower, MovesOnceWithItsPipeAndNotAgainAfterUndo) {
    Call([&] { Move(m_pipe, {100, 0}); });
    // AddLabel sets the label 100 above its point, so it starts at (3000, 100) and the pipe's own
    // offset is added once.
    EXPECT_THAT(Label().GetLocation(), IsAt({3100, 100, 0}));
    EXPECT_THAT(Valve().GetLocation(), IsAt({3600, 0, 0}));

    Call([&] {
        // Label and pipe both move by 500 in one command. The label must end at 600, not 1100: the
        // pipe's move is not added to its own.
        Move(m_label, {0, 500});
        Move(m_pipe, {0, 500});
    });
    EXPECT_THAT(Label().GetLocation(), IsAt({3100, 600, 0}));
    EXPECT_THAT(Connected(m_valve), ElementsAre(m_pipe));

    Run("U");
    // A quarter turn takes (x, y) to (-y, x), so the label restored to (3100, 100) lands at (-100,
    // 3100).
    Call([&] { OpenForWrite<KyDbHvacPipe>(m_pipe)->transformBy(AcGeMatrix3d::rotation(kHalfPi)); });
    EXPECT_THAT(Label().GetLocation(), IsAt({-100, 3100, 0}));
    EXPECT_NEAR(Valve().GetAngle(), kHalfPi, 1e-9);
}

TEST_F(Follower, PassesToThePieceUnderItAndIsErasedWithTheLast) {
    // The pipe now stops at 2000, short of the label's point at 3000 and the valve at 3500. Both
    // lie on the new piece.
    OpenForWrite<KyDbHvacPipe>(m_pipe)->SetEndPoint({2000, 0});
    const AcDbObjectId piece = AddPipe({2000, 0}, {4000, 0});
    Update();
    EXPECT_THAT(Peek<KyDbHvacPipe>(piece)->GetAttachObjectId(), ElementsAre(m_label));
    EXPECT_THAT(Connected(m_valve), ElementsAre(piece));

    OpenForWrite<KyDbHvacPipe>(m_pipe)->SetEndPoint({4000, 0});
    EraseObject(piece);
    Update();
    EXPECT_EQ(Label().GetSubjectId(), m_pipe);
    EXPECT_THAT(Label().GetLocation(), IsAt({3000, 100, 0}));

    // This pipe runs through the label's point, yet it must not keep the label alive.
    AddPipe({3000, -500}, {3000, 500});
    EraseObject(m_pipe);
    // The copy is made while its pipe is already erased, and it survives the Update that erases
    // the original label.
    const AcDbObjectId copy = Put(Label());
    EXPECT_TRUE(m_label.isLive());
    Update();
    EXPECT_TRUE(m_label.isErased());
    EXPECT_TRUE(m_valve.isErased());
    EXPECT_TRUE(copy.isLive());
}

TEST_F(Follower, CopiesFollowTheirOwnPipe) {
    // The valve is left out of the cloning, so it must stay with the first pipe.
    AcDbIdMapping copies = WorkingDatabase().deepCloneObjects({m_pipe, m_label}, WorkingDatabase().modelSpaceId());
    Move(copies[m_pipe], {0, 1000});
    Move(copies[m_label], {0, 1000});
    Update();
    EXPECT_THAT(Peek<KyDbHvacPipe>(copies[m_pipe])->GetAttachObjectId(), ElementsAre(copies[m_label]));
    EXPECT_THAT(Peek<KyDbHvacPipeLabel>(copies[m_label])->GetLocation(), IsAt({3000, 1100, 0}));
    EXPECT_THAT(Peek<KyDbHvacPipe>(m_pipe)->GetAttachObjectId(), ElementsAre(m_label));
    EXPECT_THAT(Valve().GetLocation(), IsAt({3500, 0, 0}));
}

TEST_F(Follower, RelatedLabelsKeepTheirForm) {
    const AcDbObjectId mark = AddLabel(m_pipe, {1000, 0}), unrelated = AddLabel(m_pipe, {2000, 0});
    for (AcDbObjectId id : {m_label, mark}) {
        const auto label = OpenForWrite<KyDbHvacPipeLabel>(id);
        label->SetRelateData(true);
        label->AddLabelData({LabelItem::kElevation, "0", "", "m", 3});
    }
    // The Elevation type leaves out the plus sign that the other label shows before 2.800.
    OpenForWrite<KyDbHvacPipeLabel>(mark)->SetPipeLabelType(PipeLabelType::Elevation);
    OpenForWrite<KyDbHvacPipe>(m_pipe)->SetDiameter(32);
    Move(m_pipe, {0, 0, 2800});
    Update();
    EXPECT_EQ(Label().GetText(), "DN32 +2.800m");
    EXPECT_EQ(Peek<KyDbHvacPipeLabel>(mark)->GetText(), "DN32 2.800m");
    EXPECT_EQ(Peek<KyDbHvacPipeLabel>(unrelated)->GetText(), "DN20");
}

TEST_F(Follower, FlangeGoesWithTheFittingAtWhosePortItStands) {
    const AcDbObjectId duct = AddDuct({0, 5000}, {4000, 5000});
    AddDuct({4000, 5000}, {4000, 8000});
    Update();
    const KyDbHvacDuctFitting& elbow = *All<KyDbHvacDuctFitting>()[0];
    // Both flanges are attached to the same duct; the first stands at the elbow's port and the
    // second in mid-duct.
    for (const AcGePoint3d& point : {elbow.GetCrossEndPointA(), AcGePoint3d(1000, 5000)}) {
        KyDbHvacDuctFlange flange;
        flange.SetLocation(point);
        flange.Attach(duct, point);
        Put(flange);
    }
    EraseObject(elbow.objectId());
    Update();
    ASSERT_THAT(All<KyDbHvacDuctFlange>(), SizeIs(1));
    EXPECT_THAT(All<KyDbHvacDuctFlange>()[0]->GetLocation(), IsAt({1000, 5000, 0}));
    EXPECT_EQ(All<KyDbHvacDuctFlange>()[0]->GetDuctWidth(), 500);
}

}  // namespace
