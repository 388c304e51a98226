/*
 * Decides what a save must add to the file and which source text it may reuse, without changing
 * the database. Writers ask it for names, blocks and handles, and each request queues whatever
 * definition is still lacking. The queues are public and are emptied by the writers, so a request
 * has to be made before the part that defines it is written.
 */
#include "platform/dxf/write/SaveContext.h"

#include <algorithm>

#include "platform/drawing/Units.h"

namespace dxf {
namespace {

const SourceFile& SourceOf(const AcDbDatabase& database) {
    static const SourceFile none;
    return database.source() ? static_cast<const SourceFile&>(*database.source()) : none;
}

double UnitScale(const SourceFile& file, const AcDbDatabase& database) {
    const LengthUnit* was = LengthUnitOfCode(file.VariableNamed("$INSUNITS").Int(70));
    const LengthUnit* is = UnitOfDrawing(database);
    // A file in inches whose drawing is now in millimetres gives 25.4 / 1 = 25.4, so a view 10
    // high is written as 254. An unknown unit on either side gives 1.
    return was && is && was != is ? was->millimetres / is->millimetres : 1;
}

}  // namespace

// The dialect, scale and handle seed are all worked out from m_file, which must stay declared
// ahead of them.
SaveContext::SaveContext(const AcDbDatabase& database)
    : m_database(database),
      m_file(SourceOf(database)),
      m_dialect(m_file.SavedDialect()),
      m_unitScale(UnitScale(m_file, database)),
      m_handseed(database.handseed() == m_file.handseed ? m_file.firstPictureHandle : database.handseed()) {
    for (const AcDbObjectId id : database.blockTable().ids()) {
        // An anonymous block that the file did not have is left out until something asks for it.
        if (!Peek<AcDbBlockTableRecord>(id)->isAnonymous() || m_file.blockOfRecord.contains(id.handle()))
            UseBlock(id);
    }
}

bool SaveContext::IsCurrent(const Record& record) const {
    if (record.file != &m_file || m_file.dialect != m_dialect)
        return false;
    // The followers must lie directly behind the record in memory, since the span runs over them.
    for (const Record& part : std::span(&record, record.followerCount + 1)) {
        if (part.repaired)
            return false;
        TagScanner scanner(part.hasPointers ? part.text : std::string_view());
        for (Tag tag; scanner.Next(tag);) {
            if (TypeOfCode(tag.code) == ValueType::Pointer && IsGone(tag.Handle()))
                return false;
        }
    }
    return true;
}

bool SaveContext::IsGone(AcDbObjectId id) const {
    constexpr int kDeepestOwnership = 64;  // the owners in a damaged file may go round in a circle
    for (int depth = 0; id && depth < kDeepestOwnership; ++depth) {
        if (id.isErased())
            return true;
        id = Peek<AcDbObject>(id)->ownerId();
    }
    // A null id ends up here too, and so counts as not gone.
    return false;
}

AcDbHandle SaveContext::HandleOf(AcDbObjectId id) {
    if (!id || id.database() != &m_database || IsGone(id))
        return 0;
    UseBlock(id);
    return id.handle();
}

const CString& SaveContext::Use(const AcDbSymbolTable& table, const CString& name) {
    // The insertion comes first, so a name that was seen before returns without a search of the
    // table.
    if (!m_usedNames[&table].insert(name).second || name.IsEmpty() || table.has(name))
        return name;
    AddedEntries& added = addedTableEntries[&table];
    // Names that differ just in case share one new entry.
    if (std::ranges::none_of(added, [&](const auto& entry) { return entry.first->getName().EqualsNoCase(name); }))
        added.emplace_back(table.newRecord(name), NewHandle());
    return name;
}

CString SaveContext::UseBlock(AcDbObjectId id) {
    // HandleOf passes ids of any class; those that are not blocks stop here.
    const auto* block = Peek<AcDbBlockTableRecord>(id);
    if (!block || block->database() != &m_database)
        return {};
    if (m_usedBlocks.insert(id).second)
        blocksToWrite.push_back(id);
    return block->getName();
}

CString SaveContext::AddPicture(const AcDbEntity& entity) {
    CString name;
    do {
        // The counter never goes back, so two pictures cannot get the same name. If *U1 is taken,
        // the first becomes *U2.
        name = Format("*U%d", ++m_lastPicture);
    } while (m_database.blockTable().has(name));
    picturesToWrite.push_back({name, &entity});
    return name;
}

}  // namespace dxf
