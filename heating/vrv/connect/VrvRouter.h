#pragma once

#include "heating/equipment/mains/Branches.h"
#include "heating/vrv/connect/RoutePlan.h"
#include "heating/vrv/connect/VrvSelection.h"

// One port's connection.
struct SConnectMainPipeData : Branch {
    AcGePoint3d source;  // its joint points this way
    bool needsJoint;
};

// A pipe at right angles to a main, on which the branches of a group end. It is in the drawing, up to its main.
struct GroupStub {
    AcDbObjectId id;
    SConnectMainPipeData connection;  // its port is that of its first branch
};

// Works out the way of every port. It lengthens mains and adds the stubs of groups, but lays no branch.
class VrvRouter {
public:
    VrvRouter(const VrvSelection& selection, const JointSizes& sizes);

    const std::vector<SConnectMainPipeData>& Connections() const { return m_connections; }
    const std::vector<GroupStub>& Stubs() const { return m_stubs; }
    const AcDbObjectIdArray& PlannedMains() const { return m_plannedMains; }

private:
    // The pipe ports of a unit that have no branch yet. Null for a unit that has no pipe ports at all; `OpenPorts`
    // then says so.
    KyArray<PipePort>* FindOpenPorts(AcDbObjectId unit);
    KyArray<PipePort>* OpenPorts(const KyDbHvacPipeEquipment& unit);
    AcDbObjectIdArray PlanMains(const AcDbObjectIdArray& units, const AcDbObjectIdArray& candidates);
    void ConnectEquipment(const AcDbObjectIdArray& units);
    void ConnectEquipmentPair(const UnitGroup& group, AcDbObjectId mainId);
    void ConnectToStub(const KyDbHvacPipeEquipment& unit, KyArray<PipePort>& ports, MainIndex& stub,
                       const CurveSegment& course);
    CurveSegment FreeStubCourse(const UnitGroup& group, AcDbObjectId mainId);
    void AvoidUsedPoint(Branch& branch);
    int CountUse(const AcGePoint3d& point);
    bool IsTaken(AcDbObjectId main, const AcGePoint3d& point);
    void Take(AcDbObjectId main, const AcGePoint3d& point);
    double StationOf(AcDbObjectId main, const AcGePoint3d& point) const;
    void SpaceVerticals(std::vector<Branch>& branches);
    void SpreadRuns(AcDbObjectId unit, std::vector<Branch>& branches, MainIndex& mains);
    bool MeetsStubRun(const Branch& branch) const;
    void Record(const KyDbHvacPipeEquipment& unit, const std::vector<Branch>& branches, const AcGePoint3d& source);

    struct UsedPoint {
        AcGePoint3d point;
        int uses;
    };

    JointSizes m_sizes;
    AcGePoint3d m_directionPoint;
    MainIndex m_mains;
    std::unordered_map<AcDbObjectId, std::optional<KyArray<PipePort>>> m_openPorts;
    std::unordered_map<AcDbObjectId, std::vector<Branch>> m_branchesOfUnit;
    AcDbObjectIdArray m_groupedUnits;
    std::vector<UsedPoint> m_usedPoints;
    BoxIndex m_usedPointIndex;
    std::unordered_map<AcDbObjectId, std::set<double>> m_takenStations;  // by main: of stubs and sidesteps
    std::vector<CurveSegment> m_stubCourses;                             // in plan
    BoxIndex m_stubIndex;
    std::vector<CurveSegment> m_stubRuns;  // from leads to stubs, in plan
    BoxIndex m_stubRunIndex;
    std::vector<SConnectMainPipeData> m_connections;
    std::vector<GroupStub> m_stubs;
    AcDbObjectIdArray m_plannedMains;
};
