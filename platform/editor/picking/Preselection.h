#pragma once

#include <optional>

#include "platform/drawing/AcDbObjectId.h"
#include "platform/geometry/Point.h"

// The selection that is made at the command prompt, before a command. Its entities show their grips.

// Does nothing while PICKFIRST is 0.
void AddToPreselection(const AcDbObjectIdArray& ids);
// Gives it and ends it.
AcDbObjectIdArray TakePreselection();

struct Grip {
    AcDbObjectId entity;
    int index;
};

// The grip within the pick box around a world point; of several, the nearest, and of equally near the first.
std::optional<Grip> GripAt(const AcGePoint3d& point);
