/*
 * Places the parallel runs of a coil across its width. Two fronts start at the walls and move
 * inwards, the shallower one stepping next, until another pair of runs would crowd the middle. The
 * gaps of both fronts are then joined around a middle gap, stretched or shrunk to fill the width
 * exactly, and summed into distances.
 */
#include "platform/hvac/floor/Lanes.h"

#include <numeric>

#include "platform/drawing/FieldTable.h"
#include "platform/hvac/core/HvacGeometry.h"
#include "platform/hvac/floor/CoilCourse.h"

namespace {

constexpr double kNarrowest = 0.9;       // of its pitch, to which a gap in the middle shrinks
constexpr double kSmallestMiddle = 0.5;  // of the pitch: with less left over, the last two runs are not laid

// The zone is in metres and the depth in millimetres: with a zone of 1, a run at 1000 already lies
// beyond it.
bool InZone(const SCoilPipeBdData& side, double depth) {
    return side.haveBoundary && depth < side.boundary * kMmPerMetre - g_distZero;
}

// The runs laid so far from one wall.
struct Front {
    const SCoilPipeBdData* side;
    double depth;
    std::vector<double> gaps;
};

class LaneSpreader {
public:
    LaneSpreader(double width, double wallDistance, const SCoilPipeBdData& first, const SCoilPipeBdData& second)
        : m_width(width), m_fronts{{{&first, wallDistance}, {&second, wallDistance}}} {}

    double Rest() const { return m_width - m_fronts[0].depth - m_fronts[1].depth; }
    size_t MiddleGap() const { return m_fronts[0].gaps.size(); }

    // The pitch of the gap that the shallower front lays next. Its own zone comes first, then the
    // opposite one, whose depth is measured from the far wall: at 1100 of 3000 that is 1900,
    // inside a far zone of 2 m but not of 1 m.
    double NextPitch() const {
        const Front &near = m_fronts[Shallower()], &far = m_fronts[1 - Shallower()];
        if (InZone(*near.side, near.depth))
            return near.side->spaceOut;
        return InZone(*far.side, m_width - near.depth) ? far.side->spaceOut : near.side->spaceIn;
    }

    // False, with nothing laid, when two more runs leave too little between them.
    bool LayTwoRuns() {
        const size_t first = LayRun(), second = LayRun();
        if (Rest() >= kSmallestMiddle * NextPitch())
            return true;
        // Both runs may lie on the same front, which then gives up its last two gaps.
        for (size_t index : {second, first}) {
            m_fronts[index].depth -= m_fronts[index].gaps.back();
            m_fronts[index].gaps.pop_back();
        }
        return false;
    }

    // From wall to wall, with the middle one at its pitch.
    std::vector<double> Gaps() const {
        std::vector<double> gaps = m_fronts[0].gaps;
        gaps.push_back(NextPitch());
        gaps.insert(gaps.end(), m_fronts[1].gaps.rbegin(), m_fronts[1].gaps.rend());
        return gaps;
    }

private:
    size_t Shallower() const { return m_fronts[0].depth <= m_fronts[1].depth + g_distZero ? 0 : 1; }

    size_t LayRun() {
        const size_t index = Shallower();
        const double pitch = NextPitch();
        m_fronts[index].depth += pitch;
        m_fronts[index].gaps.push_back(pitch);
        return index;
    }

    double m_width;
    std::array<Front, 2> m_fronts;
};

// Widens the stretch around the middle gap until its factor is within limits or it holds every
// gap. For 1000 between walls, 100 to the wall and a pitch of 200, three gaps of 200 leave 200
// over. The middle alone would double; with a widest factor of 1.5 all three grow to 266.7.
void ShareSurplus(std::vector<double>& gaps, size_t middle, double surplus, double widest) {
    auto from = gaps.begin() + middle, to = from + 1;
    const auto factor = [&] { return 1 + surplus / std::accumulate(from, to, 0.0); };
    while ((factor() < kNarrowest || factor() > widest) && (from != gaps.begin() || to != gaps.end())) {
        from -= from != gaps.begin();
        to += to != gaps.end();
    }
    // The factor is taken once, before any gap it sums is scaled.
    std::for_each(from, to, [by = factor()](double& gap) { gap *= by; });
}

// A lower limit on the pitch bounds the number of runs and lets the laying loop end.
bool HasUsablePitches(const SCoilPipeBdData& side, double width) {
    const double finest = std::max(width / kMostCoilRuns, g_distZero);
    return side.spaceIn > finest && (!side.haveBoundary || side.spaceOut > finest);
}

}  // namespace

void SCoilPipeBdData::VisitFields(FieldTable& fields) {
    fields("hasZone", haveBoundary)("zoneDepth", boundary)("zonePitch", spaceOut)("pitch", spaceIn);
}

Lanes SpreadLanes(double width, double wallDistance, const SCoilPipeBdData& first, const SCoilPipeBdData& second,
                  double widest) {
    LaneSpreader spreader(width, wallDistance, first, second);
    const bool twoRunsFit = spreader.Rest() >= spreader.NextPitch() - g_distZero;
    if (!twoRunsFit || !HasUsablePitches(first, width) || !HasUsablePitches(second, width))
        return {};
    while (spreader.LayTwoRuns()) {
    }

    std::vector<double> gaps = spreader.Gaps();
    // The middle gap already counts as one pitch, so only the rest beyond that is shared.
    ShareSurplus(gaps, spreader.MiddleGap(), spreader.Rest() - spreader.NextPitch(), widest);
    Lanes lanes{wallDistance};
    for (double gap : gaps)
        lanes.push_back(lanes.back() + gap);
    return lanes;
}
