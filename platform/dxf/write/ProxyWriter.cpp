/*
 * Rebuilds the body of a record from its source tags, for kinds that have no model class to write
 * them. CopyBody is the way in: it notes the type and dimension style that the file must define,
 * adds markers where the source has none, and then hands dimensions and loosened hatches to their
 * own copiers or passes the tags through one by one. All of these write to the same RecordWriter,
 * so the order of the calls is the order in the file.
 */
#include "platform/dxf/write/ProxyWriter.h"

#include <algorithm>
#include <utility>

#include "platform/dxf/pictures/Pictures.h"
#include "platform/dxf/tags/Flags.h"

namespace dxf {
namespace {

using Markers = std::vector<std::string_view>;

// POLYLINE and VERTEX each cover several classes, which the flags tell apart. A type that is in
// neither a branch nor the table gets no markers.
Markers MarkersFor(std::string_view type, int flags) {
    static const std::map<std::string_view, Markers> kMarkers = {
        {"3DFACE", {"AcDbFace"}},
        {"TRACE", {"AcDbTrace"}},
        {"SHAPE", {"AcDbShape"}},
        {"VIEWPORT", {"AcDbViewport"}},
        {"ELLIPSE", {"AcDbEllipse"}},
        {"SPLINE", {"AcDbSpline"}},
        {"HATCH", {"AcDbHatch"}},
        {"LEADER", {"AcDbLeader"}},
        {"RAY", {"AcDbRay"}},
        {"XLINE", {"AcDbXline"}},
        {"DIMENSION", {"AcDbDimension"}},
        {"VPORT", {"AcDbSymbolTableRecord", "AcDbViewportTableRecord"}},
        {"VIEW", {"AcDbSymbolTableRecord", "AcDbViewTableRecord"}},
        {"UCS", {"AcDbSymbolTableRecord", "AcDbUCSTableRecord"}}};
    // The first bit that matches wins, so a polyface mesh is recognised before the other bits are
    // looked at.
    if (type == "POLYLINE")
        return {flags & kPolyfaceMesh  ? "AcDbPolyFaceMesh"
                : flags & kPolygonMesh ? "AcDbPolygonMesh"
                : flags & kInSpace     ? "AcDb3dPolyline"
                                       : "AcDb2dPolyline"};
    // A face vertex that also has the mesh bit is a corner of a polyface mesh; without that bit it
    // is a face that lists corners.
    if (type == "VERTEX" && (flags & kFaceVertex))
        return flags & kMeshVertex ? Markers{"AcDbVertex", "AcDbPolyFaceMeshVertex"} : Markers{"AcDbFaceRecord"};
    if (type == "VERTEX")
        return {"AcDbVertex", flags & kMeshVertex      ? "AcDbPolygonMeshVertex"
                              : flags & kVertexInSpace ? "AcDb3dPolylineVertex"
                                                       : "AcDb2dVertex"};
    const auto found = kMarkers.find(type);
    return found == kMarkers.end() ? Markers() : found->second;
}

// The points and numbers that a dimension has only in its own kind.
bool IsOfDimensionKind(int code) {
    // The last digit picks the points: 13 to 16, 23 to 26 and 33 to 36 pass, while 10, 11 and 21
    // stay with the common part.
    return (code >= 13 && code < 37 && code % 10 >= 3 && code % 10 <= 6) || code == 40 || code == 50 || code == 52;
}

// A source without markers mixes the common tags with those of the kind. The first pass then
// writes the common ones under the AcDbDimension marker from CopyBody, and the second puts the
// rest under the marker of the kind.
void CopyDimension(RecordWriter& out, const CString& blockName) {
    constexpr std::string_view kKindMarkers[] = {
        "AcDbAlignedDimension", "AcDbAlignedDimension",       "AcDb2LineAngularDimension", "AcDbDiametricDimension",
        "AcDbRadialDimension",  "AcDb3PointAngularDimension", "AcDbOrdinateDimension",     "AcDbAlignedDimension"};
    const TagList body = out.SourceBody();
    const bool lacksMarkers = !body.Has(kSubclass);
    for (const Tag& tag : body) {
        if (tag.code == kName && !blockName.IsEmpty())
            out.Text(kName, blockName);
        else if (!lacksMarkers || !IsOfDimensionKind(tag.code))
            out.Keep(tag);
    }
    if (!lacksMarkers)
        return;
    // The table has eight entries, so the masked value must stay within 0 to 7.
    const int kind = body.Int(kFlags) & kDimensionKindMask;
    out.Raw(kSubclass, kKindMarkers[kind]);
    for (const Tag& tag : body) {
        if (IsOfDimensionKind(tag.code))
            out.Keep(tag);
    }
    if (kind == kRotated)
        out.Raw(kSubclass, "AcDbRotatedDimension");
}

// Without its ties to boundary entities. From R2010 on a spline edge ends with fit points, whose count has the same
// code as that of the boundary entities; they are left out, since the control points say the same.
void CopyLooseHatch(RecordWriter& out) {
    constexpr int kAssociative = 71, kEdgeType = 72, kPathCount = 91, kPathType = 92, kDegree = 94, kCount = 97,
                  kStyle = 75;
    bool pathOpen = false, inSpline = false, pastControlPoints = false;
    const auto endEdge = [&] {
        // The count of zero fit points takes the place of the tags that were dropped after the
        // control points.
        if (std::exchange(inSpline, false) && out.dialect().version >= kR2010)
            out.Int(kCount, 0);
        pastControlPoints = false;
    };
    bool inPaths = false;
    for (const Tag& tag : out.SourceBody()) {
        if (inPaths && (tag.code == kEdgeType || tag.code == kPathType || tag.code == kStyle))
            endEdge();
        // The first path has none before it to close, so it writes no count. If a path ends in a
        // spline edge, R2010 gets two zero counts before the next 92: one for the fit points, then
        // one for the boundary entities.
        if (inPaths && (tag.code == kPathType || tag.code == kStyle) && std::exchange(pathOpen, tag.code == kPathType))
            out.Int(kCount, 0);
        // Codes such as 72 and 97 have these meanings just between the path count and the style,
        // so the state is confined to that stretch.
        inPaths = tag.code == kPathCount || (inPaths && tag.code != kStyle);
        inSpline |= inPaths && tag.code == kDegree;
        // From a 97 on, tags are dropped until the next edge, path or style resets this in
        // endEdge.
        pastControlPoints |= inPaths && tag.code == kCount;
        if (tag.code == kAssociative)
            out.Int(kAssociative, 0);
        else if (!pastControlPoints)
            out.Keep(tag);
    }
}

}  // namespace

void CopyBody(RecordWriter& out, const CString& blockName) {
    SaveContext& context = out.context();
    // The head must have a source here, as IsDangling and Keep also need one.
    const Record& source = *out.head().source;
    const TagList body = out.SourceBody();
    if (source.file != &context.file())
        context.addedTypes.emplace(source.type, source.file);
    if (IsDimension(source.type) || source.type == "LEADER")
        context.Use(context.database().dimStyleTable(), body.Text(3));
    if (!body.Has(kSubclass)) {
        for (const std::string_view marker : MarkersFor(source.type, body.Int(kFlags)))
            out.Raw(kSubclass, marker);
    }

    if (IsDimension(source.type))
        return CopyDimension(out, blockName);
    // A copy, or a hatch that lost one of its boundary entities, cannot stay associative.
    if (source.type == "HATCH" &&
        (!out.IsOriginal() || std::ranges::any_of(body, [&](const Tag& tag) { return out.IsDangling(tag); })))
        return CopyLooseHatch(out);
    // A multiline from another file cannot bring its style along, so both the name and the
    // pointers are turned to the style of this file.
    const bool takesOurStyle = source.type == "MLINE" && source.file != &context.file();
    for (const TagList& tags : {body, out.SourceEmbedded()}) {
        for (const Tag& tag : tags) {
            // A dangling pointer is not left out: its place may tell what it points at.
            if (takesOurStyle && tag.code == kName)
                out.Raw(kName, "Standard");
            else if (out.IsDangling(tag))
                out.Handle(tag.code, takesOurStyle ? context.multilineStyle : 0);
            else
                out.Keep(tag);
        }
    }
}

}  // namespace dxf
