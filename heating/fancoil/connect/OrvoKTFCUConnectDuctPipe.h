#pragma once

#include "heating/equipment/mains/MainIndex.h"
#include "heating/fancoil/connect/DuctRoute.h"
#include "platform/hvac/equipment/KyDbHvacPipeEquipment.h"

// Leads each free duct port of the selected units to the nearest selected duct of its system name.
class OrvoKTFCUConnectDuctPipe {
public:
    void ConnectEquipmentToDucts();

private:
    struct Job {
        const KyDbHvacPipeEquipment* unit;
        DuctPort port;
        CurveSegment lead;
        double overshoot;  // how far beyond its duct's end it stands
    };

    std::vector<Job> FindJobs(const AcDbObjectIdArray& units) const;
    bool Connect(const Job& job);
    bool BranchOff(AcDbObjectId main, AcDbObjectId branch, const AcGePoint3d& junction);

    AcDbObjectIdArray m_mainIds;
    std::optional<MainIndex> m_mains;
};
