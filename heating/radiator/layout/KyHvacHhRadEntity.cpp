/*
 * Keeps the groups being placed and redraws them from the panel's values, while Explode2d hands
 * out copies of their parts for display.
 */
#include "heating/radiator/layout/KyHvacHhRadEntity.h"

#include "platform/hvac/core/HvacGeometry.h"

DB_DEFINE_BASE_CLASS(KyHvacHhRadEntity, KyDbEntity)

void KyHvacHhRadEntity::AddGroup(const AcGePoint3d& location, const AcGeVector3d& direction) {
    OrvoGroupRadiator& group = m_groups.emplace_back();
    group.SetSysType(m_system);
    group.SetLocation(location);
    group.SetDirection(direction);
}

void KyHvacHhRadEntity::ApplyPanelData(const RadiatorPanelData& data) {
    RadiatorLayout layout = data.layout;
    // The draw settings come from the manager and replace whatever the panel's layout holds.
    layout.drawSet = KyHvacDrawSetManager::GetInstance().GetRadDrawSetData();
    for (OrvoGroupRadiator& group : m_groups) {
        group.SetLayout(layout);
        group.SetModel(data.model);
        group.SetHeatingLoad(data.heatingLoad);
        group.SetInDoorTemp(data.inDoorTemp);
        group.SetFloorHeight(data.floorHeight);
        group.SetRiserCode(data.code);
        // Only the height changes, from metres to mm: 0.1 becomes z = 100.
        group.SetLocation(group.GetLocation().atZ(data.botElevation * kMmPerMetre));
        group.Draw();
        // The groups behind the first keep their old values until they are shown again.
        if (m_firstOnly)
            break;
    }
}

void KyHvacHhRadEntity::Explode2d(EntityList& parts) const {
    for (const OrvoGroupRadiator& group : m_groups) {
        for (const KyDbEntity* entity : group.GetAllEntPointer())
            parts.push_back(entity->clone());
        if (m_firstOnly)
            break;
    }
}
