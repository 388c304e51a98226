#include "heating/vrv/VrvCommands.h"

#include "heating/vrv/KyUiHvacVRVEquipConnectionDefDlg.h"
#include "heating/vrv/OrvoVrvEquipmentLayoutJig.h"
#include "heating/vrv/connect/OrvoVRVEquipConnectMainPipe.h"
#include "kernel/select/OrvoSelect.h"

void PlaceIndoorUnits() {
    OrvoVrvEquipmentLayoutJig(VrvKind::IndoorUnit).RunEquipmentPlacement();
}

void PlaceOutdoorUnits() {
    OrvoVrvEquipmentLayoutJig(VrvKind::OutdoorUnit).RunEquipmentPlacement();
}

void PlaceHeatExchangers() {
    OrvoVrvEquipmentLayoutJig(VrvKind::HeatExchanger).RunEquipmentPlacement();
}

void DefineVrvPorts() {
    AcDbObjectId unit;
    if (OrvoSelect::GetInstance()->SelectEntity("\n请选择多联机设备", unit, EquipmentFilter(VrvKinds())) ==
        SelectStatus::Normal)
        RunModal<KyUiHvacVRVEquipConnectionDefDlg>(unit);
}

void ConnectVrvUnits() {
    OrvoVRVEquipConnectMainPipe().ConnectEquipmentToMains();
}
