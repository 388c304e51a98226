#include "kernel/nt/XDataItems.h"

#include "platform/base/Encoding.h"
#include "platform/drawing/SymbolTables.h"

namespace {

constexpr size_t kMaxStringBytes = 255;
constexpr char kCustomEntityApplication[] = "TALMIRO";

}  // namespace

bool xdata::AppendString(const CString& value, ResBufList& items) {
    const auto [bytes, lossless] = Encode(value);
    if (bytes.size() <= kMaxStringBytes) {
        items.emplace_back(AcDb::kDxfXdAsciiString, value);
        return true;
    }
    if (!lossless)
        return false;
    for (size_t start = 0; start <= bytes.size(); start += kChunkSize) {
        const std::string chunk = bytes.substr(start, kChunkSize);
        items.emplace_back(AcDb::kDxfXdBinaryChunk, resbuf::Bytes(chunk.begin(), chunk.end()));
    }
    return true;
}

CString xdata::DecodeChunks(std::span<const resbuf> items) {
    std::string bytes;
    for (const resbuf& item : items)
        bytes.append(item.AsBytes().begin(), item.AsBytes().end());
    return Decode(bytes).text;
}

bool xdata::IsReserved(const CString& name) {
    return name.EqualsNoCase(kCustomEntityApplication);
}

bool xdata::Replace(AcDbObject& object, const CString& name, ResBufList items) {
    if (!object.isWriteEnabled() || !IsValidSymbolName(name) || IsReserved(name))
        return false;
    items.emplace(items.begin(), AcDb::kDxfRegAppName, name);
    return object.setXData(items) == Acad::eOk;
}

bool xdata::UpgradeAndReplace(AcDbObject& object, const CString& name, const ResBufList& items) {
    object.upgradeOpen();
    const bool written = Replace(object, name, items);
    object.downgradeOpen();
    return written;
}
