/*
 * Derives an entity's extents, snap points and intersection curves from its picture, so a class
 * that implements worldDraw() gets them without code of its own. Extents come from a drawing
 * target that gathers a box, the other two from an EntityOutline. The setters for layer and
 * linetype look the name up in homeDatabase() first and store a name, not an id.
 */
#include "platform/drawing/AcDbEntity.h"

#include "platform/drawing/AcDbDatabase.h"
#include "platform/drawing/AcGiWorldDraw.h"

DB_DEFINE_BASE_CLASS(AcDbEntity, AcDbObject)

namespace {

// A drawing target that shows nothing: its callbacks widen the box by what they are given.
class ExtentsDraw : public AcGiWorldDraw {
public:
    explicit ExtentsDraw(const AcDbDatabase& database) : AcGiWorldDraw(database, Scope::Geometry) {}

    AcDbExtents box;

private:
    void OnCurve(std::span<const CurveSegment> segments, double) override {
        for (const CurveSegment& segment : segments)
            box.addExt(segment.Extents());
    }
    void OnFill(std::span<const AcGePoint3dArray> outlines) override {
        for (const AcGePoint3dArray& outline : outlines)
            Add(outline);
    }
    void OnText(const TextRun& run) override { Add(run.Box()); }
    void OnPoint(const AcGePoint3d& position) override { box.addPoint(position); }

    void Add(std::span<const AcGePoint3d> points) {
        for (const AcGePoint3d& point : points)
            box.addPoint(point);
    }
};

// The plane is an optional last argument: an empty pack calls Intersect() without one, so both
// overloads of intersectWith() share this loop.
template <class... Plane>
AcGePoint3dArray IntersectEntities(const AcDbEntity& first, const AcDbEntity& second, AcDb::Intersect mode,
                                   const Plane&... plane) {
    AcGePoint3dArray points;
    const std::vector<CurvePath> others = second.intersectionPaths();
    for (const CurvePath& path : first.intersectionPaths()) {
        for (const CurvePath& other : others) {
            for (const AcGePoint3d& point : Intersect(path, other, mode, plane...))
                AddDistinctPoint(points, point);
        }
    }
    return points;
}

}  // namespace

AcDbDatabase& AcDbEntity::homeDatabase() const {
    return database() ? *database() : WorkingDatabase();
}

void AcDbEntity::transformThickness(const AcGeMatrix3d& matrix, const AcGeVector3d& normal) {
    // With a unit normal, a matrix that doubles its length turns a thickness of 3 into 6; a
    // negative thickness keeps its sign.
    if (m_thickness != 0)
        setThickness(m_thickness * (matrix * normal).length());
}

AcDbObjectId AcDbEntity::layerId() const {
    // An empty layer name stands for the current layer.
    return homeDatabase().layerTable().getAt(layer().IsEmpty() ? homeDatabase().clayer() : layer());
}

Acad::ErrorStatus AcDbEntity::setLayer(const CString& name) {
    return setLayer(homeDatabase().layerTable().getAt(name));
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId id) {
    const auto* record = Peek<AcDbLayerTableRecord>(id);
    if (!record)
        return Acad::eKeyNotFound;
    Set(m_traits.layer, record->getName());
    return Acad::eOk;
}

CString AcDbEntity::linetype() const {
    return m_traits.linetype.IsEmpty() ? "ByLayer" : m_traits.linetype;
}

Acad::ErrorStatus AcDbEntity::setLinetype(const CString& name) {
    const auto* record = Peek<AcDbLinetypeTableRecord>(homeDatabase().linetypeTable().getAt(name));
    if (!record)
        return Acad::eKeyNotFound;
    // By layer is stored as an empty name, which linetype() turns back into "ByLayer". The lookup
    // above still needs a record of that name.
    Set(m_traits.linetype, name.EqualsNoCase("ByLayer") ? CString() : record->getName());
    return Acad::eOk;
}

void AcDbEntity::setColorIndex(int index) {
    Set(m_traits.colorIndex, index);
    // A true colour is shown in place of the index, so one left here would hide the new colour.
    m_traits.trueColor = kNoTrueColor;
}

AcDbExtents AcDbEntity::getGeomExtents() const {
    ExtentsDraw draw(homeDatabase());
    draw.entity(*this);
    return draw.box;
}

void AcDbEntity::getOsnapPoints(std::vector<SnapPoint>& points) const {
    const EntityOutline outline = EntityOutline::Of(*this);
    for (const CurvePath& curve : outline.curves) {
        for (const CurveSegment& segment : curve.segments) {
            if (segment.IsArc())
                points.push_back({SnapPoint::kCenter, segment.center});
            // A full circle has no ends and so offers its centre alone; a half circle gives its
            // centre, both ends and the middle of the arc.
            if (std::abs(segment.sweep) < kTwoPi)
                points.insert(points.end(), {{SnapPoint::kEnd, segment.start},
                                             {SnapPoint::kEnd, segment.end},
                                             {SnapPoint::kMiddle, segment.PointAt(0.5)}});
        }
    }
    for (const AcGePoint3d& point : outline.points)
        points.push_back({SnapPoint::kNode, point});
}

std::vector<CurvePath> AcDbEntity::intersectionPaths() const {
    EntityOutline outline = EntityOutline::Of(*this);
    for (const AcGePoint3dArray& area : outline.areas)
        outline.curves.push_back(ClosedPathThrough(area));
    // A point becomes a line of no length, so that Intersect() can treat it like any other path.
    for (const AcGePoint3d& point : outline.points)
        outline.curves.emplace_back(CurveSegment::Line(point, point));
    // A member of a local variable is not moved on return by itself; without std::move the curves
    // would be copied.
    return std::move(outline.curves);
}

AcGePoint3dArray AcDbEntity::intersectWith(const AcDbEntity& other, AcDb::Intersect mode) const {
    return IntersectEntities(*this, other, mode);
}

AcGePoint3dArray AcDbEntity::intersectWith(const AcDbEntity& other, AcDb::Intersect mode,
                                           const AcGePlane& plane) const {
    return IntersectEntities(*this, other, mode, plane);
}
