#pragma once

#include "platform/drawing/AcDbDatabase.h"

class KyDbPipeEntity;

// The entities of a class whose plan extents hold the point, in handle order.
template <class T>
std::vector<const T*> EntitiesAt(const AcDbDatabase& database, const AcGePoint3d& point) {
    std::vector<const T*> found;
    for (AcDbObjectId id : database.entitiesInBox(AcDbExtents::Around(point, g_distZero))) {
        if (const T* entity = Peek<T>(id))
            found.push_back(entity);
    }
    return found;
}

// Keep a list of ids in handle order, each once.
void InsertSorted(AcDbObjectIdArray& ids, AcDbObjectId id);
void EraseSorted(AcDbObjectIdArray& ids, AcDbObjectId id);

// Who is connected to whom in one drawing, and where each entity stood when that was worked out.
class ConnectionTable {
public:
    explicit ConnectionTable(const AcDbDatabase& database) : m_database(database) {}

    // For all entities at once, into an empty table.
    void ConnectAll();
    // Works out the entity's connections anew; an erased one is forgotten. Members near it are drawn again.
    void Reconnect(AcDbObjectId id);
    void Disconnect(AcDbObjectId first, AcDbObjectId second);

    bool Has(AcDbObjectId id) const { return m_records.contains(id); }
    const AcDbObjectIdArray& ConnectedTo(AcDbObjectId id) const;
    // Adds the places at which the entity, as it is recorded, may take part in a junction.
    void AddJunctionPoints(AcDbObjectId id, AcGePoint3dArray& points) const;

private:
    struct Record {
        AcDbObjectIdArray connected;
        AcDbExtents box;
        AcGePoint3dArray points;  // a member's ends, a fitting's location
    };

    Record& AddRecord(const KyDbPipeEntity& entity);
    void ConnectIfJoined(const KyDbPipeEntity& entity, AcDbObjectId otherId);
    void RedrawMembersIn(const AcDbExtents& box) const;

    const AcDbDatabase& m_database;
    std::unordered_map<AcDbObjectId, Record> m_records;
};
