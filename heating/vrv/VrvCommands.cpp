#include "heating/vrv/VrvCommands.h"

#include "heating/equipment/layout/EquipmentJig.h"
#include "heating/vrv/KyUiHvacVRVEquipConnectionDefDlg.h"
#include "heating/vrv/VrvKinds.h"
#include "heating/vrv/connect/OrvoVRVEquipConnectMainPipe.h"
#include "kernel/select/OrvoSelect.h"

namespace {

void Place(VrvKind kind) {
    EquipmentJig(*VrvKinds()[static_cast<int>(kind)]).RunEquipmentPlacement();
}

}  // namespace

void PlaceIndoorUnits() {
    Place(VrvKind::IndoorUnit);
}

void PlaceOutdoorUnits() {
    Place(VrvKind::OutdoorUnit);
}

void PlaceHeatExchangers() {
    Place(VrvKind::HeatExchanger);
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
