#pragma once

#include "kernel/equipment/radiator/RadiatorParts.h"
#include "kernel/equipment/riser/RiserRecords.h"

// The entities of which heating system diagrams are made. `system` is the plan's or the diagram's id.

inline constexpr double kDiagramRadiatorLength = 800;
inline constexpr double kDiagramRadiatorHeight = 600;

// Gives an entity the diagram's id, the system name and the layer.
void PutInDiagram(KyDbPipeSysEntity& entity, const CString& systemName, SystemId system = SystemId::BuildingHeating);

std::unique_ptr<KyDbHvacPipe> DiagramPipe(const AcGePoint3d& start, const AcGePoint3d& end, const CString& systemName,
                                          SystemId system = SystemId::BuildingHeating);
// Of the usual size.
std::unique_ptr<KyDbHvacPipeEquipment> DiagramRadiatorAt(const AcGePoint3d& location, const DiagramRadiator& data,
                                                         SystemId system = SystemId::BuildingHeating);

// Positions, bodies, valves, vent and crossover; the points and the valves' names stay.
void SetUpDiagramRadiator(DiagramRadiator& radiator, const STHDrawRiserRadPairSet& settings);
// Puts inlet and outlet of a radiator of the usual height at their levels above its floor. Where both pipes pass the
// body on one side, one keeps further out.
void LayoutPorts(DiagramRadiator& radiator, double floorY);

const CStringArray& PortPositionNames();

// The valve symbols. `symbol` is a name below the symbol library; one that leaves it is not found.
AcDbObjectId LoadValveBlock(const CString& symbol);
// Gives the block and its full path, and changes neither when the symbol cannot be loaded.
void LoadValve(const CString& symbol, AcDbObjectId& block, CString& path);
// The name in a full path, which may be that of another installation; empty when there is none.
CString SymbolNameIn(const CString& path);

inline constexpr char kStopValveSymbol[] = "SysLib\\00000031.dwg";
