#include "heating/floor/manifold/ManifoldCommands.h"

#include "heating/floor/manifold/OrvoFhManifoldJig.h"

void DrawManifolds() {
    OrvoFhManifoldJig().RunManifoldLayout();
}

void EditManifold(KyDbHvacPipeEquipment& manifold) {
    RunModal<KyUiHvacFhManifoldDlg>(manifold);
}
