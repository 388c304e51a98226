#pragma once

#include "platform/drawing/AcDbDatabase.h"

// Reads and writes drawings as ASCII DXF; see docs/formats/dxf.md. Messages are for the user and name the file.

struct DxfReadResult {
    std::unique_ptr<AcDbDatabase> database;  // null when the file could not be read
    CString error;                           // then why
    CStringArray warnings;                   // what was repaired or left out

    explicit operator bool() const { return database != nullptr; }
};

// Why a drawing could not be opened when memory ran out on the way.
inline constexpr const char* kTooLargeForMemory = "图形太大，内存不足以打开它";

// The path is taken as it stands; what is not a regular file is refused. Custom entities are recognised only if their
// library is loaded by now.
DxfReadResult ReadDxfFile(const CString& path);
DxfReadResult ReadDxf(std::string bytes, const CString& nameInMessages);

// Replaces the file in one step or leaves it as it was. Returns what went wrong, or nothing.
[[nodiscard]] std::optional<CString> SaveDxfFile(const AcDbDatabase& database, const CString& path);
std::string WriteDxf(const AcDbDatabase& database);

// A drawing of a block library, found through ResolveFile and read again only when its file has changed.
// Null, with the reason in `error`, when it is missing or cannot be read.
std::shared_ptr<const AcDbDatabase> ReadLibraryDrawing(const CString& path, CString* error = nullptr);
