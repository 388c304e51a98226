#include "heating/vrv/connect/VrvSelection.h"

#include "heating/vrv/VrvKinds.h"
#include "heating/vrv/connect/UnitPorts.h"
#include "kernel/select/OrvoSelect.h"
#include "platform/editor/Editor.h"
#include "platform/hvac/Hvac.h"

namespace {

const char* const kRefrigerant = "冷媒";

bool IsRefrigerant(const KyDbHvacPipe& pipe) {
    return pipe.GetSystemName().Contains(kRefrigerant);
}

// The foot of an outdoor unit on a refrigerant pipe. Nothing when there are such pipes but no outdoor unit.
std::optional<AcGePoint3d> FindBranchDirectionPoint(const AcDbObjectIdArray& ids) {
    std::optional<CurveSegment> line;
    std::optional<AcGePoint3d> outdoor, best;
    for (const AcDbObjectId id : ids) {
        if (const auto pipe = OpenForRead<KyDbHvacPipe>(id); pipe && IsRefrigerant(*pipe))
            line = CurveSegment::Line(pipe->GetStartPoint(), pipe->GetEndPoint());
        if (const auto unit = OpenForRead<KyDbHvacPipeEquipment>(id);
            unit && unit->GetEquipType() == EquipType::OutdoorUnit)
            outdoor = unit->GetLocation();
        if (line && outdoor && (!best || line->DistanceTo(*outdoor, true) < best->distanceTo(*outdoor)))
            best = line->ClosestPoint(*outdoor, true);
    }
    return line ? best : AcGePoint3d::kOrigin;
}

std::optional<AcGePoint3d> AskDirectionPoint() {
    const ResBufList filter{{AcDb::kDxfStart, KyDbHvacPipe::kDxfName}, {kFilterSystemName, kRefrigerant}};
    for (;;) {
        AcDbObjectId pipe;
        AcGePoint3d point;
        switch (OrvoSelect::GetInstance()->SingleSelectEntity("\n请在冷媒管上选择分歧管方向点", pipe, point, filter)) {
            case SelectStatus::Normal: return point;
            case SelectStatus::Cancel: return std::nullopt;
            default: break;
        }
    }
}

// Returns whether an arc was left out.
bool SortOut(const AcDbObjectIdArray& ids, VrvSelection& selection) {
    AcDbObjectIdArray otherMains;
    bool hasArc = false;
    for (const AcDbObjectId id : ids) {
        if (const auto unit = OpenForRead<KyDbHvacPipeEquipment>(id);
            unit && FindKind(VrvKinds(), unit->GetEquipType()))
            selection.units.push_back(id);
        const auto pipe = OpenForRead<KyDbHvacPipe>(id);
        if (!pipe || pipe->GetPipeType() != PipeType::Ordinary || pipe->GetStartPoint().Equal2d(pipe->GetEndPoint()))
            continue;
        if (std::abs(pipe->GetSweepAngle()) > g_angleZero)
            hasArc = true;
        else
            (IsRefrigerant(*pipe) ? selection.mains : otherMains).push_back(id);
    }
    std::ranges::reverse(selection.mains);
    selection.mains.insert(selection.mains.end(), otherMains.begin(), otherMains.end());
    return hasArc;
}

// Leaves the units with a pipe port still to connect, and those without any pipe port, which the connection reports
// where their turn comes. Returns the system names of the ports to connect.
std::set<CString> KeepUnitsToConnect(AcDbObjectIdArray& units) {
    std::set<CString> systems;
    std::erase_if(units, [&](AcDbObjectId id) {
        const auto unit = OpenForRead<KyDbHvacPipeEquipment>(id);
        KyArray<PipePort> ports = unit ? PipePortsOf(*unit) : KyArray<PipePort>();
        if (ports.IsEmpty())
            return !unit;
        RemoveConnected(*unit, ports);
        for (const PipePort& port : ports)
            systems.insert(port.systemName);
        return ports.IsEmpty();
    });
    return systems;
}

// One group code holds the type of a pipe and that of a unit.
ResBufList PipeAndUnitFilter() {
    ResBufList filter = EquipmentFilter(VrvKinds());
    filter.front().value = CString("ORVO_PIPE,ORVO_WTEQUIPMENT");
    filter.emplace(filter.end() - 1, kFilterKind, static_cast<int>(PipeType::Ordinary));
    return filter;
}

std::nullopt_t Refuse(const CString& message) {
    acedPrompt(message);
    return std::nullopt;
}

}  // namespace

std::optional<VrvSelection> SelectUnitsAndMains() {
    AcDbObjectIdArray ids;
    if (OrvoSelect::GetInstance()->SelectEntity("\n请选择多联机对象", ids, PipeAndUnitFilter()) != SelectStatus::Normal)
        return Refuse("取消选择!");
    std::optional<AcGePoint3d> directionPoint = FindBranchDirectionPoint(ids);
    if (!directionPoint)
        directionPoint = AskDirectionPoint();
    if (!directionPoint)
        return Refuse("取消选择!");

    VrvSelection selection{.directionPoint = *directionPoint};
    const bool hasArc = SortOut(ids, selection);
    if (selection.units.empty())
        return Refuse("\n没有选择多联机设备!");
    if (hasArc)
        acutPrintf("\n不支持连接弧形水管.");
    if (selection.mains.empty())
        return Refuse("\n没有选择合适的多联机管线对象!");

    // The pipes of other systems, such as those of the heating, are left as they are.
    const std::set<CString> systems = KeepUnitsToConnect(selection.units);
    if (selection.units.empty())
        return Refuse("\n所选多联机设备的管道接口都已连接!");
    if (systems.empty())
        return Refuse("多联机设备没有定义连接!\n没有连接任何多联机设备!");
    std::erase_if(selection.mains,
                  [&](AcDbObjectId id) { return !systems.contains(OpenForRead<KyDbHvacPipe>(id)->GetSystemName()); });
    if (selection.mains.empty())
        return Refuse("\n没有选择合适的多联机管线对象!\n所选管线中没有" +
                      Join(CStringArray(systems.begin(), systems.end()), "、") + "系统的直管，没有连接任何多联机设备!");
    return selection;
}
