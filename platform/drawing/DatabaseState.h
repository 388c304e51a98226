#pragma once

#include <deque>

#include "platform/drawing/AcDbDatabase.h"
#include "platform/drawing/AcDbStub.h"
#include "platform/drawing/EntityIndex.h"

// The inside of a database. Private to this folder.
struct AcDbDatabase::State {
    explicit State(AcDbDatabase& database);

    std::deque<AcDbStub> stubs;
    std::unordered_map<AcDbHandle, AcDbStub*> byHandle;
    AcDbHandle handseed = 1;
    AcDbStub header;  // holds the variables, so that the journal serves them too

    AcDbSymbolTable layers, linetypes, textStyles, dimStyles, regApps, blocks;
    AcDbObjectId modelSpace;
    AcDbObjectId namedObjects;

    EntityIndex index;
    std::vector<AcDbStub*> staleLinks;  // entities that may refer to other blocks than before
    UndoJournal journal;
    std::vector<AcDbDatabaseReactor*> reactors;
    std::map<std::string, std::shared_ptr<void>> attachments;
    std::shared_ptr<const SourceRecord> source;

    int openCount = 0;
    CStringArray accessFaults;
};
