#pragma once

#include <string>
#include <string_view>

#include "platform/base/CString.h"

// Paths here are taken as they stand; library paths go through Paths.h first.

enum class ReadStatus { Ok, Missing, Unreadable };

struct FileContent {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;

    explicit operator bool() const { return status == ReadStatus::Ok; }
};

FileContent ReadWholeFile(const CString& path);

// Replaces the file in one step, or leaves it as it was. The folder must exist.
[[nodiscard]] bool SaveWholeFile(const CString& path, std::string_view bytes);

bool FileExists(const CString& path);
bool FolderExists(const CString& path);

// Makes the folder and those above it. True when it exists afterwards.
bool CreateFolders(const CString& path);
