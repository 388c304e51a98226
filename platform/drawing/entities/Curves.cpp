/*
 * Carries lines, arcs and circles through transformations and converts between them and path
 * segments. Parts are cut from a segment and come back through MakeCurve, which picks the class by
 * shape, so a part of a circle can be an arc.
 */
#include "platform/drawing/entities/Curves.h"

#include "platform/drawing/AcGiWorldDraw.h"

DB_DEFINE_CLASS(AcDbLine, AcDbCurve, "LINE")
DB_DEFINE_CLASS(AcDbArc, AcDbCurve, "ARC")
DB_DEFINE_CLASS(AcDbCircle, AcDbCurve, "CIRCLE")

namespace {

double AngleInPlane(const AcGeVector3d& direction, const AcGeVector3d& normal) {
    return (AcGeMatrix3d::planeToWorld(normal).inverse() * direction).angle();
}

}  // namespace

void AcDbLine::worldDraw(AcGiWorldDraw& draw) const {
    draw.line(m_start, m_end);
}

Acad::ErrorStatus AcDbLine::transformBy(const AcGeMatrix3d& matrix) {
    setStartPoint(matrix * m_start);
    setEndPoint(matrix * m_end);
    transformThickness(matrix);
    return Acad::eOk;
}

std::unique_ptr<AcDbCurve> AcDbLine::NewPart(double fromParam, double toParam) const {
    return MakeCurve(CurveSegment::Line(m_start, m_end).Part(fromParam, toParam));
}

Acad::ErrorStatus RoundCurve::transformBy(const AcGeMatrix3d& matrix) {
    if (!matrix.keepsCircles(m_normal))
        return Acad::eCannotScaleNonUniformly;
    setCenter(matrix * m_center);
    // The radius and the thickness are worked out with the old normal, so m_normal changes after
    // them.
    m_radius *= (matrix * AcGeMatrix3d::planeToWorld(m_normal).xAxis).length();
    transformThickness(matrix, m_normal);
    m_normal = matrix.mapNormal(m_normal);
    return Acad::eOk;
}

std::unique_ptr<AcDbCurve> RoundCurve::NewPart(double fromParam, double toParam) const {
    return MakeCurve(path().segments.front().Part(fromParam, toParam));
}

AcDbArc::AcDbArc(const CurveSegment& arc)
    : AcDbArc(arc.center, arc.Radius(), AngleInPlane((arc.sweep < 0 ? arc.end : arc.start) - arc.center, arc.normal),
              AngleInPlane((arc.sweep < 0 ? arc.start : arc.end) - arc.center, arc.normal), arc.normal) {}

double AcDbArc::sweepAngle() const {
    const double turn = m_endAngle - m_startAngle;
    const double sweep = GetStdAngle(turn);
    // From 350 to 10 degrees the sweep is 20. From 0 to 360 the turn folds to 0 but is a full
    // circle, while equal angles give 0.
    return sweep < g_fZero && std::abs(turn) > kPi ? kTwoPi : sweep;
}

CurvePath AcDbArc::path() const {
    return CurveSegment::Arc(center(), radius(), m_startAngle, sweepAngle(), normal());
}

Acad::ErrorStatus AcDbArc::transformBy(const AcGeMatrix3d& matrix) {
    // Read before the base class replaces the normal. Mirroring reverses the sense, so the old end
    // becomes the new start: 0 to 90 degrees, mirrored x to -x, becomes 90 to 180.
    const double sweep = sweepAngle();
    const AcGeVector3d first = AcGeMatrix3d::planeToWorld(normal()) *
                               AcGeVector3d::FromAngle(matrix.isMirroring() ? m_endAngle : m_startAngle);
    const Acad::ErrorStatus status = RoundCurve::transformBy(matrix);
    if (status == Acad::eOk) {
        m_startAngle = AngleInPlane(matrix * first, normal());
        // Folding a full turn would make both angles equal, and the sweep would then read 0.
        m_endAngle = sweep < kTwoPi ? GetStdAngle(m_startAngle + sweep) : m_startAngle + sweep;
    }
    return status;
}

std::unique_ptr<AcDbCurve> MakeCurve(const CurveSegment& segment) {
    if (!segment.IsArc())
        return std::make_unique<AcDbLine>(segment.start, segment.end);
    // Tested before the arc, whose two angles would coincide for a full turn.
    if (std::abs(segment.sweep) >= kTwoPi)
        return std::make_unique<AcDbCircle>(segment.center, segment.Radius(), segment.normal);
    return std::make_unique<AcDbArc>(segment);
}
