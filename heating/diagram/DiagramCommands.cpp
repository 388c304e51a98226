/*
 * Starts the heating diagram commands. Each one creates its dialog or tool on the spot and runs
 * it, so these objects last no longer than the command.
 */
#include "heating/diagram/DiagramCommands.h"

#include "heating/diagram/KyUiHvacHhSystemDiagramDlg.h"
#include "heating/diagram/KyUiHvacThSystemDiagramDlg.h"
#include "heating/diagram/OrvoThHandDrawPipeSystemChartJig.h"
#include "heating/diagram/OrvoThHandDrawRiserSystemChartJig.h"
#include "heating/diagram/OrvoThPlanCopy.h"
#include "heating/res/KyUtPushResource.h"

void DrawHouseholdDiagram() {
    RunModal<KyUiHvacHhSystemDiagramDlg>();
}

void DrawBuildingDiagram() {
    RunModal<KyUiHvacThSystemDiagramDlg>();
}

void CopyPlan() {
    OrvoThPlanCopy().Run();
}

void DrawDiagramMains() {
    // A named object, so that it outlives the jig, which is destroyed at the end of the next
    // statement.
    const KyUtPushResource resources;
    OrvoThHandDrawPipeSystemChartJig().Go();
}

void DrawRiserDiagrams() {
    const KyUtPushResource resources;
    OrvoThHandDrawRiserSystemChartJig().Run();
}
