#pragma once

#include "heating/floor/manifold/SFhFjSqData.h"
#include "platform/hvac/equipment/KyDbHvacPipeEquipment.h"

// Gives a manifold the record's blocks, size, elevation and ports. Its place in plan, angle and mirror state stay.
void ShapeManifold(KyDbHvacPipeEquipment& manifold, const SFhFjSqData& data, const ManifoldPorts& ports);

// A short pipe from each port, that of an outlet followed by its valve if the record asks for valves.
EntityList MakeManifoldPipes(const KyDbHvacPipeEquipment& manifold, const SFhFjSqData& data,
                             const ManifoldPorts& ports);

void AddManifoldModelLabel(const KyDbHvacPipeEquipment& manifold, const SFhFjSqData& data, const CString& text);

ManifoldPorts PortsOfManifold(const KyDbHvacPipeEquipment& manifold);

// Replaces the ports, the pipes with their valves and, if the record asks for one, the label. The new ports become
// the record's templates.
void RebuildManifold(KyDbHvacPipeEquipment& manifold, SFhFjSqData& data, const CString& labelText);
