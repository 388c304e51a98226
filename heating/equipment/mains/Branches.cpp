/*
 * Plans how the pipe ports of one unit reach their mains. PlanBranch makes a first plan for each
 * port from the nearest main of its system. BreakMains then orders the branches, moves the lead
 * ends so that connecting pieces pass the leads handled before, and lets SquareToMain settle the
 * final connection point. The main index is shared by the branches and changes on the way, so a
 * main lengthened for one branch is already longer for the next.
 */
#include "heating/equipment/mains/Branches.h"

#include "heating/equipment/PlacedUnit.h"
#include "platform/geometry/Intersection.h"

namespace {

// The first branch changes as the sort goes on, and with it the point from which they are measured.
void SortByDistanceToMain(std::vector<Branch>& branches) {
    // Neighbours are compared pass by pass because a swap at the front changes `target` for the
    // comparisons that follow, which a library sort does not allow. Differences within g_distZero
    // keep their order.
    for (size_t sorted = 1; sorted < branches.size(); ++sorted) {
        for (size_t i = 0; i + sorted < branches.size(); ++i) {
            const AcGePoint3d& target = branches.front().connectPoint;
            if (branches[i].lead.end.distanceTo(target) - branches[i + 1].lead.end.distanceTo(target) > g_distZero)
                std::swap(branches[i], branches[i + 1]);
        }
    }
}

// The last port of a unit has no spacing of its own.
double SpacingAfter(const Branch& branch, const std::vector<Branch>& branches) {
    // A port without spacing borrows the first spacing found in the list: with 150 and 0, both use
    // 150. If no port has one, the result is 0.
    const auto spaced = std::ranges::find_if(branches, [](const Branch& b) { return b.port.pipeDistance != 0; });
    return (branch.port.pipeDistance != 0 || spaced == branches.end() ? branch : *spaced).port.pipeDistance;
}

// Where a lead must end for its connecting piece to pass the other lead at the spacing; nothing when it does.
std::optional<AcGePoint3d> EndClearOf(const Branch& branch, const Branch& other, double spacing) {
    // The obstacle is the other lead prolonged by the spacing. Say it runs from (0,0) to (0,200)
    // with spacing 100, so its end is (0,300), and a piece goes from (300,100) straight to
    // (-500,100). They cross, so this lead, which runs along x = 300, must end at (300,300), level
    // with the end of the obstacle. A vertical lead is a point in plan and is not treated as an
    // obstacle.
    const CurveSegment piece = CurveSegment::Line(branch.PieceStart(), branch.connectPoint).InPlan();
    const CurveSegment obstacle =
        CurveSegment::Line(other.lead.start, other.lead.end + other.leadDirection * spacing).InPlan();
    if (other.IsVertical() || Intersect(piece, obstacle).empty())
        return std::nullopt;
    return IntersectLines2d(branch.lead.start, branch.leadDirection, obstacle.end, piece.end - piece.start);
}

}  // namespace

std::optional<Branch> PlanBranch(const KyDbHvacPipeEquipment& unit, const PipePort& port, const MainIndex& mains) {
    Branch branch{.port = port, .lead = LeadOf(unit, port), .leadDirection = unit.GetPlacement() * port.direction};
    branch.mainId = mains.Nearest(branch.lead.end, port.systemName);
    if (!branch.mainId)
        return std::nullopt;
    // A lead that is not vertical is made level, and its direction is flattened before it is
    // normalised, so that it keeps length 1.
    if (!branch.IsVertical()) {
        branch.leadDirection = branch.leadDirection.inPlan();
        branch.lead.end.z = branch.lead.start.z;
    }
    branch.leadDirection = branch.leadDirection.normal();
    branch.connectPoint = mains.CourseOf(branch.mainId).ClosestPoint(branch.lead.end);
    // A lead that would have to turn straight back is left out.
    if ((branch.lead.end - branch.connectPoint).inPlan().isCodirectionalTo(branch.leadDirection, g_fZero))
        branch.lead.end = branch.lead.start;
    return branch;
}

// The fraction is found in plan but applied to the course in space. On a main that rises from 0 to
// 100, a foot halfway along has z 50.
AcGePoint3d FootOnMain(const CurveSegment& main, const AcGePoint3d& point) {
    return main.PointAt(main.InPlan().ClosestFraction(point.inPlan(), true));
}

void SquareToMain(Branch& branch, MainIndex& mains) {
    const CurveSegment& main = mains.CourseOf(branch.mainId);
    branch.connectPoint = FootOnMain(main, branch.PieceStart());
    if (main.DistanceTo(branch.connectPoint) <= g_distZero)
        return;
    // The foot lies off the main. Another main of the same system that passes there is taken over
    // before this one is lengthened.
    if (const AcDbObjectId other = mains.FindMainAtPoint(branch.connectPoint, branch.port.systemName))
        branch.mainId = other;
    else
        mains.Lengthen(branch.mainId, branch.connectPoint);
}

void BreakMains(std::vector<Branch>& branches, MainIndex& mains) {
    SortByDistanceToMain(branches);
    for (auto branch = branches.begin(); branch != branches.end(); ++branch) {
        // Sorting used the point from PlanBranch; EndClearOf needs the squared one to know where
        // the piece runs.
        branch->connectPoint = FootOnMain(mains.CourseOf(branch->mainId), branch->PieceStart());
        // Goes back from the branch just before this one, so the first branch keeps its lead. The
        // nearest predecessor in the way decides the new end, and the search stops there.
        for (auto other = std::make_reverse_iterator(branch); other != branches.rend(); ++other) {
            if (const auto end = EndClearOf(*branch, *other, SpacingAfter(*other, branches))) {
                branch->lead.end = *end;
                break;
            }
        }
        // The lead end may have moved, so the foot is worked out again here.
        SquareToMain(*branch, mains);
    }
}
