/*
 * Draws a damper in plan, with its length along the valve's angle and its width across it, and
 * passes its measures to the field table after those of the base.
 */
#include "platform/hvac/air/KyDbHvacDuctValve.h"

#include "platform/hvac/core/Picture.h"

DB_DEFINE_CLASS(KyDbHvacDuctValve, KyDbValveBase, KyDbHvacDuctValve::kDxfName)

// The casing, the blade and its shaft.
void KyDbHvacDuctValve::Explode2d(EntityList& parts) const {
    constexpr double kShaftShare = 0.15;
    const AcGePoint3dArray corners =
        Picture::Rectangle(GetLocation(), AcGeVector3d::FromAngle(GetAngle()), m_length, m_width);
    Picture::AddPolygon(parts, corners);
    Picture::AddLine(parts, corners[0], corners[2]);
    // The shorter side sets the size: 200 by 500 gives a radius of 30.
    Picture::AddCircle(parts, GetLocation(), kShaftShare * std::min(m_length, m_width));
}

void KyDbHvacDuctValve::VisitFields(FieldTable& fields) {
    KyDbValveBase::VisitFields(fields);
    fields("shape", m_shape)("width", m_width)("height", m_height)("length", m_length);
}
