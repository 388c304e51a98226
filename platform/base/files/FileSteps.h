#pragma once

// What the reading and saving of files share inside the platform; Files.h is their face to the rest.

#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "platform/base/CString.h"

namespace files {

namespace fs = std::filesystem;

inline constexpr const char* kNotRegular = "这不是普通文件（设备或管道）";

// The system's own text for an error, the same whatever the user's locale.
CString SystemText(int error);
// Why a file could not be read, in words.
CString CauseOfReadError(int error);

// Where a save lands: the file at the end of a chain of symbolic links, so that the link stays.
fs::path TargetOf(const CString& path);
fs::path FolderOf(const fs::path& target);
bool SameFile(const struct stat& one, const struct stat& other);

// Why the target cannot take a new file at all, before anything is written, or nothing.
std::optional<CString> WhyRefused(const fs::path& target);

// The signal that ends the program and arrived during a save, or 0.
int EndingSignal();

// Sets what LastSaveError answers, without telling the reporter.
void SetLastSaveError(const CString& message);

}  // namespace files
