#pragma once

#include <deque>

#include "heating/radiator/layout/RadiatorPanelData.h"
#include "kernel/equipment/radiator/OrvoGroupRadiator.h"

// The preview of the radiator groups that are being placed.
class KyHvacHhRadEntity : public KyDbEntity {
    DB_CLASS(KyHvacHhRadEntity)

    explicit KyHvacHhRadEntity(SystemId system) : m_system(system) {}

    void AddGroup(const AcGePoint3d& location, const AcGeVector3d& direction);
    // Gives each group that is shown the panel's values and its elevation, and draws it.
    void ApplyPanelData(const RadiatorPanelData& data);

    void Explode2d(EntityList& parts) const override;

    std::deque<OrvoGroupRadiator> m_groups;
    bool m_firstOnly = false;

private:
    SystemId m_system;
};
