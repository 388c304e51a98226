#pragma once

#include "app/Arguments.h"

// Does what the arguments ask without a window, in a session that is ready.
ExitStatus RunBatch(const Arguments& arguments);

// Writes the message to standard error and returns the status.
ExitStatus Fail(ExitStatus status, const CString& message);
