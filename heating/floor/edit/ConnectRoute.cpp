/*
 * Finds a route between two pipes by crossing guide lines in plan, then turns its points into a
 * path with rounded corners. The search fixes the turning point in plan first, and heights come in
 * when the points are listed. The result of the search may be empty and has to be checked before
 * it is passed on for rounding, which reads its first point.
 */
#include "heating/floor/edit/ConnectRoute.h"

#include "heating/floor/common/Corners.h"
#include "platform/geometry/Intersection.h"

namespace {

struct Guide {
    AcGePoint3d through;
    AcGeVector3d direction;
};

std::vector<Guide> GuidesOf(const CurveSegment& axis) {
    // A pipe whose ends coincide in plan, such as a vertical one, has no direction to normalise.
    // Without guides the search ends empty.
    if (axis.start.Equal2d(axis.end))
        return {};
    const AcGeVector3d along = (axis.end - axis.start).inPlan().normal();
    return {{axis.start, along}, {axis.start, along.perpVector()}, {axis.end, along.perpVector()}};
}

bool IsEndNearerInPlan(const CurveSegment& axis, const AcGePoint3d& point) {
    // A tie within g_fZero counts as nearer to the start.
    return axis.end.Distance2d(point) - axis.start.Distance2d(point) < -g_fZero;
}

bool Accepts(const RouteEnd& end, const AcGePoint3d& turn) {
    const CurveSegment& axis = end.axis;
    // A turn exactly at an end counts as beyond it, and so does one off to the side. For axis
    // (0,0)-(10,0), (4,0) is inside near the start, while (12,0) and (9,5) are beyond the end.
    const bool inside =
        axis.InPlan().DistanceTo(turn.inPlan()) <= g_distZero && !turn.Equal2d(axis.start) && !turn.Equal2d(axis.end);
    if (IsEndNearerInPlan(axis, turn))
        return end.accepted & (inside ? kInsideNearEnd : kBeyondEnd);
    return end.accepted & (inside ? kInsideNearStart : kBeyondStart);
}

AcGePoint3dArray BuildConnectSolution(const CurveSegment& from, const CurveSegment& to, const AcGePoint3d& turn) {
    const CurveSegment leaving = IsEndNearerInPlan(from, turn) ? from : from.Reversed();
    const CurveSegment arriving = IsEndNearerInPlan(to, turn) ? to.Reversed() : to;
    const double level = to.start.z;
    AcGePoint3dArray route = {leaving.start, leaving.end};
    // The climb happens at the near end of `from`, so the rest runs at the other pipe's height.
    // From (0,0,0)-(10,0,0) to (20,10,3)-(20,30,3) with the turn at (20,0), the route passes
    // (10,0,0), (10,0,3), (20,0,3) and (20,10,3).
    if (std::abs(from.start.z - level) > g_distZero)
        route.push_back(leaving.end.atZ(level));
    route.insert(route.end(), {turn.atZ(level), arriving.start, arriving.end});
    return route;
}

bool TurnsInPlan(const Corner& corner) {
    // Legs in a horizontal plane have a vertical cross product. Corners at a climb fail this and
    // stay sharp.
    return corner.Turns() &&
           (corner.from - corner.at).crossProduct(corner.to - corner.at).isParallelTo(AcGeVector3d::kZAxis);
}

}  // namespace

AcGePoint3dArray FindConnectSolution(const RouteEnd& from, const RouteEnd& to) {
    // The pairs are tried in the order of the guides, both axes first, and the first accepted turn
    // wins even if a later one were shorter.
    for (const Guide& a : GuidesOf(from.axis)) {
        for (const Guide& b : GuidesOf(to.axis)) {
            if (a.direction.isParallelTo(b.direction, g_distZero))
                continue;
            const auto turn = IntersectLines2d(a.through, a.direction, b.through, b.direction);
            if (turn && Accepts(from, *turn) && Accepts(to, *turn))
                return BuildConnectSolution(from.axis, to.axis, *turn);
        }
    }
    return {};
}

CurvePath FilletConnectRoute(const AcGePoint3dArray& route, double radius) {
    CurvePath path;
    AcGePoint3d reached = route.front();
    for (size_t i = 1; i + 1 < route.size(); ++i) {
        const Corner corner{reached, route[i], route[i + 1]};
        if (radius > g_angleZero && TurnsInPlan(corner)) {
            const CurveSegment arc = corner.TangentArc(corner.SetbackWithinHalves(radius));
            path.segments.insert(path.segments.end(), {CurveSegment::Line(reached, arc.start), arc});
        } else {
            path.segments.push_back(CurveSegment::Line(reached, corner.at));
        }
        // The next corner is measured from the end of this arc, so it can use just what is left of
        // the leg.
        reached = path.segments.back().end;
    }
    path.segments.push_back(CurveSegment::Line(reached, route.back()));
    return path;
}
