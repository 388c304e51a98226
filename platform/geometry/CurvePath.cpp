/*
 * Answers for a whole path by asking its segments and joining their results. SegmentAt splits a
 * parameter into segment and fraction, and points, tangents, distances and parts rest on it.
 * Reverse changes the path in place, while the other reshaping methods build a new one.
 */
#include "platform/geometry/CurvePath.h"

// Asked after each step of a growing path, so an open one is told from its ends alone, and the length is only summed
// until it passes the tolerance.
bool CurvePath::IsClosed() const {
    if (!StartPoint().isEqualTo(EndPoint()))
        return false;
    // Coinciding ends are not enough: an empty path, or one shrunk to a point, is not closed.
    double length = 0;
    return std::ranges::any_of(segments,
                               [&](const CurveSegment& segment) { return (length += segment.Length()) > g_fZero; });
}

size_t CurvePath::SegmentAt(double param) const {
    // In a path of three segments 2 gives segment 2, and so does the end, 3, which PointAt then
    // reads as fraction 1. Parameters beyond the ends stay with the first or last segment and give
    // fractions below 0 or above 1, which is how an extended path is addressed.
    return param > 0 && !IsEmpty() ? static_cast<size_t>(std::min(param, EndParam() - 1)) : 0;
}

AcGePoint3d CurvePath::PointAt(double param) const {
    const size_t index = SegmentAt(param);
    return IsEmpty() ? AcGePoint3d() : segments[index].PointAt(param - index);
}

AcGeVector3d CurvePath::TangentAt(double param) const {
    const size_t index = SegmentAt(param);
    return IsEmpty() ? AcGeVector3d() : segments[index].TangentAt(param - index);
}

double CurvePath::DistanceAt(double param) const {
    if (IsEmpty())
        return 0;
    const size_t index = SegmentAt(param);
    // With lengths 4 and 6, parameter 1.5 gives 6 * 0.5, and the loop adds the 4 before it: 7.
    double distance = segments[index].Length() * (param - index);
    for (size_t i = 0; i < index; ++i)
        distance += segments[i].Length();
    return distance;
}

double CurvePath::ParamAtDistance(double distance) const {
    if (!(distance > 0))
        return 0;
    for (size_t i = 0; i < segments.size(); ++i) {
        const double length = segments[i].Length();
        // The inverse of DistanceAt: with lengths 4 and 6, distance 7 leaves 3 in the second
        // segment, so 1.5. A segment of no length never passes this test, so nothing is divided by
        // zero.
        if (distance < length)
            return i + distance / length;
        distance -= length;
    }
    return EndParam();
}

double CurvePath::ClosestParam(const AcGePoint3d& point, bool extend) const {
    extend = extend && !IsClosed();
    double best = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < segments.size(); ++i) {
        double fraction = segments[i].ClosestFraction(point, extend);
        // Only the first segment may run on before its start and only the last beyond its end;
        // inner ones stop at their vertices.
        if (i > 0)
            fraction = std::max(fraction, 0.0);
        if (i + 1 < segments.size())
            fraction = std::min(fraction, 1.0);
        const double distance = point.distanceTo(segments[i].PointAt(fraction));
        // A later point must be nearer by more than the tolerance, so rounding cannot move the
        // answer along. The start corner of a closed square gives 0, not 4.
        if (distance < bestDistance - AcGeContext::gTol.equalPoint) {
            best = i + fraction;
            bestDistance = distance;
        }
    }
    return best;
}

CurvePath CurvePath::Part(double fromParam, double toParam) const {
    constexpr double kSliver = 1e-12;
    CurvePath part;
    // From 0.5 to 2 this takes the second half of segment 0 and all of segment 1. Parameters
    // beyond the ends are cut back to them, and a reversed range gives an empty path. Slivers left
    // by rounding at a vertex are dropped.
    for (size_t i = SegmentAt(fromParam); i < segments.size() && i < toParam; ++i) {
        const double from = std::max(fromParam - i, 0.0), to = std::min(toParam - i, 1.0);
        if (to - from > kSliver)
            part.segments.push_back(segments[i].Part(from, to));
    }
    return part;
}

CurvePath CurvePath::Reversed() const {
    CurvePath reversed;
    for (auto segment = segments.rbegin(); segment != segments.rend(); ++segment)
        reversed.segments.push_back(segment->Reversed());
    return reversed;
}

void CurvePath::Reverse() {
    // Both steps are needed: with the order alone turned, the segments would no longer join end to
    // end.
    std::ranges::reverse(segments);
    for (CurveSegment& segment : segments)
        segment = segment.Reversed();
}

CurvePath CurvePath::InPlan() const {
    CurvePath flat;
    for (const CurveSegment& segment : segments)
        flat.segments.push_back(segment.InPlan());
    return flat;
}

CurvePath CurvePath::TransformedBy(const AcGeMatrix3d& matrix) const {
    CurvePath image;
    for (const CurveSegment& segment : segments)
        segment.TransformInto(matrix, image.segments);
    return image;
}

AcDbExtents CurvePath::Extents() const {
    AcDbExtents box;
    for (const CurveSegment& segment : segments)
        box.addExt(segment.Extents());
    return box;
}

double CurvePath::SignedArea() const {
    const AcGePoint3d origin = StartPoint();
    double twice = 0;
    for (const CurveSegment& segment : InPlan().segments) {
        // Triangles from the start point, so the line that joins the ends adds nothing. An arc
        // adds the piece between it and its chord: for a half circle of radius 1 the triangle is 0
        // and the arc gives pi, halved below. A clockwise sweep is negative and subtracts.
        twice += (segment.start - origin).cross2d(segment.end - origin);
        if (segment.IsArc())
            twice += segment.Radius() * segment.Radius() * (segment.sweep - std::sin(segment.sweep));
    }
    return twice / 2;
}

AcGePoint3dArray CurvePath::Sample(double maxSweep) const {
    AcGePoint3dArray points;
    for (const CurveSegment& segment : segments) {
        const AcGePoint3dArray more = segment.Sample(maxSweep);
        // A segment's first point repeats the last one before it, so it is skipped after the first
        // segment.
        points.insert(points.end(), more.begin() + (points.empty() ? 0 : 1), more.end());
    }
    return points;
}

bool IsInsidePolygon(const AcGePoint3dArray& outline, const AcGePoint3d& point) {
    bool inside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const AcGePoint3d &a = outline[i], &b = outline[(i + 1) % outline.size()];
        // Counts the edges crossed to the right of the point. An end at exactly the point's height
        // counts as below, so a vertex shared by a rising pair is crossed once, and a level edge
        // is passed over before the division.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}
