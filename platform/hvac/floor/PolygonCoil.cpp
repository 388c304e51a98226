#include "platform/hvac/floor/PolygonCoil.h"

#include "platform/drawing/AcGiWorldDraw.h"
#include "platform/hvac/floor/RingGate.h"

// The room is filled with rings one spacing apart. Each ring is cut open and spliced into the one around it, which
// keeps the whole one loop however the rings divide in the arms of the room. Where each gate stands in line with the
// one before, the result is a counterflow spiral. The work is done in a frame with the first corner at the origin,
// the first side along X and the room to its left.

namespace {

// In spacings.
constexpr double kClearance = 0.55;
constexpr double kLongestLink = 4;  // unless it continues a spiral
constexpr double kNarrowestSpur = 0.25;

// A link that meets the run around it more obliquely than this runs beside it, far too near, for most of its length.
const double kShallowestLink = std::sin(ToRadians(20));
constexpr double kLinkCost = 10;  // a short link is square to both rings, which counts for more than where it stands
constexpr double kWidestEntranceCorner = ToRadians(170);

// A ring in its place in the loop.
struct Winding {
    RingGate gate;
    double from = 0, to = 0;  // the stretch that the links take out of the run around it, as distances along that
    bool continuesSpiral = false;
    std::vector<Winding> inner;  // in the order of the run
};

class RingSplicer {
public:
    explicit RingSplicer(double spacing) : m_spacing(spacing), m_clearance(kClearance * spacing) {}

    void SpliceInner(const CoilRing& ring, Winding& outer) const {
        for (const CoilRing& inner : ring.inner) {
            if (std::optional<Winding> winding = BestWinding(inner, ring.inner, outer)) {
                SpliceInner(inner, *winding);
                outer.inner.push_back(std::move(*winding));
            }
        }
        std::ranges::sort(outer.inner, {}, &Winding::from);
    }

private:
    std::optional<Winding> BestWinding(const CoilRing& ring, const std::vector<CoilRing>& siblings,
                                       const Winding& outer) const {
        std::optional<Winding> best;
        for (RingGate& gate : RingGate::AllOf(ring, m_spacing, false)) {
            if (!gate.Reach(outer.gate.run))
                continue;
            Winding winding = Placed(std::move(gate), outer.gate);
            if ((!best || Cost(winding, outer) < Cost(*best, outer)) && FitsInto(winding, outer) &&
                IsClearOf(winding, siblings, ring))
                best = std::move(winding);
        }
        return best;
    }

    static Winding Placed(RingGate gate, const RingGate& outer) {
        const CurvePath& run = outer.run;
        const double from = run.DistanceAt(run.ClosestParam(gate.endFoot));
        const double to = run.DistanceAt(run.ClosestParam(gate.startFoot));
        const bool inLine = gate.startFoot.Equal2d(run.EndPoint(), kCoilTolerance);
        return {std::move(gate), from, to, inLine};
    }

    static double Cost(const Winding& winding, const Winding& outer) {
        const RingGate& gate = winding.gate;
        const double offset = gate.startFoot.distanceTo(outer.gate.run.EndPoint());
        return winding.continuesSpiral ? -gate.out.dotProduct(outer.gate.out) : offset + kLinkCost * gate.LinkLength();
    }

    bool FitsInto(const Winding& winding, const Winding& outer) const {
        const RingGate& gate = winding.gate;
        const double cut = winding.to - winding.from;
        if (cut <= 0 || cut > gate.startFoot.distanceTo(gate.endFoot) + 2 * m_spacing)
            return false;
        if (!winding.continuesSpiral && gate.LinkLength() > kLongestLink * m_spacing)
            return false;
        if (!MeetsSteeply(outer.gate.run, gate.startFoot, gate.out) ||
            !MeetsSteeply(outer.gate.run, gate.endFoot, gate.out))
            return false;
        return !gate.PassesNear(outer.gate.run, m_clearance) &&
               std::ranges::none_of(outer.inner, [&](const Winding& other) { return Collide(winding, other); });
    }

    // At a corner of the run, either of its sides will do.
    static bool MeetsSteeply(const CurvePath& run, const AcGePoint3d& foot, const AcGeVector3d& out) {
        const double param = run.ClosestParam(foot);
        const auto steep = [&](double at) {
            return at >= 0 && at <= run.EndParam() && std::abs(out.cross2d(run.TangentAt(at))) >= kShallowestLink;
        };
        const double corner = std::round(param);
        if (foot.distanceTo(run.PointAt(corner)) < kCoilTolerance)
            return steep(corner - 0.5) || steep(corner + 0.5);
        return steep(param);
    }

    bool Collide(const Winding& first, const Winding& second) const {
        const RingGate& other = second.gate;
        const AcGePoint3d links[] = {other.run.StartPoint(), other.startFoot, other.endFoot, other.run.EndPoint()};
        return (first.from < second.to + m_clearance && second.from < first.to + m_clearance) ||
               first.gate.IsBlockedBy(ClosedPathThrough(links), m_clearance);
    }

    // In a spiral that goes on, the next gate takes away the end of the run, so that may come near to its link.
    bool IsClearOf(const Winding& winding, const std::vector<CoilRing>& siblings, const CoilRing& own) const {
        const RingGate& gate = winding.gate;
        const bool spiralGoesOn = winding.continuesSpiral && !own.inner.empty();
        return !gate.IsBlockedBy(gate.run, spiralGoesOn ? 0 : m_clearance) &&
               std::ranges::none_of(siblings, [&](const CoilRing& ring) {
                   return &ring != &own && gate.IsBlockedBy(ClosedPathThrough(ring.corners), m_clearance);
               });
    }

    double m_spacing;
    double m_clearance;
};

void AppendStretch(AcGePoint3dArray& points, const CurvePath& run, double fromDistance, double toDistance) {
    const double from = run.ParamAtDistance(fromDistance), to = run.ParamAtDistance(toDistance);
    points.push_back(run.PointAt(from));
    for (double corner = std::floor(from) + 1; corner < to; ++corner)
        points.push_back(run.PointAt(corner));
    points.push_back(run.PointAt(to));
}

// From the start of the run. A double line comes out at its end; a single line follows the spiral inwards and stays
// there, going out and back only into the side arms.
AcGePoint3dArray Trace(const Winding& winding, bool doubleLine) {
    const CurvePath& run = winding.gate.run;
    AcGePoint3dArray points;
    double done = 0;
    for (const Winding& inner : winding.inner) {
        const bool staysInside = !doubleLine && inner.continuesSpiral;
        AppendStretch(points, run, done, staysInside ? inner.to : inner.from);
        const AcGePoint3dArray inside = Trace(inner, !staysInside);
        if (staysInside) {
            points.insert(points.end(), inside.begin(), inside.end());
            return points;
        }
        points.insert(points.end(), inside.rbegin(), inside.rend());
        done = inner.to;
    }
    AppendStretch(points, run, done, run.Length());
    return points;
}

AcGePoint3d CentreOfSpiral(const Winding& outermost) {
    const Winding* winding = &outermost;
    while (!winding->inner.empty())
        winding = &winding->inner.back();
    return winding->gate.run.MidPoint();
}

bool IsInLineWithFirstSide(const RingGate& gate, double wallDistance) {
    return gate.out.isEqualTo(-AcGeVector3d::kXAxis, g_distZero) && gate.run.StartPoint().x > -kCoilTolerance &&
           std::abs(gate.startFoot.y - wallDistance) <= kCoilTolerance;
}

// The gate in line with the first side or, where that side has no run that can start so, the one nearest to its start.
std::optional<Winding> WindFromEntrance(const AcGePoint3dArray& room, double wallDistance, double spacing) {
    const CurvePath walls = ClosedPathThrough(room);
    const auto rank = [&](const RingGate& gate) {
        const bool grazesWall =
            gate.LinkLength() > wallDistance + spacing && gate.IsBlockedBy(walls, wallDistance - kCoilTolerance);
        return std::tuple(grazesWall, !IsInLineWithFirstSide(gate, wallDistance),
                          gate.startFoot.asVector().length() + gate.LinkLength());
    };
    const std::vector<CoilRing> rings = NestRings({room}, wallDistance, spacing);
    const auto largest =
        std::ranges::max_element(rings, {}, [](const CoilRing& ring) { return SignedAreaOf(ring.corners); });
    if (largest == rings.end())
        return std::nullopt;
    std::optional<Winding> winding;
    for (RingGate& gate : RingGate::AllOf(*largest, spacing, true)) {
        if (gate.Reach(walls) && !gate.IsBlockedBy(gate.run, 0) && (!winding || rank(gate) < rank(winding->gate)))
            winding = Winding{std::move(gate)};
    }
    if (winding)
        RingSplicer(spacing).SpliceInner(*largest, *winding);
    return winding;
}

// A first corner that points into the room has no wall across the leads. A spur two runs deep stands in for it, and the
// spiral steps inwards round that. Where the spur would cut off a part of the room, the ports go onto the nearest wall.
std::optional<Winding> WindRoom(const AcGePoint3dArray& room, double wallDistance, double spacing) {
    std::optional<Winding> fromWall = WindFromEntrance(room, wallDistance, spacing);
    if (!fromWall || room.back().asVector().angle() <= kWidestEntranceCorner)
        return fromWall;
    const double width = std::max(spacing - wallDistance, kNarrowestSpur * spacing), depth = 2 * spacing;
    const auto spur = AcDbExtents({0, -1}, {width, depth}).corners2d();
    const Region rest = SubtractRegion({room}, {{spur.begin(), spur.end()}});
    std::optional<Winding> fromSpur =
        rest.size() == 1 ? WindFromEntrance(rest.front(), wallDistance, spacing) : std::nullopt;
    if (!fromSpur || !IsInLineWithFirstSide(fromSpur->gate, wallDistance))
        return fromWall;
    const double lostArea = fromWall->gate.run.SignedArea() - fromSpur->gate.run.SignedArea();
    return lostArea <= (width + 2 * wallDistance + spacing) * depth ? fromSpur : fromWall;
}

bool EndsWithStepOfWall(const AcGePoint3dArray& corners) {
    const AcGeVector3d step = corners.front() - corners.back();
    return step.length() > g_distZero && step.isPerpendicularTo(corners[1] - corners[0], g_distZero) &&
           step.isPerpendicularTo(corners.back() - corners[corners.size() - 2], g_distZero);
}

AcGePoint3dArray DistinctCorners(const AcGePoint3dArray& outline, double spacing) {
    AcGePoint3dArray corners;
    for (const AcGePoint3d& point : outline) {
        if (corners.empty() || !corners.back().Equal2d(point))
            corners.push_back(point.inPlan());
    }
    if (corners.size() > 1 && corners.back().Equal2d(corners.front(), spacing) && !EndsWithStepOfWall(corners))
        corners.pop_back();
    return corners;
}

bool IsWorkable(const AcGePoint3dArray& corners, double wallDistance, double spacing) {
    const double limit = std::min(kMostCoilRuns * spacing, kLargestRegionCoordinate / kMostCoilRuns);
    return corners.size() >= 3 && spacing < limit && wallDistance < limit &&
           std::ranges::all_of(corners, [&](const AcGePoint3d& point) { return point.distanceTo(corners[0]) < limit; });
}

// A bend round a corner of the wall must not be wider than its distance from that corner.
void KeepBendsOffWalls(CoilCourse& course, const AcGePoint3dArray& outline, double wallDistance) {
    const size_t count = outline.size();
    const double sense = SignedAreaOf(outline);
    for (size_t i = 0; i < count; ++i) {
        const AcGePoint3d &before = outline[(i + count - 1) % count], &after = outline[(i + 1) % count];
        if ((outline[i] - before).cross2d(after - outline[i]) * sense >= 0)
            continue;
        for (CoilCourse::Corner& corner : course.corners) {
            if (corner.point.Equal2d(outline[i], 2 * wallDistance + kCoilTolerance))
                corner.largestRadius = wallDistance;
        }
    }
}

}  // namespace

CoilCourse PolygonCoil::LayOut() const {
    const AcGePoint3dArray corners = DistinctCorners(outline, spacing);
    if (!IsWorkable(corners, wallDistance, spacing))
        return {};
    const AcGeVector3d along = (corners[1] - corners[0]).normal();
    const AcGeMatrix3d frame{corners[0], along, SignedAreaOf(corners) > 0 ? along.perpVector() : -along.perpVector()};
    AcGePoint3dArray local;
    for (const AcGeMatrix3d toLocal = frame.inverse(); const AcGePoint3d& corner : corners)
        local.push_back(toLocal * corner);
    if (CrossesItself(local))
        return {};
    const auto winding = WindRoom(local, wallDistance, spacing);
    if (!winding)
        return {};

    CoilCourse course{.narrowestPitch = kNarrowestRing * spacing, .turningPoint = frame * CentreOfSpiral(*winding)};
    course.Append(frame * winding->gate.startFoot);
    for (const AcGePoint3d& point : Trace(*winding, doubleLine))
        course.Append(frame * point);
    if (doubleLine)
        course.Append(frame * winding->gate.endFoot);
    KeepBendsOffWalls(course, corners, wallDistance);
    return course;
}
