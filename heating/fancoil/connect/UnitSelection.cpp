/*
 * Sorts what the user picks into units and straight mains, and finds the ports of a unit that
 * still lack a pipe or duct. SelectUnitsWithMains gives a result only when both lists have
 * members; otherwise it prints what is missing and returns nothing. The units it lets through have
 * a kind in FanCoilKinds, and FreePortsOf relies on that.
 */
#include "heating/fancoil/connect/UnitSelection.h"

#include "heating/equipment/PlacedUnit.h"
#include "heating/fancoil/FanCoilKinds.h"
#include "kernel/select/OrvoSelect.h"
#include "platform/editor/Editor.h"
#include "platform/hvac/Hvac.h"

namespace {

// A riser fails too: its ends coincide in plan, so it has no direction there.
bool IsStraightInPlan(const KyDbPipeBase& member) {
    const CurvePath path = member.path();
    return path.segments.size() == 1 && !path.segments.front().IsArc() &&
           !member.GetStartPoint().Equal2d(member.GetEndPoint());
}

template <class Port>
void RemoveConnected(KyArray<Port>& ports, const KyDbHvacPipeEquipment& unit) {
    for (const AcDbObjectId id : unit.GetConnectEnt(KyDbPipeBase::desc())) {
        // Backwards, since RemoveAt moves the later ports down by one. Port points are in the
        // unit's own coordinates, so the placement brings them to where the pipes end.
        for (int i = ports.Length(); i-- > 0;) {
            if (Peek<KyDbPipeBase>(id)->EndsAt(unit.GetPlacement() * ports[i].startPoint))
                ports.RemoveAt(i);
        }
    }
}

}  // namespace

std::optional<UnitSelection> SelectUnitsWithMains(const CString& dxfName, const CString& noun) {
    AcDbObjectIdArray ids;
    // The comma makes the filter accept either type.
    const ResBufList filter{{AcDb::kDxfStart, dxfName + "," + KyDbHvacPipeEquipment::kDxfName}};
    if (OrvoSelect::GetInstance()->SelectEntity("\n请选择设备和" + noun, ids, filter) != SelectStatus::Normal)
        return std::nullopt;
    UnitSelection selection;
    for (const AcDbObjectId id : ids) {
        if (Peek<KyDbPipeEntity>(id)->IsSysDrawingEnt())
            continue;
        if (const auto* unit = Peek<KyDbHvacPipeEquipment>(id); unit && FindKind(FanCoilKinds(), unit->GetEquipType()))
            selection.units.push_back(id);
        else if (const auto* member = Peek<KyDbPipeBase>(id); member && IsStraightInPlan(*member))
            selection.mains.push_back(id);
    }
    if (selection.units.empty())
        acutPrintf("\n没有选择风机盘管、空调器或者水泵!");
    else if (selection.mains.empty())
        acutPrintf("\n没有选择直线段%s!", noun);
    else
        return selection;
    return std::nullopt;
}

PortSet FreePortsOf(const KyDbHvacPipeEquipment& unit) {
    PortSet ports = PortsOf(unit, *FindKind(FanCoilKinds(), unit.GetEquipType()));
    if (unit.GetAllPortData().IsEmpty())
        acutPrintf("\n%s%s没有定义连接!", unit.GetName(), unit.GetModel());
    RemoveConnected(ports.pipePorts, unit);
    RemoveConnected(ports.ductPorts, unit);
    return ports;
}

void ReportPort(const KyDbHvacPipeEquipment& unit, const EquipmentPort& port, const CString& problem) {
    const AcGePoint3d place = WcsToUcs(unit.GetLocation());
    acutPrintf("\n%s%s(%.0f,%.0f)的%s接口%s!", unit.GetName(), unit.GetModel(), place.x, place.y, port.systemName,
               problem);
}
