#pragma once

#include <functional>
#include <optional>

#include "platform/base/CString.h"

// Plays input without a window; see docs/scripts.md.

// Carries out the lines for dialogs: `verb` is set, click, dclick, row, cell, get, answer, file or shot, and
// `arguments` the rest of the line. It may run prompts and dialogs of its own. Returns what is wrong, or nothing.
using ControlLineHandler = std::optional<CString> (*)(const CString& verb, const CString& arguments);
void SetControlLineHandler(ControlLineHandler handler);

struct ScriptError {
    int line;  // from 1
    CString message;
};

// Runs the lines to their end, or to the first wrong one; what is open then gets Esc.
std::optional<ScriptError> RunScript(const CStringArray& lines);

// Plays lines that are made up as they are needed, until there is none. A wrong one is only reported, as to a user.
using ScriptSource = std::function<std::optional<CString>()>;
void RunInput(const ScriptSource& nextLine);
