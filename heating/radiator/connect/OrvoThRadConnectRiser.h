#pragma once

#include "heating/radiator/connect/RiserStacks.h"
#include "kernel/equipment/radiator/OrvoGroupRadiator.h"

// Connects a building's radiators to the risers beside them.
class OrvoThRadConnectRiser {
public:
    void ConnectRadiatorsToRisers();

private:
    void CollectRisers(const AcDbObjectIdArray& ids);
    void ConnectGroupToRisers(const OrvoGroupRadiator& group);

    PerSide<RiserStacks> m_stacks;
};
