#pragma once

#include "platform/drawing/AcDbDatabase.h"

class KyDbPipeSysEntity;

// The labels, flanges and valves of one drawing, each with the subject that it follows.
class FollowerTable {
public:
    explicit FollowerTable(const AcDbDatabase& database) : m_database(database) {}

    // Takes the entity and its subject as they stand now. Anything that is no follower is ignored.
    void Remember(AcDbObjectId id);
    // The entity may be given another subject.
    void NoteModified(AcDbObjectId id);
    // In handle order; erased ones may be among them.
    AcDbObjectIdArray FollowersOf(AcDbObjectId subject);

    // Brings the entity in line with what has happened to its subject since it was remembered.
    void Follow(AcDbObjectId id);

private:
    struct Record {
        AcDbObjectId subject;
        CurvePath carrier;
        AcGePoint3d point;  // where it touches the subject
        AcGePoint3d location;
    };

    std::optional<Record> Describe(AcDbObjectId id) const;
    void TakeNewSubjects();
    void FollowLiveSubject(AcDbObjectId id, const Record& record, const KyDbPipeSysEntity& subject);
    bool PassToPieceUnder(AcDbObjectId id, const Record& record);

    const AcDbDatabase& m_database;
    std::unordered_map<AcDbObjectId, Record> m_records;
    std::unordered_map<AcDbObjectId, AcDbObjectIdArray> m_bySubject;
    AcDbObjectIdSet m_modified;
};
