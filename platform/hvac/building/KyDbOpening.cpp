/*
 * Draws a door or window as rectangles centred on its position and keeps them in step with
 * transforms. The depth is read from the wall at each drawing and not stored, so a changed wall
 * width shows the next time.
 */
#include "platform/hvac/building/KyDbOpening.h"

#include "platform/drawing/Open.h"
#include "platform/hvac/building/KyDbWall.h"
#include "platform/hvac/core/HvacGeometry.h"
#include "platform/hvac/core/Picture.h"

DB_DEFINE_CLASS(KyDbOpening, KyDbEntity, KyDbOpening::kDxfName)

double KyDbOpening::GetWallWidth() const {
    const auto* wall = Peek<KyDbWall>(m_wall);
    return wall ? wall->GetWidth() : 0;
}

// The frame fills the wall; a window has its glazing in the middle third.
void KyDbOpening::Explode2d(EntityList& parts) const {
    const AcGeVector3d along = AcGeVector3d::FromAngle(m_rotation);
    // Without a wall the depth is 0 and the rectangles have no thickness.
    const double depth = GetWallWidth();
    Picture::AddPolygon(parts, Picture::Rectangle(m_position, along, m_width, depth));
    if (m_kind != OpeningKind::Door && m_kind != OpeningKind::Hole)
        Picture::AddPolygon(parts, Picture::Rectangle(m_position, along, m_width, depth / 3));
}

void KyDbOpening::VisitFields(FieldTable& fields) {
    KyDbEntity::VisitFields(fields);
    fields("kind", m_kind)("position", m_position)("rotation", m_rotation)("width", m_width)("wall", m_wall);
}

Acad::ErrorStatus KyDbOpening::transformBy(const AcGeMatrix3d& matrix) {
    assertWriteEnabled();
    m_position = matrix * m_position;
    // The width must be scaled before the rotation changes, since the stretch is measured along
    // the old direction: doubling turns 900 into 1800.
    m_width *= (matrix * AcGeVector3d::FromAngle(m_rotation)).length();
    m_rotation = HVAC::MapAngle(matrix, m_rotation);
    return Acad::eOk;
}
