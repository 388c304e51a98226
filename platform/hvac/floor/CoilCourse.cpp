#include "platform/hvac/floor/CoilCourse.h"

#include <utility>

namespace {

// How far a bend may cut its corner, in pitches. At a right angle this allows a radius of one and a half pitches,
// which is the outer of two nested U-turns.
constexpr double kDeepestCut = 1.5 * (std::numbers::sqrt2 - 1);

struct Bend {
    double sweep = 0;
    double reach = 0;  // from the corner to either end of the arc
};

Bend WantedBend(const AcGePoint3d& before, const CoilCourse::Corner& corner, const AcGePoint3d& after, double radius,
                double pitch) {
    const AcGeVector3d in = corner.point - before, out = after - corner.point;
    const double sweep = std::atan2(in.cross2d(out), in.dotProduct(out));
    const double half = std::abs(sweep) / 2;
    const double clearOfNeighbour = kDeepestCut * pitch / std::max(1 / std::cos(half) - 1, g_fZero);
    return {sweep, std::min({radius, corner.largestRadius, clearOfNeighbour}) * std::tan(half)};
}

// A bend may have half of a side, and what the bend at the other end leaves of the rest.
double ShareOfSide(double length, const Bend& other) {
    return std::max(length / 2, length - other.reach);
}

}  // namespace

void CoilCourse::Append(const AcGePoint3d& point) {
    const size_t count = corners.size();
    if (count > 0 && corners.back().point.Equal2d(point, kCoilTolerance))
        return;
    if (count > 1 &&
        CurveSegment::Line(corners[count - 2].point, point).DistanceTo(corners.back().point) <= kCoilTolerance)
        corners.pop_back();
    corners.push_back({point});
}

CurvePath CoilCourse::Rounded(double radius) const {
    CurvePath path;
    if (corners.size() < 2)
        return path;
    std::vector<Bend> bends(corners.size());
    for (size_t i = 1; radius > 0 && i + 1 < corners.size(); ++i)
        bends[i] = WantedBend(corners[i - 1].point, corners[i], corners[i + 1].point, radius, narrowestPitch);

    AcGePoint3d end = corners.front().point;
    const auto goTo = [&](const AcGePoint3d& point, double sweep) {
        if (!end.Equal2d(point))
            path.segments.push_back(CurveSegment::Between(std::exchange(end, point), point, sweep));
    };
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        const AcGePoint3d& corner = corners[i].point;
        const AcGeVector3d in = corner - corners[i - 1].point, out = corners[i + 1].point - corner;
        const double reach =
            std::min({bends[i].reach, ShareOfSide(in.length(), bends[i - 1]), ShareOfSide(out.length(), bends[i + 1])});
        goTo(corner - in.normal() * reach, 0);
        goTo(corner + out.normal() * reach, bends[i].sweep);
    }
    goTo(corners.back().point, 0);
    return path;
}
