#pragma once

#include "heating/radiator/connect/NearestInPlan.h"
#include "kernel/equipment/radiator/OrvoGroupRadiator.h"
#include "platform/hvac/network/KyDbPipeGraph.h"

// Connects household radiators to the mains beside them.
class OrvoHhRadConnectPipe {
public:
    void ConnectRadiatorsToMains();

private:
    // The numbers are stored.
    enum class Connection { DoublePipe, Downflow, Crossover };

    struct Mains {
        AcDbObjectIdArray ids;
        NearestInPlan index;
    };

    // Where one side of a group joins a main.
    struct Tap {
        AcDbObjectId main;
        AcGePoint3d point;
        CString material;
        int priority = 0;
        bool connected = false;  // already, before this command came to the group
    };

    bool AskSelection(AcDbObjectIdArray& ids);
    void CollectMains(const AcDbObjectIdArray& ids);
    void ConnectGroup(const OrvoGroupRadiator& group);
    Tap FindNearestMain(const OrvoGroupRadiator& group, FlowSide side);
    static bool CreateBranchPipes(const OrvoGroupRadiator::Side& side, const Tap& tap);

    Connection m_connection = Connection::DoublePipe;
    PerSide<Mains> m_mains;
    KyDbPipeNetworks m_networks;
    std::map<AcDbObjectId, AcGePoint3dArray> m_cuts;
};
