#pragma once

#include "heating/equipment/EquipmentKind.h"

// What is written to a unit of the drawing, and read from it.

// The blocks of three library drawings in the working drawing. One that cannot be read is null.
struct UnitBlocks {
    AcDbObjectId plan;
    AcDbObjectId solid;
    AcDbObjectId diagram;

    static UnitBlocks Insert(const EquipmentKind& kind, const CString& planFile, const BlockNames& names);
    void SetTo(KyDbHvacPipeEquipment& unit) const;
};

// A unit remembers the file of its 2D block, since its port definition is filed under that name.
void SetBlockFile(KyDbHvacPipeEquipment& unit, const CString& path);
// The bare name; empty when it has none.
CString BlockNameOf(const KyDbHvacPipeEquipment& unit);

// System, colour, size, elevation and loads.
void ApplyLayout(KyDbHvacPipeEquipment& unit, const EquipmentKind& kind, const EquipmentLayoutData& layout);

// Moves the ports to where they lie on equipment of that size, which becomes the size of the set.
void ScalePorts(PortSet& ports, double length, double width, double height);
void ScalePorts(PortSet& ports, const KyDbHvacPipeEquipment& unit);

// Replaces the unit's ports, unless the set is empty. It must have the unit's size.
void SetPorts(KyDbHvacPipeEquipment& unit, const EquipmentKind& kind, const PortSet& ports);
// The same with a model's ports, scaled to the unit. Their pipes are then spaced as the ports are.
void SetModelPorts(KyDbHvacPipeEquipment& unit, const EquipmentKind& kind, EquipmentData model);
// A pipe port without a spacing of its own gets its distance to the next one.
PortSet PortsOf(const KyDbHvacPipeEquipment& unit, const EquipmentKind& kind);

// The shortest pipe or duct out of a port, in the world.
CurveSegment LeadOf(const KyDbHvacPipeEquipment& unit, const EquipmentPort& port);
