#include "heating/res/KyUtPushResource.h"
#include "heating/shell/EditCallbacks.h"
#include "heating/shell/HeatingCommands.h"
#include "platform/hvac/Hvac.h"

namespace {

KyDbEntity::EditMethod g_previousCoilEdit = nullptr;
KyDbEntity::EditMethod g_previousEquipmentEdit = nullptr;

void RegisterHeatingCommands() {
    KyDefineCommand(kModuleName, HeatingCommands());
    g_previousCoilEdit = KyDbHvacCoilPipe::SetEditMethod(OnEditCoilPipe);
    g_previousEquipmentEdit = KyDbHvacPipeEquipment::SetEditMethod(OnEditPipeEquipment);
}

void UnregisterHeatingCommands() {
    acedRemoveCommandGroup(kModuleName);
    KyDbHvacCoilPipe::SetEditMethod(g_previousCoilEdit);
    KyDbHvacPipeEquipment::SetEditMethod(g_previousEquipmentEdit);
}

}  // namespace

AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void*) {
    if (message == AcRx::kInitAppMsg)
        RegisterHeatingCommands();
    else if (message == AcRx::kUnloadAppMsg)
        UnregisterHeatingCommands();
    return AcRx::kRetOK;
}
