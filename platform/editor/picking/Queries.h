#pragma once

#include "platform/drawing/AcDbEntity.h"

struct SelectionArea {
    AcDbExtents box;
    bool crossing;
    AcGeMatrix3d frame;  // from the box's coordinates to the world
};

AcDbObjectIdArray SelectInArea(const SelectionArea& area, const ResBufList& filter);

// The live entities that pass, in their order.
AcDbObjectIdArray Filtered(AcDbObjectIdArray ids, const ResBufList& filter);

bool IsOnScreen(const AcDbEntity& entity);
