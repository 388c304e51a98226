/*
 * Keeps a polyline as vertices in plane coordinates and turns them into world segments on demand.
 * path() does that conversion, and drawing, exploding and cutting out a part work from its result.
 * The normal gives the plane and the elevation gives z, so changing either moves the whole
 * polyline, unless it is in space. Segment i takes its bulge and widths from vertex i, and a
 * negative vertex width stands for the polyline's own width.
 */
#include "platform/drawing/entities/Polylines.h"

#include "platform/drawing/AcGiWorldDraw.h"
#include "platform/drawing/entities/Curves.h"

DB_DEFINE_CLASS(AcDbPolyline, AcDbCurve, "LWPOLYLINE")
DB_DEFINE_CLASS(AcDb2dPolyline, AcDbCurve, "POLYLINE")

namespace {

AcGePoint3dArray TaperedOutline(const CurveSegment& segment, double startWidth, double endWidth) {
    const AcGePoint3dArray axis = segment.Sample();
    // One closed outline: up one side of the axis, back down the other. With 3 samples, slots 0,
    // 1, 2 hold one side and 5, 4, 3 the other, so the outline does not cross itself at the ends.
    AcGePoint3dArray outline(2 * axis.size());
    for (size_t i = 0; i < axis.size(); ++i) {
        const double fraction = static_cast<double>(i) / (axis.size() - 1);
        const AcGeVector3d half =
            segment.TangentAt(fraction).perpVector() * (std::lerp(startWidth, endWidth, fraction) / 2);
        outline[i] = axis[i] + half;
        outline[outline.size() - 1 - i] = axis[i] - half;
    }
    return outline;
}

}  // namespace

AcGePoint3d PolylineCurve::ToWorld(const AcGeMatrix3d& plane, const Vertex& vertex) const {
    // A vertex in the plane has no height of its own; the elevation replaces its z before the
    // plane is applied.
    return isInSpace() ? vertex.point : plane * vertex.point.atZ(m_elevation);
}

AcGePoint3d PolylineCurve::getPointAt(int index) const {
    return HasVertex(index) ? ToWorld(AcGeMatrix3d::planeToWorld(m_normal), m_vertices[index]) : AcGePoint3d();
}

void PolylineCurve::setPointAt(int index, const AcGePoint3d& point) {
    // The inverse of ToWorld(): a world point is brought into the plane and loses its height
    // there, and the elevation stays as it is.
    if (HasVertex(index))
        Set(m_vertices[index].point,
            isInSpace() ? point : (AcGeMatrix3d::planeToWorld(m_normal).inverse() * point).inPlan());
}

double PolylineCurve::getBulgeAt(int index) const {
    return HasVertex(index) ? m_vertices[index].bulge : 0;
}

void PolylineCurve::setBulgeAt(int index, double bulge) {
    if (HasVertex(index))
        Set(m_vertices[index].bulge, bulge);
}

void PolylineCurve::setWidthsAt(int index, double startWidth, double endWidth) {
    if (HasVertex(index)) {
        Set(m_vertices[index].startWidth, startWidth);
        m_vertices[index].endWidth = endWidth;
    }
}

void PolylineCurve::addVertexAt(int index, const AcGePoint3d& point, double bulge, double startWidth, double endWidth) {
    assertWriteEnabled();
    // An index out of range is moved to the nearest end: with 3 vertices, 9 appends and -2 inserts
    // in front.
    index = std::clamp(index, 0, numVerts());
    // The vertex goes in without a point first, because setPointAt() needs an existing index to
    // convert the world point.
    m_vertices.insert(m_vertices.begin() + index, {{}, bulge, startWidth, endWidth});
    setPointAt(index, point);
}

void PolylineCurve::removeVertexAt(int index) {
    if (HasVertex(index)) {
        assertWriteEnabled();
        m_vertices.erase(m_vertices.begin() + index);
    }
}

double PolylineCurve::getConstantWidth() const {
    const double width = m_vertices.empty() ? m_width : Width(m_vertices.front().startWidth);
    // No segment starts at the last vertex of an open polyline, so its widths do not count. Widths
    // are compared after Width(), so a vertex with kOwnWidth matches one that states the same
    // number.
    for (int i = 0; i < numVerts() - (m_closed ? 0 : 1); ++i) {
        if (Width(m_vertices[i].startWidth) != width || Width(m_vertices[i].endWidth) != width)
            return 0;
    }
    return width;
}

void PolylineCurve::setConstantWidth(double width) {
    setOwnWidth(width);
    for (Vertex& vertex : m_vertices)
        vertex.startWidth = vertex.endWidth = kOwnWidth;
}

CurvePath PolylineCurve::path() const {
    const AcGeMatrix3d plane = AcGeMatrix3d::planeToWorld(m_normal);
    const size_t count = m_vertices.size();
    CurvePath course;
    course.segments.reserve(count);
    // An open polyline of 4 vertices gives 3 segments; a closed one gives 4, the last from vertex
    // 3 back to 0. Adding to `i` rather than subtracting from the unsigned `count` keeps an empty
    // polyline from wrapping round.
    for (size_t i = 0; i + (m_closed || count == 1 ? 0 : 1) < count; ++i) {
        const double sweep = m_vertices[i].bulge == 0 ? 0 : BulgeToSweep(m_vertices[i].bulge);
        course.segments.push_back(CurveSegment::Between(
            ToWorld(plane, m_vertices[i]), ToWorld(plane, m_vertices[(i + 1) % count]), sweep, plane.zAxis));
    }
    return course;
}

// Stretches of one width go out whole, so that their corners join.
void PolylineCurve::worldDraw(AcGiWorldDraw& draw) const {
    const CurvePath course = path();
    const std::span<const CurveSegment> segments = course.segments;
    for (size_t first = 0, last = 0; first < segments.size(); first = last) {
        const double width = Width(m_vertices[first].startWidth);
        // Grows the stretch while both ends keep the width. With widths 2-2, 2-2, 2-0 it stops at
        // 2, and the third segment is then drawn as a taper.
        while (last < segments.size() && Width(m_vertices[last].startWidth) == width &&
               Width(m_vertices[last].endWidth) == width)
            ++last;
        if (last > first) {
            draw.curve(segments.subspan(first, last - first), width);
        } else {
            const AcGePoint3dArray outline = TaperedOutline(segments[first], width, Width(m_vertices[first].endWidth));
            draw.fill({&outline, 1});
            // The centre line is drawn as well as the filled outline. Stepping `last` here is what
            // moves the outer loop on, as the inner loop stood still.
            draw.curve(segments.subspan(last++, 1));
        }
    }
}

Acad::ErrorStatus PolylineCurve::transformBy(const AcGeMatrix3d& matrix) {
    const bool hasArcs =
        std::any_of(m_vertices.begin(), m_vertices.end(), [](const Vertex& v) { return v.bulge != 0; });
    // A bulge can describe only a circular arc, so a map that would make ellipses is refused
    // before anything has changed.
    if (hasArcs && !matrix.keepsCircles(m_normal))
        return Acad::eCannotScaleNonUniformly;
    assertWriteEnabled();
    // Kept from before the normal changes, since the stored points still refer to this plane.
    const AcGeMatrix3d oldPlane = AcGeMatrix3d::planeToWorld(m_normal);
    transformThickness(matrix, m_normal);
    if (!isInSpace())
        m_normal = matrix.mapNormal(m_normal);
    const AcGeMatrix3d toPlane = AcGeMatrix3d::planeToWorld(m_normal).inverse() * matrix;
    // A width has one value for both directions, so it follows the smaller stretch: 2 along x and
    // 3 along y doubles it.
    const double scale = std::min((matrix * oldPlane.xAxis).length(), (matrix * oldPlane.yAxis).length());
    for (Vertex& vertex : m_vertices) {
        vertex.point = isInSpace() ? matrix * vertex.point : (toPlane * ToWorld(oldPlane, vertex)).inPlan();
        // Mirroring reverses the way arcs turn. Subtracting from 0 keeps a straight segment's
        // bulge at 0 instead of making it -0.
        if (matrix.isMirroring())
            vertex.bulge = 0 - vertex.bulge;
        // A negative width is a marker, not a length, and must not be scaled.
        for (double* width : {&vertex.startWidth, &vertex.endWidth})
            *width = *width < 0 ? *width : *width * scale;
    }
    // Comes after the loop, because ToWorld() reads the old elevation for each vertex.
    m_elevation = (toPlane * (oldPlane * AcGePoint3d(0, 0, m_elevation))).z;
    m_width *= scale;
    return Acad::eOk;
}

Acad::ErrorStatus PolylineCurve::explode(EntityList& parts) const {
    for (const CurveSegment& segment : path().segments) {
        // Segments without length, such as that of a single vertex, give no part.
        if (segment.Length() > 0)
            parts.emplace_back(MakeCurve(segment))->setPropertiesFrom(*this);
    }
    return Acad::eOk;
}

std::unique_ptr<AcDbCurve> PolylineCurve::NewPart(double fromParam, double toParam) const {
    const CurvePath course = path();
    auto copy = clone();
    auto& part = static_cast<PolylineCurve&>(*copy);
    // The clone supplies the plane and the own width; the closed flag and the vertices are
    // replaced.
    part.m_closed = false;
    part.m_vertices.clear();
    AcGePoint3d end;
    // The whole part of a parameter is the segment, the fraction the place on it. From 1.5 to 3.25
    // this takes the second half of segment 1, all of 2 and the first quarter of 3.
    for (auto i = static_cast<size_t>(fromParam); i < toParam; ++i) {
        const double from = std::max(fromParam - i, 0.0), to = std::min(toParam - i, 1.0);
        // A part may run on past the start of a closed polyline: with 4 segments, parameter 4.5
        // lies on segment 0.
        const size_t index = i % course.segments.size();
        const CurveSegment piece = course.segments[index].Part(from, to);
        const Vertex& vertex = m_vertices[index];
        if (piece.Length() <= g_fZero)
            continue;
        part.addVertexAt(part.numVerts(), piece.start, SweepToBulge(piece.sweep),
                         std::lerp(vertex.startWidth, vertex.endWidth, from),
                         std::lerp(vertex.startWidth, vertex.endWidth, to));
        end = piece.end;
    }
    // Each piece added its start alone, so the last end is still due.
    part.addVertex(end);
    return copy;
}

AcDbPolyline::AcDbPolyline(const AcGePoint3dArray& points, bool closed) {
    for (const AcGePoint3d& point : points)
        addVertex(point);
    setClosed(closed);
    // The vertices keep x and y, so one height serves for all: points at z 5 and 7 both end up at
    // 5.
    setElevation(points.empty() ? 0 : points.front().z);
}

AcDbPolyline::AcDbPolyline(const KyGePolyline2d& course) {
    for (const KyGePolyline2d::Vertex& vertex : course.vertices)
        addVertex(vertex.point, SweepToBulge(vertex.sweep));
    setClosed(course.closed);
    setElevation(course.vertices.empty() ? 0 : course.vertices.front().point.z);
}
