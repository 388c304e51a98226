#pragma once

#include "platform/base/CString.h"

// Shows the window, with that drawing unless the path is empty, until the user closes it. Returns the exit status.
// The application and the editor's session must be alive. `startText` is what was written on the command line before
// the window was there, and stands first in its history.
int RunWindow(const CString& drawingPath, const CString& startText);
