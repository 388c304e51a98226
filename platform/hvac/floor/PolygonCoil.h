#pragma once

#include "platform/hvac/floor/CoilCourse.h"

// A spiral in an outline of any shape and either winding. The ports lie by the first corner.
struct PolygonCoil {
    AcGePoint3dArray outline;  // a last corner within one spacing of the first only closes it
    double spacing;
    double wallDistance;
    bool doubleLine;  // a single line ends in the centre

    // Empty when one loop does not fit or the outline crosses itself.
    CoilCourse LayOut() const;
};
