/*
 * Lays out a floor heating coil in a rectangle or polygon, splits its pipe into supply and return,
 * and draws and connects it. The stored shape is the source of everything: LayOut turns it into a
 * course, rounds the corners and moves the path into place, and GetLayout keeps the result until
 * shape or location differ. Ports, halves and drawing read that kept layout. A rectangle is worked
 * out in its own frame, from the bottom left corner along its direction, whereas a polygon keeps
 * its plan coordinates.
 */
#include "platform/hvac/floor/KyDbHvacCoilPipe.h"

#include <utility>

#include "platform/drawing/AcGiWorldDraw.h"
#include "platform/drawing/Entities.h"
#include "platform/hvac/core/HvacGeometry.h"
#include "platform/hvac/core/Picture.h"
#include "platform/hvac/floor/PolygonCoil.h"
#include "platform/hvac/members/KyDbPipeBase.h"

DB_DEFINE_CLASS(KyDbHvacCoilPipe, KyDbPipeEquipmentBase, KyDbHvacCoilPipe::kDxfName)

namespace {

constexpr double kMostUnequalHalves = 0.15;  // of the length, by which the turning point may miss the middle
constexpr double kMiddleTolerance = 1e-5;    // an inlet this far beyond the middle of its side is still in the middle

// One method shared by all coils, null until it is set. SetEditMethod hands back the previous one,
// so a caller can restore it.
KyDbEntity::EditMethod g_editMethod = nullptr;

double ReturnStartOf(const CurvePath& path, const std::optional<AcGePoint3d>& turningPoint) {
    const double length = path.Length();
    if (turningPoint) {
        const double param = path.ClosestParam(*turningPoint);
        // On a path of 100 a turning point at 40 is accepted, since it misses the middle by 10;
        // one at 30 misses by 20, and the return then starts at 50.
        if (std::abs(path.DistanceAt(param) - length / 2) <= kMostUnequalHalves * length)
            return param;
    }
    return path.ParamAtDistance(length / 2);
}

}  // namespace

KyDbEntity::EditMethod KyDbHvacCoilPipe::SetEditMethod(EditMethod method) {
    return std::exchange(g_editMethod, method);
}

KyDbEntity::EditMethod KyDbHvacCoilPipe::GetEditMethod() const {
    return g_editMethod;
}

void KyDbHvacCoilPipe::SetElevation(double metres) {
    Set(m_shape.elevation, metres);
    // Must follow the new elevation, because GetLevel computes the height from it.
    SetLocation(GetLocation().atZ(GetLevel()));
}

AcGeVector3d KyDbHvacCoilPipe::GetDirection() const {
    const AcGePoint3dArray& outline = m_shape.outline;
    if (m_shape.type != CoilPipeType::Polygon || outline.size() < 2)
        return m_shape.direction;
    // A polygon's direction comes from its first side and points to the right of it: a side
    // running along +X gives -Y. The stored direction is used when there are fewer than two
    // corners.
    return -(outline[1] - outline[0]).inPlan().perpVector();
}

void KyDbHvacCoilPipe::SetDirection(const AcGeVector3d& direction) {
    // The direction is kept at unit length, since GetRectangle reads its products with the
    // diagonal as lengths. A vector without extent in plan leaves the old one in place.
    if (!direction.inPlan().isZeroLength())
        Set(m_shape.direction, direction.inPlan().normal());
}

void KyDbHvacCoilPipe::SetCoilsAllPoint(const AcGePoint3d& point) {
    assertWriteEnabled();
    m_shape.outline.push_back(point);
}

double KyDbHvacCoilPipe::GetLevel() const {
    return m_shape.elevation * kMmPerMetre;
}

AcGeMatrix3d KyDbHvacCoilPipe::GetFrame() const {
    return {GetBotLeftPoint(), m_shape.direction, m_shape.direction.perpVector()};
}

RectangleCoil KyDbHvacCoilPipe::GetRectangle() const {
    const AcGeVector3d diagonal = GetTopRightPoint() - GetBotLeftPoint();
    // The corners are stored as points, so the sides are the diagonal's parts along and across the
    // direction: (4000, 3000) with direction (1, 0) gives 4000 by 3000.
    const double width = m_shape.direction.dotProduct(diagonal), height = m_shape.direction.cross2d(diagonal);
    const double wall = std::max(m_shape.wallDistance, 0.0), apart = m_shape.spacing;
    const bool onLeft = !(m_shape.portDistance > width / 2 + kMiddleTolerance);
    const double wanted = onLeft ? m_shape.portDistance : width - m_shape.portDistance;
    // Measured from the nearer side, the inlet keeps the wall distance and leaves room for the
    // outlet one spacing further in; the wall distance wins where both do not fit. Width 4000,
    // wall 100, spacing 200 and port distance 3950 give 50 from the right, raised to 100, so the
    // inlet is at 3900 and the outlet at 3700.
    const double fromCorner = std::max(wall, std::min(wanted, width - wall - apart));
    const double inlet = onLeft ? fromCorner : width - fromCorner;
    return {m_shape.pattern, width, height, wall, inlet, inlet + (onLeft ? apart : -apart), m_shape.sides};
}

AcGePoint3dArray KyDbHvacCoilPipe::GetOutline() const {
    if (m_shape.type == CoilPipeType::Polygon)
        return m_shape.outline;
    const AcGeVector3d along = m_shape.direction * GetRectangle().width;
    // Counter-clockwise from the bottom left; TransformRectangle picks corners by these indices.
    return {GetBotLeftPoint(), GetBotLeftPoint() + along, GetTopRightPoint(), GetTopRightPoint() - along};
}

KyDbHvacCoilPipe::Layout KyDbHvacCoilPipe::LayOut() const {
    // Until a path is found both ports stand at the bottom left point, and the early returns hand
    // out this empty layout.
    Layout layout{m_shape, GetLocation(), {}, GetBotLeftPoint(), GetBotLeftPoint()};
    if (!(m_shape.spacing > g_distZero) || !std::isfinite(m_shape.spacing) || !layout.inlet.isFinite())
        return layout;
    const bool isPolygon = m_shape.type == CoilPipeType::Polygon;
    const bool doubleLine = !isPolygon || m_shape.drawType == CoilDrawType::DoubleLine;
    const CoilCourse course =
        isPolygon
            ? PolygonCoil{m_shape.outline, m_shape.spacing, std::max(m_shape.wallDistance, 0.0), doubleLine}.LayOut()
            : GetRectangle().LayOut();
    const CurvePath path = course.Rounded(m_shape.radius);
    if (path.IsEmpty())
        return layout;
    // The turning point is in the coordinates of the course, so it has to be looked up before the
    // path is moved. A single line has no return: its supply half runs to the end.
    layout.returnStart = doubleLine ? ReturnStartOf(path, course.turningPoint) : path.EndParam();
    layout.path = path.TransformedBy(isPolygon ? AcGeMatrix3d::translation({0, 0, GetLevel()}) : GetFrame());
    layout.inlet = layout.path.StartPoint();
    layout.outlet = layout.path.EndPoint();
    return layout;
}

const KyDbHvacCoilPipe::Layout& KyDbHvacCoilPipe::GetLayout() const {
    // The layout carries the shape and location it was made from, so setters need not reset it. A
    // new value in m_shape must take part in the shape's comparison, or the old path stays. The
    // returned reference should not be held across a change to the coil.
    if (!m_layout || m_layout->shape != m_shape || m_layout->location != GetLocation())
        m_layout = std::make_shared<const Layout>(LayOut());
    return *m_layout;
}

CurvePath KyDbHvacCoilPipe::GetSupplyHalf() const {
    const Layout& layout = GetLayout();
    return layout.path.Part(0, layout.returnStart);
}

CurvePath KyDbHvacCoilPipe::GetReturnHalf() const {
    const Layout& layout = GetLayout();
    return layout.path.Part(layout.returnStart, layout.path.EndParam());
}

std::vector<CurvePath> KyDbHvacCoilPipe::GetBranchCurves() const {
    const AcGePoint3d inlet = GetPortEnter(), outlet = GetPortExit();
    // Each port is a line of no length, a mere point to connect to.
    return {CurveSegment::Line(inlet, inlet), CurveSegment::Line(outlet, outlet)};
}

bool KyDbHvacCoilPipe::ConnectsTo(const KyDbPipeEntity& other) const {
    const KyDbPipeBase* pipe = KyDbPipeBase::cast(&other);
    // A pipe has to end at a port; one that merely passes over it does not connect.
    return pipe && !pipe->CarriesAir() && (pipe->EndsAt(GetPortEnter()) || pipe->EndsAt(GetPortExit()));
}

void KyDbHvacCoilPipe::Explode2d(EntityList& parts) const {
    if (!IsValidArea())
        return;
    Picture::AddPath(parts, GetSupplyHalf());
    Picture::AddPath(parts, GetReturnHalf(), 0, m_returnLooks);
}

// A coil without a pipe shows its outline, so that it can be seen while it is dragged, and picked to be mended.
void KyDbHvacCoilPipe::worldDraw(AcGiWorldDraw& draw) const {
    if (!IsValidArea())
        return draw.curve(ClosedPathThrough(GetOutline()).segments);
    draw.curve(GetSupplyHalf().segments, GetShownLineWidth());
    // The return half is drawn as an entity of its own, so that its separate looks can be applied
    // to it.
    AcDbPolyline back(KyGePolyline2d::FromPath(GetReturnHalf()));
    back.setConstantWidth(GetShownLineWidth());
    m_returnLooks.SetTo(back);
    draw.entity(back);
}

void KyDbHvacCoilPipe::getOsnapPoints(std::vector<SnapPoint>& points) const {
    points.push_back({SnapPoint::kEnd, GetPortEnter()});
    points.push_back({SnapPoint::kEnd, GetPortExit()});
}

void KyDbHvacCoilPipe::VisitFields(FieldTable& fields) {
    KyDbPipeEquipmentBase::VisitFields(fields);
    fields("type", m_shape.type)("radius", m_shape.radius)("wallDistance", m_shape.wallDistance);
    fields("spacing", m_shape.spacing)("elevation", m_shape.elevation)("diameter", m_diameter);
    fields("pattern", m_shape.pattern)("direction", m_shape.direction)("topRight", m_shape.topRight);
    fields("portDistance", m_shape.portDistance)("sides", m_shape.sides);
    fields("outline", m_shape.outline)("drawType", m_shape.drawType)("returnLooks", m_returnLooks);
}

// Scaling changes the room, not the pitch.
Acad::ErrorStatus KyDbHvacCoilPipe::transformBy(const AcGeMatrix3d& matrix) {
    assertWriteEnabled();
    // Taken first, because TransformRectangle moves the bottom left point.
    const AcGePoint3d location = matrix * GetBotLeftPoint();
    if (m_shape.type == CoilPipeType::Rectangle)
        TransformRectangle(matrix);
    else
        SetLocation(location);
    for (AcGePoint3d& corner : m_shape.outline)
        corner = matrix * corner;
    // With the height unchanged the stored elevation is used again, which spares it the rounding
    // of a trip through millimetres. The call also puts the location back on the level.
    SetElevation(location.z == GetLevel() ? m_shape.elevation : location.z / kMmPerMetre);
    return Acad::eOk;
}

// The frame stays right-handed, so a mirror exchanges left and right.
void KyDbHvacCoilPipe::TransformRectangle(const AcGeMatrix3d& matrix) {
    const AcGePoint3dArray corners = GetOutline();
    const AcGeVector3d along = (matrix * m_shape.direction).inPlan();
    const bool mirrored = matrix.xAxis.cross2d(matrix.yAxis) < 0;
    // A mirror turns the old bottom right into the new bottom left, and the old top left into the
    // new top right. The corners were read beforehand, since these setters change what GetOutline
    // returns.
    SetBotLeftPoint(matrix * corners[mirrored ? 1 : 0]);
    SetTopRightPoint(matrix * corners[mirrored ? 3 : 2]);
    SetDirection(mirrored ? -along : along);
    // The direction had unit length, so the length of its image is the stretch along the width:
    // doubling the room takes a port distance of 500 to 1000.
    m_shape.portDistance *= along.length();
    if (!mirrored)
        return;
    std::swap(m_shape.sides.left, m_shape.sides.right);
    // Read after the corners and direction are set, so this is the new width.
    const double width = GetRectangle().width;
    const bool inMiddle = std::abs(m_shape.portDistance - width / 2) <= kMiddleTolerance;
    // GetRectangle counts an inlet in the middle as left, with the outlet to its right. After a
    // mirror the outlet belongs on the other side, so the inlet is put just past the tolerance:
    // 2000 of 4000 becomes 2000.00002. A second mirror finds it outside the tolerance and takes it
    // to 1999.99998, which is left again.
    m_shape.portDistance = inMiddle ? width / 2 + 2 * kMiddleTolerance : width - m_shape.portDistance;
}
