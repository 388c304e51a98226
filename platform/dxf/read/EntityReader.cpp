/*
 * Turns one parsed entity record into a drawing entity. ReadEntity looks up the type in a table of
 * readers; a type that is not there, or a variety its reader declines with null, becomes a proxy
 * that carries a picture. Common traits and extended data are then read for both kinds. Followers,
 * the vertices of a polyline and the attributes of a reference, are read together with their
 * leader.
 */
#include "platform/dxf/read/EntityReader.h"

#include "platform/dxf/pictures/Pictures.h"
#include "platform/dxf/read/ObjectReader.h"
#include "platform/dxf/tags/Flags.h"

namespace dxf {
namespace {

using Source = std::shared_ptr<const Record>;

// The oldest files give the height once for all points of an entity.
AcGePoint3d PointOf(const TagList& body, int code) {
    // The value under 38 serves only as the default, for points that lack a height of their own.
    return body.Point(code, {0, 0, body.Real(38)});
}

AcGePoint3d PointInPlane(const TagList& body, int code) {
    const AcGePoint3d point = PointOf(body, code);
    // Without a normal in the record the point is taken as it stands, and no matrix is built.
    return body.Has(kNormal + kToZ) ? AcGeMatrix3d::planeToWorld(body.Normal()) * point : point;
}

template <class Enum>
Enum EnumOf(int value, Enum first, Enum last) {
    // A value out of range gives the first one, so a damaged number never becomes an invalid enum:
    // 0 or 12 for the attachment of an MTEXT gives kTopLeft.
    return value >= first && value <= last ? static_cast<Enum>(value) : first;
}

void ReadCommon(const RecordTags& tags, AcDbEntity& entity) {
    entity.setTraits(ReadTraits(tags.Traits()));
    ReadXData(tags, entity);
}

void ReadStyleAndPlane(const TagList& body, TextEntity& text) {
    text.setNormal(body.Normal());
    text.setRotation(body.Angle(50));
    if (!body.Word(7).empty())
        text.setTextStyleName(body.Text(7));
}

// The code for the vertical mode is passed in because it differs: 73 in a text, 74 in an
// attribute.
void ReadText(const TagList& body, int verticalModeCode, AcDbText& text) {
    ReadStyleAndPlane(body, text);
    text.setTextString(body.Text(1));
    text.setPosition(PointInPlane(body, 10));
    // The position has to be set first, as it stands in for a missing alignment point.
    text.setAlignmentPoint(body.Has(11) ? PointInPlane(body, 11) : text.position());
    text.setHeight(body.Real(40, text.height()));
    text.setWidthFactor(body.Real(41, 1));
    text.setOblique(body.Angle(51));
    text.setVerticalMode(EnumOf(body.Int(verticalModeCode), AcDb::kTextBase, AcDb::kTextTop));

    const TagList ofText = body.Before(kSubclass, "AcDbAttribute");  // which uses these codes again
    text.setHorizontalMode(EnumOf(ofText.Int(72), AcDb::kTextLeft, AcDb::kTextFit));
    text.mirrorInX(ofText.Int(71) & kTextBackwards);
    text.mirrorInY(ofText.Int(71) & kTextUpsideDown);
}

void ReadAttribute(const TagList& body, AcDbAttribute& attribute) {
    ReadText(body, 74, attribute);
    attribute.setTag(body.Text(kName));
    attribute.setFlags(body.Int(kFlags));
}

std::unique_ptr<AcDbEntity> NewText(const Source&, const TagList& body) {
    auto text = std::make_unique<AcDbText>();
    ReadText(body, 73, *text);
    return text;
}

std::unique_ptr<AcDbEntity> NewAttributeDefinition(const Source&, const TagList& body) {
    auto definition = std::make_unique<AcDbAttributeDefinition>();
    ReadAttribute(body, *definition);
    definition->setPrompt(body.Text(3));
    return definition;
}

AcDbMText ReadMText(const TagList& body) {
    // A character may be cut in two between the pieces.
    std::string bytes;
    for (const Tag& tag : body) {
        if (tag.code == 3 || tag.code == 1)
            bytes += tag.value;
    }
    AcDbMText text;
    ReadStyleAndPlane(body, text);
    // A direction under 11 overrides the angle under 50. It is given in world coordinates, so it
    // is turned into the plane of the text first, which needs the normal set above.
    if (body.Has(11))
        text.setRotation((AcGeMatrix3d::planeToWorld(text.normal()).inverse() * body.Point(11).asVector()).angle());
    text.setContents(body.dialect().Decode(bytes));
    text.setLocation(body.Point(10));
    text.setTextHeight(body.Real(40, text.textHeight()));
    text.setWidth(body.Real(41));
    text.setAttachment(EnumOf(body.Int(71), AcDbMText::kTopLeft, AcDbMText::kBottomRight));
    text.setLineSpacingFactor(body.Real(44, 1));
    text.setBackgroundFill(body.Int(90) & kMaskOn);
    return text;
}

std::unique_ptr<AcDbEntity> NewLightPolyline(const Source&, const TagList& body) {
    std::vector<PolylineCurve::Vertex> vertices;
    // The tags form one flat list in which code 10 begins a vertex and the codes after it belong
    // to that vertex. With 10, 20, 42, 10, 20 the bulge goes to the first of two vertices.
    // Anything before the first 10 is skipped here.
    for (const Tag& tag : body) {
        if (tag.code == 10)
            vertices.push_back({{tag.Real(), 0}});
        if (vertices.empty())
            continue;
        switch (tag.code) {
            case 20: vertices.back().point.y = tag.Real(); break;
            case 40: vertices.back().startWidth = tag.Real(); break;
            case 41: vertices.back().endWidth = tag.Real(); break;
            case 42: vertices.back().bulge = tag.Real(); break;
        }
    }
    auto polyline = std::make_unique<AcDbPolyline>();
    polyline->setVertices(std::move(vertices));
    polyline->setClosed(body.Int(kFlags) & kClosed);
    polyline->setOwnWidth(body.Real(43));
    polyline->setElevation(body.Real(38));
    polyline->setNormal(body.Normal());
    return polyline;
}

std::unique_ptr<AcDbEntity> NewPolyline(const Source& record, const TagList& body) {
    // Null makes ReadEntity fall back to a proxy, so these varieties are shown but not edited.
    if (body.Int(kFlags) & (kSplineFit | kPolygonMesh | kPolyfaceMesh))
        return nullptr;
    return std::make_unique<AcDb2dPolyline>(ReadPolyline(*record, body));
}

std::unique_ptr<AcDbEntity> NewReference(const Source& record, const TagList& body) {
    auto reference = std::make_unique<AcDbBlockReference>(PointInPlane(body, 10));
    reference->setScaleFactors({body.Real(41, 1), body.Real(42, 1), body.Real(43, 1)});
    reference->setRotation(body.Angle(50));
    reference->setNormal(body.Normal());
    // A count of zero or less becomes 1, so the grid has at least one cell.
    reference->setGrid({std::max(body.Int(70), 1), std::max(body.Int(71), 1), body.Real(44), body.Real(45)});

    std::vector<AcDbAttribute> attributes;
    for (const Record& follower : record->Followers()) {
        // Other followers, such as the closing SEQEND, carry no attribute.
        if (follower.type != "ATTRIB")
            continue;
        const RecordTags tags(follower, RecordKind::Entity);
        AcDbAttribute& attribute = attributes.emplace_back();
        ReadAttribute(tags.Body(), attribute);
        ReadCommon(tags, attribute);
        attribute.setThickness(tags.Body().Real(39));
        // Points at the follower but shares ownership with the record of the reference, which
        // keeps both alive.
        attribute.setSource({record, &follower});
    }
    reference->setAttributes(std::move(attributes));
    return reference;
}

// Returns the base pointer, so that the lambdas in the table have the return type of Reader. As
// they capture nothing, they convert to plain function pointers.
template <class Entity, class... Arguments>
std::unique_ptr<AcDbEntity> New(Arguments&&... arguments) {
    return std::make_unique<Entity>(std::forward<Arguments>(arguments)...);
}

// Gives null for a variety that we do not model.
using Reader = std::unique_ptr<AcDbEntity> (*)(const Source&, const TagList& body);

constexpr std::pair<std::string_view, Reader> kReaders[] = {
    {"LINE", [](const Source&, const TagList& body) { return New<AcDbLine>(PointOf(body, 10), PointOf(body, 11)); }},
    {"ARC",
     [](const Source&, const TagList& body) {
         return New<AcDbArc>(PointInPlane(body, 10), body.Real(40), body.Angle(50), body.Angle(51), body.Normal());
     }},
    {"CIRCLE",
     [](const Source&, const TagList& body) {
         return New<AcDbCircle>(PointInPlane(body, 10), body.Real(40), body.Normal());
     }},
    {"POINT", [](const Source&, const TagList& body) { return New<AcDbPoint>(PointOf(body, 10)); }},
    {"SOLID", [](const Source&, const TagList& body) { return New<AcDbSolid>(ReadSolidCorners(body)); }},
    {"MTEXT", [](const Source&, const TagList& body) { return New<AcDbMText>(ReadMText(body)); }},
    {"TEXT", NewText},
    {"ATTDEF", NewAttributeDefinition},
    {"LWPOLYLINE", NewLightPolyline},
    {"POLYLINE", NewPolyline},
    {"INSERT", NewReference},
};

}  // namespace

EntityTraits ReadTraits(const TagList& list) {
    EntityTraits traits;
    // An entity without a layer name goes on layer "0".
    traits.layer = list.Word(kLayer).empty() ? CString("0") : list.Text(kLayer);
    // An empty name and "ByLayer" in any case both leave the default in place.
    if (CString linetype = list.Text(6); !linetype.IsEmpty() && !linetype.EqualsNoCase("ByLayer"))
        traits.linetype = std::move(linetype);
    traits.colorIndex = list.Int(62, kColorByLayer);
    if (list.Has(420))
        traits.trueColor = list.Int(420) & 0xFFFFFF;
    traits.lineWeight = list.Int(370, kLineWeightByLayer);
    traits.linetypeScale = list.Real(48, 1);
    traits.visible = list.Int(60) == 0;
    return traits;
}

AcDb2dPolyline ReadPolyline(const Record& record, const TagList& body) {
    AcDb2dPolyline polyline;
    polyline.setClosed(body.Int(kFlags) & kClosed);
    polyline.setInSpace(body.Int(kFlags) & kInSpace);
    // Elevation and normal apply only to a polyline that lies in a plane; one in space has the
    // height in each vertex.
    if (!polyline.isInSpace()) {
        polyline.setElevation(PointOf(body, 10).z);
        polyline.setNormal(body.Normal());
    }
    // Different start and end widths cannot be one width of the whole, so they become the defaults
    // of the vertices. With 1 and 3 the own width is 0, and a vertex without widths gets 1 and 3;
    // with 2 and 2 the own width is 2 and such a vertex gets kOwnWidth.
    const bool tapers = body.Real(40) != body.Real(41);
    polyline.setOwnWidth(tapers ? 0 : body.Real(40));

    std::vector<PolylineCurve::Vertex> vertices;
    RecordTags tags;
    for (const Record& follower : record.Followers()) {
        tags.Parse(follower, RecordKind::Entity);
        const TagList vertex = tags.Body();
        // In a spline-fit polyline the frame vertices only control the curve and are not on it, so
        // they are left out.
        if (follower.type != "VERTEX" || ((body.Int(kFlags) & kSplineFit) && (vertex.Int(kFlags) & kFrameVertex)))
            continue;
        const auto width = [&](int code) {
            return vertex.Real(code, tapers ? body.Real(code) : PolylineCurve::kOwnWidth);
        };
        const AcGePoint3d point = vertex.Point(10);
        vertices.push_back({polyline.isInSpace() ? point : point.inPlan(), vertex.Real(42), width(40), width(41)});
    }
    polyline.setVertices(std::move(vertices));
    return polyline;
}

// The file lists them in a zigzag.
AcGePoint3dArray ReadSolidCorners(const TagList& body) {
    AcGePoint3dArray corners{PointInPlane(body, 10), PointInPlane(body, 11), PointInPlane(body, 12)};
    // The fourth corner goes before the third to give an outline: (0,0), (1,0), (0,1), (1,1)
    // becomes (0,0), (1,0), (1,1), (0,1). If it is missing or equals the third, the result is a
    // triangle.
    if (body.Has(13) && PointInPlane(body, 13) != corners.back())
        corners.insert(corners.end() - 1, PointInPlane(body, 13));
    return corners;
}

// The tags must have been parsed from this same record.
std::unique_ptr<AcDbEntity> ReadEntity(const std::shared_ptr<const Record>& record, const RecordTags& tags) {
    std::unique_ptr<AcDbEntity> entity;
    for (const auto& [type, read] : kReaders) {
        if (type == record->type)
            entity = read(record, tags.Body());
    }
    // Null here means either an unknown type or a variety that its reader declined. The thickness
    // is read only for entities that we model.
    if (!entity)
        entity = New<AcDbProxyEntity>(record->type, NewPicture(record));
    else
        entity->setThickness(tags.Body().Real(39));
    ReadCommon(tags, *entity);
    return entity;
}

}  // namespace dxf
