/*
 * Tells plan ids from diagram ids by their last two digits and converts between them by adding or
 * subtracting the offset.
 */
#include "platform/hvac/core/SystemId.h"

namespace HVAC {
namespace {

constexpr int kDiagramOffset = 10;
constexpr int kDiagramEnding = 11;  // the last two digits; a plan's are 01

}  // namespace

bool IsHvacSysDiagramID(SystemId id) {
    return static_cast<int>(id) % 100 == kDiagramEnding;
}

SystemId GetHvacSystemType(SystemId id) {
    return IsHvacSysDiagramID(id) ? static_cast<SystemId>(static_cast<int>(id) - kDiagramOffset) : id;
}

// Reduces to the plan's id first, so a diagram's id comes back unchanged: 11411 becomes 11401,
// then 11411.
SystemId GetSysDiagramID(SystemId id) {
    return static_cast<SystemId>(static_cast<int>(GetHvacSystemType(id)) + kDiagramOffset);
}

}  // namespace HVAC
