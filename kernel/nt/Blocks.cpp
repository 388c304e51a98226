#include "kernel/nt/Blocks.h"

#include "platform/dxf/Dxf.h"

Acad::ErrorStatus DefineBlockFromDrawing(const CString& path, const CString& name, AcDbObjectId& block,
                                         AcDbDatabase* database, bool byBlockColors) {
    AcDbDatabase& target = database ? *database : WorkingDatabase();
    if (const AcDbObjectId known = target.blockTable().getAt(name); known && name != kAnonymousBlockName) {
        block = known;
        return Acad::eOk;
    }
    const std::shared_ptr<const AcDbDatabase> drawing = ReadLibraryDrawing(path);
    if (!drawing)
        return Acad::eFileAccessErr;
    const AcDbObjectId made = target.insert(name, *drawing);
    if (!made)
        return Acad::eInvalidSymbolTableName;
    if (byBlockColors) {
        for (const AcDbObjectId id : Peek<AcDbBlockTableRecord>(made)->entityIds())
            OpenForUpkeep<AcDbEntity>(id)->setColorIndex(kColorByBlock);
    }
    block = made;
    return Acad::eOk;
}

AcDbObjectId DefineAnonymousBlock(EntityList parts, const AcGePoint3d& origin) {
    auto record = std::make_unique<AcDbBlockTableRecord>(kAnonymousBlockName);
    record->setOrigin(origin);
    const AcDbObjectId block = WorkingDatabase().blockTable().add(std::move(record));
    for (auto& part : parts)
        WorkingDatabase().append(std::move(part), block);
    return block;
}

void EraseAnonymousBlockIfUnused(AcDbObjectId block) {
    const auto record = OpenForWrite<AcDbBlockTableRecord>(block);
    if (record && record->isAnonymous() && record->getBlockReferenceIds().empty())
        record->erase();
}
