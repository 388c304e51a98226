/*
 * Keeps the state of what the editor shows besides the drawing, and passes changes on to the
 * window and text to the transcript sink. Both may be missing: the state is kept up to date all
 * the same, and the calls to them are left out. Messages, whole lines and echoes all go through
 * acedPrompt, which tracks whether the last text ended its line.
 */
#include "platform/editor/Screen.h"

#include "platform/drawing/AcDbDatabase.h"
#include "platform/editor/Display.h"
#include "platform/editor/SystemVariables.h"
#include "platform/editor/input/InputQueue.h"
#include "platform/editor/input/Transcript.h"

namespace {

// An A3 sheet at 1:100.
constexpr AcGePoint3d kNewDrawingCorner{42000, 29700};

Screen g_screen;
EditorWindow* g_window = nullptr;
std::function<void(const CString&)> g_transcriptSink;
bool g_atLineStart = true;

}  // namespace

void FitViewToDrawing() {
    // The sheet comes first, so that it is what remains in view when the drawing has no extent to
    // fit.
    g_screen.view.Fit({{}, kNewDrawingCorner});
    g_screen.view.Fit(WorkingDatabase().extents());
}

Screen& CurrentScreen() {
    return g_screen;
}

void SetEditorWindow(EditorWindow* window) {
    g_window = window;
    RestartInput();
}

bool HasEditorWindow() {
    return g_window;
}

void NotifyScreenChanged() {
    if (g_window)
        g_window->ScreenChanged();
}

void NotifyDrawingReplaced() {
    // Only the view and the prompt's text survive; highlights, hidden ids and preview pointers
    // belong to the former drawing. The new one must already be the working database, because its
    // extents are read next.
    g_screen = {.view = g_screen.view, .prompt = {.text = g_screen.prompt.text}};
    FitViewToDrawing();
    if (g_window)
        g_window->DrawingReplaced();
}

void SetTranscriptSink(std::function<void(const CString& text)> sink) {
    g_transcriptSink = std::move(sink);
    g_atLineStart = true;
}

void acedPrompt(const CString& text) {
    // Messages start with a line feed to get a line of their own, not to leave one empty.
    const CString shown = g_atLineStart && text[0] == u'\n' ? text.Mid(1) : text;
    if (shown.IsEmpty())
        return;
    g_atLineStart = shown.EndsWith("\n");
    if (g_transcriptSink)
        g_transcriptSink(shown);
}

// Ends a line left open. At the start of a line acedPrompt strips the line feed and nothing is
// left to print, so calling it twice adds no empty line.
void FinishLine() {
    acedPrompt("\n");
}

void PrintLine(const CString& line) {
    acedPrompt("\n" + line + "\n");
}

void EchoLine(const CString& line) {
    if (!InputFeed::IsActive() || KyPtGetVar("CMDECHO") != 0)
        PrintLine(line);
}

void acedRedraw(AcDbObjectId entity, RedrawMode mode) {
    switch (mode) {
        case RedrawMode::Show:
            // Show also drops the highlight, while Hide keeps it: Unhighlight alone does not bring
            // a hidden entity back.
            g_screen.hidden.erase(entity);
            g_screen.highlighted.erase(entity);
            break;
        case RedrawMode::Hide: g_screen.hidden.insert(entity); break;
        case RedrawMode::Highlight: g_screen.highlighted.insert(entity); break;
        case RedrawMode::Unhighlight: g_screen.highlighted.erase(entity); break;
    }
}

void acedRedraw() {
    g_screen.vectors.clear();
    NotifyScreenChanged();
}

void acedGrDraw(const AcGePoint3d& from, const AcGePoint3d& to, int colorIndex, bool highlighted) {
    // Converted at once, so a later change of the UCS does not move the vector.
    g_screen.vectors.push_back({UcsToWcs(from), UcsToWcs(to), colorIndex, highlighted});
}

void acedUpdateDisplay() {
    if (g_window)
        g_window->Repaint();
}

void KyPtFlicterEnt(const AcDbObjectIdArray& entities) {
    g_screen.blinking = entities;
    NotifyScreenChanged();
}

void KyPtEndFlicterEnt() {
    KyPtFlicterEnt({});
}
