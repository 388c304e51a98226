#pragma once

#include <optional>

#include "platform/base/CString.h"

// Holds the editor ready for its length: the history, the editor's own commands, the modules and a drawing.
// There is one at a time, made after the QApplication.
class EditorSession {
public:
    // Loads the modules in this order; one that fails is reported.
    explicit EditorSession(const CStringArray& modules);
    EditorSession(const EditorSession&) = delete;
    ~EditorSession();
};

// The current drawing is WorkingDatabase(). It is replaced only while no command runs.
// A function that can fail returns what went wrong, for the user, and then has changed nothing.
void NewDrawing();
[[nodiscard]] std::optional<CString> OpenDrawing(const CString& path);
[[nodiscard]] std::optional<CString> SaveDrawing(const CString& path);
// When the current drawing's lengths are in another unit than millimetres, which unit, for the user.
std::optional<CString> ForeignUnitNote();
// Scales it to millimetres, as one step that can be undone.
void ConvertDrawingToMillimetres();
// The saves of any file that failed in this session, as they were told on the command line.
const CStringArray& FailedSaves();
// The saves in this session that could not keep all that a file they replaced had, as they were told there.
const CStringArray& SaveNotes();
const CString& DrawingPath();  // empty for a drawing that was never saved
// Where a file dialog starts: the folder of the last drawing opened or saved while it is there, else the user's own
// examples folder, made where a save could be made there, else the user's home folder. Never the folder that the
// program was started from.
CString FileFolder();
bool HasUnsavedChanges();
