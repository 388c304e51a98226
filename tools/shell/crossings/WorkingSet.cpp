/*
 * Finds entities by their boxes and keeps that up to date while pipes are replaced by their
 * pieces.
 */
#include "tools/shell/crossings/WorkingSet.h"

#include "platform/drawing/AcDbEntity.h"
#include "platform/drawing/Open.h"

void WorkingSet::Replace(AcDbObjectId id, const AcDbObjectIdArray& pieces) {
    // The slot in m_ids stays, because keys are positions there: when A of A, B gives way to two
    // pieces, these get keys 2 and 3.
    if (const auto entry = m_entries.extract(id))
        m_index.Remove(entry.mapped().first, entry.mapped().second);
    Add(pieces);
}

AcDbObjectIdArray WorkingSet::Near(const AcDbExtents& box) const {
    AcDbObjectIdArray ids;
    for (const BoxIndex::Key key : m_index.Find(box.expandedBy(g_distZero)))
        ids.push_back(m_ids[key]);
    return ids;
}

void WorkingSet::Add(const AcDbObjectIdArray& ids) {
    for (const AcDbObjectId id : ids) {
        const auto entity = OpenForRead<AcDbEntity>(id);
        if (!entity)
            continue;
        // The size is read before push_back, so the key is the position the id is about to take.
        const auto& [box, key] = m_entries[id] = {entity->getGeomExtents(), m_ids.size()};
        m_index.Insert(box, key);
        m_ids.push_back(id);
    }
}
