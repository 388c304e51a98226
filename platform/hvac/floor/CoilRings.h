#pragma once

#include "platform/geometry/Region.h"

// A closed run of pipe that follows the walls at one distance, and those next inside it.
struct CoilRing {
    AcGePoint3dArray corners;  // counter-clockwise
    std::vector<CoilRing> inner;
};

// Where the width of a room is no even number of spacings, its middle runs come this near to each other, in spacings.
inline constexpr double kNarrowestRing = 2.0 / 3;

// The outermost rings: one, unless a passage too narrow for two pipes divides the room.
std::vector<CoilRing> NestRings(const Region& room, double wallDistance, double spacing);
