#pragma once

void PlaceFanCoils();
void PlaceAirConditioners();
void PlaceWaterPumps();

// These serve all three kinds.
void ManageFanCoilLibrary();
void DefineFanCoilPorts();
void ConnectFanCoilsToMains();
void ConnectFanCoilsToDucts();
