#include "heating/vrv/connect/VrvRouter.h"

#include "heating/equipment/mains/BranchPipes.h"
#include "heating/vrv/connect/UnitPorts.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/editor/CommandLine.h"

namespace {

// By which a lead grows to pass another pipe.
constexpr double kLeadStep = 150;

CString SystemNameOf(AcDbObjectId pipe) {
    return OpenForRead<KyDbHvacPipe>(pipe)->GetSystemName();
}

// Parallel lines that touch.
bool RunTogether(const CurveSegment& a, const CurveSegment& b) {
    return a.TangentAt(0).isParallelTo(b.TangentAt(0), g_fZero) &&
           std::min({a.DistanceTo(b.start), a.DistanceTo(b.end), b.DistanceTo(a.start)}) <= g_distZero;
}

// In plan, the first stretch after the lead.
CurveSegment RunOf(const Branch& branch) {
    return CurveSegment::Line(branch.lead.end,
                              branch.sidestep.isZeroLength() ? branch.connectPoint : branch.PieceStart())
        .InPlan();
}

}  // namespace

// The mains of the first main's system decide in which order the units are connected. The others only add their groups.
VrvRouter::VrvRouter(const VrvSelection& selection, const JointSizes& sizes)
    : m_sizes(sizes), m_directionPoint(selection.directionPoint), m_mains(selection.mains) {
    const CString primarySystem = SystemNameOf(selection.mains.front());
    AcDbObjectIdArray primary, secondary;
    for (const AcDbObjectId main : selection.mains)
        (SystemNameOf(main) == primarySystem ? primary : secondary).push_back(main);
    const AcDbObjectIdArray singles = PlanMains(selection.units, primary);
    const AcDbObjectIdArray grouped = m_groupedUnits;
    if (!secondary.empty())
        PlanMains(selection.units, secondary);
    ConnectEquipment(singles);
    ConnectEquipment(grouped);  // for the ports that no stub has taken
}

// Returns the units that are in no group.
AcDbObjectIdArray VrvRouter::PlanMains(const AcDbObjectIdArray& units, const AcDbObjectIdArray& candidates) {
    AcDbObjectIdArray singles;
    // A unit without pipe ports is planned like the others, so that it is reported where its turn comes.
    const auto mayJoin = [this](AcDbObjectId unit, const CString& systemName) {
        const KyArray<PipePort>* ports = FindOpenPorts(unit);
        return !ports ||
               std::ranges::any_of(*ports, [&](const PipePort& port) { return port.systemName == systemName; });
    };
    for (const MainPlan& plan : PlanVrvRoute(units, candidates, mayJoin, m_directionPoint, m_mains, m_sizes)) {
        m_plannedMains.push_back(plan.mainId);
        for (const UnitGroup& group : plan.groups) {
            if (group.units.size() == 1)
                singles.push_back(group.units.front());
            else
                ConnectEquipmentPair(group, plan.mainId);
        }
    }
    return singles;
}

KyArray<PipePort>* VrvRouter::FindOpenPorts(AcDbObjectId unitId) {
    auto [known, isNew] = m_openPorts.try_emplace(unitId);
    if (isNew) {
        const auto unit = OpenForRead<KyDbHvacPipeEquipment>(unitId);
        if (KyArray<PipePort> ports = unit ? PipePortsOf(*unit) : KyArray<PipePort>(); !ports.IsEmpty()) {
            RemoveConnected(*unit, ports);
            known->second = std::move(ports);
        }
    }
    return known->second ? &*known->second : nullptr;
}

KyArray<PipePort>* VrvRouter::OpenPorts(const KyDbHvacPipeEquipment& unit) {
    KyArray<PipePort>* ports = FindOpenPorts(unit.objectId());
    if (!ports)
        acutPrintf("多联机设备没有定义连接!");
    return ports;
}

// A unit without pipe ports stops the rest, here and in a group.
void VrvRouter::ConnectEquipment(const AcDbObjectIdArray& units) {
    for (const AcDbObjectId id : units) {
        const auto unit = OpenForRead<KyDbHvacPipeEquipment>(id);
        KyArray<PipePort>* ports = OpenPorts(*unit);
        if (!ports)
            return;
        std::vector<Branch> branches;
        for (const PipePort& port : std::exchange(*ports, {})) {
            if (std::optional<Branch> branch = PlanBranch(*unit, port, m_mains)) {
                AvoidUsedPoint(*branch);
                branches.push_back(*branch);
            }
        }
        BreakMains(branches, m_mains);
        SpreadRuns(id, branches, m_mains);
        if (unit->GetEquipType() == EquipType::OutdoorUnit)
            SpaceVerticals(branches);
        Record(*unit, branches, m_directionPoint);
    }
}

// The lead grows, as long as it stays clear of the main. One that still arrives at the same point steps aside, and so
// does one whose place a stub or an earlier sidestep has taken.
void VrvRouter::AvoidUsedPoint(Branch& branch) {
    const CurveSegment& main = m_mains.CourseOf(branch.mainId);
    const AcGePoint3d foot = FootOnMain(main, branch.lead.end);
    const int uses = CountUse(branch.connectPoint);
    const AcGePoint3d farther =
        branch.lead.end + branch.leadDirection * (m_sizes.Margin() * uses - JointSizes::kClearance);
    if (uses > 1 && (farther - foot).dotProduct((branch.lead.end - foot).inPlan().normal()) > m_sizes.Offset())
        branch.lead.end = farther;
    const AcGePoint3d wanted = FootOnMain(main, branch.lead.end);
    const AcGeVector3d along = main.TangentAt(0).inPlan();
    if (wanted.Equal2d(foot))
        branch.sidestep = along * (m_sizes.Margin() * (uses - 1));
    while (IsTaken(branch.mainId, wanted + branch.sidestep))
        branch.sidestep += along * JointSizes::kClearance;
    if (!branch.sidestep.isZeroLength())
        Take(branch.mainId, wanted + branch.sidestep);
}

int VrvRouter::CountUse(const AcGePoint3d& point) {
    const AcDbExtents place = AcDbExtents::Around(point, g_distZero);
    for (const BoxIndex::Key key : m_usedPointIndex.Find(place)) {
        if (m_usedPoints[key].point.Equal3d(point))
            return ++m_usedPoints[key].uses;
    }
    m_usedPointIndex.Insert(place, m_usedPoints.size());
    m_usedPoints.push_back({point, 1});
    return 1;
}

// Within a straight run of each other, the stubs of two joints would overlap.
bool VrvRouter::IsTaken(AcDbObjectId main, const AcGePoint3d& point) {
    const std::set<double>& taken = m_takenStations[main];
    const double station = StationOf(main, point);
    const auto next = taken.lower_bound(station - m_sizes.straightLength - g_distZero);
    return next != taken.end() && *next <= station + m_sizes.straightLength + g_distZero;
}

void VrvRouter::Take(AcDbObjectId main, const AcGePoint3d& point) {
    m_takenStations[main].insert(StationOf(main, point));
}

// From the origin, since the main's start may still move.
double VrvRouter::StationOf(AcDbObjectId main, const AcGePoint3d& point) const {
    return m_mains.CourseOf(main).TangentAt(0).dotProduct(point - AcGePoint3d::kOrigin);
}

// A vertical water port meets its main at the spacing from its neighbour of another system.
void VrvRouter::SpaceVerticals(std::vector<Branch>& branches) {
    for (size_t i = 0; i < branches.size() && branches.size() > 1; ++i) {
        Branch& branch = branches[i];
        const Branch& neighbour = branches[i == 0 ? 1 : i - 1];
        const double spacing = (neighbour.port.pipeDistance > 0 ? neighbour : branch).port.pipeDistance;
        if (!branch.IsVertical() || branch.port.IsRefrigerant() ||
            branch.port.systemName == neighbour.port.systemName || spacing <= 0)
            continue;
        const AcGeVector3d along = m_mains.CourseOf(branch.mainId).TangentAt(0).inPlan().normal();
        const double distance = (branch.connectPoint - neighbour.connectPoint).dotProduct(along);
        branch.sidestep += along * ((distance < -g_distZero ? -spacing : spacing) - distance);
        SquareToMain(branch, m_mains);
    }
}

void VrvRouter::ConnectEquipmentPair(const UnitGroup& group, AcDbObjectId mainId) {
    CurveSegment course = FreeStubCourse(group, mainId);
    const AcDbObjectId stubId =
        AddToCurrentSpace(PipeLike(*OpenForRead<KyDbHvacPipe>(mainId), course.start, course.end));
    MainIndex stub({stubId});
    const size_t firstBranch = m_connections.size();
    for (const AcDbObjectId id : group.units) {
        const auto unit = OpenForRead<KyDbHvacPipeEquipment>(id);
        KyArray<PipePort>* ports = OpenPorts(*unit);
        if (!ports)
            break;
        ConnectToStub(*unit, *ports, stub, course);
        m_groupedUnits.push_back(id);
    }

    const auto pipe = OpenForWrite<KyDbHvacPipe>(stubId);
    const auto branches = std::span(m_connections).subspan(firstBranch);
    if (branches.empty()) {
        pipe->erase();
        return;
    }
    const auto reach = [&](const Branch& branch) { return branch.connectPoint.distanceTo(course.end); };
    course.start = std::ranges::max(branches, {}, reach).connectPoint;
    pipe->SetStartPoint(course.start);
    m_mains.Lengthen(mainId, course.end);
    Take(mainId, course.end);
    const Branch toMain{.port = branches.front().port, .mainId = mainId, .lead = course, .connectPoint = course.end};
    const bool needsJoint = std::ranges::all_of(branches, &SConnectMainPipeData::needsJoint);
    m_stubs.push_back({stubId, {toMain, m_directionPoint, needsJoint}});
}

// A port so near the main that its joint has no room on the stub is left for the main itself.
void VrvRouter::ConnectToStub(const KyDbHvacPipeEquipment& unit, KyArray<PipePort>& ports, MainIndex& stub,
                              const CurveSegment& course) {
    std::vector<Branch> branches;
    ports.RemoveIf([&](const PipePort& port) {
        const std::optional<Branch> branch = PlanBranch(unit, port, stub);
        const double room = port.IsRefrigerant() ? m_sizes.RoomOnStub() : m_sizes.Offset();
        if (!branch || (course.end - branch->lead.end).dotProduct(course.TangentAt(0)) < room)
            return false;
        branches.push_back(*branch);
        return true;
    });
    BreakMains(branches, stub);
    SpreadRuns(unit.objectId(), branches, stub);
    Record(unit, branches, course.end);
    for (const Branch& branch : branches) {
        m_stubRunIndex.Insert(RunOf(branch).Extents(), m_stubRuns.size());
        m_stubRuns.push_back(RunOf(branch));
    }
}

// Towards the main. It is moved on while it would run along an earlier stub, such as that of another system,
// or meet the main beside one.
CurveSegment VrvRouter::FreeStubCourse(const UnitGroup& group, AcDbObjectId mainId) {
    const CurveSegment& main = m_mains.CourseOf(mainId);
    const AcGeVector3d outward =
        group.stubWay.isZeroLength() ? -main.TangentAt(0).perpVector() : group.stubWay.normal();
    for (AcGePoint3d foot = group.stubFoot;; foot += main.TangentAt(0) * m_sizes.Margin()) {
        const CurveSegment course = CurveSegment::Line(foot + group.stubWay + outward * m_sizes.Offset(), foot);
        const AcDbExtents box = course.Extents().expandedBy(g_distZero);
        const auto isInTheWay = [&](BoxIndex::Key key) {
            const CurveSegment& other = m_stubCourses[key];
            const bool isOpposite = other.end.Equal2d(foot) && other.TangentAt(0).IsSameDirection(outward);
            return RunTogether(other, course.InPlan()) && !(group.sharesFoot && isOpposite);
        };
        if (std::ranges::none_of(m_stubIndex.Find(box), isInTheWay) && (group.sharesFoot || !IsTaken(mainId, foot))) {
            m_stubIndex.Insert(box, m_stubCourses.size());
            m_stubCourses.push_back(course.InPlan());
            return course;
        }
    }
}

// Stubs and sidesteps are planned system by system, so two pipes of one unit may have come to lie on one line.
void VrvRouter::SpreadRuns(AcDbObjectId unit, std::vector<Branch>& branches, MainIndex& mains) {
    std::vector<Branch>& earlier = m_branchesOfUnit[unit];
    for (Branch& branch : branches) {
        const auto runsWith = [&](const Branch& other) {
            const bool turns = std::abs(branch.leadDirection.cross2d(RunOf(branch).TangentAt(0))) > g_fZero;
            return turns && RunTogether(RunOf(branch), RunOf(other));
        };
        const auto lengthenLead = [&](double by) {
            branch.lead.end += branch.leadDirection * by;
            SquareToMain(branch, mains);
        };
        for (const Branch& other : earlier) {
            if (runsWith(other))
                lengthenLead(std::max(branch.port.pipeDistance, other.port.pipeDistance));
        }
        while (MeetsStubRun(branch) || std::ranges::any_of(earlier, runsWith))
            lengthenLead(kLeadStep);
        earlier.push_back(branch);
    }
}

// A stub stands so far beyond its group that the pipes to it may pass the next units. Their leads may cross these
// pipes, but not end on one, nor turn into its line.
bool VrvRouter::MeetsStubRun(const Branch& branch) const {
    const CurveSegment run = RunOf(branch);
    return std::ranges::any_of(m_stubRunIndex.Find(run.Extents().expandedBy(g_distZero)), [&](BoxIndex::Key key) {
        const CurveSegment& other = m_stubRuns[key];
        const bool leadCrosses = std::abs(branch.leadDirection.cross2d(other.TangentAt(0))) > g_fZero;
        return leadCrosses && (other.DistanceTo(run.start) <= g_distZero || RunTogether(run, other));
    });
}

// Outdoor units get no joint.
void VrvRouter::Record(const KyDbHvacPipeEquipment& unit, const std::vector<Branch>& branches,
                       const AcGePoint3d& source) {
    for (const Branch& branch : branches)
        m_connections.push_back(
            {branch, source, branch.port.IsRefrigerant() && unit.GetEquipType() != EquipType::OutdoorUnit});
}
