/*
 * Runs the commands for fan coils, air conditioners and water pumps, each through a jig, dialog or
 * connector that lives only for that command. Where one kind has to be chosen, two flags do it,
 * and neither flag means fan coils.
 */
#include "heating/fancoil/FanCoilCommands.h"

#include "heating/fancoil/KyUiHvacKTFCUConnectionDefDlg.h"
#include "heating/fancoil/KyUiHvacKTFCUDataManagerDlg.h"
#include "heating/fancoil/OrvoKTFCUAssignJig.h"
#include "heating/fancoil/connect/OrvoKTFCUConnectDuctPipe.h"
#include "heating/fancoil/connect/OrvoKTFCUConnectMainPipe.h"
#include "kernel/select/OrvoSelect.h"
#include "platform/drawing/Open.h"

void PlaceFanCoils() {
    OrvoKTFCUAssignJig(/*airConditioner=*/false, /*waterPump=*/false).RunEquipmentPlacement();
}

void PlaceAirConditioners() {
    OrvoKTFCUAssignJig(/*airConditioner=*/true, /*waterPump=*/false).RunEquipmentPlacement();
}

void PlaceWaterPumps() {
    OrvoKTFCUAssignJig(/*airConditioner=*/false, /*waterPump=*/true).RunEquipmentPlacement();
}

void ManageFanCoilLibrary() {
    RunModal<KyUiHvacKTFCUDataManagerDlg>();
}

void DefineFanCoilPorts() {
    AcDbObjectId unit;
    // The filter admits the three kinds only. A pick that does not end normally leaves the command
    // before the unit's id is used.
    if (OrvoSelect::GetInstance()->SelectEntity("\n请选择风机盘管、空调器或者水泵", unit,
                                                EquipmentFilter(FanCoilKinds())) != SelectStatus::Normal)
        return;
    // The kind comes from the picked unit itself: a pump gives false and true, a fan coil false
    // and false.
    const EquipType type = Peek<KyDbHvacPipeEquipment>(unit)->GetEquipType();
    RunModal<KyUiHvacKTFCUConnectionDefDlg>(unit, type == EquipType::AirConditioner, type == EquipType::WaterPump);
}

void ConnectFanCoilsToMains() {
    OrvoKTFCUConnectMainPipe().ConnectEquipmentToMains();
}

void ConnectFanCoilsToDucts() {
    OrvoKTFCUConnectDuctPipe().ConnectEquipmentToDucts();
}
