/*
 * Draws the plan symbols of air terminals, plant and fans from one turned rectangle around the
 * location. GetCorners supplies that rectangle at full size or shrunk by a share, and round shapes
 * take their radii from the same length and width. VisitFields and transformBy add what a class
 * holds itself and leave the rest to its base.
 */
#include "platform/hvac/air/AirDevices.h"

#include "platform/hvac/core/HvacGeometry.h"
#include "platform/hvac/core/Picture.h"

DB_DEFINE_BASE_CLASS(KyDbAirDevice, KyDbPipeEquipmentBase)
DB_DEFINE_CLASS(KyDbHvacTerminal, KyDbAirDevice, KyDbHvacTerminal::kDxfName)
DB_DEFINE_CLASS(KyDbHvacEquipment, KyDbAirDevice, KyDbHvacEquipment::kDxfName)
DB_DEFINE_CLASS(KyDbHvacAxialFan, KyDbAirDevice, KyDbHvacAxialFan::kDxfName)

namespace {

constexpr double kCoreShare = 0.5;

}  // namespace

AcGePoint3dArray KyDbAirDevice::GetCorners(double share) const {
    return Picture::Rectangle(GetLocation(), AcGeVector3d::FromAngle(m_angle), m_length * share, m_width * share);
}

void KyDbAirDevice::VisitFields(FieldTable& fields) {
    KyDbPipeEquipmentBase::VisitFields(fields);
    fields("length", m_length)("width", m_width)("angle", m_angle);
}

Acad::ErrorStatus KyDbAirDevice::transformBy(const AcGeMatrix3d& matrix) {
    Set(m_angle, HVAC::MapAngle(matrix, m_angle));
    return KyDbPipeEquipmentBase::transformBy(matrix);
}

void KyDbHvacTerminal::Explode2d(EntityList& parts) const {
    // Swirl terminals count as round too. A length of 400 gives radii of 200 and 100, and the
    // width is not read.
    if (IsRound()) {
        Picture::AddCircle(parts, GetLocation(), GetLength() / 2);
        Picture::AddCircle(parts, GetLocation(), GetLength() / 2 * kCoreShare);
        return;
    }
    const AcGePoint3dArray frame = GetCorners(), core = GetCorners(kCoreShare);
    Picture::AddPolygon(parts, frame);
    Picture::AddPolygon(parts, core);
    // Both rectangles come from GetCorners, so equal indexes mean the same corner and the lines
    // run along the diagonals.
    for (size_t i = 0; i < frame.size(); ++i)
        Picture::AddLine(parts, frame[i], core[i]);
}

void KyDbHvacTerminal::VisitFields(FieldTable& fields) {
    KyDbAirDevice::VisitFields(fields);
    fields("type", m_type);
}

void KyDbHvacEquipment::Explode2d(EntityList& parts) const {
    Picture::AddPolygon(parts, GetCorners());
    // A plenum stays an empty box. For other plant the shorter side sets the circle: 600 by 400
    // gives a radius of 100.
    if (m_type != PlantType::Plenum)
        Picture::AddCircle(parts, GetLocation(), std::min(GetLength(), GetWidth()) / 2 * kCoreShare);
}

void KyDbHvacEquipment::VisitFields(FieldTable& fields) {
    KyDbAirDevice::VisitFields(fields);
    fields("type", m_type)("fanSpec", m_fanSpec);
}

// The casing and two blades.
void KyDbHvacAxialFan::Explode2d(EntityList& parts) const {
    const AcGePoint3dArray blades = GetCorners(kCoreShare);
    Picture::AddPolygon(parts, GetCorners());
    // The order 0, 2, 3, 1 crosses over at the centre, so one closed outline shows two triangles
    // that meet at the location.
    Picture::AddPolygon(parts, {blades[0], blades[2], blades[3], blades[1]});
}
