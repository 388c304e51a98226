#include "heating/fancoil/FanCoilCommands.h"

#include "heating/equipment/layout/EquipmentJig.h"
#include "heating/equipment/ports/PortDialog.h"
#include "heating/fancoil/FanCoilKinds.h"
#include "heating/fancoil/KyUiHvacKTFCUDataManagerDlg.h"
#include "heating/fancoil/connect/OrvoKTFCUConnectDuctPipe.h"
#include "heating/fancoil/connect/OrvoKTFCUConnectMainPipe.h"
#include "kernel/select/OrvoSelect.h"

void PlaceFanCoils() {
    EquipmentJig(FanCoilKind(FcuKind::FanCoil)).RunEquipmentPlacement();
}

void PlaceAirConditioners() {
    EquipmentJig(FanCoilKind(FcuKind::AirConditioner)).RunEquipmentPlacement();
}

void PlaceWaterPumps() {
    EquipmentJig(FanCoilKind(FcuKind::WaterPump)).RunEquipmentPlacement();
}

void ManageFanCoilLibrary() {
    RunModal<KyUiHvacKTFCUDataManagerDlg>();
}

void DefineFanCoilPorts() {
    AcDbObjectId unit;
    if (OrvoSelect::GetInstance()->SelectEntity("\n请选择风机盘管、空调器或者水泵", unit,
                                                EquipmentFilter(FanCoilKinds())) == SelectStatus::Normal)
        RunModal<PortDialog>(unit, FanCoilKinds(), "HVAC\\KT\\CONNECTDEFINE\\SHOWTYPE");
}

void ConnectFanCoilsToMains() {
    OrvoKTFCUConnectMainPipe().ConnectEquipmentToMains();
}

void ConnectFanCoilsToDucts() {
    OrvoKTFCUConnectDuctPipe().ConnectEquipmentToDucts();
}
