/*
 * Keeps the table of defined commands and runs them as guarded steps of the undo journal.
 * RunCommand looks a name up, with system variables as the fallback, and hands the work to Run,
 * which drops the earlier selection, opens a journal group, does the work, calls the end hooks,
 * closes the group and cleans up. While g_running is set, a further run is nested: it skips this
 * wrapping and becomes part of the outer command's step.
 */
#include "platform/editor/Commands.h"

#include <ranges>

#include "kernel/containers/KyPushVar.h"
#include "platform/base/Numbers.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/editor/CommandRunner.h"
#include "platform/editor/Prompts.h"
#include "platform/editor/Screen.h"
#include "platform/editor/SystemVariables.h"
#include "platform/editor/builtin/BuiltinCommands.h"
#include "platform/editor/input/InputQueue.h"
#include "platform/editor/input/Transcript.h"
#include "platform/editor/picking/Preselection.h"

namespace {

using Event = InputEvent::Kind;

// The entry is a copy, but its name, menu and title still point into the module that defined it.
// The group must therefore be removed before that module is unloaded.
struct DefinedCommand {
    CString group;
    KyCmdTable entry;
};

std::vector<DefinedCommand> g_commands;
bool g_running = false;
// Journal depth of the running command's own group; 0 when no command runs, and also during one
// flagged kCommandNoUndoStep.
int g_groupDepth = 0;

// A library may add its hook while it is being loaded.
std::vector<void (*)()>& CommandEndHooks() {
    // Built at the first call, so it exists even if a hook is added before this file's globals are
    // initialized.
    static std::vector<void (*)()> hooks;
    return hooks;
}

struct Runnable {
    std::function<void()> work;
    int flags = 0;
};

// Leading ".", "_" and "-" are cut in any mix, so "_-LINE" finds "LINE". The search runs
// backwards: of two groups with the same command name, the one defined last wins, and the other
// shows again once that group is removed.
std::optional<Runnable> FindRunnable(CString name) {
    name.Trim().TrimLeft("._-");
    for (const auto& [group, entry] : g_commands | std::views::reverse) {
        if (name.EqualsNoCase(entry.name))
            return Runnable{entry.handler, entry.flags};
    }
    if (std::holds_alternative<std::monostate>(acedGetVar(name).value))
        return std::nullopt;
    // The name is captured by value because the work outlives this call. A variable has no flags,
    // so setting one is an undo step and drops the preselection.
    return Runnable{[name] { AskForVariable(name.Upper()); }};
}

// One faulty command must not cost the user the drawing.
void RunGuarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const EndlessPrompting&) {
        PrintLine(CString(kCommandFaultPrefix) + "命令无法取消，已强行结束。");
    } catch (const std::exception& error) {
        PrintLine(CString(kCommandFaultPrefix) + error.what());
    }
}

void RunAsUndoStep(const std::function<void()>& work) {
    UndoJournal& journal = WorkingDatabase().undoJournal();
    journal.BeginGroup();
    // Taken after BeginGroup, so it is the depth with this command's group open. KyPushVar puts
    // the former value back on leaving.
    const KyPushVar<int> depth(&g_groupDepth, journal.GroupDepth());
    RunGuarded(work);
    // The hooks run even when the work threw, and each is guarded by itself, so one that fails
    // does not keep the others from running.
    for (const auto hook : CommandEndHooks())
        RunGuarded(hook);
    // Also closes groups the command left open. If its own group is at depth 1 and it left one
    // open at depth 2, both are ended and the journal is back at 0.
    while (journal.GroupDepth() >= g_groupDepth)
        journal.EndGroup();
}

void CleanUpAfterCommand() {
    // Here rather than in the first paint, where the window could show no progress.
    WorkingDatabase().updateIndexes();
    for (const CString& fault : WorkingDatabase().takeAccessFaults())
        PrintLine(kCommandFaultPrefix + fault);
    TakePreselection();
    // Clears flags and keywords that the command set for a prompt it never made, which would
    // otherwise apply to the next prompt.
    acedInitGet(0);
    Screen& screen = CurrentScreen();
    screen.highlighted.clear();
    screen.hidden.clear();
    FinishLine();
    NotifyScreenChanged();
}

void Run(const Runnable& runnable) {
    // A nested run ignores the flags and catches nothing: an exception goes up to the guard of the
    // outer command and ends that one too.
    if (g_running)
        return runnable.work();
    const KyPushVar<bool> running(&g_running, true);
    if (!(runnable.flags & kCommandUsesPickFirst))
        TakePreselection();
    CurrentScreen().vectors.clear();
    if (runnable.flags & kCommandNoUndoStep)
        RunGuarded(runnable.work);
    else
        RunAsUndoStep(runnable.work);
    CleanUpAfterCommand();
}

struct ToEvent {
    InputEvent operator()(const CString& text) const { return {.kind = Event::Line, .text = text}; }
    InputEvent operator()(double number) const { return (*this)(ExactText(number)); }
    // A point goes in as a typed line, in the same x,y,z form a user would enter.
    InputEvent operator()(const AcGePoint3d& point) const {
        return (*this)(ExactText(point.x) + "," + ExactText(point.y) + "," + ExactText(point.z));
    }
    InputEvent operator()(const AcDbObjectIdArray& ids) const { return {.kind = Event::Entities, .entities = ids}; }
    InputEvent operator()(AcDbObjectId id) const { return (*this)(AcDbObjectIdArray{id}); }
};

std::vector<KyCmdTable> CommandsWhere(const std::function<bool(const CString& group)>& wanted) {
    std::vector<KyCmdTable> table;
    for (const auto& [group, entry] : g_commands) {
        if (wanted(group))
            table.push_back(entry);
    }
    return table;
}

}  // namespace

void KyDefineCommand(const CString& group, std::span<const KyCmdTable> table) {
    for (const KyCmdTable& entry : table) {
        // Defining a name again in its group replaces the entry and moves it to the end, where
        // FindRunnable looks first.
        std::erase_if(g_commands, [&](const DefinedCommand& known) {
            return known.group == group && CString(known.entry.name).EqualsNoCase(entry.name);
        });
        g_commands.push_back({group, entry});
    }
}

void acedRemoveCommandGroup(const CString& group) {
    std::erase_if(g_commands, [&](const DefinedCommand& command) { return command.group.EqualsNoCase(group); });
}

AcRx::AppRetCode ServeCommandGroup(AcRx::AppMsgCode message, const CString& group, std::span<const KyCmdTable> table) {
    if (message == AcRx::kInitAppMsg)
        KyDefineCommand(group, table);
    else if (message == AcRx::kUnloadAppMsg)
        acedRemoveCommandGroup(group);
    return AcRx::kRetOK;
}

std::vector<KyCmdTable> CommandsOfGroup(const CString& group) {
    return CommandsWhere([&](const CString& other) { return other.EqualsNoCase(group); });
}

std::vector<KyCmdTable> AllCommands() {
    return CommandsWhere([](const CString&) { return true; });
}

bool IsCommandRunning() {
    return g_running;
}

int CommandGroupDepth() {
    return g_groupDepth;
}

bool RunCommand(const CString& name) {
    const std::optional<Runnable> runnable = FindRunnable(name);
    if (runnable)
        Run(*runnable);
    return runnable.has_value();
}

bool IsRunnable(const CString& name) {
    return FindRunnable(name).has_value();
}

void RunAsCommand(const std::function<void()>& work) {
    Run({work});
}

int acedCommandS(const CString& command, const std::vector<CommandInput>& inputs) {
    std::deque<InputEvent> events;
    for (const CommandInput& input : inputs)
        events.push_back(std::visit(ToEvent(), input));
    // The feed must exist before the command starts, since its prompts read from it. The checks
    // after RunCommand tell both mismatches: inputs left over, and prompts that found none.
    const InputFeed feed(std::move(events));
    return RunCommand(command) && feed.IsUsedUp() && !feed.RanDry() ? RTNORM : RTERROR;
}

void AddCommandEndHook(void (*hook)()) {
    // Adding a hook twice has no effect; hooks run in the order in which they were first added.
    if (std::ranges::find(CommandEndHooks(), hook) == CommandEndHooks().end())
        CommandEndHooks().push_back(hook);
}
