#pragma once

#include "platform/drawing/AcDbDatabase.h"

// Whether Update puts fittings at junctions, and whether it splits the members that run through them.
extern bool g_bHvacAutoCreateFit;
extern bool g_bAutoBreak;

class ConnectionTable;
class FollowerTable;

// Keeps the HVAC entities of one drawing consistent: connections, fittings, and what is attached to what.
// Nothing here minds which entities the caller holds open.
class KyDbReactorAndData : private AcDbDatabaseReactor {
public:
    static KyDbReactorAndData& Of(AcDbDatabase& database);

    explicit KyDbReactorAndData(AcDbDatabase& database);
    ~KyDbReactorAndData() override;

    // Deals with all that was added, erased or opened for write since the last call. It also runs after each command.
    void Update(int type = 0);

    // For the entities.
    void NoteAppended(AcDbObjectId id);
    AcDbObjectIdArray ConnectedTo(AcDbObjectId id) const;
    void Disconnect(AcDbObjectId first, AcDbObjectId second);
    AcDbObjectIdArray AttachedTo(AcDbObjectId subject);

private:
    void objectModified(AcDbObjectId id) override;
    void objectErased(AcDbObjectId id, bool erased) override;
    void objectsRestored(const AcDbObjectIdArray& ids) override;

    void RecordDrawing();
    void UpdateOnce(const AcDbObjectIdArray& changed);

    AcDbDatabase& m_database;
    std::unique_ptr<ConnectionTable> m_connections;
    std::unique_ptr<FollowerTable> m_followers;
    AcDbObjectIdSet m_changed;
    bool m_recorded = false;
};

// The searches give custom entities of the working drawing, in handle order.
struct KyReactors {
    // Never null.
    static KyDbReactorAndData* GetCurDocReactor() { return &KyDbReactorAndData::Of(WorkingDatabase()); }

    // Those whose plan extents meet the entity's, without the entity itself.
    static AcDbObjectIdArray FindEntByExtent2d(AcDbObjectId id);
    static AcDbObjectIdArray FindEntByExtent2d(const AcDbExtents& box);
    // Those whose plan extents hold the point.
    static AcDbObjectIdArray HitEntByExtent2d(const AcGePoint3d& point, AcDbObjectId except = {});
};
