#include "heating/radiator/edit/RadiatorElevation.h"

#include <numeric>

#include "heating/radiator/connect/RadiatorGroups.h"

namespace {

bool IsLevel(const KyDbHvacPipe& pipe) {
    return std::abs(pipe.GetStartPoint().z - pipe.GetEndPoint().z) <= g_distZero;
}

// Works out on the unchanged drawing how far each pipe end rises. An end keeps the first rise that it is given.
class PipeLift {
public:
    void FollowRadiator(const KyDbHvacPipeEquipment& radiator, double rise) {
        for (const AcDbObjectId id : radiator.GetConnectEnt(KyDbHvacPipe::desc())) {
            const auto pipe = OpenForRead<KyDbHvacPipe>(id);
            const KyArray<KyHvacEquipPortDef> ports = radiator.GetAllPortData();
            const auto port =
                std::ranges::find_if(ports, [&](const auto& p) { return pipe->EndsAt(radiator.GetPortPoint(p)); });
            if (port == ports.end())
                continue;
            const AcGePoint3d point = radiator.GetPortPoint(*port);
            if (port->GetSystemName().Contains(kBranchName))
                LiftLink(*pipe, point, rise);
            else if (IsLevel(*pipe))
                m_leads.push_back({id, LiftWhole(*pipe, point, rise), rise});
            else
                LiftEnd(*pipe, point, rise);
        }
    }

    // After all radiators, whose own pipes come first.
    void Apply() {
        for (const Lead& lead : m_leads) {
            for (std::optional<Lead> next = lead; next;)
                next = FollowLead(*next);
        }
        for (const auto& [id, rises] : m_rises) {
            if (const auto pipe = OpenForWrite<KyDbHvacPipe>(id)) {
                pipe->SetStartPoint(pipe->GetStartPoint() + AcGeVector3d::kZAxis * rises.start.value_or(0));
                pipe->SetEndPoint(pipe->GetEndPoint() + AcGeVector3d::kZAxis * rises.end.value_or(0));
            }
        }
    }

private:
    struct Rises {
        std::optional<double> start, end;
    };

    // A pipe that moves as a whole.
    struct Lead {
        AcDbObjectId pipe;
        AcGePoint3d farEnd;
        double rise;
    };

    void LiftEnd(const KyDbHvacPipe& pipe, const AcGePoint3d& point, double rise) {
        Rises& rises = m_rises[pipe.objectId()];
        std::optional<double>& end = pipe.GetStartPoint().Equal3d(point) ? rises.start : rises.end;
        end = end.value_or(rise);
    }

    static const AcGePoint3d& OtherEnd(const KyDbHvacPipe& pipe, const AcGePoint3d& end) {
        return pipe.GetStartPoint().Equal3d(end) ? pipe.GetEndPoint() : pipe.GetStartPoint();
    }

    // A pipe to another radiator. Where two such legs meet at a corner and both radiators move, the corner moves too.
    void LiftLink(const KyDbHvacPipe& pipe, const AcGePoint3d& port, double rise) {
        LiftEnd(pipe, port, rise);
        const AcGePoint3d& corner = OtherEnd(pipe, port);
        for (const AcDbObjectId id : pipe.GetConnectEnt(KyDbHvacPipe::desc())) {
            const KyDbHvacPipe& other = *Peek<KyDbHvacPipe>(id);
            if (const auto leg = m_linkRises.find(id); leg != m_linkRises.end() && other.EndsAt(corner)) {
                for (const KyDbHvacPipe* each : {&pipe, &other})
                    LiftEnd(*each, corner, std::midpoint(rise, leg->second));
            }
        }
        m_linkRises[pipe.objectId()] = rise;
    }

    // Returns the pipe's other end.
    AcGePoint3d LiftWhole(const KyDbHvacPipe& pipe, const AcGePoint3d& nearEnd, double rise) {
        LiftEnd(pipe, pipe.GetStartPoint(), rise);
        LiftEnd(pipe, pipe.GetEndPoint(), rise);
        return OtherEnd(pipe, nearEnd);
    }

    void LiftCrossoverOn(const KyDbHvacPipe& lead, const KyDbHvacPipe& pipe, double rise) {
        if (!pipe.IsVertical() || !pipe.IsHidenIn2D())
            return;
        for (const AcGePoint3d& end : {pipe.GetStartPoint(), pipe.GetEndPoint()}) {
            if (lead.GetClosestPoint(end).Equal3d(end))
                LiftEnd(pipe, end, rise);
        }
    }

    // Lifts what ends at the lead's far end, and gives the level pipe that goes on, unless a riser or main is there.
    // The pipe of a radiator that stays is left where it is, and a household's riser still reaches it.
    std::optional<Lead> FollowLead(const Lead& lead) {
        const KyDbHvacPipe& moved = *Peek<KyDbHvacPipe>(lead.pipe);
        std::vector<const KyDbHvacPipe*> uprights;
        const KyDbHvacPipe* next = nullptr;
        bool atMain = false, atPartner = false;
        for (const AcDbObjectId id : moved.GetConnectEnt(KyDbHvacPipe::desc())) {
            const KyDbHvacPipe& pipe = *Peek<KyDbHvacPipe>(id);
            if (!pipe.EndsAt(lead.farEnd)) {
                LiftCrossoverOn(moved, pipe, lead.rise);
                continue;
            }
            atMain = atMain || pipe.GetSystemName().Contains(kSupplyName) || pipe.GetSystemName().Contains(kReturnName);
            if (!IsLevel(pipe))
                uprights.push_back(&pipe);
            else if (m_rises.contains(id))
                continue;
            else if (pipe.GetConnectEnt(KyDbHvacPipeEquipment::desc()).empty())
                next = &pipe;
            else
                atPartner = true;
        }
        if (atMain || !atPartner || lead.rise > 0) {
            for (const KyDbHvacPipe* upright : uprights)
                LiftEnd(*upright, lead.farEnd, lead.rise);
        }
        if (atMain || !next)
            return std::nullopt;
        return Lead{next->objectId(), LiftWhole(*next, lead.farEnd, lead.rise), lead.rise};
    }

    std::map<AcDbObjectId, Rises> m_rises;
    std::map<AcDbObjectId, double> m_linkRises;
    std::vector<Lead> m_leads;
};

}  // namespace

void MoveRadiatorsToElevation(const AcDbObjectIdArray& radiators, double z) {
    GroupsOfRadiators(radiators);  // makes their drawing groups anew
    PipeLift lift;
    for (const AcDbObjectId id : radiators) {
        if (const auto radiator = OpenForWrite<KyDbHvacPipeEquipment>(id)) {
            lift.FollowRadiator(*radiator, z - radiator->GetLocation().z);
            radiator->SetLocation(radiator->GetLocation().atZ(z));
        }
    }
    lift.Apply();
}
