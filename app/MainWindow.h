#pragma once

#include "platform/base/CString.h"

// Shows the window, with that drawing unless the path is empty, until the user closes it. Returns the exit status.
// The application and the editor's session must be alive.
int RunWindow(const CString& drawingPath);
