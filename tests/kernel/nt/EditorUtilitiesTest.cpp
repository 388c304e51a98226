#include "kernel/nt/NT.h"
#include "platform/editor/Screen.h"
#include "platform/hvac/Hvac.h"
#include "tests/support/CommandTest.h"

namespace {

using EditorUtilities = CommandTest;

TEST_F(EditorUtilities, SystemIdsArePrintedUntilEnter) {
    auto pipe = std::make_unique<KyDbHvacPipe>(AcGePoint3d(0, 0), AcGePoint3d(1000, 0));
    pipe->SetSystemId(SystemId::FloorHeating);
    AddToCurrentSpace(std::move(pipe));
    AddLine({0, 500}, {1000, 500});
    Run("KYCKXTID", "500,0", "500,500", "", "LINE", "0,0", "0,500", "");
    EXPECT_THAT(Output(), AllOf(HasSubstr("选择的实体系统ID为:11301."), HasSubstr("选择的实体没有系统ID参数.")));
    EXPECT_THAT(All<AcDbLine>(), SizeIs(2));
}

TEST_F(EditorUtilities, NestedSnapAdditionsAreEachUndone) {
    constexpr int kOff = 16384;
    KyPtSetVar("OSMODE", kOff + 32 + 1);
    EXPECT_FALSE(NT::RestoreOSMODE(513));
    {
        const TemporarySnaps outer(3);
        { const TemporarySnaps inner(513); }
        EXPECT_EQ(KyPtGetVar("OSMODE"), 35);
    }
    EXPECT_EQ(KyPtGetVar("OSMODE"), kOff + 32 + 1);
}

TEST_F(EditorUtilities, ADragMovesOrLeavesOrErases) {
    const AcDbObjectId line = AddLine({0, 0}, {100, 0});
    Call([&] { EXPECT_TRUE(NT::DragGenEntity(line, {100, 0}, true)); }, "500,300");
    for (const char* cancel : {":esc", ""})
        Call([&] { EXPECT_FALSE(NT::DragGenEntity(line, {}, false)); }, ":move 9,9", cancel);
    EXPECT_THAT(All<AcDbLine>(), ElementsAre(Runs({400, 300}, {500, 300})));
    EXPECT_THAT(CurrentScreen().hidden, IsEmpty());
    Call([&] { NT::DragGenEntity(line, {}, true); }, ":esc");
    EXPECT_THAT(All(), IsEmpty());
}

TEST_F(EditorUtilities, GoingBackToAMarkUndoesOnlyWhatCameAfterIt) {
    Call([] {
        const ScopedUndoGroup group;
        AddLine({0, 0}, {1, 0});
        NT::UndoCommand(UndoStep::Mark);
        AddLine({0, 0}, {2, 0});
        NT::UndoCommand(UndoStep::Back);
    });
    EXPECT_THAT(All<AcDbLine>(), ElementsAre(Runs({0, 0}, {1, 0})));
}

TEST_F(EditorUtilities, EntitiesFlickerOnlyWhenThatIsSwitchedOn) {
    const AcDbObjectId line = AddLine({0, 0}, {1, 0});
    NT::FlickerEntity(line);
    EXPECT_THAT(CurrentScreen().blinking, IsEmpty());
    HVAC::SetDefaultValue("ORVO\\Common\\FickerStatus", true);
    NT::FlickerEntity(line);
    EXPECT_THAT(CurrentScreen().blinking, ElementsAre(line));
    EXPECT_NE(NT::FlickerEntity(AcDbHandle{0xFFFFFF}), Acad::eOk);
    EXPECT_THAT(CurrentScreen().blinking, IsEmpty());
}

}  // namespace
