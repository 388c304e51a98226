/*
 * Ties valves to the members they sit on and draws their plan symbol. The flow angle is stored
 * apart from the location, so it is saved and transformed here while the base class looks after
 * the rest.
 */
#include "platform/hvac/fittings/KyDbHvacValve.h"

#include "platform/hvac/core/HvacGeometry.h"
#include "platform/hvac/core/Picture.h"
#include "platform/hvac/members/KyDbPipeBase.h"

DB_DEFINE_BASE_CLASS(KyDbValveBase, KyDbPipeNodeBase)
DB_DEFINE_CLASS(KyDbHvacValve, KyDbValveBase, KyDbHvacValve::kDxfName)

bool KyDbValveBase::ConnectsTo(const KyDbPipeEntity& other) const {
    const KyDbPipeBase* member = KyDbPipeBase::cast(&other);
    // The member must carry the same medium, air or not, and have at least one direction leading
    // away from the valve's location.
    return member && member->CarriesAir() == CarriesAir() && !member->GetDirectionsFrom(GetLocation()).empty();
}

void KyDbValveBase::VisitFields(FieldTable& fields) {
    KyDbPipeNodeBase::VisitFields(fields);
    fields("angle", m_angle);
}

Acad::ErrorStatus KyDbValveBase::transformBy(const AcGeMatrix3d& matrix) {
    SetAngle(HVAC::MapAngle(matrix, m_angle));
    return KyDbPipeNodeBase::transformBy(matrix);
}

void KyDbHvacValve::Explode2d(EntityList& parts) const {
    DrawValveSymbol(parts, m_block2d, GetLocation(), GetAngle(), m_scale);
}

void KyDbHvacValve::VisitFields(FieldTable& fields) {
    KyDbValveBase::VisitFields(fields);
    fields("diameter", m_diameter)("block2d", m_block2d)("block3d", m_block3d)("scale", m_scale);
    fields("length3d", m_length3d)("diameter3d", m_diameter3d);
}

void DrawValveSymbol(EntityList& parts, AcDbObjectId block, const AcGePoint3d& center, double angle, double scale) {
    constexpr double kLengthAtFullScale = 500;
    const double length = kLengthAtFullScale * scale;
    // The comparison is negated so that a length that is not a number is refused too. The
    // triangles below are the fallback when no block could be added.
    if (!(length > 0) || Picture::AddFittedBlock(parts, block, center, angle, length, 0))
        return;
    // Taking the corners in the order 0, 2, 1, 3 makes two sides cross in the centre, which gives
    // the two triangles. A scale of 0.5 makes them 250 long and 125 wide overall.
    const AcGePoint3dArray corners = Picture::Rectangle(center, AcGeVector3d::FromAngle(angle), length, length / 2);
    Picture::AddPolygon(parts, {corners[0], corners[2], corners[1], corners[3]});
}
