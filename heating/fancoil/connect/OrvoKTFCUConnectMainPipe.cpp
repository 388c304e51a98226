/*
 * Leads the free pipe ports of the selected units to the selected mains. It works unit by unit: it
 * plans a branch for each port, breaks the mains for these branches, and then lays them one at a
 * time. Before a branch is laid, its course is shifted until it clears the pipes already in the
 * drawing, which include the branches laid before it. The index of mains must be set before the
 * first unit, since planning and laying both read it.
 */
#include "heating/fancoil/connect/OrvoKTFCUConnectMainPipe.h"

#include "heating/equipment/mains/BranchPipes.h"
#include "heating/fancoil/connect/UnitSelection.h"
#include "platform/geometry/Intersection.h"
#include "platform/hvac/Hvac.h"

namespace {

// By which a branch gives way to another pipe.
constexpr double kStep = 75;
// Twelve steps of 75 allow a shift of 900 at most, reached after up to 91 courses, as each count
// of steps n has n + 1 ways to divide it.
constexpr int kMostSteps = 12;

// Level pipes may cross, and at the main a branch may meet its own system. Any other contact would join two pipes by
// mistake, or lay one inside the other.
bool Clashes(const CurveSegment& course, const KyDbHvacPipe& other, const Branch& branch) {
    const bool ownSystem = other.GetSystemName() == branch.port.systemName;
    // A point counts only if it lies on both pipes. The one contact allowed is the connection
    // point, and only with a pipe of the branch's own system name.
    const auto touches = [&](const AcGePoint3d& point) {
        return course.DistanceTo(point) <= g_distZero && other.HitTestPoint(point) != KyDbPipeBase::Hit::Off &&
               !(ownSystem && point.Equal3d(branch.connectPoint));
    };
    // If two pipes overlap along a line, an end of one lies on the other, so the four ends are
    // enough to find it.
    AcGePoint3dArray contacts{course.start, course.end, other.GetStartPoint(), other.GetEndPoint()};
    // A vertical pipe can pierce another between the ends of both, so here the crossing itself is
    // tested too.
    if (other.IsVertical() || course.start.Equal2d(course.end))
        std::ranges::copy(Intersect(course, other.path()), std::back_inserter(contacts));
    return std::ranges::any_of(contacts, touches);
}

bool IsClear(const Branch& branch) {
    return std::ranges::none_of(BranchCourse(branch, branch.connectPoint), [&](const CurveSegment& course) {
        // The box is widened by the tolerance so that pipes that merely touch its edge are found.
        // Entities that are not pipes drop out at the Peek.
        return std::ranges::any_of(KyReactors::FindEntByExtent2d(course.Extents().expandedBy(g_distZero)),
                                   [&](AcDbObjectId id) {
                                       const auto* other = Peek<KyDbHvacPipe>(id);
                                       return other && Clashes(course, *other, branch);
                                   });
    });
}

}  // namespace

void OrvoKTFCUConnectMainPipe::ConnectEquipmentToMains() {
    const auto selection = SelectUnitsWithMains(KyDbHvacPipe::kDxfName, "水管");
    if (!selection)
        return;
    m_mains.emplace(selection->mains);
    for (const AcDbObjectId id : selection->units) {
        if (const auto unit = OpenForRead<KyDbHvacPipeEquipment>(id))
            ConnectUnit(*unit);
    }
}

// A port without a main is reported and left out, and the unit's other ports are still connected.
void OrvoKTFCUConnectMainPipe::ConnectUnit(const KyDbHvacPipeEquipment& unit) {
    std::vector<Branch> branches;
    for (const PortSet ports = FreePortsOf(unit); const PipePort& port : ports.pipePorts) {
        if (const auto branch = PlanBranch(unit, port, *m_mains))
            branches.push_back(*branch);
        else
            ReportPort(unit, port, "没有找到同名的干管");
    }
    // Works on the branches as planned, before Cleared may move their connection points.
    BreakMains(branches, *m_mains);
    for (const Branch& branch : branches) {
        if (!Lay(branch))
            ReportPort(unit, branch.port, "无法连到干管");
    }
}

bool OrvoKTFCUConnectMainPipe::Lay(const Branch& planned) {
    std::optional<Branch> branch = Cleared(planned);
    if (!branch)
        return false;
    // This has to follow Cleared, which may have changed both the lead and the connection point.
    SquareToMain(*branch, *m_mains);
    const auto main = OpenForRead<KyDbHvacPipe>(branch->mainId);
    if (main->HitTestPoint(branch->connectPoint) == KyDbPipeBase::Hit::Off)
        return false;  // a locked main stays too short
    // The branch takes its system, material and priority from the main that it joins.
    const auto model = PortPipe(branch->port, main->GetSystemId(), main->GetMaterial());
    model->SetPriority(main->GetPriority());
    LayBranch(*branch, *model, branch->connectPoint);
    return true;
}

// A longer lead comes first. A step along the main goes towards its nearer end, so that it leaves no tail on a main
// that was lengthened.
std::optional<Branch> OrvoKTFCUConnectMainPipe::Cleared(const Branch& planned) const {
    const CurveSegment& main = m_mains->CourseOf(planned.mainId);
    // A connection at 0.2 of the main's length steps towards its start, one at 0.7 towards its
    // end.
    const AcGeVector3d outwards =
        (main.end - main.start).inPlan().normal() * (main.ClosestFraction(planned.connectPoint) < 0.5 ? -1 : 1);
    // Courses are tried in order of total shift, beginning with the planned one. For two steps
    // these are a lead longer by 150, then 75 of lead with 75 aside, then 150 aside.
    for (int steps = 0; steps <= kMostSteps; ++steps) {
        for (int aside = 0; aside <= steps; ++aside) {
            Branch branch = planned;
            branch.lead.end += branch.leadDirection * (kStep * (steps - aside));
            branch.sidestep = outwards * (kStep * aside);
            // The foot depends on where the piece starts, so it is found again after both shifts.
            branch.connectPoint = FootOnMain(main, branch.PieceStart());
            // A sidestep straight against the lead would run back over it, a conflict within the
            // branch that IsClear does not look for.
            const bool doublesBack = branch.sidestep.isCodirectionalTo(-branch.leadDirection, g_fZero);
            if (!doublesBack && IsClear(branch))
                return branch;
        }
    }
    // Lay then fails, and the port is reported as not connected.
    return std::nullopt;
}
