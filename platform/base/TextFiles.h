#pragma once

#include "platform/base/CString.h"
#include "platform/base/Files.h"

// Reading and saving through the path resolver.
FileContent ReadDataFile(const CString& path);
[[nodiscard]] bool SaveDataFile(const CString& path, std::string_view bytes);

namespace NT {

// Reads UTF-8, UTF-16 or code page 936, with any line ends. False leaves `lines` as it was.
bool ReadTextFile(const CString& path, CStringArray& lines);
// Writes UTF-8.
[[nodiscard]] bool WriteTextFile(const CString& path, const CStringArray& lines);

// Replaces `items` by the pieces of the text, empty ones included. An empty text has none.
void SpitCString(const CString& text, const CString& separator, CStringArray& items);

}  // namespace NT
