#pragma once

#include "platform/hvac/equipment/KyDbHvacPipeEquipment.h"
#include "platform/hvac/preview/KyMyPipeEntAndScalePan.h"

// The preview of a unit that is dragged, with the angle dial and a line from the dial's centre.
class KyHvacEquipment : public KyMyPipeEntAndScalePan {
    DB_CLASS(KyHvacEquipment)

    KyDbHvacPipeEquipment& Unit() { return m_unit; }
    // Nothing hides the dial.
    void SetDial(const std::optional<KyDbSymbScalePan>& dial);

    void Explode2d(EntityList& parts) const override;

private:
    KyDbHvacPipeEquipment m_unit;
    std::optional<AcGePoint3d> m_dialCenter;
};
