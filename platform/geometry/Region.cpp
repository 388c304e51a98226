/*
 * Unites, subtracts and offsets plane regions with Clipper, which works on integers. Input goes to
 * a fine grid through ToGrid, and resulting regions come back through FromGrid, which also tidies
 * their outlines. Only x and y take part.
 */
#include "platform/geometry/Region.h"

#include <clipper.hpp>

namespace {

// The largest allowed coordinate, 1e12, becomes 1e17 on the grid, which a signed 64-bit integer
// still holds.
constexpr double kGridPerUnit = 1e5;
constexpr double kMiterLimit = 2;
constexpr double kStraightWithin = 100;  // grid steps: a corner this near to the line between its neighbours is none

ClipperLib::Paths ToGrid(const Region& region) {
    ClipperLib::Paths paths;
    for (const AcGePoint3dArray& outline : region) {
        ClipperLib::Path& path = paths.emplace_back();
        for (const AcGePoint3d& point : outline)
            path.emplace_back(std::llround(point.x * kGridPerUnit), std::llround(point.y * kGridPerUnit));
    }
    return paths;
}

Region FromGrid(ClipperLib::Paths paths) {
    ClipperLib::CleanPolygons(paths, kStraightWithin);
    // Cleaning can reduce a sliver to nothing, so short paths are dropped after it, not before.
    std::erase_if(paths, [](const ClipperLib::Path& path) { return path.size() < 3; });
    Region region;
    for (const ClipperLib::Path& path : paths) {
        AcGePoint3dArray& outline = region.emplace_back();
        for (const ClipperLib::IntPoint& point : path)
            outline.emplace_back(point.X / kGridPerUnit, point.Y / kGridPerUnit);
    }
    return region;
}

Region Combine(ClipperLib::ClipType operation, const Region& first, const Region& second) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(ToGrid(first), ClipperLib::ptSubject, true);
    clipper.AddPaths(ToGrid(second), ClipperLib::ptClip, true);
    ClipperLib::Paths result;
    // Non-zero filling counts a counter-clockwise outline as +1 and a clockwise hole in it as -1,
    // so the hole sums to 0 and stays open.
    clipper.Execute(operation, result, ClipperLib::pftNonZero);
    return FromGrid(std::move(result));
}

}  // namespace

double SignedAreaOf(const AcGePoint3dArray& outline) {
    double twice = 0;
    // Triangles fan out from the first point, and fewer than three points give 0. For (0,0),
    // (2,0), (2,1), (0,1) the terms are 2 and 2, so the area is 2; clockwise it is -2.
    for (size_t i = 2; i < outline.size(); ++i)
        twice += (outline[i - 1] - outline[0]).cross2d(outline[i] - outline[0]);
    return twice / 2;
}

bool CrossesItself(const AcGePoint3dArray& outline) {
    ClipperLib::Paths parts;
    // Simplifying splits the outline where it meets itself, so a figure of eight yields two parts.
    ClipperLib::SimplifyPolygons(ToGrid({outline}), parts, ClipperLib::pftEvenOdd);
    return parts.size() > 1;
}

Region OffsetRegion(const Region& region, double distance) {
    ClipperLib::ClipperOffset offset(kMiterLimit);
    offset.AddPaths(ToGrid(region), ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths result;
    offset.Execute(result, distance * kGridPerUnit);
    return FromGrid(std::move(result));
}

Region UniteRegions(const Region& first, const Region& second) {
    return Combine(ClipperLib::ctUnion, first, second);
}

Region SubtractRegion(const Region& from, const Region& part) {
    return Combine(ClipperLib::ctDifference, from, part);
}
