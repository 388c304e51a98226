#pragma once

// Picks in the architect's plan. A room is any entity with the one-string XData 热负荷 and 冷负荷 (W), 湿负荷 (kg/h)
// and 室内温度 (℃). Each function asks until it is given what it needs, and is false when the user gives up. A second
// value that the room lacks stays as it was.
namespace NT {

bool GetAreaFromDwg(double& squareMetres);  // of a closed outline
bool GetSelHvacSpaceHMLoad(double& heatingLoad, double& moistureLoad);
bool GetSelHvacSpaceCMLoad(double& coolingLoad, double& moistureLoad);
bool GetSelHvacSpaceWinData(double& heatingLoad, double& roomTemperature);

}  // namespace NT
