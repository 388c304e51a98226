#pragma once

#include <unordered_map>

#include "platform/drawing/AcDbObjectId.h"
#include "platform/geometry/BoxIndex.h"

// The entities with which a crossing command works, found by place.
class WorkingSet {
public:
    explicit WorkingSet(const AcDbObjectIdArray& ids) { Add(ids); }

    void Replace(AcDbObjectId id, const AcDbObjectIdArray& pieces);
    // In the order in which they joined.
    AcDbObjectIdArray Near(const AcDbExtents& box) const;

private:
    void Add(const AcDbObjectIdArray& ids);

    AcDbObjectIdArray m_ids;  // by key
    std::unordered_map<AcDbObjectId, BoxIndex::Entry> m_entries;
    BoxIndex m_index;
};
