#pragma once

#include "platform/base/CString.h"

// The editor's inner side of Commands.h.

// Runs a command, or sets the system variable of that name. False when there is neither.
bool RunCommand(const CString& name);
// Whether RunCommand would run something by that name.
bool IsRunnable(const CString& name);

// The journal's groups up to this depth belong to the running command; UNDO must leave them open.
int CommandGroupDepth();
