/*
 * Declares the commands that draw heating diagrams and copy plans.
 */
#pragma once

void DrawHouseholdDiagram();
void DrawBuildingDiagram();
void CopyPlan();
void DrawDiagramMains();
void DrawRiserDiagrams();
