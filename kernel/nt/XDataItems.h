#pragma once

#include <span>

#include "platform/drawing/AcDbObject.h"

// What the XData functions share.
namespace xdata {

// A shorter chunk, be it empty, ends a string.
inline constexpr size_t kChunkSize = 127;

// False for a long string that code page 936 cannot hold.
bool AppendString(const CString& value, ResBufList& items);
CString DecodeChunks(std::span<const resbuf> items);

// The name under which custom entities keep their fields.
bool IsReserved(const CString& name);

// Writes on an object that is open for write.
bool Replace(AcDbObject& object, const CString& name, ResBufList items);
// Writes on an object that is open in either mode, and leaves it open for read.
bool UpgradeAndReplace(AcDbObject& object, const CString& name, const ResBufList& items);

}  // namespace xdata
