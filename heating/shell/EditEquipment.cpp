#include "heating/shell/EditEquipment.h"

#include "heating/equipment/layout/EquipmentEditDialog.h"
#include "heating/fancoil/FanCoilKinds.h"
#include "heating/res/KyUtPushResource.h"
#include "heating/vrv/VrvKinds.h"
#include "kernel/containers/KyPushVar.h"
#include "kernel/select/OrvoSelect.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/editor/CommandLine.h"

namespace {

// Nothing for a mix of types.
std::optional<EquipType> CommonType(const AcDbObjectIdArray& ids) {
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

}  // namespace

const EquipmentKind* LibraryKindOf(EquipType type) {
    const EquipmentKind* kind = FindKind(FanCoilKinds(), type);
    return kind ? kind : FindKind(VrvKinds(), type);
}

void EditSelectedEquipment() {
    using enum EquipType;
    OrvoSelect& select = *OrvoSelect::GetInstance();
    const KyPushVar<bool> keepPickFirst(&select.m_keepPickFirst, true);
    const ResBufList filter =
        EquipmentFilter({FanCoil, AirConditioner, WaterPump, IndoorUnit, OutdoorUnit, HeatExchanger});
    AcDbObjectIdArray ids;
    if (select.SelectEntity("\n请选择编辑的设备", ids, filter) != SelectStatus::Normal)
        return;
    const std::optional<EquipType> type = CommonType(ids);
    if (!type)
        acutPrintf("\n请选择同一类型的设备！");
    else if (const EquipmentKind* kind = LibraryKindOf(*type))
        RunModal<EquipmentEditDialog>(*kind, ids);
}
