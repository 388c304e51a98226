/*
 * Feeds the editor from lines of text in place of a user. Play makes a script current and runs the
 * command loop; PlayScriptLine then fetches one line per call and posts it as typed text, turns it
 * into a mouse event or hands it to the control line handler. When the source runs dry the input
 * is ended, which makes the loop return. Errors meet in Fail, which either reports them and goes
 * on or keeps the first and stops.
 */
#include "platform/editor/Script.h"

#include <QCoreApplication>

#include "kernel/containers/KyPushVar.h"
#include "platform/editor/Screen.h"
#include "platform/editor/input/Coordinates.h"
#include "platform/editor/input/InputQueue.h"
#include "platform/editor/input/Transcript.h"

namespace {

using Event = InputEvent::Kind;

struct RunningScript {
    ScriptSource nextLine;
    bool stopsAtErrors;
    int line = 0;  // the last one played, from 1
    std::optional<ScriptError> error;
};

struct EventLine {
    const char* verb;
    Event kind;
    size_t points;
};

constexpr EventLine kEventLines[] = {
    {"esc", Event::Escape, 0},        {"move", Event::Move, 1}, {"window", Event::Window, 2},
    {"crossing", Event::Crossing, 2}, {"all", Event::All, 0},   {"edit", Event::DoubleClick, 1},
};

constexpr const char* kControlVerbs[] = {"set", "click", "dclick", "row", "cell", "get", "answer", "file", "shot"};

RunningScript* g_script = nullptr;
ControlLineHandler g_controlLineHandler = nullptr;

std::optional<CString> PlayEventLine(const EventLine& form, CString arguments) {
    // Points are split at blanks, so "1, 2" has to become "1,2" to count as one word.
    arguments.Replace(", ", ",");
    const CStringArray words = arguments.SplitSkippingEmpty(" ");
    if (words.size() != form.points)
        return Format(":%s 需要 %d 个点", form.verb, form.points);
    // The cursor comes first as the reference for the first point; each further point is parsed
    // against the one before it.
    AcGePoint3dArray points{CurrentScreen().cursor};
    for (const CString& word : words) {
        const std::optional<AcGePoint3d> point = ParsePoint(word, points.back());
        if (!point)
            return "无效的点: " + word;
        points.push_back(*point);
    }
    // Makes points[1] and points[2] exist for verbs with fewer points: "esc" has only the cursor
    // here, and "move" one point more.
    points.resize(3);
    PostInput({.kind = form.kind, .point = points[1], .opposite = points[2], .exact = true});
    return std::nullopt;
}

std::optional<CString> PlayDirective(const CString& directive) {
    const int blank = directive.FindOneOf(" \t");
    const CString verb = (blank < 0 ? directive : directive.Left(blank)).Lower();
    const CString arguments = directive.Mid(verb.GetLength()).Trimmed();
    for (const EventLine& form : kEventLines) {
        if (verb == form.verb)
            return PlayEventLine(form, arguments);
    }
    if (!g_controlLineHandler || std::ranges::find(kControlVerbs, verb) == std::end(kControlVerbs))
        return "未知的脚本指令 :" + verb;
    std::optional<CString> error = g_controlLineHandler(verb, arguments);
    // Lets Qt deliver what the handler set off before the next line is played.
    QCoreApplication::processEvents();
    return error;
}

void Fail(int line, const CString& message) {
    if (!g_script->stopsAtErrors)
        return PrintLine(message);
    // Ending the input can lead to further complaints from what is still open; the first error is
    // the one to report.
    if (!g_script->error)
        g_script->error = ScriptError{line, message};
    EndInput();
}

std::optional<ScriptError> Play(RunningScript script) {
    const KyPushVar<RunningScript*> running(&g_script, &script);
    RestartInput();
    RunCommandLoop();
    FinishLine();
    // The input has ended by now, so it is started afresh for whoever waits next.
    RestartInput();
    return script.error;
}

}  // namespace

void SetControlLineHandler(ControlLineHandler handler) {
    g_controlLineHandler = handler;
}

void PlayScriptLine() {
    const std::optional<CString> next = g_script ? g_script->nextLine() : std::nullopt;
    if (!next)
        return EndInput();
    const int number = ++g_script->line;
    const CString& line = *next;
    const CString trimmed = line.Trimmed();
    if (trimmed.StartsWith(":")) {
        if (const std::optional<CString> error = PlayDirective(trimmed.Mid(1)))
            Fail(number, *error);
    } else if (!trimmed.StartsWith(";")) {
        // The line goes out untrimmed, as blanks may be part of the text asked for. An empty line
        // is posted too, as Enter alone.
        PostInput({.kind = Event::Line, .text = line});
    }
}

void RejectInput(const CString& reason) {
    if (g_script)
        Fail(g_script->line, reason);
    else
        PrintLine(reason);
}

std::optional<ScriptError> RunScript(const CStringArray& lines) {
    // The source refers to `line` and `lines` here, which is enough because Play returns only when
    // the loop is over.
    auto line = lines.begin();
    return Play({[&] { return line == lines.end() ? std::nullopt : std::optional(*line++); }, true});
}

void RunInput(const ScriptSource& nextLine) {
    Play({nextLine, false});
}
