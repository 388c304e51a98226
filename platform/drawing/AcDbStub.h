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

    AcDbDatabase* database = nullptr;
    AcDbHandle handle = 0;
    std::unique_ptr<AcDbObject> object;
    AcDbObjectId owner;
    std::unique_ptr<Block> block;
    std::uint64_t savedEpoch = 0;
    size_t savedAt = 0;  // where the journal keeps that state
    AcDbExtents indexedBox;
    // What painting needs of a model-space entity besides its box, taken with the box and as fresh as it.
    const CString* keptLayer = nullptr;  // among the index's names
    int keptTrueColor = 0;
    int keptColorIndex = 0;
    bool keptVisible = false;
    int readers = 0;
    short upkeepers = 0;
    bool writer = false;
    bool erased = false;
    bool isEntity = false;
    bool inModelSpace = false;
    bool boxIsStale = false;
    bool linksAreStale = false;

    bool IsOpen() const { return writer || readers > 0 || upkeepers > 0; }
};
