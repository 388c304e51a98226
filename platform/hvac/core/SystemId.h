#pragma once

// The trade to which an entity belongs. The numbers are stored in drawings; a system diagram has its plan's plus 10.
enum class SystemId : short {
    Air = 10001,
    Water = 11001,
    AirConditioningWater = 11101,
    Refrigerant = 11201,
    FloorHeating = 11301,
    HouseholdHeating = 11401,
    HouseholdHeatingDiagram = 11411,
    BuildingHeating = 11501,
    BuildingHeatingDiagram = 11511,
};

namespace HVAC {

using EKyDbHvacSystemType = SystemId;

bool IsHvacSysDiagramID(SystemId id);
// The plan's id, for a plan and for its diagram.
SystemId GetHvacSystemType(SystemId id);
SystemId GetSysDiagramID(SystemId id);

}  // namespace HVAC
