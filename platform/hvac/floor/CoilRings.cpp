#include "platform/hvac/floor/CoilRings.h"

#include "platform/geometry/CurvePath.h"

namespace {

constexpr double kShortestStrip = 2;  // in spacings
constexpr double kMostTaper = 1.4;    // of a strip: its greatest width over its mean width
constexpr double kOverlap = 0.01;     // in spacings; keeps rounding from leaving slivers between two regions
constexpr double kSmallStep = 0.4;    // in spacings
constexpr double kRampLength = 4;     // in heights of the step

Region WideEnoughForTwoPipes(const Region& room, double depth, double spacing) {
    const double half = kNarrowestRing * spacing / 2;
    return OffsetRegion(OffsetRegion(room, -(depth + half)), half);
}

// The width of a long and even strip; nothing for a wedge or a spot.
std::optional<double> StripWidth(const AcGePoint3dArray& outline, double spacing) {
    double lengthPlusWidth = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        lengthPlusWidth += outline[i].distanceTo(outline[(i + 1) % outline.size()]) / 2;
    const double lengthMinusWidth = std::sqrt(lengthPlusWidth * lengthPlusWidth - 4 * SignedAreaOf(outline));
    const double width = (lengthPlusWidth - lengthMinusWidth) / 2;
    if (lengthPlusWidth >= kShortestStrip * spacing && width > 0 &&
        OffsetRegion({outline}, -kMostTaper * width / 2).empty())
        return width;
    return std::nullopt;
}

// Where a ring narrows by a small step, two right angles would be too tight to bend. The outer corner moves back along
// its side, which makes a ramp of the step.
void EaseSteps(AcGePoint3dArray& ring, double spacing) {
    const size_t count = ring.size();
    for (size_t i = 0; i < count; ++i) {
        AcGePoint3d &from = ring[(i + 1) % count], &to = ring[(i + 2) % count];
        const AcGeVector3d in = from - ring[i], step = to - from, out = ring[(i + 3) % count] - to;
        if (step.length() >= kSmallStep * spacing || in.cross2d(step) * step.cross2d(out) >= 0)
            continue;
        const bool inwards = in.cross2d(step) > 0;
        const AcGeVector3d side = inwards ? -in : out;
        (inwards ? from : to) += side.normal() * std::min(kRampLength * step.length(), side.length() / 2);
    }
}

// A strip that is too narrow for two pipes would leave more than two spacings bare. It is widened until its two
// pipes divide that gap evenly.
Region InnerRingsAt(const Region& room, double depth, double spacing) {
    Region rings = WideEnoughForTwoPipes(room, depth, spacing);
    const Region rest = SubtractRegion(OffsetRegion(room, -depth), OffsetRegion(rings, kOverlap * spacing));
    for (const AcGePoint3dArray& strip : rest) {
        if (const auto width = StripWidth(strip, spacing))
            rings = UniteRegions(rings, OffsetRegion({strip}, (spacing - *width) / 3));
    }
    for (AcGePoint3dArray& ring : rings)
        EaseSteps(ring, spacing);
    return rings;
}

std::vector<CoilRing> RingsAround(const Region& region, std::vector<CoilRing> inner) {
    std::vector<CoilRing> rings;
    for (const AcGePoint3dArray& outline : region) {
        if (SignedAreaOf(outline) > 0)
            rings.push_back({outline});
    }
    for (CoilRing& ring : inner) {
        const auto around = std::ranges::find_if(
            rings, [&](const CoilRing& outer) { return IsInsidePolygon(outer.corners, ring.corners.front()); });
        if (around != rings.end())
            around->inner.push_back(std::move(ring));
    }
    return rings;
}

}  // namespace

std::vector<CoilRing> NestRings(const Region& room, double wallDistance, double spacing) {
    std::vector<Region> levels{WideEnoughForTwoPipes(room, wallDistance, spacing)};
    while (!levels.back().empty())
        levels.push_back(InnerRingsAt(room, wallDistance + spacing * static_cast<double>(levels.size()), spacing));
    std::vector<CoilRing> rings;
    for (auto level = levels.rbegin(); level != levels.rend(); ++level)
        rings = RingsAround(*level, std::move(rings));
    return rings;
}
