#pragma once

#include <optional>

#include "platform/base/CString.h"

struct FileRequest {
    CString filter;     // "Data Files (*.dat)"; several are separated by ";;"
    CString extension;  // "dat": added to a name that has none
    CString suggestion;
};

// Nothing when the user cancels. Without a window they wait for :file.
std::optional<CString> AskFileToOpen(const FileRequest& request);
std::optional<CString> AskFileToSave(const FileRequest& request);

// Hands a finished file to the desktop's program for it; when there is none, a message box says that the file was
// written, and where. Without a window, nothing.
void OpenWithDesktop(const CString& path);
