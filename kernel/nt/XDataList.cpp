#include <algorithm>

#include "kernel/nt/XData.h"
#include "kernel/nt/XDataItems.h"
#include "platform/drawing/Open.h"
#include "platform/editor/CommandLine.h"

using namespace NT;

namespace {

const resbuf kOpen(AcDb::kDxfXdControlString, "{");
const resbuf kClose(AcDb::kDxfXdControlString, "}");

// Packing and unpacking each take the first row that fits.
struct PlainItem {
    short listType;
    short code;
};
constexpr PlainItem kPlainItems[] = {
    {RTREAL, AcDb::kDxfXdReal},           {RTANG, AcDb::kDxfXdReal},           {RTREAL, AcDb::kDxfXdDist},
    {RTREAL, AcDb::kDxfXdScale},          {RT3DPOINT, AcDb::kDxfXdXCoord},     {RTPOINT, AcDb::kDxfXdXCoord},
    {RT3DPOINT, AcDb::kDxfXdWorldXCoord}, {RT3DPOINT, AcDb::kDxfXdWorldXDisp}, {RTSHORT, AcDb::kDxfXdInteger16},
    {RTLONG, AcDb::kDxfXdInteger32},      {RTSTR, AcDb::kDxfXdAsciiString}};

const PlainItem* FindPlainItem(short PlainItem::*column, short value) {
    const PlainItem* found = std::ranges::find(kPlainItems, value, column);
    return found == std::end(kPlainItems) ? nullptr : found;
}

// `list` starts behind the outer RTLB.
bool PackBraces(std::span<const resbuf> list, ResBufList& items) {
    items.push_back(kOpen);
    int depth = 1;
    for (auto item = list.begin(); item != list.end() && depth > 0; ++item) {
        if (item->restype == RTSTR) {
            if (!xdata::AppendString(item->AsText(), items))
                return false;
        } else if (const PlainItem* plain = FindPlainItem(&PlainItem::listType, item->restype)) {
            items.emplace_back(plain->code, item->value);
        } else if (item->restype == RTLB || item->restype == RTLE || item->restype == RTDOTE) {
            items.push_back(item->restype == RTLB ? kOpen : kClose);
            depth += (item->restype == RTLB) - (item->restype == RTLE);
        }
    }
    return true;
}

bool Pack(const ResBufList& list, ResBufList& items) {
    const resbuf& first = list.front();
    const AcGePoint3d point = first.AsPoint();
    switch (first.restype) {
        case RTSTR: return xdata::AppendString(first.AsText(), items);
        case RTPOINT: return PackBraces(ResBufList{{RTREAL, point.x}, {RTREAL, point.y}, {RTLE}}, items);
        case RT3DPOINT:
            return PackBraces(ResBufList{{RTREAL, point.x}, {RTREAL, point.y}, {RTREAL, point.z}, {RTLE}}, items);
        default: return PackBraces(std::span(list).subspan(1), items);
    }
}

// The number of chunks of the string with which the items start.
size_t ChunkCount(std::span<const resbuf> items) {
    size_t count = 1;
    while (count < items.size() && items[count - 1].AsBytes().size() == xdata::kChunkSize &&
           items[count].restype == AcDb::kDxfXdBinaryChunk)
        ++count;
    return count;
}

// `items` starts behind the outer "{".
std::optional<ResBufList> UnpackBraces(std::span<const resbuf> items) {
    ResBufList list;
    for (int depth = 1; !items.empty();) {
        const resbuf& item = items.front();
        size_t used = 1;
        if (const PlainItem* plain = FindPlainItem(&PlainItem::code, item.restype)) {
            list.emplace_back(plain->listType, item.value);
        } else if (item.restype == AcDb::kDxfXdBinaryChunk) {
            used = ChunkCount(items);
            list.emplace_back(RTSTR).value = xdata::DecodeChunks(items.first(used));
        } else if (item.restype == AcDb::kDxfXdControlString) {
            depth += item == kOpen ? 1 : -1;
            if (depth == 0)
                break;
            list.emplace_back(item == kOpen ? RTLB : RTLE);
        } else {
            acutPrintf("\n输入非法!");
            return std::nullopt;
        }
        items = items.subspan(used);
    }
    return list;
}

}  // namespace

bool NT::SetXdata(AcDbObjectId id, const CString& name, const ResBufList& list) {
    const auto object = OpenForRead<AcDbObject>(id);
    if (!object)
        acutPrintf("Addxdata acdbOpenEntity failed");
    ResBufList items;
    return object && !list.empty() && Pack(list, items) && xdata::UpgradeAndReplace(*object, name, items);
}

std::optional<ResBufList> NT::GetXdataList(AcDbObjectId id, const CString& name) {
    const auto object = OpenForRead<AcDbObject>(id);
    if (!object) {
        acutPrintf("Getxdata acdbOpenEntity failed");
        return std::nullopt;
    }
    const ResBufList items = object->xData(name);
    const auto brace = std::ranges::find(items, AcDb::kDxfXdControlString, &resbuf::restype);
    return brace == items.end() ? std::nullopt : UnpackBraces({brace + 1, items.end()});
}
