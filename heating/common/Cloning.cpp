/*
 * Copies entities in two ways: as moved clones into the model space of a given database, or into
 * the current space with the links among the copies kept. The first way also fills a side database
 * for a preview, where layers may be missing and are brought along. The second works in two
 * passes, since a link can be set only when the clone of its subject exists.
 */
#include "heating/common/Cloning.h"

#include "platform/hvac/attached/KyDbPipeAttachEntity.h"

namespace {

void CopyLayer(const CString& name, AcDbDatabase& database) {
    // The layer is looked up in the working database, so the entities should come from there. A
    // layer that is unknown, or that the target already has, is left alone.
    const auto layer = OpenForRead<AcDbLayerTableRecord>(WorkingDatabase().layerTable().getAt(name));
    if (!layer || database.layerTable().has(name))
        return;
    auto copy = std::make_unique<AcDbLayerTableRecord>(name);
    copy->setColorIndex(layer->colorIndex());
    database.layerTable().add(std::move(copy));
}

AcDbObjectId CloneEntityToDatabase(const AcDbEntity& entity, AcDbDatabase& database, const AcGeMatrix3d& matrix) {
    std::unique_ptr<AcDbEntity> clone = entity.clone();
    if (&database != &WorkingDatabase()) {
        CopyLayer(entity.layer(), database);
        if (auto* part = KyDbPipeSysEntity::cast(clone.get()))
            part->SetSideLineWidth(0);
    }
    clone->transformBy(matrix);
    return database.appendToModelSpace(std::move(clone));
}

}  // namespace

AcDbObjectIdArray CloneEntitiesToDatabase(const EntityList& entities, AcDbDatabase& database,
                                          const AcGeMatrix3d& matrix) {
    AcDbObjectIdArray ids;
    for (const auto& entity : entities)
        ids.push_back(CloneEntityToDatabase(*entity, database, matrix));
    return ids;
}

std::unique_ptr<AcDbDatabase> PreviewOf(const EntityList& entities) {
    auto database = std::make_unique<AcDbDatabase>();
    CloneEntitiesToDatabase(entities, *database);
    return database;
}

Acad::ErrorStatus CopyEntitiesToCurrentSpace(const AcDbObjectIdArray& ids, AcDbObjectIdArray& clones) {
    Acad::ErrorStatus status = Acad::eOk;
    AcDbIdMapping cloneOf;
    for (const AcDbObjectId id : ids) {
        const auto source = OpenForWrite<AcDbEntity>(id);
        status = source.status();
        if (source)
            clones.push_back(cloneOf[id] = AddToCurrentSpace(source->clone()));
    }
    for (const AcDbObjectId id : clones) {
        const auto attached = OpenForWrite<KyDbPipeAttachEntity>(id);
        if (!attached)
            continue;
        // A label may stand before its pipe in `ids`, so subjects are looked up only now. One
        // whose subject was not copied is detached, or it would still hang on the original.
        if (const auto subject = cloneOf.find(attached->GetSubjectId()); subject != cloneOf.end())
            attached->Attach(subject->second, attached->GetAttachPoint());
        else
            attached->Detach();
    }
    return status;
}
