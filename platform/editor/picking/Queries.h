#pragma once

#include "platform/drawing/AcDbEntity.h"

struct SelectionArea {
    AcDbExtents box;
    bool crossing;
    AcGeMatrix3d frame;  // from the box's coordinates to the world
};

// In handle order, or nearest first to a point of the world, as a pick there takes them.
AcDbObjectIdArray SelectInArea(const SelectionArea& area, const ResBufList& filter,
                               const std::optional<AcGePoint3d>& nearestTo = {});

// The live entities that pass, in their order.
AcDbObjectIdArray Filtered(AcDbObjectIdArray ids, const ResBufList& filter);

bool IsOnScreen(const AcDbEntity& entity);
