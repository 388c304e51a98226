/*
 * Collects what changes in a drawing's model space and, when a command ends, brings connections,
 * followers and junctions up to date. The notifications merely record ids; the work is done in
 * Update, which runs UpdateOnce in rounds because its own writes arrive as new changes. Both
 * tables must hold the state before a change, so the drawing is recorded in full when its reactor
 * is first asked for. After an undo the tables are refreshed from the restored entities instead.
 */
#include "platform/hvac/network/KyReactors.h"

#include "platform/drawing/WorkingDatabaseHook.h"
#include "platform/editor/Commands.h"
#include "platform/hvac/attached/KyDbPipeAttachEntity.h"
#include "platform/hvac/fittings/KyDbHvacDuctFitting.h"
#include "platform/hvac/fittings/KyDbHvacValve.h"
#include "platform/hvac/network/ConnectionTable.h"
#include "platform/hvac/network/FollowerTable.h"
#include "platform/hvac/network/Junctions.h"

// When off, existing automatic fittings are still reshaped or erased; just no new ones are made.
bool g_bHvacAutoCreateFit = true;
bool g_bAutoBreak = false;

namespace {

// What one round writes is checked by the next. Three rounds settle a drawing; the limit only guards against a loop.
constexpr int kMostRounds = 8;

// The initialiser registers the hooks when the program is loaded. The first one has a drawing
// recorded as it becomes the working one, before commands change it.
[[maybe_unused]] const bool kHooksAdded = [] {
    AddWorkingDatabaseHook([](AcDbDatabase& database) { KyDbReactorAndData::Of(database); });
    AddCommandEndHook([] { KyReactors::GetCurDocReactor()->Update(); });
    return true;
}();

bool IsWatched(AcDbObjectId id) {
    // Erased entities are let through, as an erasure has to be noted too. What lies in other
    // blocks is ignored.
    const auto* entity = Peek<KyDbPipeSysEntity>(id, true);
    return entity && entity->ownerId() == id.database()->modelSpaceId();
}

template <class Items, class Key = std::identity>
void SortUnique(Items& items, Key key = {}) {
    // Duplicates are found by comparing neighbours, so the key must place equal items side by
    // side.
    std::ranges::sort(items, {}, key);
    items.erase(std::ranges::unique(items).begin(), items.end());
}

}  // namespace

KyDbReactorAndData& KyDbReactorAndData::Of(AcDbDatabase& database) {
    KyDbReactorAndData& reactor = database.attachment<KyDbReactorAndData>();
    // The flag is set before recording starts, so a nested call does not start it again.
    if (!std::exchange(reactor.m_recorded, true))
        reactor.RecordDrawing();
    return reactor;
}

KyDbReactorAndData::KyDbReactorAndData(AcDbDatabase& database)
    : m_database(database),
      m_connections(std::make_unique<ConnectionTable>(database)),
      m_followers(std::make_unique<FollowerTable>(database)) {
    m_database.addReactor(this);
}

KyDbReactorAndData::~KyDbReactorAndData() {
    m_database.removeReactor(this);
}

void KyDbReactorAndData::RecordDrawing() {
    m_connections->ConnectAll();
    for (const AcRxClass* type : {KyDbPipeAttachEntity::desc(), KyDbValveBase::desc()}) {
        for (AcDbObjectId id : m_database.entitiesOfClass(type))
            m_followers->Remember(id);
    }
}

void KyDbReactorAndData::Update(int) {
    for (int round = 0; round < kMostRounds && !m_changed.empty(); ++round) {
        // The set is emptied first, so that what this round writes is gathered for the next.
        // Anything left after the last round waits for the next Update.
        const AcDbObjectIdSet changed = std::exchange(m_changed, {});
        AcDbObjectIdArray ids(changed.begin(), changed.end());
        std::ranges::sort(ids);
        UpdateOnce(ids);
    }
}

void KyDbReactorAndData::UpdateOnce(const AcDbObjectIdArray& changed) {
    AcGePoint3dArray junctions;
    AcDbObjectIdArray followers = changed;
    for (AcDbObjectId id : changed) {
        // Has is true until Reconnect below forgets the erased fitting, so its flanges are dealt
        // with once and before that call.
        if (const auto* fitting = Peek<KyDbHvacDuctFitting>(id, true);
            fitting && id.isErased() && m_connections->Has(id))
            EraseFlangesOf(m_database, *fitting);
        // Called before and after Reconnect to get the old places and the new ones: a member moved
        // away leaves a junction that must be settled as well.
        m_connections->AddJunctionPoints(id, junctions);
        m_connections->Reconnect(id);
        m_connections->AddJunctionPoints(id, junctions);
        std::ranges::copy(m_followers->FollowersOf(id), std::back_inserter(followers));
        std::ranges::copy(m_connections->ConnectedTo(id), std::back_inserter(followers));
    }
    SortUnique(followers);
    for (AcDbObjectId id : followers)
        m_followers->Follow(id);
    // A coordinate that is not a number has no place in an ordering and would break the sort.
    std::erase_if(junctions, [](const AcGePoint3d& point) { return !point.isFinite(); });
    SortUnique(junctions, [](const AcGePoint3d& point) { return std::tuple(point.x, point.y, point.z); });
    SettleJunctions(m_database, junctions);
}

void KyDbReactorAndData::NoteAppended(AcDbObjectId id) {
    if (!IsWatched(id))
        return;
    // Recorded at once, so that later changes have a state to be compared with.
    m_connections->Reconnect(id);
    m_followers->Remember(id);
    objectModified(id);
}

AcDbObjectIdArray KyDbReactorAndData::ConnectedTo(AcDbObjectId id) const {
    return m_connections->ConnectedTo(id);
}

void KyDbReactorAndData::Disconnect(AcDbObjectId first, AcDbObjectId second) {
    m_connections->Disconnect(first, second);
    objectModified(first);
    objectModified(second);
}

AcDbObjectIdArray KyDbReactorAndData::AttachedTo(AcDbObjectId subject) {
    AcDbObjectIdArray ids = m_followers->FollowersOf(subject);
    // Valves follow a subject too but are not attached to it; erased entities drop out here as
    // well.
    std::erase_if(ids, [](AcDbObjectId id) { return !Peek<KyDbPipeAttachEntity>(id); });
    return ids;
}

void KyDbReactorAndData::objectModified(AcDbObjectId id) {
    if (IsWatched(id)) {
        m_changed.insert(id);
        m_followers->NoteModified(id);
    }
}

// Erasing and bringing back are treated alike, since Update looks at the state it finds.
void KyDbReactorAndData::objectErased(AcDbObjectId id, bool) {
    objectModified(id);
}

// A mark inside a command may lie before an Update, so what comes back is checked again; that changes nothing else.
void KyDbReactorAndData::objectsRestored(const AcDbObjectIdArray& ids) {
    for (AcDbObjectId id : ids) {
        if (!IsWatched(id))
            continue;
        NoteAppended(id);
        // The followers are remembered, not moved: their records still hold the subject's path
        // from before the undo, and Follow would carry them along a second time. FollowersOf
        // returns a copy, so Remember may change the lists during the loop.
        for (AcDbObjectId follower : m_followers->FollowersOf(id))
            m_followers->Remember(follower);
    }
}

AcDbObjectIdArray KyReactors::FindEntByExtent2d(AcDbObjectId id) {
    if (!id.isLive())
        return {};
    AcDbObjectIdArray ids = FindEntByExtent2d(WorkingDatabase().extentsOf(id));
    std::erase(ids, id);
    return ids;
}

AcDbObjectIdArray KyReactors::FindEntByExtent2d(const AcDbExtents& box) {
    // The margin gives even a single point a box with some size, so entities that just touch it
    // are found.
    AcDbObjectIdArray ids = WorkingDatabase().entitiesInBox(box.expandedBy(g_distZero));
    std::erase_if(ids, [](AcDbObjectId id) { return !Peek<KyDbEntity>(id); });
    return ids;
}

AcDbObjectIdArray KyReactors::HitEntByExtent2d(const AcGePoint3d& point, AcDbObjectId except) {
    AcDbObjectIdArray ids = FindEntByExtent2d(AcDbExtents(point, point));
    std::erase(ids, except);
    return ids;
}
