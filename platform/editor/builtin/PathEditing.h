#pragma once

#include "platform/geometry/CurvePath.h"

struct Chain {
    CurvePath path;
    std::vector<size_t> pieces;  // the first gave the direction
};

// Joins paths whose ends meet. Each chain starts from the earliest piece that is left, and at a fork takes the
// earliest. Then a gap wider than g_distZero, but within the tolerance, is bridged by a straight segment, from each end
// to the nearest end of another chain.
std::vector<Chain> JoinPaths(const std::vector<CurvePath>& pieces, double tolerance);

struct FilletedPath {
    CurvePath path;
    int rounded = 0;
    int tooShort = 0;
};

// Rounds the corners between the straight segments of a level path, as far as their lengths allow.
FilletedPath FilletCorners(const CurvePath& path, bool closed, double radius);
