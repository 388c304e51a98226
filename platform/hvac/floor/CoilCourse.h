#pragma once

#include "platform/geometry/CurvePath.h"

// The way of a coil's pipe from inlet to outlet before its corners are rounded, in plan.
struct CoilCourse {
    struct Corner {
        AcGePoint3d point;
        double largestRadius = std::numeric_limits<double>::infinity();
    };

    std::vector<Corner> corners;
    double narrowestPitch = 0;
    std::optional<AcGePoint3d> turningPoint;  // where the water starts back, in a pattern that has such a place

    // Leaves out a point that repeats the last, and a corner that the new point shows to be none.
    void Append(const AcGePoint3d& point);
    // Each corner gets the radius, or as much of it as its two sides and the neighbouring run allow.
    CurvePath Rounded(double radius) const;
};

// More runs than any floor has; the limit keeps a mistyped spacing from taking all time and memory.
inline constexpr int kMostCoilRuns = 2000;
// Offset outlines come from a grid, so corners meet less exactly than in other geometry.
inline constexpr double kCoilTolerance = 0.02;
