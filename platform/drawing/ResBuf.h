#pragma once

#include <concepts>
#include <variant>

#include "platform/drawing/AcDbObjectId.h"
#include "platform/geometry/Point.h"

namespace AcDb {
// The DXF group codes that filters and XData use.
enum DxfCode : short {
    kDxfOperator = -4,
    kDxfXDataStart = -3,
    kDxfStart = 0,  // the entity's type name
    kDxfText = 1,
    kDxfBlockName = 2,
    kDxfLinetypeName = 6,
    kDxfLayerName = 8,
    kDxfColor = 62,
    kDxfInt16 = 70,
    kDxfInt32 = 90,
    kDxfXTextString = 300,
    kDxfXdAsciiString = 1000,
    kDxfRegAppName = 1001,
    kDxfXdControlString = 1002,
    kDxfXdBinaryChunk = 1004,
    kDxfXdHandle = 1005,
    kDxfXdXCoord = 1010,
    kDxfXdWorldXCoord = 1011,
    kDxfXdWorldXDisp = 1012,
    kDxfXdWorldXDir = 1013,
    kDxfXdReal = 1040,
    kDxfXdDist = 1041,
    kDxfXdScale = 1042,
    kDxfXdInteger16 = 1070,
    kDxfXdInteger32 = 1071,
};
}  // namespace AcDb

// A typed value under a group code: an item of XData, of an XRecord or of a selection filter. A handle is text.
struct resbuf {
    using Bytes = std::vector<std::uint8_t>;
    using Value = std::variant<std::monostate, int, double, CString, AcGePoint3d, Bytes>;

    short restype = 0;
    Value value;

    resbuf(short code = 0) : restype(code) {}
    // The value is made in its place, not moved from a variant made for the call: GCC 12 at -O3 takes the end of that
    // one for a free of what was never allocated.
    template <typename T>
    resbuf(short code, T&& value) requires(!std::is_pointer_v<std::decay_t<T>> && std::constructible_from<Value, T>)
        : restype(code), value(std::forward<T>(value)) {}
    // A template, so that a literal 0 is a number and not a null text.
    template <std::same_as<char> Char>
    resbuf(short code, const Char* text) : restype(code), value(CString(text)) {}
    bool operator==(const resbuf&) const = default;

    // A value of another type reads as empty or 0; the two kinds of number convert.
    int AsInt() const;
    double AsReal() const;
    const CString& AsText() const;
    AcGePoint3d AsPoint() const;
    const Bytes& AsBytes() const;
};

using ResBufList = std::vector<resbuf>;
