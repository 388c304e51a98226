/*
 * Holds the plug-in's commands as one constant table and hands it out as a span. A row joins a
 * command name to the function it runs, its flags and, except for one row without a menu, a menu
 * title and an item text. Some functions stand in the table directly, members of OrvoFhFunction
 * are wrapped by RunFhFunction, and small lambdas fix the arguments of the shared layout
 * functions. ORVOCZGGBZ and ORVOCZZGGBZ, for example, call the same pipe layout with false and
 * true. No command runs from here; the table is data for whoever asks for it.
 */
#include "heating/shell/HeatingCommands.h"

#include "companions/waterpipe/WaterPipe.h"
#include "heating/common/OrvoFhFunction.h"
#include "heating/diagram/DiagramCommands.h"
#include "heating/fancoil/FanCoilCommands.h"
#include "heating/floor/CoilCommands.h"
#include "heating/floor/manifold/ManifoldCommands.h"
#include "heating/radiator/RadiatorCommands.h"
#include "heating/shell/EditEquipment.h"
#include "heating/shell/MarkRisers.h"
#include "heating/vrv/VrvCommands.h"

namespace {

// The menu titles are the fourth column of the table. Rows that belong together share a constant,
// so a title is changed here once for all its rows. They are plain character arrays because the
// table is constexpr and its rows can then refer to them at compile time.
constexpr char kFloorMenu[] = "地板采暖";
constexpr char kHouseholdMenu[] = "分户采暖";
constexpr char kBuildingMenu[] = "垂直采暖";
// Serves the diagrams of both the household and the building system, as well as the commands that
// change radiators and risers in a diagram. Its rows are therefore spread over several sections of
// the table: the section comments there do not decide the menu, the constant in the row does.
constexpr char kDiagramMenu[] = "采暖系统图";
// Used by the rows for telling supply from return, forced connection and length counting, which
// stand among the diagram commands in the table.
constexpr char kPipeMenu[] = "管线工具";
// Takes the air conditioners and water pumps too, not just the fan coils.
constexpr char kFanCoilMenu[] = "空调设备";
// Also carries ORVOSBBJ, although EditSelectedEquipment accepts fan coils, air conditioners and
// water pumps besides the units of this menu.
constexpr char kVrvMenu[] = "多联机";

// Every row uses this value, so a change here reaches all commands at once. A command that needs
// different flags should get its own value in its row.
constexpr int kFlags = kCommandUsesPickFirst;

// clang-format off
constexpr KyCmdTable kCommands[] = {
    // Floor heating
    {"OrvoPipeCoilCal", CalculateCoil, kFlags, kFloorMenu, "盘管计算"},
    {"OrvoDrawCoils", DrawRectangularCoils, kFlags, kFloorMenu, "地热盘管"},
    {"OrvoTelescopeCase", DrawExpansionJoints, kFlags, kFloorMenu, "伸缩线"},
    {"OrvoHandDrawDoubleCoils", DrawDoubleCoilsByHand, kFlags, kFloorMenu, "双线盘管"},
    {kSingleCoilCommand, DrawSingleCoilsByHand, kFlags, kFloorMenu, "单线盘管"},
    {"OrvoDrawManifold", DrawManifolds, kFlags, kFloorMenu, "分集水器"},
    {"OrvoDrawSpecialShapeCoils", DrawPolygonCoils, kFlags, kFloorMenu, "异型盘管"},
    {"OrvoYjCl", RunFhFunction<&OrvoFhFunction::FilletCoils>, kFlags, kFloorMenu, "圆角处理"},
    {"OrvoCoilsToPLine", RunFhFunction<&OrvoFhFunction::CoilsToPolylines>, kFlags, kFloorMenu, "盘管转多段线"},
    {"OrvoPLineToCoils", RunFhFunction<&OrvoFhFunction::PolylinesToCoils>, kFlags, kFloorMenu, "多段线转盘管"},
    {"OrvoDelCoils", RunFhFunction<&OrvoFhFunction::DeleteCoils>, kFlags, kFloorMenu, "删除盘管"},
    {"OrvoCoilStatistical", RunFhFunction<&OrvoFhFunction::CoilStatistics>, kFlags, kFloorMenu, "盘管统计"},
    {"OrvoCoilConnect", RunFhFunction<&OrvoFhFunction::ConnectCoils>, kFlags, kFloorMenu, "盘管连接"},

    // Household radiator heating: pipes
    {"ORVOFHLGBZ", [] { HVAC::DO_RISERLAYOUT(SystemId::HouseholdHeating, false); }, kFlags, kHouseholdMenu, "立管布置"},
    {"ORVOFHGGBZ", [] { HVAC::DO_PIPELAYOUT(SystemId::HouseholdHeating, false); }, kFlags, kHouseholdMenu, "干管布置"},
    {"ORVOFHZGGBZ", [] { HVAC::DO_PIPELAYOUT(SystemId::HouseholdHeating, true); }, kFlags, kHouseholdMenu, "总干管布置"},

    // Household radiator heating: radiators
    {"ORVOFHSRQHZ", DrawHouseholdRadiators, kFlags, kHouseholdMenu, "散热器绘制"},
    {"ORVOFHSRQLGG", ConnectRadiatorsToMains, kFlags, kHouseholdMenu, "散热器连干管"},

    // Household radiator heating: diagram
    {"ORVOFHXTT", DrawHouseholdDiagram, kFlags, kDiagramMenu, "分户系统图"},

    // Building radiator heating: radiators
    {"ORVOCZSRQBJ", EditRadiators, kFlags, kBuildingMenu, "散热器编辑"},
    {"ORVOCZSRQHZ", DrawBuildingRadiators, kFlags, kBuildingMenu, "散热器绘制"},

    // Building radiator heating: pipes
    {"ORVOCZGGBZ", [] { HVAC::DO_PIPELAYOUT(SystemId::BuildingHeating, false); }, kFlags, kBuildingMenu, "干管布置"},
    {"ORVOCZZGGBZ", [] { HVAC::DO_PIPELAYOUT(SystemId::BuildingHeating, true); }, kFlags, kBuildingMenu, "总干管布置"},
    {"ORVOCZLGBZ", [] { HVAC::DO_RISERLAYOUT(SystemId::BuildingHeating, false); }, kFlags, kBuildingMenu, "立管布置"},
    {"ORVOCZZLGBZ", [] { HVAC::DO_RISERLAYOUT(SystemId::BuildingHeating, true); }, kFlags, kBuildingMenu, "总立管布置"},

    // Building radiator heating: connection to risers
    {"ORVOCZSRQLG", ConnectRadiatorsToRisers, kFlags, kBuildingMenu, "散热器连立管"},

    // Building radiator heating: diagram
    {"ORVOCZPMTFZ", CopyPlan, kFlags, kDiagramMenu, "平面图复制"},
    {"ORVOCZXTT", DrawBuildingDiagram, kFlags, kDiagramMenu, "垂直系统图"},

    // Trenches and pools
    {"ORVOFHDGHZ", DrawTrench, kFlags, kHouseholdMenu, "地沟绘制"},
    {"ORVOFHSCHZ", DrawPool, kFlags, kHouseholdMenu, "水池绘制"},

    // Diagrams drawn by hand
    {"ORVOTHSHGGXTT", DrawDiagramMains, kFlags, kDiagramMenu, "手绘干管系统图"},
    {"ORVOTHSHLGXTT", DrawRiserDiagrams, kFlags, kDiagramMenu, "手绘立管系统图"},

    // Changing radiators, risers and pipes
    {"ORVOTHSRQTH", RunFhFunction<&OrvoFhFunction::ReplaceRadiators>, kFlags, kDiagramMenu, "散热器替换"},
    {"ORVOTHMOVELG", RunFhFunction<&OrvoFhFunction::MoveRisers>, kFlags, kDiagramMenu, "移动立管"},
    {"ORVOTHCOPYLG", RunFhFunction<&OrvoFhFunction::CopyRisers>, kFlags, kDiagramMenu, "复制立管"},
    {"ORVOTHDELLG", RunFhFunction<&OrvoFhFunction::DeleteRisers>, kFlags, kDiagramMenu, "删除立管"},
    {"ORVOTHLGLINK", RunFhFunction<&OrvoFhFunction::SetRiserLinkStyle>, kFlags, kDiagramMenu, "立管接头"},
    {"ORVOTHGHSQF", RunFhFunction<&OrvoFhFunction::MarkSupplyReturn>, kFlags, kPipeMenu, "供回水区分"},
    {"ORVOKTQZLJ", RunFhFunction<&OrvoFhFunction::ForceConnectPipes>, kFlags, kPipeMenu, "强制连接"},
    {"ORVOKTCDTJ", RunFhFunction<&OrvoFhFunction::CountPipeLength>, kFlags, kPipeMenu, "长度统计"},
    {"ORVOFHLJSRQ", ConnectTwoRadiators, kFlags, kHouseholdMenu, "连接散热器"},
    {"KyTestRad", KyTestRad, kFlags},

    // Riser diagrams
    {"ORVOSZLGXTT", MarkRisersForDiagram, kFlags, kDiagramMenu, "设置立管系统图"},

    // Fan coils, air conditioners and water pumps
    {"ORVOKTFJPGHZ", PlaceFanCoils, kFlags, kFanCoilMenu, "风机盘管布置"},
    {"ORVOKTQHZ", PlaceAirConditioners, kFlags, kFanCoilMenu, "空调器布置"},
    {"ORVOKTFJPGGLQ", ManageFanCoilLibrary, kFlags, kFanCoilMenu, "设备数据管理"},
    {"ORVOWATERPUMPQHZ", PlaceWaterPumps, kFlags, kFanCoilMenu, "水泵布置"},

    // Multi-split units
    {"ORVOVRVSNJBZ", PlaceIndoorUnits, kFlags, kVrvMenu, "室内机布置"},
    {"ORVOVRVSWJBZ", PlaceOutdoorUnits, kFlags, kVrvMenu, "室外机布置"},
    {"ORVOVRVQRJHQBZ", PlaceHeatExchangers, kFlags, kVrvMenu, "全热交换器布置"},

    // Editing equipment and its ports
    {"ORVOSBBJ", EditSelectedEquipment, kFlags, kVrvMenu, "设备编辑"},
    {"ORVOKTFJPGLJDY", DefineFanCoilPorts, kFlags, kFanCoilMenu, "设备连接定义"},
    {"ORVOVRVLJDY", DefineVrvPorts, kFlags, kVrvMenu, "设备连接定义"},

    // Connecting equipment
    {"ORVOKTFJPGLJGG", ConnectFanCoilsToMains, kFlags, kFanCoilMenu, "设备连干管"},
    {"ORVOKTFJPGLJFG", ConnectFanCoilsToDucts, kFlags, kFanCoilMenu, "设备连风管"},
    {"ORVOVRVSBLG", ConnectVrvUnits, kFlags, kVrvMenu, "设备连管"},
};
// clang-format on

}  // namespace

// The span takes its length from the array, so a new row is included without a count to keep in
// step. The table has static storage, which keeps the span valid after the return, and its rows
// are constant, so a caller can read but not change them. As the table itself is in the unnamed
// namespace, code elsewhere reaches it through this function.
std::span<const KyCmdTable> HeatingCommands() {
    return kCommands;
}
