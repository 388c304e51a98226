#include "heating/shell/EditCallbacks.h"

#include "heating/res/KyUtPushResource.h"
#include "platform/hvac/Hvac.h"

namespace {

void EditEquipment(KyDbHvacPipeEquipment& equipment) {
    switch (equipment.GetEquipType()) {
        default: break;
    }
}

}  // namespace

void OnEditPipeEquipment(KyDbEntity* entity) {
    auto* equipment = KyDbHvacPipeEquipment::cast(entity);
    if (!equipment)
        return;
    const bool upgraded = equipment->isReadEnabled() && equipment->upgradeOpen() == Acad::eOk;
    if (!equipment->isWriteEnabled())
        return;
    EditEquipment(*equipment);
    if (upgraded)
        equipment->downgradeOpen();
}
