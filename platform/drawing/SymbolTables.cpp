/*
 * Implements the named records of a drawing and the tables that find them by name. A table keeps
 * ids in two forms, a list in order of adding and a map from name to ids, and both add and load
 * must extend the two together. Erased records stay in both and are filtered out on lookup, which
 * is why one name can hold several ids.
 */
#include "platform/drawing/SymbolTables.h"

#include "platform/base/Numbers.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/drawing/AcDbStub.h"

DB_DEFINE_BASE_CLASS(AcDbSymbolTableRecord, AcDbObject)
DB_DEFINE_CLASS(AcDbLayerTableRecord, AcDbSymbolTableRecord, "LAYER")
DB_DEFINE_CLASS(AcDbLinetypeTableRecord, AcDbSymbolTableRecord, "LTYPE")
DB_DEFINE_CLASS(AcDbTextStyleTableRecord, AcDbSymbolTableRecord, "STYLE")
DB_DEFINE_CLASS(AcDbDimStyleTableRecord, AcDbSymbolTableRecord, "DIMSTYLE")
DB_DEFINE_CLASS(AcDbRegAppTableRecord, AcDbSymbolTableRecord, "APPID")
DB_DEFINE_CLASS(AcDbBlockTableRecord, AcDbSymbolTableRecord, "BLOCK_RECORD")

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const CString& name) {
    // The table's map is keyed by name, so a rename after adding would leave the record under its
    // old key.
    if (database())
        return Acad::eNotApplicable;
    Set(m_name, name);
    return Acad::eOk;
}

void AcDbLayerTableRecord::setColorIndex(int index) {
    Set(m_colorIndex, index);
    // An index replaces any true colour, whereas setTrueColor keeps the index; to set both, set
    // the index first.
    m_trueColor = kNoTrueColor;
}

bool AcDbBlockTableRecord::isLayout() const {
    const CString name = getName().Upper();
    // Model space must match exactly, paper space by its beginning, so "*Paper_Space0" is a layout
    // too.
    return name == "*MODEL_SPACE" || name.StartsWith("*PAPER_SPACE");
}

AcDbObjectIdArray AcDbBlockTableRecord::entityIds() const {
    AcDbObjectIdArray ids = entityIdsWithErased();
    std::erase_if(ids, [](AcDbObjectId id) { return id.stub()->erased; });
    return ids;
}

const AcDbObjectIdArray& AcDbBlockTableRecord::entityIdsWithErased() const {
    static const AcDbObjectIdArray none;
    const AcDbStub* stub = objectId().stub();
    // A block that is in no drawing has no stub and gives the shared empty list.
    return stub ? stub->block->entities : none;
}

AcDbObjectIdArray AcDbBlockTableRecord::getBlockReferenceIds() const {
    return database() ? database()->UsersOfBlock(*objectId().stub()) : AcDbObjectIdArray();
}

AcDbExtents AcDbBlockTableRecord::getGeomExtents() const {
    AcDbExtents box;
    for (AcDbObjectId id : entityIds())
        box.addExt(database()->extentsOf(id));
    return box;
}

bool IsValidSymbolName(const CString& name) {
    constexpr int kLongestName = 255;
    static const CString forbidden = "<>/\\\":;?*|,=`";
    // A star is forbidden, so layout and anonymous block names pass only through the exceptions in
    // AcDbSymbolTable::add. A name of 255 characters is still accepted.
    return !name.Trimmed().IsEmpty() && name.GetLength() <= kLongestName && name.FindOneOf(forbidden) < 0 &&
           std::none_of(name.begin(), name.end(), [](char16_t c) { return c < u' '; });
}

AcDbObjectId AcDbSymbolTable::getAt(const CString& name) const {
    if (const auto found = m_byName.find(name); found != m_byName.end()) {
        // An erased record may share its name with a later one, so the first live id is the
        // answer.
        for (AcDbObjectId id : found->second) {
            if (!id.isErased())
                return id;
        }
    }
    return {};
}

AcDbObjectIdArray AcDbSymbolTable::ids() const {
    AcDbObjectIdArray live = m_ids;
    std::erase_if(live, [](AcDbObjectId id) { return id.isErased(); });
    return live;
}

AcDbObjectId AcDbSymbolTable::add(std::unique_ptr<AcDbSymbolTableRecord> record) {
    if (!record || !record->isKindOf(m_recordClass))
        return {};
    const auto* block = AcDbBlockTableRecord::cast(record.get());
    if (block && block->getName().EqualsNoCase("*U")) {
        do {
            // Renaming works here because the record is in no database yet. With "*U1" and "*U2"
            // loaded, the first block added becomes "*U3"; names of erased blocks count as used,
            // since the map keeps them.
            record->setName("*U" + NT::itoa(++m_lastAnonymous));
        } while (m_byName.contains(record->getName()));
    } else if (has(record->getName()) || !(IsValidSymbolName(record->getName()) || (block && block->isLayout()))) {
        return {};
    }
    // Copied first, because the record is moved away in the next step.
    const CString name = record->getName();
    const AcDbObjectId id = m_database.append(std::move(record), {});
    m_ids.push_back(id);
    return m_byName[name].emplace_back(m_ids.back());
}

AcDbObjectId AcDbSymbolTable::findOrAdd(const CString& name) {
    // An empty name gives null and adds nothing.
    if (const AcDbObjectId id = getAt(name); id || name.IsEmpty())
        return id;
    return add(newRecord(name));
}

std::unique_ptr<AcDbSymbolTableRecord> AcDbSymbolTable::newRecord(const CString& name) const {
    std::unique_ptr<AcDbSymbolTableRecord> record(AcDbSymbolTableRecord::cast(m_recordClass->create().release()));
    record->setName(name);
    return record;
}

AcDbObjectId AcDbSymbolTable::load(std::unique_ptr<AcDbSymbolTableRecord> record, AcDbHandle handle) {
    // The record must not be null. Neither its class nor its name is checked, unlike in add, so
    // duplicates land under one key in loading order.
    const CString name = record->getName();
    m_ids.push_back(m_database.load(std::move(record), {}, handle));
    return m_byName[name].emplace_back(m_ids.back());
}
