#pragma once

// The commands of multi-split equipment.
void PlaceIndoorUnits();
void PlaceOutdoorUnits();
void PlaceHeatExchangers();
void DefineVrvPorts();
void ConnectVrvUnits();
