/*
 * Finds where paths meet in two stages. Closed formulas first give candidate points for whole
 * lines and circles, then FractionOf keeps those that lie on both pieces. IntersectPaths cuts the
 * paths into pieces, runs each pair through both stages and sorts the hits by fraction, so the
 * result follows the first path. With a plane, the search works on flattened copies, and the
 * fraction found there is carried over to the real piece. MeetsBox2d uses the same search for
 * arcs.
 */
#include "platform/geometry/Intersection.h"

namespace {

// The other limits are multiples of it: 2 for accepting a candidate, 10 for merging points, so
// they move together.
constexpr double kTouch = 1e-6;  // curves nearer than this meet

// One segment of a path, as seen for the intersection, and how far it reaches.
struct Piece {
    // The flattened copy when a plane is given, otherwise equal to `real`. Both run evenly over
    // the same fractions, so a fraction found on one holds on the other.
    CurveSegment seen;
    CurveSegment real;
    bool openStart;
    bool openEnd;
    AcDbExtents box;

    bool IsBounded() const { return !openStart && !openEnd; }

    std::optional<double> FractionOf(const AcGePoint3d& point) const {
        // One open end is enough to search the whole line or circle. A line is then clamped at its
        // closed end: with just the end open, -0.3 becomes 0. An arc stays unclamped and counts as
        // its full circle.
        double fraction = seen.ClosestFraction(point, !IsBounded());
        if (!seen.IsArc() && ((fraction < 0 && !openStart) || (fraction > 1 && !openEnd)))
            fraction = std::clamp(fraction, 0.0, 1.0);
        // This distance rejects the false candidates: one beyond a closed end is compared with
        // that end and found too far away.
        return seen.PointAt(fraction).distanceTo(point) <= 2 * kTouch ? std::optional(fraction) : std::nullopt;
    }
};

// The candidates below are the common points of the whole lines and circles, and possibly more.

AcGePoint3dArray LineAndLine(const CurveSegment& a, const CurveSegment& b) {
    const AcGeVector3d u = a.end - a.start, v = b.end - b.start;
    if (u.isParallelTo(v))
        return {};
    const AcGeVector3d across = u.crossProduct(v);
    // For lines that pass each other in space this is the point of `a` nearest to `b`, which
    // FractionOf of `b` then refuses. With a from (0,0) to (4,0) and b from (1,-1) to (1,1) it is
    // 16 / 64 = 0.25, so (1,0).
    return {a.PointAt((b.start - a.start).crossProduct(v).dotProduct(across) / across.dotProduct(across))};
}

AcGePoint3dArray LineAndCircle(const CurveSegment& line, const CurveSegment& arc) {
    const AcGeVector3d along = line.TangentAt(0);
    const double climb = along.dotProduct(arc.normal);
    // A line at a slant to the arc's plane pierces it once. Whether that point is on the circle is
    // left to FractionOf.
    if (std::abs(climb) > g_fZero)
        return {line.start + along * ((arc.center - line.start).dotProduct(arc.normal) / climb)};
    const AcGePoint3d foot = line.ClosestPoint(arc.center, true);
    const double distance = foot.distanceTo(arc.center), radius = arc.Radius();
    // A tangent gives one point instead of two nearly equal ones, and the root below can't become
    // negative. A line that misses the circle also ends here, and its foot is refused later.
    if (distance >= radius - kTouch)
        return {foot};
    // With radius 5 and distance 3, half is 4: the hits lie 4 to either side of the foot.
    const double half = std::sqrt(radius * radius - distance * distance);
    return {foot - along * half, foot + along * half};
}

AcGePoint3dArray CircleAndCircle(const CurveSegment& a, const CurveSegment& b) {
    const AcGeVector3d between = b.center - a.center;
    if (!a.normal.isParallelTo(b.normal, g_fZero)) {
        // Circles in different planes can meet only on the line shared by both planes. `slope`
        // stays in the plane of `a` while it leads towards that of `b`.
        const AcGeVector3d slope = b.normal.orthoProject(a.normal);
        const AcGePoint3d onBothPlanes = a.center + slope * (between.dotProduct(b.normal) / slope.dotProduct(b.normal));
        return LineAndCircle(CurveSegment::Line(onBothPlanes, onBothPlanes + a.normal.crossProduct(b.normal)), a);
    }
    const double distance = between.length(), ra = a.Radius(), rb = b.Radius();
    // Concentric circles have no direction between them, and the division below needs a distance.
    if (distance <= kTouch)
        return {};
    // The foot of the common chord on the line of centres. Two radii of 5 at distance 6 give 36 /
    // 12 = 3, and LineAndCircle then finds the points 4 to either side.
    const AcGePoint3d foot = a.center + between.normal() * ((distance * distance + ra * ra - rb * rb) / (2 * distance));
    return LineAndCircle(CurveSegment::Line(foot, foot + a.normal.crossProduct(between)), a);
}

AcGePoint3dArray Candidates(const CurveSegment& a, const CurveSegment& b) {
    // A piece without length has no direction for the formulas, so it is handled first, as a
    // point.
    if (a.Length() <= kTouch)
        return {a.start};
    if (b.Length() <= kTouch)
        return {b.start};
    if (a.IsArc())
        return b.IsArc() ? CircleAndCircle(a, b) : LineAndCircle(b, a);
    return b.IsArc() ? LineAndCircle(a, b) : LineAndLine(a, b);
}

CurveSegment Flatten(const CurveSegment& segment, const AcGeVector3d& normal) {
    // Drops onto the plane through the origin; the plane's normal matters here, its own origin
    // does not.
    const auto drop = [&](const AcGePoint3d& p) { return AcGePoint3d::kOrigin + p.asVector().orthoProject(normal); };
    return {drop(segment.start), drop(segment.end), segment.sweep, drop(segment.center), segment.normal};
}

std::vector<Piece> PiecesOf(const CurvePath& path, bool extend, const AcGePlane* plane) {
    std::vector<Piece> pieces;
    const auto add = [&](const CurveSegment& real) {
        const CurveSegment seen = plane ? Flatten(real, plane->normal) : real;
        // The margin equals the distance FractionOf accepts, so the box test can't discard a pair
        // that would have matched.
        pieces.push_back({seen, real, false, false, seen.Extents().expandedBy(2 * kTouch)});
    };
    for (const CurveSegment& segment : path.segments) {
        // An arc tilted against the viewing plane would look like an ellipse, which the formulas
        // don't cover, so it is replaced by short chords.
        if (!plane || !segment.IsArc() || segment.normal.isParallelTo(plane->normal, g_fZero)) {
            add(segment);
            continue;
        }
        const AcGePoint3dArray points = segment.Sample();
        for (size_t i = 1; i < points.size(); ++i)
            add(CurveSegment::Line(points[i - 1], points[i]));
    }
    // Only the outer ends of an open path can go on; a closed path has none.
    if (extend && !pieces.empty() && !path.IsClosed())
        pieces.front().openStart = pieces.back().openEnd = true;
    return pieces;
}

AcGePoint3dArray IntersectPaths(const CurvePath& first, const CurvePath& second, AcDb::Intersect mode,
                                const AcGePlane* plane) {
    const std::vector<Piece> others = PiecesOf(second, mode == AcDb::kExtendArg || mode == AcDb::kExtendBoth, plane);
    AcGePoint3dArray points;
    for (const Piece& piece : PiecesOf(first, mode == AcDb::kExtendThis || mode == AcDb::kExtendBoth, plane)) {
        std::vector<double> fractions;
        for (const Piece& other : others) {
            // An open piece reaches beyond its box, so the box test is limited to pairs that are
            // closed at both ends.
            if (piece.IsBounded() && other.IsBounded() && !piece.box.meets2d(other.box))
                continue;
            for (const AcGePoint3d& candidate : Candidates(piece.seen, other.seen)) {
                if (const auto fraction = piece.FractionOf(candidate); fraction && other.FractionOf(candidate))
                    fractions.push_back(*fraction);
            }
        }
        std::sort(fractions.begin(), fractions.end());
        // The real piece supplies the height that flattening removed. A hit on a joint is found on
        // both neighbours, and AddDistinctPoint keeps one.
        for (double fraction : fractions)
            AddDistinctPoint(points, piece.real.PointAt(fraction));
    }
    return points;
}

}  // namespace

AcGePoint3dArray Intersect(const CurvePath& first, const CurvePath& second, AcDb::Intersect mode) {
    return IntersectPaths(first, second, mode, nullptr);
}

AcGePoint3dArray Intersect(const CurvePath& first, const CurvePath& second, AcDb::Intersect mode,
                           const AcGePlane& plane) {
    return IntersectPaths(first, second, mode, &plane);
}

std::optional<AcGePoint3d> IntersectLines2d(const AcGePoint3d& a, const AcGeVector3d& aDirection, const AcGePoint3d& b,
                                            const AcGeVector3d& bDirection) {
    // With unit directions the cross product is the sine of the angle, so the parallel test
    // doesn't depend on length. A direction without extent in plan gives 0 and no result.
    const AcGeVector3d u = aDirection.inPlan().normal(), v = bDirection.inPlan().normal();
    if (std::abs(u.cross2d(v)) <= AcGeContext::gTol.equalVector)
        return std::nullopt;
    return a + u * ((b - a).cross2d(v) / u.cross2d(v));
}

bool MeetsBox2d(const CurveSegment& segment, const AcDbExtents& box) {
    if (box.contains2d(segment.start) || box.contains2d(segment.end))
        return true;
    if (!box.meets2d(segment.Extents()))
        return false;
    const auto corners = box.corners2d();
    if (!segment.IsArc()) {
        const auto side = [&](const AcGePoint3d& p) {
            return (segment.end - segment.start).cross2d(p - segment.start);
        };
        // The boxes overlap by now, so the segment misses the box only when the four corners lie
        // strictly on one side of its line.
        const auto [low, high] = std::minmax({side(corners[0]), side(corners[1]), side(corners[2]), side(corners[3])});
        return low <= 0 && high >= 0;
    }
    CurvePath outline;
    for (size_t i = 0; i < corners.size(); ++i)
        outline.segments.push_back(CurveSegment::Line(corners[i], corners[(i + 1) % corners.size()]));
    // Both ends are outside, so an arc that enters the box has to cross its outline. Looking along
    // Z leaves heights out of it.
    return !Intersect(segment, outline, AcDb::kOnBothOperands, AcGePlane::kXYPlane).empty();
}

void AddDistinctPoint(AcGePoint3dArray& points, const AcGePoint3d& point) {
    // The first of several close points stays. The distance is taken in space, so points above one
    // another remain separate.
    if (std::none_of(points.begin(), points.end(), [&](const AcGePoint3d& p) { return p.Equal3d(point, 10 * kTouch); }))
        points.push_back(point);
}
