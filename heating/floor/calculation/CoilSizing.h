#pragma once

#include "heating/floor/calculation/OrvoFhPipeCoilData.h"

// Outputs are in W/m², temperatures in ℃.

double FloorTemperature(double roomTemperature, double output);
CString FloorTemperatureVerdict(double floorTemperature);

// Linear between the spacings of the row; nothing for an output beyond them.
std::optional<double> SpacingForOutput(const SHvacPipeCoilData& row, double output);
