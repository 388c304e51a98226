#pragma once

#include "platform/base/CString.h"

// The editor's inner side of Screen.h.

// Like PrintLine, but silent inside acedCommandS while CMDECHO is 0.
void EchoLine(const CString& line);
// Ends a line that a message left open.
void FinishLine();

void NotifyScreenChanged();
// Forgets all that the screen knew of the former drawing, and fits the view to the current one.
void NotifyDrawingReplaced();
