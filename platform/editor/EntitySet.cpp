/*
 * Holds entity ids without duplicates in the order they were added. m_list keeps the order, and
 * m_members is a hash set that is built only when a lookup or a single change needs it. Erasing
 * touches the set alone; Ids() later brings the list into line, so code that reads or extends
 * m_list calls it first.
 */
#include "platform/editor/EntitySet.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/base/Parallel.h"

namespace {

// Shared by all sets, so two changes never get the same number, even in different sets or threads.
std::atomic<std::uint64_t> g_lastVersion = 0;

// Handles only grow, so a list in strictly rising handle order has no id twice; finding out costs no hash. Each
// piece of the list also compares its last id with the next one's first.
bool RisesStrictly(const AcDbObjectIdArray& ids) {
    constexpr size_t kPiece = 65536;
    std::atomic<bool> rising = true;
    ForEachPiece(ids.size(), kPiece, [&](size_t begin, size_t end) {
        // One id past the piece is included: the first piece compares ids 65535 and 65536 as well.
        const auto last = ids.begin() + static_cast<std::ptrdiff_t>(std::min(end + 1, ids.size()));
        if (std::adjacent_find(ids.begin() + static_cast<std::ptrdiff_t>(begin), last,
                               [](AcDbObjectId a, AcDbObjectId b) { return !(a < b); }) != last)
            rising = false;
    });
    return rising;
}

}  // namespace

EntitySet::EntitySet(std::initializer_list<AcDbObjectId> ids) {
    insert(AcDbObjectIdArray(ids));
}

bool EntitySet::insert(AcDbObjectId id) {
    // With A and B in the list and A erased, adding A now would make the list A, B, A, and Ids()
    // would keep both, as the set contains A.
    Ids();  // what was taken out must not come back twice
    if (!const_cast<AcDbObjectIdSet&>(Members()).insert(id).second)
        return false;
    m_list.push_back(id);
    Changed();
    return true;
}

void EntitySet::insert(const AcDbObjectIdArray& ids) {
    if (ids.empty())
        return;
    if (empty() && RisesStrictly(ids)) {
        m_list = ids;
        // After erasures the set may still exist, but empty; kept, it would make Ids() strip the
        // whole new list.
        m_members.reset();
        return Changed();
    }
    Ids();
    AcDbObjectIdSet& members = const_cast<AcDbObjectIdSet&>(Members());
    members.reserve(members.size() + ids.size());
    for (const AcDbObjectId id : ids) {
        if (members.insert(id).second)
            m_list.push_back(id);
    }
    Changed();
}

void EntitySet::insert(const EntitySet& other) {
    if (!empty())
        return insert(other.Ids());
    m_list = other.Ids();
    m_members.reset();
    Changed();
}

bool EntitySet::erase(AcDbObjectId id) {
    if (empty() || !const_cast<AcDbObjectIdSet&>(Members()).erase(id))
        return false;
    Changed();
    return true;
}

void EntitySet::clear() {
    if (m_list.empty() && !m_members)
        return;
    m_list.clear();
    m_members.reset();
    Changed();
}

AcDbObjectIdArray EntitySet::Take() {
    Ids();
    AcDbObjectIdArray ids = std::exchange(m_list, {});
    clear();
    return ids;
}

const AcDbObjectIdArray& EntitySet::Ids() const {
    // The set is a subset of the list, so equal sizes mean equal contents. Several erasures thus
    // cost one pass here, which keeps the order but invalidates iterators into the list, though
    // the method is const.
    if (m_members && m_members->size() != m_list.size())
        std::erase_if(m_list, [&](AcDbObjectId id) { return !m_members->contains(id); });
    return m_list;
}

bool EntitySet::operator==(const EntitySet& other) const {
    if (size() != other.size())
        return false;
    if (Ids() == other.Ids())
        return true;
    // Order does not count. With equal sizes and no duplicates, containment one way is enough.
    return std::ranges::all_of(Ids(), [&](AcDbObjectId id) { return other.contains(id); });
}

const AcDbObjectIdSet& EntitySet::Members() const {
    if (!m_members)
        m_members.emplace(m_list.begin(), m_list.end());
    return *m_members;
}

void EntitySet::Changed() {
    m_version = ++g_lastVersion;
}
