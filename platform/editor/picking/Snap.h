#pragma once

#include "platform/drawing/AcDbEntity.h"

// All points are in world coordinates; `base` is that of the rubber band.

// The point near the cursor that OSMODE asks for. It lies exactly on its entity, at that entity's height.
std::optional<SnapPoint> FindSnap(const AcGePoint3d& cursor, const std::optional<AcGePoint3d>& base);

// The cursor at the height of the UCS and, with ORTHOMODE, on the nearer of its axes through the base.
AcGePoint3d PlaceInUcs(const AcGePoint3d& cursor, const std::optional<AcGePoint3d>& base);
