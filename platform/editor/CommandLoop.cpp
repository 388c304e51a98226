#include <utility>

#include "platform/drawing/AcDbDatabase.h"
#include "platform/drawing/KyDbEntity.h"
#include "platform/editor/CommandRunner.h"
#include "platform/editor/Commands.h"
#include "platform/editor/Input.h"
#include "platform/editor/Selection.h"
#include "platform/editor/SystemVariables.h"
#include "platform/editor/picking/Gathering.h"
#include "platform/editor/picking/Preselection.h"

// What the editor does while no command runs.

namespace {

using Event = InputEvent::Kind;

const char* const kCommandPrompt = "命令: ";

CString g_lastCommand;

void Launch(const CString& name, bool byUser) {
    PrintLine(kCommandPrompt + name);
    const CString former = std::exchange(g_lastCommand, name);
    if (RunCommand(name))
        return;
    g_lastCommand = former;
    const CString message = "未知命令 \"" + name + "\"";
    byUser ? RejectInput(message) : PrintLine(message);
}

void EditEntityAt(const AcGePoint3d& point) {
    TakePreselection();
    const AcDbObjectId id = PickEntity(point);
    const auto* picked = Peek<KyDbEntity>(id);
    const KyDbEntity::EditMethod edit = picked ? picked->GetEditMethod() : nullptr;
    if (!edit)
        return PrintLine(id ? "此对象不能双击编辑。" : "未选中对象。");
    CurrentScreen().cursor = point;
    // A class's edit method may have no editor for some of its entities, and then does nothing.
    const int dialogs = ModalWaitsBegun();
    RunAsCommand([&] {
        if (const auto entity = OpenForRead<KyDbEntity>(id))
            edit(entity.get());
    });
    if (ModalWaitsBegun() == dialogs)
        PrintLine("此对象不能双击编辑。");
}

void ClickGrip(const AcGePoint3d& point) {
    const std::optional<Grip> grip = GripAt(point);
    const auto* entity = grip ? Peek<KyDbEntity>(grip->entity) : nullptr;
    const CString command = entity ? entity->OnGripClicked(grip->index) : CString();
    if (!command.IsEmpty())
        Launch(command, false);
}

// Waits at the command prompt. Selecting is handled here; whatever else happened is returned.
std::optional<ReceivedInput> ReadCommandInput() {
    ActivePrompt prompt(kCommandPrompt, CursorShape::CrosshairAndPickBox);
    ReceivedInput input = prompt.Wait();
    if (input.kind == Event::DoubleClick)
        return input;
    const std::optional<AcGePoint3d> point = prompt.AcceptPoint(input);
    if (point && GripAt(*point))
        return ReceivedInput{{Event::Click, *point}};
    // A typed point that picks nothing is more likely left over from a command that has ended.
    if (input.kind == Event::Line && !(point && PickEntity(*point)))
        return input;
    const std::optional<AcDbObjectIdArray> selected =
        SelectionBy(input, prompt, {}, false, {IsRunnable, "需要对角点或命令名。"});
    if (!selected)
        return input;
    // A selection that was written out is refused aloud where it would be dropped.
    if (KyPtGetVar("PICKFIRST") == 0 && (input.exact || input.kind == Event::Line))
        RejectInput("PICKFIRST 为 0，命令前不能选择");
    else
        AddToPreselection(*selected);
    return std::nullopt;
}

void Dispatch(const ReceivedInput& input) {
    if (input.kind == Event::Escape && !input.sent)
        TakePreselection();
    else if (input.kind == Event::DoubleClick)
        EditEntityAt(input.point);
    else if (input.kind == Event::Click)
        ClickGrip(input.point);
    else if (input.kind == Event::Line && !input.text.IsEmpty())
        Launch(input.text, !input.sent);
    else if (input.kind == Event::Line && !input.sent && !g_lastCommand.IsEmpty())
        Launch(CString(g_lastCommand), false);
}

}  // namespace

void RunCommandLoop() {
    while (!HasInputEnded()) {
        if (!HasEditorWindow())
            FitViewToDrawing();
        if (const std::function<void()> action = TakeIdleAction())
            action();
        else if (const std::optional<ReceivedInput> input = ReadCommandInput())
            Dispatch(*input);
    }
}

void StartCommand(const CString& name) {
    CancelCommandThen([name] { Launch(name, false); });
}
