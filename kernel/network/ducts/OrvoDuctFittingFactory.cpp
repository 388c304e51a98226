/*
 * Joins ducts at a junction by letting the document's reactor place a fitting there and then
 * adopting it. CreateElbow and CreateTransition work out the junction from two ducts and pass it
 * to Adopt, which updates the reactor before it searches, so a duct that has to reach the junction
 * must be moved first. The functions that lead ducts to a junction record the directions already
 * in use, which decides the part a cut duct keeps. DeletePreFitting goes the other way and draws
 * ducts back before it erases their fittings.
 */
#include "kernel/network/ducts/OrvoDuctFittingFactory.h"

#include "kernel/network/Members.h"
#include "kernel/network/ducts/DuctEditing.h"
#include "kernel/network/ducts/DuctJunction.h"
#include "kernel/select/OrvoSelect.h"
#include "platform/editor/CommandLine.h"
#include "platform/hvac/Hvac.h"

namespace {

using Factory = OrvoDuctFittingFactory;

// Makes what the reactor puts between two ducts a placed fitting of the type.
Factory::Fitting Adopt(const AcGePoint3d& junction, const Factory::Ducts& ducts, FittingType type) {
    KyReactors::GetCurDocReactor()->Update();
    std::vector<Factory::Fitting> fittings = FittingsAt(junction, ducts);
    // An empty result is how the callers learn that nothing was found at the junction. Of several
    // fittings only the first is adopted.
    if (fittings.empty())
        return {};
    fittings.front()->SetFittingType(type);
    fittings.front()->SetAutoNode(false);
    return std::move(fittings.front());
}

void SetEnd(KyDbHvacDuct& duct, bool atEnd, const AcGePoint3d& point) {
    atEnd ? duct.SetEndPoint(point) : duct.SetStartPoint(point);
}

// Swaps the two ends of the branch if its location is farther from the junction in plan than its
// back end, so that the vector runs outward. Ends that are equally far, within g_distZero, keep
// their order.
void TurnAwayFrom(KyHvacBranchDef& branch, const AcGePoint3d& junction) {
    AcGePoint3d near = branch.GetLocation(), far = branch.GetBackEndPoint();
    if (near.Distance2d(junction) - far.Distance2d(junction) > g_distZero)
        std::swap(near, far);
    branch.SetLocation(near);
    branch.SetBranchVector(far - near);
}

struct PickedEnd {
    AcDbObjectId duct;
    AcGePoint3d point;
};

bool AskEnd(const CString& prompt, PickedEnd& end) {
    if (OrvoSelect::GetInstance()->SingleSelectEntity(
            prompt, end.duct, end.point, {{AcDb::kDxfStart, KyDbHvacDuct::kDxfName}}) != SelectStatus::Normal)
        return false;
    // The pick is moved onto the duct because RemoveDupDuct compares directions from the junction,
    // and a pick beside the duct would give a slightly different one.
    end.point = Factory::GetClosestPoint(end.point, end.duct);
    return true;
}

}  // namespace

bool Factory::CreateElbow(AcDbObjectId firstId, AcDbObjectId secondId, Fitting& elbow) {
    const auto junction = MeetingOf(firstId, secondId);
    if (!junction) {
        acutPrintf("\n选中的两风管没有交点,请重新选择风管.");
        return false;
    }
    const auto first = OpenForWrite<KyDbHvacDuct>(firstId), second = OpenForWrite<KyDbHvacDuct>(secondId);
    if (!first || !second)
        return false;
    // Taken before the ends move, since SetEnd also shifts the middle. For a straight duct from 0
    // to 10 and a junction at 14 the vector is 9 long; after the move it would be 7.
    const AcGeVector3d vectorA = *junction - MiddleOf(*first), vectorB = *junction - MiddleOf(*second);
    for (KyDbHvacDuct* duct : {first.get(), second.get()}) {
        // A duct that already holds the junction keeps its ends, even if it runs past that point.
        if (!Holds(*duct, *junction))
            SetEnd(*duct, IsEndNearer(*duct, *junction), *junction);
    }
    elbow = Adopt(*junction, {firstId, secondId}, FittingType::Elbow);
    if (!elbow)
        return false;
    // They point inward until the next Update fits them to the ducts.
    elbow->SetVectorA(vectorA);
    elbow->SetVectorB(vectorB);
    return true;
}

bool Factory::CreateTransition(AcDbObjectId firstId, AcDbObjectId secondId, Fitting& transition) {
    const auto first = OpenForWrite<KyDbHvacDuct>(firstId), second = OpenForWrite<KyDbHvacDuct>(secondId);
    if (!first || !second)
        return false;
    // Opposite flow directions count as parallel too, so the order in which the ducts were drawn
    // does not matter.
    if (!first->GetFlowDirection().isParallelTo(second->GetFlowDirection())) {
        acutPrintf("\n选中的两风管不共线,无法生成变径.");
        return false;
    }
    // The junction is halfway between the two ends that face each other: ducts from 0 to 10 and
    // from 14 to 20 give 12. The ducts themselves are not moved here.
    const AcGePoint3d junction = MidPoint(EndOf(*first, IsEndNearer(*first, MiddleOf(*second))),
                                          EndOf(*second, IsEndNearer(*second, MiddleOf(*first))));
    transition = Adopt(junction, {firstId, secondId}, FittingType::Transition);
    return static_cast<bool>(transition);
}

// The point is first brought to the height of the duct's start, so a pick made at another level
// does not distort the result. If the duct cannot be opened, the point comes back unchanged.
AcGePoint3d Factory::GetClosestPoint(const AcGePoint3d& point, AcDbObjectId id) {
    const auto duct = OpenForRead<KyDbHvacDuct>(id);
    return duct ? duct->GetClosestPoint(point.atZ(duct->GetStartPoint().z)) : point;
}

bool Factory::IsParallelDuct(AcDbObjectId firstId, AcDbObjectId secondId) {
    const auto first = OpenForRead<KyDbHvacDuct>(firstId), second = OpenForRead<KyDbHvacDuct>(secondId);
    return first && second &&
           first->GetFlowDirection().isParallelTo(second->GetFlowDirection(), ToleranceAt(first->GetStartPoint()));
}

// Works in two steps: both axes are flattened onto the plane through the first duct's start and
// crossed there, then a line along the normal from that crossing is met with the second axis. With
// the first duct along X at height 0, its normal along Z, and the second along Y at x = 5 and
// height 3, the points are (5, 0, 0) and (5, 0, 3). The outputs are written only on success.
Acad::ErrorStatus Factory::GetDuctInter(AcDbObjectId firstId, AcDbObjectId secondId, AcGePoint3d& onFirst,
                                        AcGePoint3d& onSecond) {
    const auto first = OpenForRead<KyDbHvacDuct>(firstId), second = OpenForRead<KyDbHvacDuct>(secondId);
    if (!first || !second)
        return Acad::eInvalidInput;
    const AcGeVector3d& normal = first->GetNormal();
    const auto here =
        MeetingOfLines(first->GetStartPoint(), first->GetFlowDirection().orthoProject(normal),
                       HVAC::GetPointShadowToPlanOfPoint(second->GetStartPoint(), first->GetStartPoint(), normal),
                       second->GetFlowDirection().orthoProject(normal));
    const auto there =
        here ? MeetingOfLines(*here, normal, second->GetStartPoint(), second->GetFlowDirection()) : std::nullopt;
    if (!there)
        return Acad::eInvalidInput;
    onFirst = *here;
    onSecond = *there;
    return Acad::eOk;
}

// The z of `inPlane` is dropped, and the normal may have any length but zero. With a normal along
// Z, `origin` (2, 3, 9), `onPlane` at height 5 and `inPlane` (1, 1), the result is (3, 4, 5).
AcGePoint3d Factory::Get3DPointFromShadow(const AcGePoint3d& inPlane, const AcGePoint3d& onPlane,
                                          const AcGePoint3d& origin, const AcGeVector3d& normal) {
    return HVAC::GetPointShadowToPlanOfPoint(origin, onPlane, normal.normal()) +
           AcGeMatrix3d::planeToWorld(normal.normal()) * inPlane.inPlan().asVector();
}

void Factory::SortBranchData(KyHvacBranchDefList& branches) {
    if (branches.size() != 3 && branches.size() != 4)
        return;
    const AcGeVector3d first = branches.front().GetBranchVector();
    // The first branch stays in front as the zero direction. Since angleTo gives at most half a
    // turn, the sign of the cross product tells the sides apart: a branch at 270 degrees measures
    // 90, has a negative cross product and so sorts as 360 - 90 = 270.
    std::ranges::stable_sort(branches.begin() + 1, branches.end(), {}, [&](const KyHvacBranchDef& branch) {
        const double angle = first.angleTo(branch.GetBranchVector());
        return first.cross2d(branch.GetBranchVector()) >= 0 ? angle : kTwoPi - angle;
    });
}

// Crosses the first branch with the others in turn and stops at the first crossing, so the point
// can be set although the result is false. If the main runs along X and two side branches cross it
// at x = 5 and x = 8, the point is at 5 and the result is false, because the last axis misses it
// by 3. If nothing crosses the main, the point stays untouched.
bool Factory::CalIntersection(std::optional<AcGePoint3d>& point, KyHvacBranchDefList& branches, bool flat,
                              bool adjust) {
    if (branches.size() < 3)
        return false;
    const auto axisOf = [=](const KyHvacBranchDef& branch) {
        return flat ? branch.GetCurve().InPlan() : branch.GetCurve();
    };
    const CurveSegment main = axisOf(branches.front());
    for (size_t i = 1; i < branches.size(); ++i) {
        const CurveSegment axis = axisOf(branches[i]);
        const auto meeting = MeetingOfLines(main.start, main.TangentAt(0), axis.start, axis.TangentAt(0));
        if (!meeting || axis.TangentAt(0).isParallelTo(main.TangentAt(0), kMemberTol))
            continue;
        // The height is read before TurnAwayFrom, which may swap the location of the first branch
        // with its other end.
        point = flat ? meeting->atZ(branches.front().GetLocation().z) : *meeting;
        if (adjust) {
            for (KyHvacBranchDef& branch : branches)
                TurnAwayFrom(branch, *meeting);
        }
        return std::ranges::all_of(branches, [&](const KyHvacBranchDef& branch) {
            return axisOf(branch).DistanceTo(*meeting, true) <= g_distZero;
        });
    }
    return false;
}

void Factory::ChangeDuctEndPointToLocation(AcDbObjectId duct, const AcGePoint3d& junction, bool split, bool cut) {
    ChangeDuctEndPointToLocation(Ducts{duct}, junction, split, cut);
}

void Factory::ChangeDuctEndPointToLocation(Ducts ducts, const AcGePoint3d& junction, bool split, bool cut) {
    // Ducts that do not run through have to claim their directions first, because a cut duct
    // checks its longer part against `taken`. The list of ducts is a copy, so the caller's order
    // is kept.
    if (cut) {
        // Those that run through come last, the last of them first, and take the directions that are left.
        const auto through = std::ranges::stable_partition(ducts, [&](AcDbObjectId id) {
            const auto duct = OpenForRead<KyDbHvacDuct>(id);
            return !duct || !RunsThrough(*duct, junction);
        });
        std::ranges::reverse(through);
    }
    std::vector<AcGeVector3d> taken;
    for (const AcDbObjectId duct : ducts)
        ChangeDuctEndPointToLocation(duct, junction, taken, split, cut);
}

void Factory::ChangeDuctEndPointToLocation(AcDbObjectId id, const AcGePoint3d& junction,
                                           std::vector<AcGeVector3d>& taken, bool split, bool cut) {
    const auto duct = OpenForWrite<KyDbHvacDuct>(id);
    if (!duct)
        return;
    // Both vectors are measured before the duct is changed, as the calls below move its ends.
    const AcGeVector3d toStart = duct->GetStartPoint() - junction, toEnd = duct->GetEndPoint() - junction;
    if (!RunsThrough(*duct, junction)) {
        // The direction comes from the middle, because an end that already lies at the junction
        // would give a vector of zero length.
        taken.push_back((MiddleOf(*duct) - junction).normal());
        HVAC::ExtenDuctToPt(*duct, junction, true);
    } else if (split) {
        HVAC::BreakDuctWithPoint(*duct, junction, false);
        HVAC::DeleteDuctFlange(*duct, true);
        taken.insert(taken.end(), {toStart.normal(), toEnd.normal()});
    } else if (cut) {
        // Parts of equal length, within g_distZero, count the start as the longer one.
        const bool endIsLonger = toEnd.length() - toStart.length() > g_distZero;
        const AcGeVector3d longer = (endIsLonger ? toEnd : toStart).normal();
        const bool isTaken =
            std::ranges::any_of(taken, [&](const AcGeVector3d& other) { return other.isEqualTo(longer, kMemberTol); });
        taken.push_back(isTaken ? -longer : longer);
        // The end that moves to the junction is the one on the side given up. With a duct from 0
        // to 10 and the junction at 4, the longer part lies towards the end: if that direction is
        // free, the start moves and 4 to 10 remains; if it is taken, the end moves and 0 to 4
        // remains.
        HVAC::ChangeDuctPort(*duct, endIsLonger == isTaken, junction, true);
    }
}

void Factory::DeletePreFitting(const AcGePoint3d& junction) {
    KyReactors::GetCurDocReactor()->Update();
    for (const Fitting& fitting : FittingsAt(junction)) {
        // Has to come before the erase, since it reads the ducts and branch curves from the
        // fitting.
        BackFittingOfDuctEndPoint(*fitting);
        fitting->erase();
    }
}

// Only ducts that end at the fitting's location are drawn back, each to the end of the branch that
// lies on it. A duct without such a branch stays as it is.
void Factory::BackFittingOfDuctEndPoint(const KyDbHvacDuctFitting& fitting) {
    const std::vector<CurvePath> branches = fitting.GetBranchCurves();
    for (const AcDbObjectId id : fitting.GetConnectEnt()) {
        const auto duct = OpenForWrite<KyDbHvacDuct>(id);
        if (!duct || !duct->EndsAt(fitting.GetLocation()))
            continue;
        const auto own =
            std::ranges::find_if(branches, [&](const CurvePath& branch) { return Holds(*duct, branch.EndPoint()); });
        if (own != branches.end())
            SetEnd(*duct, IsEndNearer(*duct, fitting.GetLocation()), own->EndPoint());
    }
}

void Factory::RemoveDupDuct(const Ducts& ducts, AcDbObjectId ductA, const AcGePoint3d& pickA,
                            const AcGePoint3d& junction) {
    const auto lieOneWay = [&](const AcGePoint3d& first, const AcGePoint3d& second) {
        return (first - junction).normal().isEqualTo((second - junction).normal(), kMemberTol);
    };
    PickedEnd b, c;
    // Asks again until the three picks leave the junction in three different directions.
    // Cancelling either prompt returns before a duct has been changed.
    for (;;) {
        if (!AskEnd("选择B端", b) || !AskEnd("选择C端", c))
            return;
        if (!lieOneWay(pickA, b.point) && !lieOneWay(pickA, c.point) && !lieOneWay(b.point, c.point))
            break;
        acutPrintf("\n选择的端口有重复,重新选择!");
    }

    // The set drops repeated ids, so fewer than three entries mean that one duct supplies two of
    // the ends. Such a duct has to run on through the junction, so nothing is cut and only the
    // ducts that were not picked are erased.
    const AcDbObjectIdSet picked{ductA, b.duct, c.duct};
    const std::array picks{pickA, b.point, c.point};
    for (const AcDbObjectId id : ducts) {
        const auto duct = OpenForWrite<KyDbHvacDuct>(id);
        if (!duct)
            continue;
        if (picked.size() < picks.size()) {
            if (!picked.contains(id))
                duct->erase();
        } else if (!duct->EndsAt(junction)) {
            const auto own = std::ranges::find_if(picks, [&](const AcGePoint3d& pick) { return Holds(*duct, pick); });
            const AcGePoint3d& kept = own == picks.end() ? pickA : *own;
            // A duct that stops short of the junction has both ends on the picked side.
            const bool bothOneWay = lieOneWay(duct->GetStartPoint(), duct->GetEndPoint());
            // The end opposite the kept side moves to the junction: with a duct from 0 to 10, the
            // junction at 5 and the pick at 2, the end moves and 0 to 5 remains.
            SetEnd(*duct, bothOneWay ? IsEndNearer(*duct, junction) : lieOneWay(kept, duct->GetStartPoint()), junction);
        }
    }
}
