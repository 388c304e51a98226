#pragma once

namespace NT {

// Of water at normal pressure, in kg/m³.
double GetDensity(double celsius);

// In m/s, of a flow in kg/h through a diameter in m.
double GetVelocity(double flow, double density, double diameter);

}  // namespace NT
