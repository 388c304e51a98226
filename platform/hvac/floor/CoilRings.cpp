#include "platform/hvac/floor/CoilRings.h"

#include "platform/drawing/AcGiWorldDraw.h"

namespace {

constexpr double kShortestStrip = 2;  // in spacings
constexpr double kMostTaper = 1.4;    // of a strip: its greatest width over its mean width
constexpr double kMostTaperOfPart = 1.15;
constexpr double kOverlap = 0.01;   // in spacings; keeps rounding from leaving slivers between two regions
constexpr double kSmallStep = 0.4;  // in spacings
constexpr double kRampLength = 4;   // in heights of the step

Region WideEnoughForTwoPipes(const Region& room, double depth, double spacing) {
    const double half = kNarrowestRing * spacing / 2;
    return OffsetRegion(OffsetRegion(room, -(depth + half)), half);
}

struct Strip {
    AcGePoint3dArray outline;
    double length, width;  // of the rectangle with its area and circumference

    static Strip Of(const AcGePoint3dArray& outline) {
        const double sum = ClosedPathThrough(outline).Length() / 2;
        const double difference = std::sqrt(std::max(sum * sum - 4 * SignedAreaOf(outline), 0.0));
        return {outline, (sum + difference) / 2, (sum - difference) / 2};
    }

    bool IsLong(double spacing) const { return width > 0 && length + width >= kShortestStrip * spacing; }
    bool IsEven(double mostTaper) const { return OffsetRegion({outline}, -mostTaper * width / 2).empty(); }
};

// The long and even strips of the region, leaving out wedges and spots. One that runs through arms of different widths
// is taken apart.
std::vector<Strip> StripsOf(const Region& region, double spacing, bool takesApart = true) {
    std::vector<Strip> strips;
    for (const AcGePoint3dArray& outline : region) {
        const Strip strip = Strip::Of(outline);
        if (!strip.IsLong(spacing))
            continue;
        if (strip.IsEven(takesApart ? kMostTaper : kMostTaperOfPart)) {
            strips.push_back(strip);
        } else if (takesApart) {
            const Region wide = OffsetRegion(OffsetRegion({outline}, -strip.width / 2), strip.width / 2);
            for (const Region& part : {wide, SubtractRegion({outline}, OffsetRegion(wide, kOverlap * spacing))})
                std::ranges::move(StripsOf(part, spacing, false), std::back_inserter(strips));
        }
    }
    return strips;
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
    for (const Strip& strip : StripsOf(rest, spacing))
        rings = UniteRegions(rings, OffsetRegion({strip.outline}, (spacing - strip.width) / 3));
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
