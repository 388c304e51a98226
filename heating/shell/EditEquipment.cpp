/*
 * Opens the edit dialog that fits a type of equipment, for one open unit or for a selection.
 * EditSelectedEquipment first checks that the picked units share a type, while EditLibraryUnit
 * takes the type from its unit. Both then go through RunEditDialog, which chooses the dialog.
 */
#include "heating/shell/EditEquipment.h"

#include "heating/fancoil/KyUiHvacKTFCUAssignDlg.h"
#include "heating/res/KyUtPushResource.h"
#include "heating/vrv/KyUiHvacVrvEquipmentLayoutDlg.h"
#include "kernel/containers/KyPushVar.h"
#include "kernel/select/OrvoSelect.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/editor/CommandLine.h"

namespace {

// Nothing for a mix of types.
std::optional<EquipType> CommonType(const AcDbObjectIdArray& ids) {
    // The first unit that opens sets the type and later ones are compared with it, so two fan
    // coils and a pump give nothing. Ids that do not open are skipped, and the result is also
    // empty if none does.
    std::optional<EquipType> type;
    for (const AcDbObjectId id : ids) {
        const auto equipment = OpenForRead<KyDbHvacPipeEquipment>(id);
        if (equipment && type && equipment->GetEquipType() != type)
            return std::nullopt;
        if (equipment)
            type = equipment->GetEquipType();
    }
    return type;
}

// `units` is a list of ids, or one open unit.
template <class Units>
void RunEditDialog(EquipType type, const Units& units) {
    using enum EquipType;
    switch (type) {
        case FanCoil:
        case AirConditioner:
        // The two flags tell the three types apart: both are false for a fan coil, the first is
        // true for an air conditioner and the second for a water pump.
        case WaterPump: RunModal<KyUiHvacKTFCUAssignDlg>(units, type == AirConditioner, type == WaterPump); break;
        case IndoorUnit: RunModal<KyUiHvacVrvEquipmentLayoutDlg>(units, VrvKind::IndoorUnit); break;
        case OutdoorUnit: RunModal<KyUiHvacVrvEquipmentLayoutDlg>(units, VrvKind::OutdoorUnit); break;
        case HeatExchanger: RunModal<KyUiHvacVrvEquipmentLayoutDlg>(units, VrvKind::HeatExchanger); break;
        default: break;
    }
}

}  // namespace

void EditLibraryUnit(KyDbHvacPipeEquipment& unit) {
    RunEditDialog(unit.GetEquipType(), &unit);
}

void EditSelectedEquipment() {
    using enum EquipType;
    OrvoSelect& select = *OrvoSelect::GetInstance();
    const KyPushVar<bool> keepPickFirst(&select.m_keepPickFirst, true);
    // These are the six types that RunEditDialog has a case for. A new type has to be added in
    // both places, or it cannot be picked or opens nothing.
    const ResBufList filter =
        EquipmentFilter({FanCoil, AirConditioner, WaterPump, IndoorUnit, OutdoorUnit, HeatExchanger});
    AcDbObjectIdArray ids;
    if (select.SelectEntity("\n请选择编辑的设备", ids, filter) != SelectStatus::Normal)
        return;
    if (const std::optional<EquipType> type = CommonType(ids))
        RunEditDialog(*type, ids);
    else
        acutPrintf("\n请选择同一类型的设备！");
}
