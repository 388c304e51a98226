#pragma once

#include <deque>
#include <set>

#include "platform/drawing/AcDbDatabase.h"
#include "platform/dxf/tags/SourceFile.h"

namespace dxf {

// What one save knows beyond the database, which it leaves as it is: the records that exist only in the file.
class SaveContext {
public:
    // The anonymous block of a custom entity.
    struct Picture {
        CString name;
        const AcDbEntity* entity;
    };

    using DictionaryEntries = std::vector<std::pair<CString, AcDbHandle>>;
    using AddedEntries = std::vector<std::pair<std::unique_ptr<AcDbSymbolTableRecord>, AcDbHandle>>;

    explicit SaveContext(const AcDbDatabase& database);

    const AcDbDatabase& database() const { return m_database; }
    const SourceFile& file() const { return m_file; }  // an empty one for a new drawing
    const Dialect& dialect() const { return m_dialect; }

    // How many of the drawing's units make one of the file's, when the drawing was converted to another unit since it
    // was read: what is kept as the file had it in lengths of model space (views, viewports, UCSs) is written times it.
    double unitScale() const { return m_unitScale; }

    AcDbHandle NewHandle() { return m_handseed++; }
    AcDbHandle handseed() const { return m_handseed; }

    // Whether it is the record from which the object of that handle was read, and not that of a clone's source.
    bool IsOriginal(const Record* record, AcDbHandle handle) const {
        return record && record->file == &m_file && record->handle == handle;
    }
    // Whether the record's text still says all about an object that has not changed, and may be written as it is.
    bool IsCurrent(const Record& record) const;
    // Whether the object is erased, or one that owns it.
    bool IsGone(AcDbObjectId id) const;
    bool IsGone(AcDbHandle handle) const { return IsGone(m_database.getAcDbObjectId(handle)); }
    // 0 for one that is not saved. Brings a block into the file.
    AcDbHandle HandleOf(AcDbObjectId id);

    // Each returns the name, and sees to it that the file defines it.
    const CString& Use(const AcDbSymbolTable& table, const CString& name);
    CString UseBlock(AcDbObjectId block);
    CString AddPicture(const AcDbEntity& entity);

    std::deque<AcDbObjectId> blocksToWrite;
    std::deque<Picture> picturesToWrite;
    std::map<const AcDbSymbolTable*, AddedEntries> addedTableEntries;
    std::unordered_map<AcDbObjectId, DictionaryEntries> addedDictionaryEntries;
    std::unordered_map<AcDbObjectId, AcDbHandle> addedLayouts;  // by their block
    std::string addedObjects;
    std::map<std::string_view, const SourceFile*> addedTypes;  // those that may need a class, and the file that has it
    AcDbHandle plotStyle = 0;
    AcDbHandle multilineStyle = 0;

private:
    const AcDbDatabase& m_database;
    const SourceFile& m_file;
    Dialect m_dialect;
    double m_unitScale;
    AcDbHandle m_handseed;
    AcDbObjectIdSet m_usedBlocks;
    std::map<const AcDbSymbolTable*, std::unordered_set<CString>> m_usedNames;
    long long m_lastPicture = 0;
};

}  // namespace dxf
