#include "heating/floor/CoilCommands.h"
#include "heating/res/KyUtPushResource.h"
#include "heating/shell/EditCallbacks.h"
#include "heating/shell/HeatingCommands.h"
#include "platform/hvac/Hvac.h"
#include "platform/hvac/members/PipeGrips.h"

namespace {

KyDbEntity::EditMethod g_previousCoilEdit = nullptr;
KyDbEntity::EditMethod g_previousEquipmentEdit = nullptr;

void RegisterHeatingCommands() {
    KyDefineCommand(kModuleName, HeatingCommands());
    g_floorPipeGripCommand = kSingleCoilCommand;
    g_previousCoilEdit = KyDbHvacCoilPipe::SetEditMethod(OnEditCoilPipe);
    g_previousEquipmentEdit = KyDbHvacPipeEquipment::SetEditMethod(OnEditPipeEquipment);
}

void UnregisterHeatingCommands() {
    acedRemoveCommandGroup(kModuleName);
    g_floorPipeGripCommand.Empty();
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
