/*
 * Draws the dragged unit on top of the base class's parts; SetDial() stores the dial's centre,
 * from which Explode2d() runs a line to the unit while a dial is set.
 */
#include "heating/equipment/layout/KyHvacEquipment.h"

#include "platform/drawing/Entities.h"

DB_DEFINE_BASE_CLASS(KyHvacEquipment, KyMyPipeEntAndScalePan)

void KyHvacEquipment::SetDial(const std::optional<KyDbSymbScalePan>& dial) {
    m_dialCenter = dial ? std::optional(dial->center) : std::nullopt;
    dial ? LockDial(*dial) : UnlockDial();
}

void KyHvacEquipment::Explode2d(EntityList& parts) const {
    KyMyPipeEntAndScalePan::Explode2d(parts);
    parts.push_back(m_unit.clone());
    if (m_dialCenter)
        parts.push_back(std::make_unique<AcDbLine>(*m_dialCenter, m_unit.GetLocation()));
}
