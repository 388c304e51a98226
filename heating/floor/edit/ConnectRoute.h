#pragma once

#include "platform/geometry/CurvePath.h"

// Where the turning point of a route lies, as seen from one of its two pipes. The values are bits.
enum EndRelation { kBeyondStart = 1, kBeyondEnd = 2, kInsideNearStart = 4, kInsideNearEnd = 8, kAnyRelation = 15 };

struct RouteEnd {
    CurveSegment axis;  // from the pipe's start to its end
    int accepted = kAnyRelation;
};

// The first route that both pipes accept, along the axis of each or at right angles from one of its ends:
// the far and the near end of `from`, that end at the other's height if they differ, the turning point, and the near
// and the far end of `to`. Empty when there is none.
AcGePoint3dArray FindConnectSolution(const RouteEnd& from, const RouteEnd& to);

// The segments of the route, with arcs at its corners in plan. Points that coincide give one without length.
CurvePath FilletConnectRoute(const AcGePoint3dArray& route, double radius);
