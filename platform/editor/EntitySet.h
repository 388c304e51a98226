#pragma once

#include <cstdint>
#include <optional>

#include "platform/drawing/AcDbObjectId.h"

// Distinct ids in the order they came in. A selection may hold every entity of the drawing, so a list that is taken
// in at once as it stands is only copied; the hash of the members is made the first time one is looked up, added or
// taken out, and the list drops what was taken out the next time it is read.
class EntitySet {
public:
    EntitySet() = default;
    EntitySet(std::initializer_list<AcDbObjectId> ids);

    // True when the id was not in the set.
    bool insert(AcDbObjectId id);
    void insert(const AcDbObjectIdArray& ids);
    void insert(const EntitySet& other);
    // True when the id was in the set.
    bool erase(AcDbObjectId id);
    void clear();
    // Empties the set and hands over its list.
    AcDbObjectIdArray Take();

    bool contains(AcDbObjectId id) const { return m_list.empty() ? false : Members().contains(id); }
    size_t size() const { return m_members ? m_members->size() : m_list.size(); }
    bool empty() const { return size() == 0; }
    const AcDbObjectIdArray& Ids() const;
    // Different after every change, and never the same for two sets that have been apart.
    std::uint64_t Version() const { return m_version; }

    // As sets: the order does not count.
    bool operator==(const EntitySet& other) const;

private:
    const AcDbObjectIdSet& Members() const;
    void Changed();

    mutable AcDbObjectIdArray m_list;
    mutable std::optional<AcDbObjectIdSet> m_members;
    std::uint64_t m_version = 0;
};
