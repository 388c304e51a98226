#pragma once

#include "heating/equipment/mains/MainIndex.h"
#include "heating/vrv/connect/JointSizes.h"

// Units that stand one behind the other, as seen from their main. Two or more share a stub.
struct UnitGroup {
    AcDbObjectIdArray units;
    double station;           // of the units, along the main from its start
    AcGePoint3d stubFoot;     // on the main's line
    AcGeVector3d stubWay;     // from there as far out as the farthest unit
    bool sharesFoot = false;  // with the stub on the other side
};

struct MainPlan {
    AcDbObjectId mainId;
    std::vector<UnitGroup> groups;  // those left of the main first, each side from its start on
};

// Whether a unit has a port that may join a main of the system.
using MayJoin = std::function<bool(AcDbObjectId unit, const CString& systemName)>;

// Gives each unit to the nearest of the candidates that it may join, and lengthens those that are too short in
// `mains`. A main without units gets no plan, nor does a locked one.
std::vector<MainPlan> PlanVrvRoute(const AcDbObjectIdArray& units, const AcDbObjectIdArray& candidates,
                                   const MayJoin& mayJoin, const AcGePoint3d& directionPoint, MainIndex& mains,
                                   const JointSizes& sizes);
