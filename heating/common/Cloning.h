#pragma once

#include "platform/drawing/AcDbDatabase.h"

// Appends moved clones to the model space. In a side database they get their layers' looks and no line widths.
AcDbObjectIdArray CloneEntitiesToDatabase(const EntityList& entities, AcDbDatabase& database,
                                          const AcGeMatrix3d& matrix = {});

// A side database with clones of the entities, for a preview.
std::unique_ptr<AcDbDatabase> PreviewOf(const EntityList& entities);

// Appends a clone of each entity that can be changed, and its id. Attached entities go to the clones of their
// subjects. Answers with the status of the last entity.
Acad::ErrorStatus CopyEntitiesToCurrentSpace(const AcDbObjectIdArray& ids, AcDbObjectIdArray& clones);
