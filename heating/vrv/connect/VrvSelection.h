#pragma once

#include <optional>

#include "platform/drawing/AcDbObjectId.h"
#include "platform/geometry/Point.h"

// What the user wants connected. There is at least one unit and one main.
struct VrvSelection {
    AcDbObjectIdArray units;     // with a pipe port still to connect, or without any
    AcDbObjectIdArray mains;     // of the systems of those ports, refrigerant mains first
    AcGePoint3d directionPoint;  // branch joints point towards it
};

// Says why when there is nothing to do.
std::optional<VrvSelection> SelectUnitsAndMains();
