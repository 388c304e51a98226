// The crosses of OrvoDuctFittingFactory.

#include "kernel/containers/KyPushVar.h"
#include "kernel/network/Members.h"
#include "kernel/network/ducts/DuctEditing.h"
#include "kernel/network/ducts/DuctJunction.h"
#include "kernel/network/ducts/OrvoDuctFittingFactory.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/editor/CommandLine.h"
#include "platform/hvac/Hvac.h"

namespace {

using Factory = OrvoDuctFittingFactory;

constexpr size_t kPorts = 4;
constexpr int kSpecialCross = 8;
constexpr int kRoundSpecialCross = 103;
constexpr double kStubLength = 50;   // of a port that stands right at its duct
constexpr double kSmallAngle = 0.3;  // radians

// Empty unless there are that many ducts.
KyHvacBranchDefList BranchesOf(const Factory::Ducts& ducts, size_t count) {
    KyHvacBranchDefList branches;
    for (const AcDbObjectId id : ducts) {
        if (const auto branch = HVAC::GetDuctData(id))
            branches.push_back(*branch);
    }
    // Both counts must match, so each branch has the index of its duct. The special crosses rely
    // on that until they sort the list.
    return branches.size() == count && ducts.size() == count ? branches : KyHvacBranchDefList();
}

// Turns only the direction; the location stays. This makes the opposite port of a duct that runs
// through the junction.
KyHvacBranchDef Reversed(KyHvacBranchDef branch) {
    branch.SetBranchVector(-branch.GetBranchVector());
    return branch;
}

// Lets a branch, which points away from the junction, start over or under it.
void StartAtJunction(KyHvacBranchDef& branch, const AcGePoint3d& junction, const AcGeVector3d& normal) {
    branch.SetLocation(HVAC::GetPointShadowToPlanOfPoint(junction, branch.GetLocation(), normal));
}

void ShrinkToStub(KyHvacBranchDef& branch, const AcGePoint3d& junction) {
    AcGePoint3d near = branch.GetLocation(), far = branch.GetBackEndPoint();
    if (junction.distanceTo(near) - junction.distanceTo(far) > g_distZero)
        std::swap(near, far);
    branch.SetBranchVector(far - near);
    branch.SetBackLength(kStubLength);
    // Steps back from the near end, counting on a unit vector. With the junction at 0 and a duct
    // from 400 to 1000 the port is located at 350 and reaches 400, where the duct already ends.
    // The vector must therefore be set before this line.
    branch.SetLocation(near - branch.GetBranchVector() * kStubLength);
}

// The position in the list decides the port: the first branch becomes A, the fourth D. There must
// be four of them, which the callers check. The first branch also gives the normal of the whole
// cross. Back lengths are left to CreateSpecialCross.
std::unique_ptr<KyDbHvacDuctFitting> NewCross(int type, const AcGePoint3d& location,
                                              const KyHvacBranchDefList& branches) {
    auto cross = std::make_unique<KyDbHvacDuctFitting>();
    cross->SetFittingType(FittingType::Cross);
    cross->SetCrossType(type);
    cross->SetLocation(location);
    cross->SetNormal(branches.front().GetNormalVector());
    for (int port = kPortA; port <= kPortD; ++port) {
        cross->SetWidth(port, branches[port].GetWidth());
        cross->SetHeight(port, branches[port].GetHeight());
        cross->SetLocationPort(port, branches[port].GetLocation());
        cross->SetVector(port, branches[port].GetBranchVector());
        cross->SetNormalPort(port, branches[port].GetNormalVector());
    }
    return cross;
}

void NameAfter(KyDbHvacDuctFitting& cross, AcDbObjectId main) {
    const auto duct = OpenForRead<KyDbHvacDuct>(main);
    // A main that cannot be opened leaves the cross with the supply air system. The layer follows
    // from the name, so the name comes first.
    cross.SetSystemName(duct ? duct->GetSystemName() : "送风");
    HVAC::SetHvacEntLayer(cross, cross.GetSystemName(), true);
}

// Needs a hit between the ends, a stricter test than Holds, because only such a duct supplies two
// opposite ports.
bool DuctRunsThrough(AcDbObjectId id, const AcGePoint3d& point) {
    const auto duct = OpenForRead<KyDbHvacDuct>(id);
    return duct && RunsThrough(*duct, point);
}

AcDbObjectId BreakAt(AcDbObjectId id, const AcGePoint3d& point) {
    const auto duct = OpenForWrite<KyDbHvacDuct>(id);
    return duct ? HVAC::BreakDuctWithPoint(*duct, point, false) : AcDbObjectId();
}

// Finds the end of the port that a duct should be joined to, or nothing if no port faces the duct.
// With onCurve the port's end must also lie on the duct, which tells the two pieces of a broken
// duct apart.
std::optional<AcGePoint3d> PortEndFor(AcDbObjectId id, const KyDbHvacDuctFitting& cross, bool onCurve) {
    const auto duct = OpenForRead<KyDbHvacDuct>(id);
    if (!duct || cross.GetFittingType() != FittingType::Cross)
        return std::nullopt;
    std::optional<AcGePoint3d> nearest;
    // Measured from the duct's end that is nearer to the port, not from its middle.
    const auto distanceOf = [&](const AcGePoint3d& end) {
        return EndOf(*duct, IsEndNearer(*duct, end)).distanceTo(end);
    };
    for (const KyHvacBranchDef& port : cross.GetBranchList()) {
        const AcGePoint3d end = port.GetBackEndPoint();
        // The port must point from the junction towards the duct. With the junction at 0 and a
        // duct from 500 to 2000, the middle is 1250 and the way back to the port is negative, so a
        // port along +X passes and one along -X does not.
        const bool facesDuct = port.GetBranchVector().isParallelTo(duct->GetFlowDirection(), kMemberTol) &&
                               !port.GetBranchVector().IsSameDirection(port.GetLocation() - MiddleOf(*duct));
        if (facesDuct && (!onCurve || Holds(*duct, end)) && (!nearest || distanceOf(end) <= distanceOf(*nearest)))
            nearest = end;
    }
    return nearest;
}

}  // namespace

bool Factory::CreateCross(const Ducts& given, AcDbObjectId main, const AcGePoint3d& picked, Fitting& cross,
                          KyDbHvacDuctFitting::ECrossType type) {
    // The later steps take the first duct as the main one, for its plane, its normal and port A.
    const Ducts ducts = WithMainFirst(given, main);
    if (ducts.empty())
        return false;
    // Set before any attempt, since both the regenerated and the directly built cross read it.
    m_nCrossType = type;
    const AcGePoint3d pick = GetClosestPoint(picked, main);
    switch (ducts.size()) {
        case 2:
            // The special cross is tried only after the plain one has refused. The same holds for
            // three and four ducts.
            return CreateCrossFromTwoDuct(ducts, main, pick, cross) ||
                   CreateSpecialCrossFromTwoDuct(ducts, main, pick, cross);
        case 3:
            return CreateCrossFromThreeDuct(ducts, main, pick, cross) ||
                   CreateSpecialCrossFromThreeDuct(ducts, main, pick, cross);
        case kPorts:
            return CreateCrossFromFourDuct(ducts, main, pick, cross) ||
                   CreateSpecialCrossFromFourDuct(ducts, main, pick, cross);
        default: return false;
    }
}

bool Factory::GetCreateCross(const AcGePoint3d& junction, const AcGePoint3d& pick, Fitting& cross) {
    // Both switches must be set before Regenerated runs, and these objects have to live until it
    // is done.
    const KyPushVar<bool> createFittings(&g_bHvacAutoCreateFit, true), breakDucts(&g_bAutoBreak, true);
    cross = Regenerated(junction, FittingType::Cross, "四通");
    if (!cross)
        return false;
    cross->SetCrossType(m_nCrossType);
    // Port A is turned towards the side of the main that was picked.
    ChangeDuctCrossMainVector(*cross, pick - junction);
    return true;
}

bool Factory::CreateCrossFromTwoDuct(const Ducts& ducts, AcDbObjectId main, const AcGePoint3d& pick, Fitting& cross) {
    // The size is tested first because it guards the access to the second duct.
    const auto junction = ducts.size() == 2 ? MeetingOf(ducts[0], ducts[1]) : std::nullopt;
    if (!junction)
        return false;
    BreakAt(main, *junction);
    return GetCreateCross(*junction, pick, cross);
}

bool Factory::CreateCrossFromThreeDuct(const Ducts& ducts, AcDbObjectId main, const AcGePoint3d& pick, Fitting& cross) {
    const auto junction = DuctJunction::Find(ducts, main);
    // Three ducts fill four ports only if one of them passes through the junction and serves two.
    // These tests stand before the first deletion, so a refusal still leaves the ducts for the
    // special cross.
    if (!junction || !junction->IsConfirmed() ||
        std::ranges::none_of(ducts, [&](AcDbObjectId id) { return DuctRunsThrough(id, junction->point); }))
        return false;
    DeletePreFitting(junction->point);
    ChangeDuctEndPointToLocation(ducts, junction->point, false, false);
    return GetCreateCross(junction->point, pick, cross);
}

bool Factory::CreateCrossFromFourDuct(const Ducts& ducts, AcDbObjectId main, const AcGePoint3d& pick, Fitting& cross) {
    const auto junction = DuctJunction::Find(ducts, main);
    // The two ducts left in rest must meet at the same junction as the others; otherwise the four
    // have no common centre.
    if (!junction || junction->rest.size() != 2 || !junction->IsMeetingOf(junction->rest[0], junction->rest[1]))
        return false;
    DeletePreFitting(junction->point);
    ChangeDuctEndPointToLocation(ducts, junction->point, false, false);
    return GetCreateCross(junction->point, pick, cross);
}

// Joins two ducts that cross without having to meet: each has its own point, first on the main and
// second on the other, and its ports lie there.
bool Factory::CreateSpecialCrossFromTwoDuct(const Ducts& ducts, AcDbObjectId main, const AcGePoint3d& pick,
                                            Fitting& cross) {
    KyHvacBranchDefList branches = BranchesOf(ducts, 2);
    AcGePoint3d first, second;
    if (branches.empty() || GetDuctInter(ducts[0], ducts[1], first, second) != Acad::eOk ||
        !DuctRunsThrough(ducts[0], first) || !DuctRunsThrough(ducts[1], second))
        return false;
    branches[0].SetLocation(first);
    branches[1].SetLocation(second);
    // The order A, B, A reversed, B reversed puts the two halves of each duct at opposite ports.
    // Four branches are all that CreateCross asks for, so the cross is set afterwards.
    CreateCross(first, {branches[0], branches[1], Reversed(branches[0]), Reversed(branches[1])}, cross);
    ChangeDuctCrossMainVector(*cross, pick - first);
    NameAfter(*cross, main);
    // Each duct is broken at its own point, and both pieces are then drawn back to their ports.
    ChangeDuctEndPointToCrossEndPoint(ducts[0], *cross, first);
    ChangeDuctEndPointToCrossEndPoint(ducts[1], *cross, second);
    return true;
}

bool Factory::CreateSpecialCrossFromThreeDuct(const Ducts& ducts, AcDbObjectId main, const AcGePoint3d& pick,
                                              Fitting& cross) {
    KyHvacBranchDefList branches = BranchesOf(ducts, 3);
    if (branches.empty())
        return false;
    std::optional<AcGePoint3d> junction;
    if (!CalIntersection(junction, branches, true, true)) {
        acutPrintf("投影到主风管平面后,无共同交点.");
        return false;
    }
    // Each branch now starts at the junction but keeps its own level, so the search below tests
    // every duct at its own height.
    for (KyHvacBranchDef& branch : branches)
        StartAtJunction(branch, *junction, branches.front().GetNormalVector());
    // Looks for the first duct that passes the junction. This needs the indices of ducts and
    // branches to agree, so it must come before the sorting.
    size_t through = 0;
    while (through < ducts.size() && !DuctRunsThrough(ducts[through], branches[through].GetLocation()))
        ++through;
    if (through == ducts.size()) {
        acutPrintf("\n连接失败.");
        return false;
    }

    // Kept now, because sorting moves the branch to another index.
    const AcGePoint3d breakPoint = branches[through].GetLocation();
    branches.push_back(Reversed(branches[through]));
    // If the main is the duct that passes, its half on the picked side goes to the front before
    // the sorting.
    if (through == 0 && branches.back().GetBranchVector().IsSameDirection(pick - *junction))
        std::swap(branches.front(), branches.back());
    SortBranchData(branches);
    CreateCross(*junction, branches, cross);
    ChangeDuctCrossMainVector(*cross, pick - *junction);
    NameAfter(*cross, main);
    for (const AcDbObjectId duct : ducts) {
        // Only the passing duct has to be broken; the others just have an end moved to their port.
        if (duct == ducts[through])
            ChangeDuctEndPointToCrossEndPoint(duct, *cross, breakPoint);
        else
            ChangeDuctEndPointToCrossEndPoint(duct, *cross, false, true);
    }
    return true;
}

bool Factory::CreateSpecialCrossFromFourDuct(const Ducts& ducts, AcDbObjectId main, const AcGePoint3d& pick,
                                             Fitting& cross) {
    KyHvacBranchDefList branches = BranchesOf(ducts, kPorts);
    if (branches.empty())
        return false;
    std::optional<AcGePoint3d> junction;
    // False once the ports have been built to reach the ducts where they stand.
    bool movesDucts = true;
    if (CalIntersection(junction, branches, true, true)) {
        SortBranchData(branches);
        for (KyHvacBranchDef& branch : branches)
            StartAtJunction(branch, *junction, branches.front().GetNormalVector());
        CreateCross(*junction, branches, cross);
        ChangeDuctCrossMainVector(*cross, pick - *junction);
    } else {
        acutPrintf("投影到主风管平面后,无共同交点,尝试使用特殊四通进行连接.");
        // A failed search may still yield a point. The stubs need it to tell the near end of each
        // duct, so without one there is nothing to build.
        if (!junction)
            return false;
        movesDucts = CreateNoInterCross(branches, cross);
        // A refusal by CreateNoInterCross has at most sorted the branches, so their ends still
        // describe the ducts and can be cut down to stubs.
        if (!movesDucts) {
            for (KyHvacBranchDef& branch : branches)
                ShrinkToStub(branch, *junction);
            SortBranchData(branches);
            CreateSpecialCross(branches, cross);
        }
    }
    NameAfter(*cross, main);
    if (movesDucts) {
        // The sorting does no harm here, as every duct finds its port by direction and distance
        // rather than by index.
        for (const AcDbObjectId duct : ducts)
            ChangeDuctEndPointToCrossEndPoint(duct, *cross, false, true);
    }
    return true;
}

bool Factory::CreateCross(const AcGePoint3d& junction, const KyHvacBranchDefList& branches, Fitting& cross) {
    if (branches.size() != kPorts)
        return false;
    // Fittings already at the junction give way to the new one. The count is checked first, so a
    // refused call erases nothing.
    for (const Fitting& former : FittingsAt(junction))
        former->erase();
    auto built = NewCross(m_nCrossType, junction, branches);
    built->SetRadiusOfCur(m_dRadiusOfCur);
    cross = AddToCurrentSpaceAndKeepOpen(std::move(built));
    return true;
}

// Builds a cross whose ports keep the locations and back lengths of their branches, unlike
// CreateCross, which leaves the lengths unset. The current type only decides between the two
// special ones.
bool Factory::CreateSpecialCross(const KyHvacBranchDefList& branches, Fitting& cross) {
    if (branches.size() != kPorts)
        return false;
    const KyHvacBranchDef &a = branches[kPortA], &b = branches[kPortB];
    // The centre is where the axes of A and B cross in plan. If they are parallel or give no
    // crossing, A's location serves.
    std::optional<AcGePoint3d> location;
    if (!a.GetBranchVector().isParallelTo(b.GetBranchVector(), kMemberTol))
        location = IntersectLines2d(a.GetLocation(), a.GetBranchVector(), b.GetLocation(), b.GetBranchVector());
    auto built = NewCross(m_nCrossType < kRoundSubtype ? kSpecialCross : kRoundSpecialCross,
                          location.value_or(a.GetLocation()), branches);
    for (int port = kPortA; port <= kPortD; ++port)
        built->SetBackLength(port, branches[port].GetBackLength());
    cross = AddToCurrentSpaceAndKeepOpen(std::move(built));
    return true;
}

// Handles two side branches that meet a straight main at different places. A and C are the halves
// of the main, B and D the sides. The sorting must come before the references are bound, as they
// stand for positions in the list.
bool Factory::CreateNoInterCross(KyHvacBranchDefList& branches, Fitting& cross) {
    constexpr double kNarrowSide = 200;  // the main's ports shrink only half as fast as a side branch below this
    if (branches.size() != kPorts)
        return false;
    SortBranchData(branches);
    KyHvacBranchDef &a = branches[kPortA], &b = branches[kPortB], &c = branches[kPortC], &d = branches[kPortD];
    const CurveSegment axis = a.GetCurve().InPlan(), opposite = c.GetCurve().InPlan();
    const auto meetingWith = [&](const KyHvacBranchDef& side) {
        return IntersectLines2d(axis.start, a.GetBranchVector(), side.GetLocation(), side.GetBranchVector());
    };
    const auto atB = meetingWith(b), atD = meetingWith(d);
    // C must lie on A's axis in plan with both its ends; heights do not matter.
    if (!atB || !atD ||
        std::max(axis.DistanceTo(opposite.start, true), axis.DistanceTo(opposite.end, true)) > g_distZero)
        return false;

    // The end of A away from the junction, from which the order of the side branches is judged.
    const AcGePoint3d far =
        axis.start.distanceTo(*atB) - axis.end.distanceTo(*atB) > g_distZero ? axis.start : axis.end;
    // With far at 1000, B meeting the axis at 100 and D at 300, the distances are 900 and 700. D
    // comes first, so A is placed at 300 and C at 100.
    const bool dComesFirst = far.distanceTo(*atB) - far.distanceTo(*atD) > g_distZero;
    const double mainWidth = std::max(a.GetWidth(), c.GetWidth()), sideWidth = std::max(b.GetWidth(), d.GetWidth());
    // Side branches 320 wide give 320; at 100 wide the result is 150 instead of 100.
    const double mainLength = std::max(sideWidth, (kNarrowSide + sideWidth) / 2);
    const auto place = [](KyHvacBranchDef& branch, const AcGePoint3d& point, double length) {
        // Crossings are found in plan, so each port gets back its own height.
        branch.SetLocation(point.atZ(branch.GetLocation().z));
        branch.SetBackLength(length);
    };
    place(a, dComesFirst ? *atD : *atB, mainLength);
    // Reaches from the axis past the side of the main by half the branch's width: 200 wide on a
    // main of 400 gives 300.
    place(b, *atB, (b.GetWidth() + mainWidth) / 2);
    place(c, dComesFirst ? *atB : *atD, mainLength);
    place(d, *atD, (d.GetWidth() + mainWidth) / 2);
    return CreateSpecialCross(branches, cross);
}

// Turns the ports in a cycle until the one that fits the wanted direction is A. The order around
// the cross stays the same, and only the vectors move between ports.
void Factory::ChangeDuctCrossMainVector(KyDbHvacDuctFitting& cross, const AcGeVector3d& main) {
    cross.SetAutoNode(false);
    std::array<AcGeVector3d, kPorts> vectors;
    for (int port = kPortA; port <= kPortD; ++port)
        vectors[port] = cross.GetVector(port);
    std::ranges::rotate(vectors, std::ranges::min_element(vectors, {}, [&](const AcGeVector3d& vector) {
                            const double angle = vector.angleTo(main, cross.GetNormal());
                            // An angle just short of a full turn is really a small one the other
                            // way: 6.2 becomes about 0.08 and can win.
                            return angle + kSmallAngle > kTwoPi ? kTwoPi - angle : angle;
                        }));
    for (int port = kPortA; port <= kPortD; ++port)
        cross.SetVector(port, vectors[port]);
}

void Factory::ChangeDuctEndPointToCrossEndPoint(AcDbObjectId duct, const KyDbHvacDuctFitting& cross, bool onCurve,
                                                bool cut) {
    // Without a matching port the duct stays as it is.
    if (const auto end = PortEndFor(duct, cross, onCurve))
        ChangeDuctEndPointToLocation(duct, *end, false, cut);
}

void Factory::ChangeDuctEndPointToCrossEndPoint(AcDbObjectId duct, const KyDbHvacDuctFitting& cross,
                                                const AcGePoint3d& point) {
    // The break comes first, so the duct is already shortened when its own turn comes. Each piece
    // accepts only a port end lying on it and so finds its own side. A null piece is passed over,
    // since it cannot be opened.
    for (const AcDbObjectId piece : {BreakAt(duct, point), duct})
        ChangeDuctEndPointToCrossEndPoint(piece, cross, true, true);
}
