#pragma once

#include "platform/base/Encoding.h"

namespace dxf {

// The number in $ACADVER.
enum Version : int {
    kR12 = 1009,
    kR13 = 1012,
    kR14 = 1014,
    kR2000 = 1015,
    kR2004 = 1018,
    kR2007 = 1021,
    kR2010 = 1024,
    kR2013 = 1027,
    kR2018 = 1032
};

bool IsAscii(std::string_view bytes);

// The version of a file and how it spells its texts.
struct Dialect {
    Version version = kR2013;
    int codePage = kCodePageUtf8;

    bool operator==(const Dialect&) const = default;

    // Line breaks, and characters that the code page lacks, are escaped in the file.
    CString Decode(std::string_view bytes) const;
    std::string Encode(const CString& text) const;
    // Pieces that each fit into one tag; at least one.
    CStringArray SplitLong(const CString& text) const;

    bool HasCode(int groupCode) const;
};

}  // namespace dxf
