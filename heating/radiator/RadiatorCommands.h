#pragma once

void DrawHouseholdRadiators();
void DrawBuildingRadiators();
void EditRadiators();
void ConnectRadiatorsToMains();
void ConnectRadiatorsToRisers();
void ConnectTwoRadiators();
// For developers: highlights the parts of a group, one after another, as the analysis finds them.
void KyTestRad();
