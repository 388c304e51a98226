/*
 * Writes the part of an entity record that belongs to its kind: the geometry, text and flags
 * behind the subclass markers. FindBodyForm picks record type and writing function by class, while
 * polyline heads, vertices, inserts and attributes have functions that callers use directly. A
 * body first names in Replaces the codes it settles itself, then writes subclass by subclass,
 * leaving out many values that a reader assumes. Some values that the drawing does not model are
 * fetched from the source's tags.
 */
#include "platform/dxf/write/EntityBodies.h"

#include <algorithm>

#include "platform/dxf/tags/Flags.h"

namespace dxf {
namespace {

constexpr int kOldElevation = 38;  // reading took it into the points
constexpr int kThickness = 39;

// Takes a world point into the coordinates of the entity's own plane, in which the file stores
// flat entities. The usual normal spares the matrix.
AcGePoint3d InPlane(const AcGePoint3d& point, const AcGeVector3d& normal) {
    return normal == AcGeVector3d::kZAxis ? point : AcGeMatrix3d::planeToWorld(normal).inverse() * point;
}

// The text's direction in the world, as a point because the writer takes one: 90 degrees with the
// normal along Z gives (0, 1, 0).
AcGePoint3d DirectionOf(const TextEntity& text) {
    return AcGePoint3d::kOrigin + AcGeMatrix3d::planeToWorld(text.normal()) * AcGeVector3d::FromAngle(text.rotation());
}

// The source's flags with some of the bits settled anew.
int Flags(const RecordWriter& out, int modelledBits, int bits) {
    // With 7 in the source, modelled bits 3 and new bits 1 the result is 5: the 4 survives.
    return (out.SourceBody().Int(kFlags) & ~modelledBits) | bits;
}

void WriteLine(RecordWriter& out, const AcDbLine& line) {
    out.Replaces({10, 11, kThickness, kOldElevation});
    out.Subclass("AcDbLine").Point(10, line.startPoint()).Point(11, line.endPoint());
    out.RealUnless(0, kThickness, line.thickness());
}

void WritePoint(RecordWriter& out, const AcDbPoint& point) {
    out.Replaces({10, kThickness, kOldElevation});
    out.Subclass("AcDbPoint").Point(10, point.position()).RealUnless(0, kThickness, point.thickness());
}

// Serves circles and arcs. The angles are listed although a circle has none, so WriteArc can add
// its subclass without a list of its own.
void WriteRound(RecordWriter& out, const RoundCurve& curve) {
    out.Replaces({10, 40, 50, 51, kThickness, kNormal, kOldElevation});
    out.Subclass("AcDbCircle")
        .Point(10, InPlane(curve.center(), curve.normal()))
        .Real(40, curve.radius())
        .RealUnless(0, kThickness, curve.thickness())
        .Normal(curve.normal());
}

void WriteArc(RecordWriter& out, const AcDbArc& arc) {
    WriteRound(out, arc);
    out.Subclass("AcDbArc").Angle(50, arc.startAngle()).Angle(51, arc.endAngle());
}

void WriteSolid(RecordWriter& out, const AcDbSolid& solid) {
    AcGePoint3dArray corners = solid.corners();
    // Three corners become four by repeating the last, which makes a triangle.
    corners.resize(4, corners.empty() ? AcGePoint3d() : corners.back());
    // The corners still run round the outline here, so 0-2 and 1-3 are the diagonals. For (0,0),
    // (1,0), (1,1), (0,1) their product points along +Z.
    const AcGeVector3d across = (corners[2] - corners[0]).crossProduct(corners[3] - corners[1]).normal();
    // True for a normal straight up, straight down or of no length; all three are written as the Z
    // axis.
    const bool isLevel = across.inPlan().isZeroLength();
    const AcGeVector3d normal = isLevel ? AcGeVector3d::kZAxis : across;
    // The file wants the last two corners crossed over: the square above goes out as (0,0), (1,0),
    // (0,1), (1,1). Done earlier, the swap would spoil the diagonals.
    std::swap(corners[2], corners[3]);

    out.Replaces({10, 11, 12, 13, kThickness, kNormal, kOldElevation});
    out.Subclass("AcDbTrace");
    for (int i = 0; i < 4; ++i)
        out.Point(10 + i, InPlane(corners[i], normal));
    out.RealUnless(0, kThickness, solid.thickness()).Normal(normal);
}

void WriteShapeOf(RecordWriter& out, const PolylineCurve::Vertex& vertex) {
    // A negative width means that the vertex sets none; if one of the two is set, the other is
    // written as 0.
    if (vertex.startWidth >= 0 || vertex.endWidth >= 0)
        out.Real(40, std::max(vertex.startWidth, 0.0)).Real(41, std::max(vertex.endWidth, 0.0));
    out.RealUnless(0, 42, vertex.bulge);
}

void WriteLightPolyline(RecordWriter& out, const AcDbPolyline& polyline) {
    constexpr int kVertexId = 91;
    out.Replaces({90, kFlags, 43, 38, kThickness, 10, 40, 41, 42, kVertexId, kNormal});
    out.Subclass("AcDbPolyline").Int(90, polyline.numVerts()).Int(kFlags, Flags(out, kClosed, polyline.isClosed()));
    // Other programs take a constant width or the vertices' widths, never both.
    const bool uneven = std::ranges::any_of(
        polyline.vertices(), [](const auto& vertex) { return vertex.startWidth >= 0 || vertex.endWidth >= 0; });
    out.RealUnless(0, 43, uneven ? 0 : polyline.ownWidth())
        .RealUnless(0, 38, polyline.elevation())
        .RealUnless(0, kThickness, polyline.thickness());
    // A copy, so filling in widths leaves the drawing alone. With an own width of 2, a vertex of 5
    // and -1 is written as 5 and 2.
    for (PolylineCurve::Vertex vertex : polyline.vertices()) {
        for (double* width : {&vertex.startWidth, &vertex.endWidth}) {
            if (uneven && *width < 0)
                *width = polyline.ownWidth();
        }
        out.Point2d(10, vertex.point);
        WriteShapeOf(out, vertex);
    }
    out.Normal(polyline.normal());
}

// A reader takes a missing style for Standard, so that name is left out; others are written as the
// context's Use returns them.
void WriteStyle(RecordWriter& out, const TextEntity& text) {
    if (!text.textStyleName().IsEmpty() && text.textStyleName() != "Standard")
        out.Text(7, out.context().Use(out.context().database().textStyleTable(), text.textStyleName()));
}

// The part that texts and attributes share. Callers name the replaced codes before it and write
// the vertical mode after it, under 73 for a text and 74 for an attribute.
void WriteTextPart(RecordWriter& out, const AcDbText& text) {
    out.Subclass("AcDbText")
        .Point(10, InPlane(text.position(), text.normal()))
        .RealUnless(0, kThickness, text.thickness())
        .Real(40, text.height())
        .Text(1, text.textString());
    out.AngleUnlessZero(50, text.rotation()).RealUnless(1, 41, text.widthFactor()).AngleUnlessZero(51, text.oblique());
    WriteStyle(out, text);
    out.IntUnless(0, 71, text.isMirroredInX() * kTextBackwards | text.isMirroredInY() * kTextUpsideDown);
    out.IntUnless(AcDb::kTextLeft, 72, text.horizontalMode());
    if (!text.isDefaultAlignment())
        out.Point(11, InPlane(text.alignmentPoint(), text.normal()));
    out.Normal(text.normal());
}

void WriteText(RecordWriter& out, const AcDbText& text) {
    out.Replaces({1, 7, 10, 11, kThickness, 40, 41, 50, 51, 71, 72, 73, kNormal, kOldElevation});
    WriteTextPart(out, text);
    // A TEXT has this marker twice, with the vertical mode behind the second.
    out.Subclass("AcDbText").IntUnless(AcDb::kTextBase, 73, text.verticalMode());
}

void WriteMText(RecordWriter& out, const AcDbMText& text) {
    constexpr double kMaskMargin = 1.1;
    const TagList source = out.SourceBody();
    // The mask is settled anew when it was switched on or off and the version is recent enough.
    // Otherwise its codes are left out of Replaces and none of them is written here.
    const bool maskChanged =
        text.backgroundFillOn() != bool(source.Int(90) & kMaskOn) && out.dialect().version >= kR2004;
    if (maskChanged)
        out.Replaces({1, 3, 7, 10, 11, 40, 41, 42, 43, 44, 50, 71, 72, 73, 46, kNormal, 90, 63, 45, 421, 431, 441});
    else
        out.Replaces({1, 3, 7, 10, 11, 40, 41, 42, 43, 44, 50, 71, 72, 73, 46, kNormal});
    out.Subclass("AcDbMText").Point(10, text.location()).Real(40, text.textHeight()).Real(41, text.width());
    out.RealUnless(0, 46, out.dialect().version >= kR2007 ? source.Real(46) : 0)
        .Int(71, text.attachment())
        .Int(72, source.Int(72, 1));
    CString contents = text.contents();
    contents.Replace("\n", "\\P");
    // Pieces before the last go under 3 and the last under 1: three pieces give 3, 3, 1.
    const CStringArray pieces = out.dialect().SplitLong(contents);
    for (const CString& piece : pieces)
        out.Text(&piece == &pieces.back() ? 1 : 3, piece);
    WriteStyle(out, text);
    // The direction takes the place of the angle 50, which is listed above but not written.
    out.Normal(text.normal()).Point(11, DirectionOf(text));
    if (out.dialect().version >= kR2000)
        out.Int(73, source.Int(73, 1)).Real(44, text.lineSpacingFactor());
    if (maskChanged && text.backgroundFillOn())
        out.Int(90, kMaskOn | kMaskInWindowColor).Int(63, kColorByLayer).Real(45, kMaskMargin);
    out.KeepEmbedded(DirectionOf(text), text.location());
}

// Wraps a writing function so that the table can hold it for any entity. The cast is unchecked and
// relies on the class having been tested, as FindBodyForm does. Part may be a base of Entity, as
// RoundCurve is for AcDbCircle.
template <class Entity, class Part>
BodyForm Form(std::string_view type, void (*write)(RecordWriter&, const Part&)) {
    return {Entity::desc(), type,
            [write](RecordWriter& out, const AcDbEntity& entity) { write(out, static_cast<const Entity&>(entity)); }};
}

}  // namespace

// Returns null for an entity of no listed kind. The table is built on the first call and stays, so
// the pointer can be kept.
const BodyForm* FindBodyForm(const AcDbEntity& entity) {
    // A class stands before its base. An attribute without a reference is a text.
    static const BodyForm forms[] = {
        Form<AcDbLine>("LINE", WriteLine),
        Form<AcDbArc>("ARC", WriteArc),
        Form<AcDbCircle>("CIRCLE", WriteRound),
        Form<AcDbPolyline>("LWPOLYLINE", WriteLightPolyline),
        Form<AcDbAttributeDefinition>("ATTDEF", WriteAttribute),
        Form<AcDbText>("TEXT", WriteText),
        Form<AcDbMText>("MTEXT", WriteMText),
        Form<AcDbPoint>("POINT", WritePoint),
        Form<AcDbSolid>("SOLID", WriteSolid),
    };
    const auto* found =
        std::ranges::find_if(forms, [&](const BodyForm& form) { return entity.isKindOf(form.entityClass); });
    return found == std::end(forms) ? nullptr : found;
}

// Writes the head of a polyline whose vertices follow as records of their own, which the 66
// announces. The point is a dummy that carries the elevation in its z. Vertices without widths
// fall back on 40 and 41.
void WritePolylineHead(RecordWriter& out, const PolylineCurve& polyline, bool inSpace) {
    out.Replaces({66, 10, kFlags, 40, 41, 42, 43, 90, 91, kThickness, kNormal, kOldElevation});
    out.Subclass(inSpace ? "AcDb3dPolyline" : "AcDb2dPolyline").Int(66, 1).Point(10, {0, 0, polyline.elevation()});
    out.RealUnless(0, kThickness, polyline.thickness());
    out.Int(kFlags, Flags(out, kClosed | kInSpace, polyline.isClosed() * kClosed | inSpace * kInSpace));
    out.RealUnless(0, 40, polyline.ownWidth()).RealUnless(0, 41, polyline.ownWidth()).Normal(polyline.normal());
}

void WriteVertex(RecordWriter& out, const PolylineCurve::Vertex& vertex, bool inSpace) {
    out.Replaces({10, 40, 41, 42, kFlags, kOldElevation});
    out.Raw(kSubclass, "AcDbVertex");
    // A flat vertex drops its z, as the head carries the elevation.
    out.Subclass(inSpace ? "AcDb3dPolylineVertex" : "AcDb2dVertex")
        .Point(10, inSpace ? vertex.point : vertex.point.inPlan());
    WriteShapeOf(out, vertex);
    out.Int(kFlags, Flags(out, kVertexInSpace, inSpace * kVertexInSpace));
}

void WriteInsert(RecordWriter& out, const AcDbBlockReference& reference, const CString& blockName) {
    const auto& [columns, rows, columnSpacing, rowSpacing] = reference.grid();
    const AcGeVector3d& scale = reference.scaleFactors();
    out.Replaces({66, kName, 10, 41, 42, 43, 44, 45, 50, 70, 71, kNormal, kOldElevation});
    out.Subclass(columns > 1 || rows > 1 ? "AcDbMInsert" : "AcDbBlockReference")
        .IntUnless(0, 66, !reference.attributes().empty());
    out.Text(kName, blockName).Point(10, InPlane(reference.position(), reference.normal()));
    out.RealUnless(1, 41, scale.x)
        .RealUnless(1, 42, scale.y)
        .RealUnless(1, 43, scale.z)
        .AngleUnlessZero(50, reference.rotation());
    // Three columns 5 apart in a single row, with no row spacing, give 70 and 44 alone.
    out.IntUnless(1, 70, columns).IntUnless(1, 71, rows).RealUnless(0, 44, columnSpacing).RealUnless(0, 45, rowSpacing);
    out.Normal(reference.normal());
}

void WriteAttribute(RecordWriter& out, const AcDbAttribute& attribute) {
    // The record type decides: a definition written under another type gets neither the prompt nor
    // the definition's marker.
    const auto* definition = out.head().type == "ATTDEF" ? AcDbAttributeDefinition::cast(&attribute) : nullptr;
    constexpr int kVersionOrLock = 280;
    out.Replaces({1, kName, 3, 7, 10, 11, kThickness, 40, 41, 50, 51, kFlags, 71, 72, 73, 74, kVersionOrLock, kNormal,
                  kOldElevation});
    WriteTextPart(out, attribute);

    // From R2010 on the first 280 is a version, and R2018 uses 71, 72 and 11 again for the multi-line form.
    const TagList source = out.SourceBody().After(kSubclass, "AcDbAttribute");
    // The empty word finds the first code 2 whatever it says. In a source with 280 = 0, 2 = A, 280
    // = 1 the lock is then read as 1 and not taken from the version before the tag.
    const TagList afterTag = source.After(kName, "");
    out.Subclass(definition ? "AcDbAttributeDefinition" : "AcDbAttribute");
    if (out.dialect().version >= kR2010)
        out.Int(kVersionOrLock, 0);
    if (definition)
        out.Text(3, definition->prompt());
    out.Text(kName, attribute.tag()).Int(kFlags, attribute.flags()).IntUnless(0, 73, out.SourceBody().Int(73));
    out.IntUnless(AcDb::kTextBase, 74, attribute.verticalMode());
    if (out.dialect().version >= kR2007)
        out.IntUnless(0, kVersionOrLock, afterTag.Int(kVersionOrLock));
    // The point that holds the text in place: the alignment point, unless the alignment is the
    // default.
    const AcGePoint3d& anchor = attribute.isDefaultAlignment() ? attribute.position() : attribute.alignmentPoint();
    // The two numbers are repeated from the source if it had them; the point is computed anew,
    // since the text may have moved.
    if (out.dialect().version >= kR2018 && afterTag.Has(71))
        out.Int(71, afterTag.Int(71)).Int(72, afterTag.Int(72)).Point(11, InPlane(anchor, attribute.normal()));
    out.KeepEmbedded(anchor, DirectionOf(attribute));
}

}  // namespace dxf
