#include "kernel/nt/XData.h"

#include <algorithm>

#include "kernel/nt/XDataItems.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/editor/CommandLine.h"

namespace {

CString CutName(const CString& name) {
    constexpr int kMaxLength = 32;
    return name.GetLength() > kMaxLength ? name.Left(kMaxLength - 1) : name;
}

ResBufList ItemsOf(const AcDbObject* object, const CString& name) {
    return object ? object->xData(name) : ResBufList();
}

std::optional<resbuf> FirstItem(const AcDbObject* object, const CString& name, short code) {
    const ResBufList items = ItemsOf(object, name);
    const auto found = std::ranges::find(items, code, &resbuf::restype);
    return found == items.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

bool NT::SetXdata(AcDbObject* object, const CString& name, const CString& value) {
    ResBufList items;
    return object && xdata::AppendString(value, items) && xdata::UpgradeAndReplace(*object, name, items);
}

bool NT::SetXdata(AcDbObjectId id, const CString& name, const CString& value) {
    const auto object = OpenForRead<AcDbObject>(id);
    if (!object)
        acutPrintf("\nAddxdata acdbOpenEntity failed");
    return SetXdata(object.get(), CutName(name), value);
}

bool NT::GetXdata(const AcDbObject* object, const CString& name, CString& value) {
    // Braces toggle; they do not nest.
    enum class State { Outside, Inside, Chunks } state = State::Outside;
    value.Empty();
    const ResBufList items = ItemsOf(object, name);
    for (const resbuf& item : items) {
        if (item.restype == AcDb::kDxfXdControlString) {
            state = state == State::Outside ? State::Inside : State::Outside;
        } else if (item.restype == AcDb::kDxfXdBinaryChunk) {
            state = State::Chunks;
        } else if (item.restype == AcDb::kDxfXdAsciiString && state == State::Outside) {
            value = item.AsText();
            return true;
        }
    }
    if (state == State::Chunks)
        value = xdata::DecodeChunks(items);
    return state == State::Chunks;
}

bool NT::GetXdata(AcDbObjectId id, const CString& name, CString& value) {
    return GetXdata(OpenForRead<AcDbObject>(id).get(), CutName(name), value);
}

bool NT::DelXdata(AcDbObject* object, const CString& name) {
    if (!object || xdata::IsReserved(name))
        return false;
    if (object->xData(name).empty())
        return true;
    return object->isWriteEnabled() ? xdata::Replace(*object, name, {}) : xdata::UpgradeAndReplace(*object, name, {});
}

bool NT::DelXdata(AcDbObjectId id, const CString& name) {
    const auto object = OpenForRead<AcDbObject>(id);
    if (!object)
        acutPrintf("DelXdata acdbOpenEntity failed");
    return DelXdata(object.get(), name);
}

bool NT::Add1011Xdata(AcDbObject* object, const CString& name, const AcGePoint3d& point) {
    return object && xdata::Replace(*object, name, {{AcDb::kDxfXdWorldXCoord, point}});
}

bool NT::Add1011Xdata(AcDbObjectId id, const CString& name, const AcGePoint3d& point) {
    return Add1011Xdata(OpenForWrite<AcDbObject>(id).get(), name, point);
}

bool NT::Get1011Xdata(const AcDbObject* object, const CString& name, AcGePoint3d& point) {
    const auto item = FirstItem(object, name, AcDb::kDxfXdWorldXCoord);
    if (item)
        point = item->AsPoint();
    return item.has_value();
}

bool NT::Get1011Xdata(AcDbObjectId id, const CString& name, AcGePoint3d& point) {
    return Get1011Xdata(OpenForRead<AcDbObject>(id).get(), name, point);
}

bool NT::Add1005Xdata(AcDbObject* object, const CString& name, AcDbObjectId target) {
    if (!object || !target || (target != object->objectId() && !OpenForRead<AcDbObject>(target)))
        return false;
    return xdata::UpgradeAndReplace(*object, name, {{AcDb::kDxfXdHandle, HandleToText(target.handle())}});
}

bool NT::Add1005Xdata(AcDbObjectId id, const CString& name, AcDbObjectId target) {
    return Add1005Xdata(OpenForWrite<AcDbObject>(id).get(), name, target);
}

bool NT::Get1005Xdata(const AcDbObject* object, const CString& name, AcDbObjectId& target) {
    const auto item = FirstItem(object, name, AcDb::kDxfXdHandle);
    target = item ? WorkingDatabase().getAcDbObjectId(HandleFromText(item->AsText())) : AcDbObjectId();
    return !target.isNull();
}

bool NT::Get1005Xdata(AcDbObjectId id, const CString& name, AcDbObjectId& target) {
    return Get1005Xdata(OpenForRead<AcDbObject>(id).get(), name, target);
}

bool NT::Add1013Xdata(AcDbObject* object, const CString& name, const AcGeVector3d& direction) {
    return object &&
           xdata::UpgradeAndReplace(*object, name, {{AcDb::kDxfXdWorldXDir, AcGePoint3d::kOrigin + direction}});
}

bool NT::Add1013Xdata(AcDbObjectId id, const CString& name, const AcGeVector3d& direction) {
    return Add1013Xdata(OpenForWrite<AcDbObject>(id).get(), name, direction);
}

bool NT::Get1013Xdata(const AcDbObject* object, const CString& name, AcGeVector3d& direction) {
    const auto item = FirstItem(object, name, AcDb::kDxfXdWorldXDir);
    if (item)
        direction = item->AsPoint().asVector();
    return item.has_value();
}

bool NT::Get1013Xdata(AcDbObjectId id, const CString& name, AcGeVector3d& direction) {
    return Get1013Xdata(OpenForRead<AcDbObject>(id).get(), name, direction);
}
