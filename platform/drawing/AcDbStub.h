#pragma once

#include "platform/drawing/AcDbObject.h"
#include "platform/geometry/Extents.h"

// A database's own record of one object. Private to this folder.
struct AcDbStub {
    struct Block {
        AcDbObjectIdArray entities;  // erased ones too
        AcDbObjectIdSet users;       // all that ever referred to it
        bool notifying = false;
    };

    // What painting reads of every entity comes first, side by side, so that it takes few reads of memory.
    AcDbDatabase* database = nullptr;
    AcDbExtents indexedBox;
    // What painting needs of a visible model-space entity of a colour index besides its box, taken with the box and as
    // fresh as it: one more than its layer's place among the index's names (0: nothing kept), and its colour index.
    std::uint16_t keptLayer = 0;
    std::int16_t keptColorIndex = 0;
    bool erased = false;
    bool isEntity = false;
    bool inModelSpace = false;
    bool boxIsStale = false;

    AcDbHandle handle = 0;
    std::unique_ptr<AcDbObject> object;
    AcDbObjectId owner;
    std::unique_ptr<Block> block;
    std::uint64_t savedEpoch = 0;
    size_t savedAt = 0;  // where the journal keeps that state
    int readers = 0;
    short upkeepers = 0;
    bool writer = false;
    bool linksAreStale = false;

    bool IsOpen() const { return writer || readers > 0 || upkeepers > 0; }
};
