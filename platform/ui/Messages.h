#pragma once

#include "platform/base/CString.h"

// Message boxes. Without a window each is printed as "[caption] text"; a question then waits for :answer.

inline constexpr const char* kMessageCaption = "Talmiro提示";

void ShowMessage(const CString& text, const CString& caption = kMessageCaption);
bool AskOkCancel(const CString& text, const CString& caption = kMessageCaption);
bool AskYesNo(const CString& text, const CString& caption = kMessageCaption);
int AskYesNoCancel(const CString& text, const CString& caption = kMessageCaption);  // IDYES, IDNO or IDCANCEL
