/*
 * Converts between a path of segments and a list of vertices in which an arc's sweep is stored at
 * its first vertex. FromPath and Path are the two directions, and Path computes the centres anew
 * from the ends and the sweep.
 */
#include "platform/geometry/KyGePolyline2d.h"

KyGePolyline2d KyGePolyline2d::FromPath(const CurvePath& path) {
    KyGePolyline2d course;
    for (const CurveSegment& segment : path.segments) {
        // Taken as seen from above: a tilted arc becomes straight, and one whose normal points
        // down changes sign.
        const double sweep = segment.InPlan().sweep;
        if (std::abs(sweep) < kTwoPi) {
            course.Append(segment.start, sweep);
        } else {
            // The ends of a full circle coincide, and Between would make a line of them. Two
            // halves of pi with a vertex opposite the start survive the way back.
            course.Append(segment.start, sweep / 2);
            course.Append(segment.PointAt(0.5), sweep / 2);
        }
    }
    if (!path.IsEmpty())
        course.Append(path.EndPoint());
    return course;
}

void KyGePolyline2d::RemoveDupPoint(double tolerance) {
    std::vector<Vertex> kept;
    for (const Vertex& vertex : vertices) {
        // The later sweep wins, because it belongs to the piece that leads on to the next vertex.
        if (!kept.empty() && kept.back().point.Equal2d(vertex.point, tolerance))
            kept.back().sweep = vertex.sweep;
        else
            kept.push_back(vertex);
    }
    vertices = std::move(kept);
}

void KyGePolyline2d::TransformBy(const AcGeMatrix3d& matrix) {
    for (Vertex& vertex : vertices)
        vertex = {matrix * vertex.point, matrix.isMirroring() ? -vertex.sweep : vertex.sweep};
}

CurvePath KyGePolyline2d::Path() const {
    CurvePath path;
    const size_t count = vertices.size();
    // Four vertices give 3 segments when open and 4 when closed. Adding to `i` instead of
    // subtracting from `count` keeps an empty list from wrapping around.
    for (size_t i = 0; i + (closed ? 0 : 1) < count; ++i)
        path.segments.push_back(
            CurveSegment::Between(vertices[i].point, vertices[(i + 1) % count].point, vertices[i].sweep));
    return path;
}
