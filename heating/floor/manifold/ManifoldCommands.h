#pragma once

class KyDbHvacPipeEquipment;

void DrawManifolds();
// The manifold is open for write.
void EditManifold(KyDbHvacPipeEquipment& manifold);
