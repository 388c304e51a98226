#include "kernel/nt/XRecords.h"

#include "platform/drawing/AcDbDatabase.h"
#include "platform/editor/CommandLine.h"

namespace {

bool CanStore(const CString& key, const ResBufList& data) {
    return !key.Trimmed().IsEmpty() && !data.empty();
}

bool Store(AcDbDictionary& dictionary, const CString& key, const ResBufList& data) {
    auto record = std::make_unique<AcDbXrecord>();
    record->setFromRbChain(data);
    return !dictionary.setAt(key.Trimmed(), std::move(record)).isNull();
}

AcDbObjectId EntryOf(AcDbObjectId dictionaryId, const CString& key) {
    const auto dictionary = OpenForRead<AcDbDictionary>(dictionaryId);
    return dictionary ? dictionary->getAt(key.Trimmed()) : AcDbObjectId();
}

bool Read(AcDbObjectId dictionaryId, const CString& key, ResBufList& data) {
    const auto record = OpenForRead<AcDbXrecord>(EntryOf(dictionaryId, key));
    if (record)
        data = record->rbChain();
    return static_cast<bool>(record);
}

AcDbObjectId FindOrAddNamedDictionary(const CString& name) {
    const auto root = OpenForWrite<AcDbDictionary>(WorkingDatabase().namedObjectsDictionaryId());
    if (!root)
        return {};
    AcDbObjectId id = root->getAt(name);
    if (!id)
        id = root->setAt(name, std::make_unique<AcDbDictionary>());
    if (!id)
        acutPrintf("\n创建扩展字典 %s 失败!", name);
    return id;
}

}  // namespace

bool NT::SetXRecord(AcDbObject* object, const CString& key, const ResBufList& data) {
    if (!object || !CanStore(key, data))
        return false;
    const bool upgraded = !object->isWriteEnabled() && object->upgradeOpen() == Acad::eOk;
    if (!object->isWriteEnabled())
        return false;
    object->createExtensionDictionary();
    if (upgraded)
        object->downgradeOpen();
    const auto dictionary = OpenForWrite<AcDbDictionary>(object->extensionDictionary());
    return dictionary && Store(*dictionary, key, data);
}

bool NT::SetXRecord(AcDbObjectId id, const CString& key, const ResBufList& data) {
    return SetXRecord(OpenForWrite<AcDbObject>(id).get(), key, data);
}

bool NT::GetXRecord(const AcDbObject* object, const CString& key, ResBufList& data) {
    return object && Read(object->extensionDictionary(), key, data);
}

bool NT::GetXRecord(AcDbObjectId id, const CString& key, ResBufList& data) {
    return GetXRecord(OpenForRead<AcDbObject>(id).get(), key, data);
}

bool NT::SetXrecord(const CString& dictionaryName, const CString& key, const ResBufList& data) {
    if (!CanStore(key, data))
        return false;
    const auto dictionary = OpenForWrite<AcDbDictionary>(FindOrAddNamedDictionary(dictionaryName.Trimmed()));
    if (!dictionary)
        return false;
    const bool stored = Store(*dictionary, key, data);
    if (!stored)
        acutPrintf("\n创建扩展记录 %s 失败!", key);
    return stored;
}

bool NT::GetXrecord(const CString& dictionaryName, const CString& key, ResBufList& data) {
    return Read(EntryOf(WorkingDatabase().namedObjectsDictionaryId(), dictionaryName), key, data);
}
