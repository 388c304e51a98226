/*
 * Keeps a pipe either as one line or arc between its two ends or as a course of many vertices. The
 * end points hold for both: GetBasePoly puts them over the first and last vertex of the stored
 * course, and SetBasePoly sets them from a new one. Reading, trimming and transforming keep course
 * and ends together.
 */
#include "platform/hvac/members/KyDbHvacPipe.h"

#include <utility>

#include "platform/hvac/core/Picture.h"

DB_DEFINE_CLASS(KyDbHvacPipe, KyDbPipeBase, KyDbHvacPipe::kDxfName)

KyDbHvacPipe::KyDbHvacPipe(const AcGePoint3d& start, const AcGePoint3d& end) {
    SetStartPoint(start);
    SetEndPoint(end);
}

KyGePolyline2d KyDbHvacPipe::GetBasePoly() const {
    if (!HasCourse())
        return {{{GetStartPoint(), GetSweepAngle()}, {GetEndPoint()}}};
    KyGePolyline2d course = m_course;
    // The whole course takes the height of the start, whatever height its vertices were stored
    // with.
    for (KyGePolyline2d::Vertex& vertex : course.vertices)
        vertex.point.z = GetStartPoint().z;
    course.vertices.front().point = GetStartPoint();
    course.vertices.back().point = GetEndPoint();
    return course;
}

void KyDbHvacPipe::SetBasePoly(const KyGePolyline2d& course) {
    if (course.vertices.empty())
        return;
    Set(m_course, course);
    const AcGePoint3d& first = course.vertices.front().point;
    // A closed course is stored open with its first point repeated: four corners become five
    // vertices, and both ends of the pipe coincide.
    if (std::exchange(m_course.closed, false))
        m_course.Append(first);
    // A height of 0 counts as none given. A flat course set on a pipe at 2800 leaves it at 2800,
    // while one at 3000 moves both ends there.
    const double level = first.z != 0 ? first.z : GetStartPoint().z;
    SetStartPoint(first.atZ(level));
    SetEndPoint(m_course.vertices.back().point.atZ(level));
}

CurvePath KyDbHvacPipe::path() const {
    return HasCourse() ? GetBasePoly().Path() : KyDbPipeBase::path();
}

void KyDbHvacPipe::TrimTo(double fromParam, double toParam) {
    if (HasCourse())
        SetBasePoly(KyGePolyline2d::FromPath(path().Part(fromParam, toParam)));
    else
        KyDbPipeBase::TrimTo(fromParam, toParam);
}

KyHvacBranchDef KyDbHvacPipe::GetSection() const {
    KyHvacBranchDef section;
    section.SetShape(SectionShape::Round);
    section.SetWidth(m_diameter);
    section.SetHeight(m_diameter);
    return section;
}

void KyDbHvacPipe::VisitFields(FieldTable& fields) {
    KyDbPipeBase::VisitFields(fields);
    fields("type", m_type)("diameter", m_diameter)("code", m_code);
    fields("verticalType", m_vertType)("riserPlanDiameter", m_riserPlanDiameter)("course", m_course);
}

// The course is changed directly, so write access is asserted first. It must move along with the
// ends, or the vertices between them would stay behind.
Acad::ErrorStatus KyDbHvacPipe::transformBy(const AcGeMatrix3d& matrix) {
    assertWriteEnabled();
    m_course.TransformBy(matrix);
    return KyDbPipeBase::transformBy(matrix);
}

void KyDbHvacPipe::DrawVerticalSymbol(EntityList& parts) const {
    const AcGePoint3d& center = GetStartPoint();
    const double radius = GetVerticalSymbolRadius();
    // A circle of half the radius, drawn as wide as the radius, fills the disc: for 50, the line
    // runs at 25 and covers 0 to 50.
    if (m_vertType == VertPipeType::Filled)
        return Picture::AddCircle(parts, center, radius / 2, radius);
    Picture::AddCircle(parts, center, radius);
    if (m_vertType == VertPipeType::Crossed) {
        for (const AcGeVector3d& diagonal : {AcGeVector3d(1, 1), AcGeVector3d(1, -1)})
            Picture::AddCrossLine(parts, center, diagonal, 2 * radius);
    }
}

double KyDbHvacPipe::GetVerticalSymbolRadius() const {
    // In single-line display the size follows the print scale: 4 at a scale of 100 gives a radius
    // of 200.
    return (IsDrawToSingleLine() ? m_riserPlanDiameter * GetPrintScale() : m_diameter) / 2;
}
