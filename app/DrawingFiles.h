#pragma once

#include "platform/base/CString.h"

// The file menu's work, with its questions and messages. Each runs while no command does.

void NewDrawingAsking();
void OpenDrawingAsking();
void OpenDrawingShowingProgress(const CString& path);
bool SaveDrawingAsking();
bool SaveDrawingAs();
// True when nothing is unsaved, or the user saves it or gives it up.
bool MayLeaveDrawing();

CString DrawingName();
