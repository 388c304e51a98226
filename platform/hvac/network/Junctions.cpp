/*
 * Brings the fittings at given points in line with the members that meet there, then cuts members
 * that run on through a junction. SettleJunction first lets the fittings that were not made
 * automatically claim their members, then groups the remaining ones and gives each group an
 * automatic fitting, reused where one suits and otherwise new. Changes are tried on a clone and
 * compared, because a write reports the entity as modified and so leads to another round of
 * updating. Cuts are collected over all points and made last by Split.
 */
#include "platform/hvac/network/Junctions.h"

#include "platform/hvac/attached/KyDbHvacDuctFlange.h"
#include "platform/hvac/fittings/KyDbHvacDuctFitting.h"
#include "platform/hvac/fittings/KyDbHvacFitting.h"
#include "platform/hvac/network/Arms.h"
#include "platform/hvac/network/ConnectionTable.h"
#include "platform/hvac/network/KyReactors.h"

namespace {

// The groups of members that are joined at the point, directly or through one another.
std::vector<Members> GroupsJoinedAt(Members members, const AcGePoint3d& point) {
    std::vector<Members> groups;
    while (!members.empty()) {
        Members group{members.front()};
        members.erase(members.begin());
        // The group grows while it is walked, so a chain is caught: if A is joined to B and B to
        // C, all three form one group even though A and C are not joined directly. Indexing stays
        // valid when the insertion reallocates.
        for (size_t i = 0; i < group.size(); ++i) {
            const auto joined = std::ranges::stable_partition(
                members, [&](const KyDbPipeBase* member) { return !member->IsJoinedAt(*group[i], point); });
            group.insert(group.end(), joined.begin(), joined.end());
            members.erase(joined.begin(), joined.end());
        }
        std::ranges::sort(group, {}, &KyDbPipeBase::objectId);
        // A member that is joined to no other needs no fitting and is left out.
        if (group.size() > 1)
            groups.push_back(std::move(group));
    }
    return groups;
}

// The piece at its start keeps the id.
void Split(AcDbDatabase& database, AcDbObjectId id, const AcGePoint3dArray& points) {
    // The clone is taken before the member is trimmed: all parameters are measured on the whole
    // course, and every further piece is cut from it.
    const std::unique_ptr<KyDbPipeBase> whole = Peek<KyDbPipeBase>(id)->clone();
    const CurvePath course = whole->path();
    std::vector<double> params;
    for (const AcGePoint3d& point : points)
        params.push_back(course.ClosestParam(point));
    std::ranges::sort(params);
    const auto coincide = [&](double a, double b) { return course.PointAt(a).Equal3d(course.PointAt(b)); };
    // A member claimed by two fittings is listed twice for one point; without this step that would
    // give a piece of no length.
    params.erase(std::ranges::unique(params, coincide).begin(), params.end());
    params.push_back(course.EndParam());

    // With cuts at 4 and 7 on a course that ends at 10, the parameters are 4, 7, 10: the member
    // keeps 0 to 4, and new pieces run from 4 to 7 and from 7 to 10.
    OpenForUpkeep<KyDbPipeBase>(id)->TrimTo(0, params.front());
    for (size_t i = 1; i < params.size(); ++i) {
        std::unique_ptr<KyDbPipeBase> piece = whole->clone();
        piece->TrimTo(params[i - 1], params[i]);
        database.appendToModelSpace(std::move(piece));
    }
}

void Refit(const KyDbFittingBase& fitting, const Members& members, const Members& connected) {
    const Arms arms = ArmsAt(members, fitting.GetLocation());
    if (arms.empty())
        return;
    const std::unique_ptr<KyDbFittingBase> trial = fitting.clone();
    trial->SetBranchList(RefittedBranches(fitting, arms, connected));
    if (trial->GetBranchList() != fitting.GetBranchList())
        OpenForUpkeep<KyDbFittingBase>(fitting.objectId())->SetBranchList(trial->GetBranchList());
    // A system name is only filled in where the fitting has none; one that is already set is not
    // replaced.
    if (const CString& name = MainArm(arms).member->GetSystemName();
        fitting.GetSystemName().IsEmpty() && !name.IsEmpty())
        OpenForUpkeep<KyDbFittingBase>(fitting.objectId())->SetSystemName(name);
}

Members ConnectedMembers(const KyDbFittingBase& fitting) {
    Members members;
    for (AcDbObjectId id : fitting.GetConnectEnt(KyDbPipeBase::desc()))
        members.push_back(Peek<KyDbPipeBase>(id));
    return members;
}

// A duct fitting's name is what the material list calls it; there "弯头" is appended to an elbow's.
CString DuctFittingName(FittingType type) {
    switch (type) {
        case FittingType::Elbow: return "圆弧";
        case FittingType::Transition: return "变径";
        case FittingType::Tee: return "三通";
        default: return "四通";
    }
}

int SubtypeFor(FittingType type, const KyHvacBranchDefList& branches, bool air) {
    if (!air)
        return 0;
    const bool changesShape =
        type == FittingType::Transition && branches[kPortA].GetShape() != branches[kPortB].GetShape();
    // Port A decides whether the subtype counts as round. A transition from round to rectangular
    // gets both summands, one from rectangular to round just kShapeChange.
    return (branches[kPortA].GetShape() == SectionShape::Round ? kRoundSubtype : 0) + (changesShape ? kShapeChange : 0);
}

void Shape(KyDbFittingBase& fitting, const Arms& arms) {
    const KyDbPipeBase& main = *MainArm(arms).member;
    const AcGeVector3d normal = NormalOf(arms);
    const KyHvacBranchDefList branches = BranchesFor(arms, normal);
    fitting.SetSystemFrom(main);
    fitting.SetNormal(normal);
    // The subtype depends on the fitting type, so that must be set before Shape is called.
    fitting.SetSubtype(SubtypeFor(fitting.GetFittingType(), branches, main.CarriesAir()));
    fitting.SetBranchList(branches);
}

void AddFitting(AcDbDatabase& database, FittingType type, const Arms& arms, const AcGePoint3d& point) {
    const bool air = arms.front().member->CarriesAir();
    std::unique_ptr<KyDbFittingBase> fitting;
    if (air)
        fitting = std::make_unique<KyDbHvacDuctFitting>();
    else
        fitting = std::make_unique<KyDbHvacFitting>();
    fitting->SetFittingType(type);
    fitting->SetLocation(point);
    // This mark lets SettleJunction reuse the fitting later, or erase it once no group needs it.
    fitting->SetAutoNode(true);
    Shape(*fitting, arms);
    if (air)
        fitting->SetName(DuctFittingName(type));
    // The radius follows from the subtype, which Shape has just set; a round one is kRoundSubtype
    // or more.
    if (air && type == FittingType::Elbow)
        fitting->SetRadiusOfCur(fitting->GetSubtype() >= kRoundSubtype ? g_HvacFitAndDisplayData.roundElbowRadius
                                                                       : g_HvacFitAndDisplayData.rectElbowRadius);
    database.appendToModelSpace(std::move(fitting));
}

void Reshape(const KyDbFittingBase& fitting, const Arms& arms) {
    const std::unique_ptr<KyDbFittingBase> trial = fitting.clone();
    Shape(*trial, arms);
    if (trial->GetBranchList() != fitting.GetBranchList() || trial->GetSubtype() != fitting.GetSubtype() ||
        !trial->HasSystemOf(fitting))
        Shape(*OpenForUpkeep<KyDbFittingBase>(fitting.objectId()), arms);
}

// Takes the fitting that suits the group out of `spare`, or makes one.
void FitGroup(AcDbDatabase& database, const Members& group, const AcGePoint3d& point,
              std::vector<const KyDbFittingBase*>& spare) {
    // Without a type the group needs no fitting, and whatever is in `spare` stays there to be
    // erased by the caller.
    const std::optional<FittingType> type = FittingTypeFor(ArmsAt(group, point));
    if (!type)
        return;
    const auto suiting = std::ranges::find_if(spare, [&](const KyDbFittingBase* fitting) {
        return fitting->GetFittingType() == *type && fitting->CarriesAir() == group.front()->CarriesAir();
    });
    if (suiting != spare.end()) {
        // The arms are taken at the fitting's own location, which may differ from the point within
        // the tolerance.
        Reshape(**suiting, ArmsAt(group, (*suiting)->GetLocation()));
        // Taken out so that a second group at the same point cannot claim it and the caller does
        // not erase it.
        spare.erase(suiting);
    } else if (g_bHvacAutoCreateFit) {
        AddFitting(database, *type, ArmsAt(group, point), point);
    }
}

bool HoldsFlange(const KyDbHvacDuctFitting& fitting, const KyDbHvacDuctFlange& flange) {
    // A flange belongs to the fitting if it is listed by id or if it sits at the back end of one
    // of the branches.
    return std::ranges::any_of(fitting.GetAttachFlangeData(),
                               [&](const auto& listed) { return listed.flangeId == flange.objectId(); }) ||
           std::ranges::any_of(fitting.GetBranchList(), [&](const KyHvacBranchDef& branch) {
               return branch.GetBackEndPoint().Equal3d(flange.GetLocation());
           });
}

// Returns the members that are joined there.
Members SettleJunction(AcDbDatabase& database, const AcGePoint3d& point) {
    Members members = EntitiesAt<KyDbPipeBase>(database, point);
    // The search goes by extents, so it also finds members whose box holds the point but which do
    // not pass through it.
    std::erase_if(members, [&](const KyDbPipeBase* member) { return member->GetDirectionsFrom(point).empty(); });

    Members free = members, joined;
    std::vector<const KyDbFittingBase*> automatic;
    for (const KyDbFittingBase* fitting : EntitiesAt<KyDbFittingBase>(database, point)) {
        if (!fitting->GetLocation().Equal3d(point) || fitting->GetFittingType() == FittingType::Bridge)
            continue;
        if (fitting->IsAutoNode()) {
            automatic.push_back(fitting);
            continue;
        }
        const auto isTaken = [&](const KyDbPipeBase* member) { return fitting->ConnectsTo(*member); };
        Members taken;
        // Chosen from all members and not from the free ones, so two fittings at one point can
        // both connect to the same member.
        std::ranges::copy_if(members, std::back_inserter(taken), isTaken);
        std::erase_if(free, isTaken);
        Refit(*fitting, taken, ConnectedMembers(*fitting));
        joined.insert(joined.end(), taken.begin(), taken.end());
    }
    for (const Members& group : GroupsJoinedAt(free, point)) {
        FitGroup(database, group, point, automatic);
        joined.insert(joined.end(), group.begin(), group.end());
    }
    // If a group that had a tee now calls for an elbow, the tee matches nothing, stays in the list
    // and goes here.
    for (const KyDbFittingBase* unsuited : automatic)
        OpenForUpkeep<AcDbEntity>(unsuited->objectId())->erase();
    return joined;
}

}  // namespace

// A member is split once, at all its junctions: one at a time, each long remainder would be connected anew.
void SettleJunctions(AcDbDatabase& database, const AcGePoint3dArray& points) {
    // Ordered by id, so that the pieces are appended in the same order for the same drawing.
    std::map<AcDbObjectId, AcGePoint3dArray> cuts;
    for (const AcGePoint3d& point : points) {
        for (const KyDbPipeBase* member : SettleJunction(database, point)) {
            // A member that ends at the point needs no cut there, and one that merely crosses
            // without being joined is not in the list.
            if (g_bAutoBreak && member->HitTestPoint(point) == KyDbPipeBase::Hit::Between)
                cuts[member->objectId()].push_back(point);
        }
    }
    for (const auto& [id, cutPoints] : cuts)
        Split(database, id, cutPoints);
}

void EraseFlangesOf(AcDbDatabase& database, const KyDbHvacDuctFitting& fitting) {
    // Flanges that are not listed can still sit at a branch end, so the surroundings are searched
    // as well. An id may then occur twice; once erased, the flange is no longer found by Peek.
    AcDbObjectIdArray candidates = database.entitiesInBox(fitting.GetFindExtents2d());
    for (const auto& listed : fitting.GetAttachFlangeData())
        candidates.push_back(listed.flangeId);
    for (AcDbObjectId id : candidates) {
        const auto* flange = Peek<KyDbHvacDuctFlange>(id);
        // The search returns live fittings, so the erased one does not count as a holder of its
        // own flange.
        if (flange && HoldsFlange(fitting, *flange) &&
            std::ranges::none_of(EntitiesAt<KyDbHvacDuctFitting>(database, flange->GetLocation()),
                                 [&](const KyDbHvacDuctFitting* other) { return HoldsFlange(*other, *flange); }))
            OpenForUpkeep<AcDbEntity>(id)->erase();
    }
}
