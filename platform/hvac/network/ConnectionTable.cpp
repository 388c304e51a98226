#include "platform/hvac/network/ConnectionTable.h"

#include "platform/hvac/fittings/KyDbFittingBase.h"
#include "platform/hvac/members/KyDbPipeBase.h"

namespace {

bool SameBox(const AcDbExtents& first, const AcDbExtents& second) {
    return first.minPoint() == second.minPoint() && first.maxPoint() == second.maxPoint();
}

// Their gaps and their covered stretches depend on what lies around them.
void RedrawMembers(const AcDbObjectIdArray& ids) {
    for (AcDbObjectId id : ids) {
        if (const auto* member = Peek<KyDbPipeBase>(id))
            member->recordGraphicsModified();
    }
}

}  // namespace

void InsertSorted(AcDbObjectIdArray& ids, AcDbObjectId id) {
    const auto place = std::ranges::lower_bound(ids, id);
    if (place == ids.end() || *place != id)
        ids.insert(place, id);
}

void EraseSorted(AcDbObjectIdArray& ids, AcDbObjectId id) {
    const auto place = std::ranges::lower_bound(ids, id);
    if (place != ids.end() && *place == id)
        ids.erase(place);
}

void ConnectionTable::ConnectAll() {
    for (AcDbObjectId id : m_database.entitiesOfClass(KyDbPipeEntity::desc())) {
        const KyDbPipeEntity& entity = *Peek<KyDbPipeEntity>(id);
        for (AcDbObjectId other : m_database.entitiesInBox(AddRecord(entity).box)) {
            if (other < id)
                ConnectIfJoined(entity, other);
        }
    }
}

// A connection that stays is left in the other's list: a main may have thousands, and taking one out and putting it
// back moves all that follow it. The members around are drawn again once the connections are settled, and only once
// where the entity still covers the same box; the search that finds its neighbours finds them.
void ConnectionTable::Reconnect(AcDbObjectId id) {
    const auto former = m_records.extract(id);
    const auto* entity = Peek<KyDbPipeEntity>(id);
    const std::optional<AcDbExtents> box = entity ? std::optional(AddRecord(*entity).box) : std::nullopt;
    if (former && !(box && SameBox(*box, former.mapped().box)))
        RedrawMembersIn(former.mapped().box);
    if (entity) {
        const AcDbObjectIdArray around = m_database.entitiesInBox(*box);
        for (AcDbObjectId other : around) {
            if (other != id)
                ConnectIfJoined(*entity, other);
        }
        RedrawMembers(around);
    }
    if (!former)
        return;
    const AcDbObjectIdArray& connected = ConnectedTo(id);
    for (AcDbObjectId other : former.mapped().connected) {
        if (!std::ranges::binary_search(connected, other))
            EraseSorted(m_records[other].connected, id);
    }
}

void ConnectionTable::Disconnect(AcDbObjectId first, AcDbObjectId second) {
    if (Has(first) && Has(second)) {
        EraseSorted(m_records[first].connected, second);
        EraseSorted(m_records[second].connected, first);
    }
}

const AcDbObjectIdArray& ConnectionTable::ConnectedTo(AcDbObjectId id) const {
    static const AcDbObjectIdArray kNone;
    const auto found = m_records.find(id);
    return found == m_records.end() ? kNone : found->second.connected;
}

// Every junction is the end of some member or the location of a fitting.
void ConnectionTable::AddJunctionPoints(AcDbObjectId id, AcGePoint3dArray& points) const {
    const auto found = m_records.find(id);
    if (found == m_records.end() || found->second.points.empty())
        return;
    const Record& record = found->second;
    std::ranges::copy(record.points, std::back_inserter(points));
    for (AcDbObjectId other : record.connected) {
        std::ranges::copy_if(m_records.at(other).points, std::back_inserter(points),
                             [&](const AcGePoint3d& point) { return record.box.contains2d(point); });
    }
}

ConnectionTable::Record& ConnectionTable::AddRecord(const KyDbPipeEntity& entity) {
    Record& record = m_records[entity.objectId()];
    record.box = m_database.extentsOf(entity.objectId()).expandedBy(g_distZero);
    if (const KyDbPipeBase* member = KyDbPipeBase::cast(&entity))
        record.points = {member->GetStartPoint(), member->GetEndPoint()};
    else if (const KyDbFittingBase* fitting = KyDbFittingBase::cast(&entity))
        record.points = {fitting->GetLocation()};
    return record;
}

void ConnectionTable::ConnectIfJoined(const KyDbPipeEntity& entity, AcDbObjectId otherId) {
    const auto* other = Peek<KyDbPipeEntity>(otherId);
    if (other && (entity.ConnectsTo(*other) || other->ConnectsTo(entity))) {
        InsertSorted(m_records[entity.objectId()].connected, otherId);
        InsertSorted(m_records[otherId].connected, entity.objectId());
    }
}

void ConnectionTable::RedrawMembersIn(const AcDbExtents& box) const {
    RedrawMembers(m_database.entitiesInBox(box));
}
