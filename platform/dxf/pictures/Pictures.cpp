/*
 * Gives entities that are kept as proxies a picture made from their DXF record. A table leads from
 * the record's type to the function that sketches it; the simpler ones are here. The sketch is
 * made at the first drawing and kept for later ones. NewPicture is the way in and gives nothing
 * for a type that is not in the table.
 */
#include "platform/dxf/pictures/Pictures.h"

#include <algorithm>

#include "platform/dxf/pictures/Sampling.h"
#include "platform/dxf/pictures/Sketch.h"
#include "platform/dxf/read/EntityReader.h"
#include "platform/dxf/tags/Flags.h"

namespace dxf {
namespace {

void SketchEllipse(const Record&, const TagList& body, Sketch& sketch) {
    const AcGeVector3d major = body.Point(11).asVector();
    // The angles are parameters already and need no conversion. A sweep of almost zero is taken
    // for the whole ellipse, which is also the result when both angles are absent.
    const double sweep = GetStdAngle(body.Real(42, kTwoPi) - body.Real(41));
    sketch.AddCurve(SampleEllipse(body.Point(10), major, body.Normal().crossProduct(major) * body.Real(40, 1),
                                  body.Real(41), sweep < g_angleZero ? kTwoPi : sweep));
}

void SketchSpline(const Record&, const TagList& body, Sketch& sketch) {
    sketch.AddCurve(SampleSpline({body.Int(71), body.AllReals(40), body.AllReals(41), body.AllPoints(10),
                                  body.AllPoints(11), bool(body.Int(kFlags) & kClosed)}));
}

void SketchTrace(const Record&, const TagList& body, Sketch& sketch) {
    sketch.fills.push_back({ReadSolidCorners(body)});
}

void SketchFace(const Record&, const TagList& body, Sketch& sketch) {
    // A face without a fourth corner is a triangle: the third corner is repeated, and the edge
    // between the two has no length.
    const AcGePoint3d corners[] = {body.Point(10), body.Point(11), body.Point(12), body.Point(13, body.Point(12))};
    const int hiddenEdges = body.Int(kFlags);
    for (int i = 0; i < 4; ++i) {
        // Bit i hides the edge that starts at corner i. Flags of 5 hide the first and the third
        // edge.
        if (!(hiddenEdges & 1 << i))
            sketch.lines.emplace_back(corners[i], corners[(i + 1) % 4]);
    }
}

// A face lists its corners from 1; a negative number hides the edge that starts there.
void AddFace(const TagList& face, const AcGePoint3dArray& points, Sketch& sketch) {
    std::vector<long long> corners;
    for (int code = 71; code <= 74; ++code) {
        // Zero marks an unused corner. Numbers beyond the points read so far are dropped, so the
        // lookups below stay in range.
        if (const long long corner = face.Int(code); corner != 0 && std::abs(corner) <= std::ssize(points))
            corners.push_back(corner);
    }
    for (size_t i = 0; i < corners.size(); ++i) {
        // The sign belongs to the edge that starts at the corner, so the end point is looked up
        // without it. Corners 1, -2, 3 draw 1 to 2 and 3 to 1.
        if (corners[i] > 0)
            sketch.lines.emplace_back(points[corners[i] - 1], points[std::abs(corners[(i + 1) % corners.size()]) - 1]);
    }
}

void SketchPolyline(const Record& record, const TagList& body, Sketch& sketch) {
    const int flags = body.Int(kFlags);
    // An ordinary polyline goes through the reader used for real ones; just meshes are sketched
    // from their vertices.
    if (!(flags & (kPolygonMesh | kPolyfaceMesh))) {
        const AcDb2dPolyline polyline = ReadPolyline(record, body);
        sketch.curves.push_back(polyline.path());
        return;
    }
    AcGePoint3dArray points;
    RecordTags tags;
    for (const Record& follower : record.Followers()) {
        tags.Parse(follower, RecordKind::Entity);
        // Faces follow as vertices too, told apart by having the face flag without the mesh flag.
        // A face is resolved at once, so the points it names must come before it. Followers of
        // another type are not points and are passed over.
        if ((tags.Body().Int(kFlags) & (kFaceVertex | kMeshVertex)) == kFaceVertex)
            AddFace(tags.Body(), points, sketch);
        else if (follower.type == "VERTEX")
            points.push_back(tags.Body().Point(10));
    }
    // Points are listed row by row. At least one column is assumed, as the remainder below cannot
    // be taken by zero.
    const size_t columns = std::max(body.Int(72), 1);
    for (size_t i = 0; (flags & kPolygonMesh) && i < points.size(); ++i) {
        // The next point in the same row, or the row's first after its last: with 4 columns, 5
        // leads to 6 and 3 leads to 0. The step back is drawn only when the mesh is closed across.
        const size_t across = i - i % columns + (i + 1) % columns;
        if (across < points.size() && (across > i || (flags & kClosedAcross)))
            sketch.lines.emplace_back(points[i], points[across]);
        // Joins a point to the one in the next row. In a closed mesh the last row meets the first:
        // with 12 points in 4 columns, 9 leads to 1.
        if (i + columns < points.size() || (flags & kClosed))
            sketch.lines.emplace_back(points[i], points[(i + columns) % points.size()]);
    }
}

// At each vertex, each line's first parameter is its distance along the mitre.
void SketchMultiline(const Record&, const TagList& body, Sketch& sketch) {
    constexpr int kClosedMultiline = 2;
    std::vector<AcGePoint3dArray> lines;
    for (auto at = body.begin(); (at = std::ranges::find(at, body.end(), 11, &Tag::code)) != body.end(); ++at) {
        // A vertex runs from its code 11 up to the next one, so the parameters of its neighbours
        // stay out.
        const TagList vertex({at, std::ranges::find(at + 1, body.end(), 11, &Tag::code)}, body.dialect());
        size_t line = 0;
        // Code 74 opens the data of each line in turn, and its place among them says which line it
        // is. Each vertex adds one point to each line it lists, and the lines are drawn after all
        // vertices are through.
        for (TagList rest = vertex.After(74, ""); rest.Has(41); rest = rest.After(74, ""), ++line) {
            lines.resize(std::max(lines.size(), line + 1));
            lines[line].push_back(vertex.Point(11) + vertex.Point(13).asVector() * rest.Real(41));
        }
    }
    for (const AcGePoint3dArray& line : lines)
        sketch.AddCurve(line, body.Int(71) & kClosedMultiline);
}

void SketchImageFrame(const Record&, const TagList& body, Sketch& sketch) {
    const AcGePoint3d corner = body.Point(10);
    // Codes 11 and 12 give the size of one pixel, and 13 and 23 the number of pixels. A pixel 0.5
    // wide and 200 of them make a frame 100 wide.
    const AcGeVector3d width = body.Point(11).asVector() * body.Real(13),
                       height = body.Point(12).asVector() * body.Real(23);
    sketch.AddCurve({corner, corner + width, corner + width + height, corner + height}, true);
}

using Sketcher = void (*)(const Record&, const TagList& body, Sketch&);

Sketcher SketcherFor(std::string_view type) {
    constexpr std::pair<std::string_view, Sketcher> kSketchers[] = {
        {"HATCH", SketchHatch},         {"ELLIPSE", SketchEllipse}, {"SPLINE", SketchSpline},
        {"DIMENSION", SketchDimension}, {"LEADER", SketchLeader},   {"MULTILEADER", SketchMultiLeader},
        {"MLEADER", SketchMultiLeader}, {"TRACE", SketchTrace},     {"3DFACE", SketchFace},
        {"POLYLINE", SketchPolyline},   {"MLINE", SketchMultiline}, {"IMAGE", SketchImageFrame}};
    const auto* found = std::ranges::find(kSketchers, type, &std::pair<std::string_view, Sketcher>::first);
    return found == std::end(kSketchers) ? nullptr : found->second;
}

// Sketches once, at the first drawing, and shares ownership of the record until then and after. A
// pattern hatch therefore spends from the file's stroke limit once, in the order in which hatches
// are first drawn.
class RecordPicture : public AcDbProxyEntity::Picture {
public:
    explicit RecordPicture(std::shared_ptr<const Record> record) : m_record(std::move(record)) {}

    void Draw(AcGiWorldDraw& draw) const override {
        if (!m_sketch) {
            m_sketch = std::make_unique<Sketch>();
            // The function is called without a check for null, so a RecordPicture may be made only
            // for a type that HasPicture accepts, as NewPicture does. The temporary tags last
            // until the call returns.
            SketcherFor(m_record->type)(*m_record, RecordTags(*m_record, RecordKind::Entity).Body(), *m_sketch);
        }
        m_sketch->Draw(draw);
    }

private:
    std::shared_ptr<const Record> m_record;
    mutable std::unique_ptr<Sketch> m_sketch;
};

}  // namespace

bool HasPicture(std::string_view type) {
    return SketcherFor(type);
}

std::shared_ptr<const AcDbProxyEntity::Picture> NewPicture(const std::shared_ptr<const Record>& record) {
    return HasPicture(record->type) ? std::make_shared<RecordPicture>(record) : nullptr;
}

}  // namespace dxf
