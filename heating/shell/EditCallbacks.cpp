/*
 * Turns a double click on a coil pipe or a unit of equipment into its edit dialog. Each callback
 * casts the entity and ignores one of another class. A coil's type picks the dialog, while
 * equipment goes to EditManifold or, for the other types, to EditLibraryUnit.
 */
#include "heating/shell/EditCallbacks.h"

#include "heating/floor/coils/KyUiHvacFhDrawCoilsDlg.h"
#include "heating/floor/coils/KyUiHvacFhSpecialShapedCoilsDlg.h"
#include "heating/floor/manifold/ManifoldCommands.h"
#include "heating/res/KyUtPushResource.h"
#include "heating/shell/EditEquipment.h"
#include "platform/hvac/Hvac.h"

namespace {

void EditEquipment(KyDbHvacPipeEquipment& equipment) {
    if (equipment.GetEquipType() == EquipType::Manifold)
        EditManifold(equipment);
    else
        EditLibraryUnit(equipment);
}

}  // namespace

void OnEditCoilPipe(KyDbEntity* entity) {
    auto* coil = KyDbHvacCoilPipe::cast(entity);
    if (!coil)
        return;
    switch (coil->GetCoilPipeType()) {
        case CoilPipeType::Rectangle: RunModal<KyUiHvacFhDrawCoilsDlg>(*coil); break;
        case CoilPipeType::Polygon: RunModal<KyUiHvacFhSpecialShapedCoilsDlg>(*coil); break;
    }
}

void OnEditPipeEquipment(KyDbEntity* entity) {
    auto* equipment = KyDbHvacPipeEquipment::cast(entity);
    if (!equipment)
        return;
    // Remembers whether write access was gained here, so that only then is it given back at the
    // end. An entity that came open for write stays that way, and a failed upgrade ends at the
    // next test.
    const bool upgraded = equipment->isReadEnabled() && equipment->upgradeOpen() == Acad::eOk;
    if (!equipment->isWriteEnabled())
        return;
    EditEquipment(*equipment);
    if (upgraded)
        equipment->downgradeOpen();
}
