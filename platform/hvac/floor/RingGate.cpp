/*
 * Finds places where a closed ring of pipe can be cut open and joined by two parallel links to a
 * path around it. AllOf tries two cuts for each side of the ring, one at the corner where it
 * starts and one across its middle, and keeps those that are wide enough. Reach then sends a ray
 * from both ends of the run and sets the feet. LinkLength, IsBlockedBy and PassesNear measure up
 * to those feet, so they need a Reach that returned true.
 */
#include "platform/hvac/floor/RingGate.h"

namespace {

// In spacings.
constexpr double kNarrowestGate = 0.6;
constexpr double kWidestGate = 1.5;  // a ring up to this wide is opened across its whole end

// How far the ray goes until it meets the path, from `least` on.
std::optional<double> DistanceAlongRay(const AcGePoint3d& from, const AcGeVector3d& direction, const CurvePath& path,
                                       double least) {
    std::optional<double> nearest;
    for (const CurveSegment& side : path.segments) {
        const double startAside = direction.cross2d(side.start - from), endAside = direction.cross2d(side.end - from);
        // A side counts when its ends lie on opposite sides of the ray or within the tolerance of
        // it. One that runs along the ray has no single crossing; leaving it out also keeps the
        // divisor below from being zero.
        if (std::min(startAside, endAside) > kCoilTolerance || std::max(startAside, endAside) < -kCoilTolerance ||
            std::abs(startAside - endAside) <= kCoilTolerance)
            continue;
        // Offsets of 30 and -10 put the crossing at 30 / 40 = 0.75 of the side. The clamp is for
        // an end that misses the ray by less than the tolerance.
        const double fraction = std::clamp(startAside / (startAside - endAside), 0.0, 1.0);
        const double distance = direction.dotProduct(side.PointAt(fraction) - from);
        if (distance >= least && (!nearest || distance < *nearest))
            nearest = distance;
    }
    return nearest;
}

// The ring twice round, so that any stretch of it is one part.
CurvePath TwiceRound(const AcGePoint3dArray& corners) {
    CurvePath path;
    const size_t count = corners.size();
    for (size_t i = 0; i < 2 * count; ++i)
        path.segments.push_back(CurveSegment::Line(corners[i % count], corners[(i + 1) % count]));
    return path;
}

// How far the nearest side of an inner ring that runs the same way lies from this side, if within one spacing.
double WidthUpToInnerRing(const CoilRing& ring, const CurveSegment& side, double spacing) {
    const AcGeVector3d along = side.TangentAt(0);
    double width = spacing, nearest = std::numeric_limits<double>::infinity();
    for (const CoilRing& inner : ring.inner) {
        for (const AcGePoint3d& corner : inner.corners) {
            const double aside = along.cross2d(corner - side.start), distance = corner.distanceTo(side.start);
            // At a spacing of 100, a corner 80 aside gives 80, while one 50 aside is passed over.
            // Among several, the one closest to the start of the side decides.
            if (aside >= kNarrowestGate * spacing && aside <= spacing + kCoilTolerance && distance < nearest)
                std::tie(width, nearest) = std::pair(aside, distance);
        }
    }
    return width;
}

// The run starts at the corner and ends on its way back there, while it is still `width` aside of
// the first side. Both links go backwards, parallel to that side.
std::optional<RingGate> GateAtCorner(const CurvePath& twiceRound, size_t index, double wanted, double widest,
                                     double spacing) {
    const CurveSegment& first = twiceRound.segments[index];
    const AcGeVector3d along = first.TangentAt(0);
    const auto aside = [&](size_t corner) { return along.cross2d(twiceRound.segments[corner].start - first.start); };
    // The starting corner again, one round later. Going back from it while the offset grows finds
    // where the stretch that closes in on the corner begins.
    const size_t last = index + twiceRound.segments.size() / 2;
    size_t corner = last;
    while (aside(corner - 1) > aside(corner) + kCoilTolerance)
        --corner;
    if (aside(corner) < kNarrowestGate * spacing)
        return std::nullopt;
    const double width = aside(corner) < widest ? aside(corner) : wanted;
    while (aside(corner + 1) >= width)
        ++corner;
    // For an entrance at a spacing of 100, the last side of a 400 square falls from 400 to 0
    // aside, so the run ends (400 - 100) / 400 = 0.75 along it. The next offset is below `width`
    // and this one is not, so the divisor is never zero.
    const double end = static_cast<double>(corner) + (aside(corner) - width) / (aside(corner) - aside(corner + 1));
    return RingGate{twiceRound.Part(static_cast<double>(index), end), -along};
}

std::optional<RingGate> GateInSide(const CurvePath& twiceRound, size_t index, double spacing) {
    const CurveSegment& side = twiceRound.segments[index];
    // A side between 0.6 and 1 spacing long is taken out whole. Any other loses one spacing about
    // its middle, which on a still shorter side reaches round the corners; the check on the run's
    // ends then measures what opening is left along the side.
    const bool isWholeSide = side.Length() >= kNarrowestGate * spacing && side.Length() < spacing;
    const double half = (isWholeSide ? side.Length() : spacing) / 2;
    const double middle = twiceRound.DistanceAt(static_cast<double>(index) + 0.5);
    const CurvePath run = twiceRound.Part(twiceRound.ParamAtDistance(middle + half),
                                          twiceRound.ParamAtDistance(middle + twiceRound.Length() / 2 - half));
    const AcGeVector3d along = side.TangentAt(0);
    if (along.dotProduct(run.StartPoint() - run.EndPoint()) < kNarrowestGate * spacing)
        return std::nullopt;
    return RingGate{run, -along.perpVector()};
}

}  // namespace

std::vector<RingGate> RingGate::AllOf(const CoilRing& ring, double spacing, bool isEntrance) {
    const CurvePath twiceRound = TwiceRound(ring.corners);
    std::vector<RingGate> gates;
    for (size_t i = 0; i < ring.corners.size(); ++i) {
        const double wanted = isEntrance ? spacing : WidthUpToInnerRing(ring, twiceRound.segments[i], spacing);
        const double widest = isEntrance ? spacing : kWidestGate * spacing;
        for (const auto& gate :
             {GateAtCorner(twiceRound, i, wanted, widest, spacing), GateInSide(twiceRound, i, spacing)}) {
            if (gate)
                gates.push_back(*gate);
        }
    }
    return gates;
}

bool RingGate::Reach(const CurvePath& around) {
    // Starting just behind the end accepts one that already lies on the path. The feet stay as
    // they were unless both rays meet it.
    const auto fromStart = DistanceAlongRay(run.StartPoint(), out, around, -kCoilTolerance);
    const auto fromEnd = DistanceAlongRay(run.EndPoint(), out, around, -kCoilTolerance);
    if (!fromStart || !fromEnd)
        return false;
    startFoot = run.StartPoint() + out * *fromStart;
    endFoot = run.EndPoint() + out * *fromEnd;
    return true;
}

double RingGate::LinkLength() const {
    return std::max(startFoot.distanceTo(run.StartPoint()), endFoot.distanceTo(run.EndPoint()));
}

bool RingGate::IsBlockedBy(const CurvePath& obstacle, double margin) const {
    const auto crosses = [&](const AcGePoint3d& end, const AcGePoint3d& foot) {
        // Touching the obstacle at the ring's end or at the foot is no crossing, so the path that
        // carries the feet can be tested too.
        const auto distance = DistanceAlongRay(end, out, obstacle, kCoilTolerance);
        return distance && *distance < end.distanceTo(foot) - kCoilTolerance;
    };
    return crosses(run.StartPoint(), startFoot) || crosses(run.EndPoint(), endFoot) ||
           HasCornerWithin(obstacle, margin, true);
}

bool RingGate::PassesNear(const CurvePath& around, double margin) const {
    return HasCornerWithin(around, margin, false);
}

bool RingGate::HasCornerWithin(const CurvePath& path, double margin, bool betweenLinks) const {
    const AcGePoint3d start = run.StartPoint(), end = run.EndPoint();
    const double width = out.cross2d(start - end);
    const double beforeFoot = betweenLinks ? kCoilTolerance : margin / 2;  // a round wall curves up to the feet
    return std::ranges::any_of(path.segments, [&](const CurveSegment& side) {
        // 0 on the link from the start and `width` on the one from the end. With a width of 100
        // and a margin of 50, corners from -50 to 150 matter, both limits excluded.
        const double aside = out.cross2d(start - side.start);
        const bool between = aside > kCoilTolerance && aside < width - kCoilTolerance;
        if (aside <= -margin || aside >= width + margin || (between && !betweenLinks))
            return false;
        // The links may differ in length, so a corner is measured along the nearer one.
        const auto [from, foot] = aside < width / 2 ? std::pair(start, startFoot) : std::pair(end, endFoot);
        return out.dotProduct(side.start - from) > kCoilTolerance && out.dotProduct(foot - side.start) > beforeFoot;
    });
}
