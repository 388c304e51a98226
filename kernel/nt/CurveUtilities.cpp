#include "kernel/nt/CurveUtilities.h"

#include "platform/base/Numbers.h"
#include "platform/drawing/Entities.h"

namespace {

enum class End { First, Last };

double AngleOnArc(const AcDbArc& arc, const AcGePoint3d& point) {
    return (AcGeMatrix3d::planeToWorld(arc.normal()).inverse() * (point - arc.center())).angle();
}

// The first vertex that lies farther along than the point, or the vertex count; nothing for a point off the polyline.
std::optional<int> VertexBeyond(const AcDbPolyline& polyline, const AcGePoint3d& point) {
    const CurvePath path = polyline.path();
    const double param = path.ClosestParam(point);
    if (!path.PointAt(param).isEqualTo(point))
        return std::nullopt;
    const double distance = path.DistanceAt(param);
    int vertex = 1;
    for (double reached = 0; vertex < polyline.numVerts(); ++vertex) {
        reached += path.segments[vertex - 1].Length();
        if (NT::Greater(reached, distance))
            break;
    }
    return vertex;
}

// The bulge of an arc once one of its ends lies at the point. The arc keeps its radius and direction, and also its
// circle when the point lies on it.
double BulgeAfterMove(const CurveSegment& arc, End end, const AcGePoint3d& point) {
    const AcGePoint3d& fixedEnd = end == End::First ? arc.end : arc.start;
    const double halfChord = (point - fixedEnd).orthoProject(arc.normal).length() / 2;
    if (halfChord <= g_fZero)
        return 0;
    if (arc.DistanceTo(point) <= g_distZero) {
        const double fraction = arc.ClosestFraction(point);
        return SweepToBulge(arc.sweep * (end == End::First ? 1 - fraction : fraction));
    }
    return std::copysign(SweepToBulge(2 * std::asin(std::min(halfChord / arc.Radius(), 1.0))), arc.sweep);
}

void MovePolylineEnd(AcDbPolyline& polyline, End end, const AcGePoint3d& point) {
    if (polyline.numVerts() == 0)
        return;
    if (const std::optional<int> beyond = VertexBeyond(polyline, point)) {
        const auto& vertices = polyline.vertices();
        const int first = end == End::First ? *beyond - 1 : 0;
        const int stop = end == End::First ? polyline.numVerts() : std::min(*beyond + 1, polyline.numVerts());
        polyline.setVertices({vertices.begin() + first, vertices.begin() + stop});
    }
    if (polyline.numVerts() >= 2) {
        const int index = end == End::First ? 0 : polyline.numVerts() - 2;
        if (const CurveSegment segment = polyline.path().segments[index]; segment.IsArc())
            polyline.setBulgeAt(index, BulgeAfterMove(segment, end, point));
    }
    polyline.setPointAt(end == End::First ? 0 : polyline.numVerts() - 1, point);
}

bool MoveEnd(AcDbCurve* curve, End end, const AcGePoint3d& point) {
    if (auto* line = AcDbLine::cast(curve))
        end == End::First ? line->setStartPoint(point) : line->setEndPoint(point);
    else if (auto* arc = AcDbArc::cast(curve))
        end == End::First ? arc->setStartAngle(AngleOnArc(*arc, point)) : arc->setEndAngle(AngleOnArc(*arc, point));
    else if (auto* polyline = AcDbPolyline::cast(curve))
        MovePolylineEnd(*polyline, end, point);
    else
        return false;
    return true;
}

}  // namespace

double NT::BugleChangToSweepAngle(double bulge) {
    constexpr double kStraightBulge = 0.001;
    return IsEqual(bulge, 0, kStraightBulge) ? 0 : BulgeToSweep(bulge);
}

AcGePoint3d NT::TransToSysPoint(const AcGePoint3d& base, const AcGePoint3d& point, double scale, double radians) {
    return acutPolar({(point.x - base.x) * scale, point.z}, radians, (point.y - base.y) * scale);
}

bool NT::ChangeCurveStart(AcDbCurve* curve, const AcGePoint3d& point) {
    return MoveEnd(curve, End::First, point);
}

bool NT::ChangeCurveEnd(AcDbCurve* curve, const AcGePoint3d& point) {
    return MoveEnd(curve, End::Last, point);
}
