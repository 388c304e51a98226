#include "heating/shell/HeatingCommands.h"

#include "heating/shell/MarkRisers.h"

namespace {

constexpr char kFloorMenu[] = "地板采暖";
constexpr char kHouseholdMenu[] = "分户采暖";
constexpr char kBuildingMenu[] = "垂直采暖";
constexpr char kDiagramMenu[] = "采暖系统图";
constexpr char kPipeMenu[] = "管线工具";
constexpr char kFanCoilMenu[] = "空调设备";
constexpr char kVrvMenu[] = "多联机";

constexpr int kFlags = kCommandUsesPickFirst;

// clang-format off
constexpr KyCmdTable kCommands[] = {
    // Floor heating

    // Household radiator heating: pipes

    // Household radiator heating: radiators

    // Household radiator heating: diagram

    // Building radiator heating: radiators

    // Building radiator heating: pipes

    // Building radiator heating: connection to risers

    // Building radiator heating: diagram

    // Trenches and pools

    // Diagrams drawn by hand

    // Changing radiators, risers and pipes

    // Riser diagrams
    {"ORVOSZLGXTT", MarkRisersForDiagram, kFlags, kDiagramMenu, "设置立管系统图"},

    // Fan coils, air conditioners and water pumps

    // Multi-split units

    // Editing equipment and its ports

    // Connecting equipment
};
// clang-format on

}  // namespace

std::span<const KyCmdTable> HeatingCommands() {
    return kCommands;
}
