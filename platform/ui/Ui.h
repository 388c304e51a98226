#pragma once

// All that a dialog needs; see docs/dialogs.md.

#include "platform/ui/CProgressWnd.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/KyUiDialog.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PopupMenu.h"

// Sets the look, the drawing font, the script's control lines and DDSTYLE. Once, after the QApplication is made.
void InstallUi();
