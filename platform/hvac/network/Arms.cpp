/*
 * Turns the members that meet at a point into arms, and the arms into the type, normal and
 * branches of a fitting. ArmsAt supplies the list on which the other functions work; NormalOf and
 * BranchesFor both start from MainArm, so they agree on the reference direction. RefittedBranches
 * serves a fitting that already exists and keeps its ports where it can. Arms point to their
 * members without owning them, so the members must outlive the list.
 */
#include "platform/hvac/network/Arms.h"

namespace {

constexpr AcGeTol kSameWay = KyHvacBranchDef::kDirectionTolerance;

bool AreOpposite(const Arm& a, const Arm& b) {
    return a.direction.isCodirectionalTo(-b.direction, kSameWay);
}

// A branch's width lies in the fitting's plane, so a duct that stands on edge to it exchanges width and height.
void TakeArm(KyHvacBranchDef& branch, const Arm& arm, const AcGeVector3d& fittingNormal) {
    const KyHvacBranchDef section = arm.member->GetSection();
    const bool exchanged = section.GetNormalVector().isPerpendicularTo(fittingNormal, kSameWay);
    branch.SetBranchVector(arm.direction);
    branch.SetNormalVector(section.GetNormalVector());
    branch.SetShape(section.GetShape());
    branch.SetWidth(exchanged ? section.GetHeight() : section.GetWidth());
    branch.SetHeight(exchanged ? section.GetWidth() : section.GetHeight());
}

bool HaveOneSection(const Arms& arms) {
    // Comparing finished branches rather than raw sections takes the exchange of width and height
    // into account: 400 by 200 equals a 200 by 400 duct lying on its side.
    const KyHvacBranchDefList branches = BranchesFor(arms, NormalOf(arms));
    const KyHvacBranchDef &a = branches[kPortA], &b = branches[kPortB];
    return a.GetShape() == b.GetShape() && std::abs(a.GetWidth() - b.GetWidth()) <= g_fZero &&
           std::abs(a.GetHeight() - b.GetHeight()) <= g_fZero;
}

}  // namespace

Arms ArmsAt(const Members& members, const AcGePoint3d& point) {
    Arms arms;
    for (const KyDbPipeBase* member : members) {
        for (const AcGeVector3d& direction : member->GetDirectionsFrom(point)) {
            // The first member found in a direction supplies the arm, so the order of members
            // decides whose section counts where they overlap.
            if (std::ranges::none_of(arms,
                                     [&](const Arm& a) { return a.direction.isCodirectionalTo(direction, kSameWay); }))
                arms.push_back({member, direction});
        }
    }
    return arms;
}

std::optional<FittingType> FittingTypeFor(const Arms& arms) {
    switch (arms.size()) {
        case 0:
        case 1: return std::nullopt;
        case 2:
            // Two arms in line need a fitting only if their sections differ; at any other angle
            // they make an elbow.
            if (!AreOpposite(arms[0], arms[1]))
                return FittingType::Elbow;
            return HaveOneSection(arms) ? std::nullopt : std::optional(FittingType::Transition);
        case 3: return FittingType::Tee;
        case 4: return FittingType::Cross;
        default: return arms.front().member->CarriesAir() ? std::nullopt : std::optional(FittingType::MultiWay);
    }
}

const Arm& MainArm(const Arms& arms) {
    return *std::ranges::max_element(arms, {}, [&](const Arm& arm) {
        const bool straight = std::ranges::any_of(arms, [&](const Arm& other) { return AreOpposite(arm, other); });
        // Pairs compare the straight flag first: a run of width 200 beats a side arm of width 300.
        // Among equals, max_element returns the first.
        return std::pair(straight, arm.member->GetSection().GetWidth());
    });
}

AcGeVector3d NormalOf(const Arms& arms) {
    const Arm& main = MainArm(arms);
    AcGeVector3d normal;
    for (const Arm& arm : arms) {
        // A parallel arm spans no plane with the main one; their cross product would have no
        // direction.
        if (arm.direction.isParallelTo(main.direction, kSameWay))
            continue;
        const AcGeVector3d candidate = main.direction.crossProduct(arm.direction).normal();
        // The candidate closest to vertical wins and is turned upwards. With the main arm along x,
        // arms along y and along -y both give +z.
        if (normal.isZeroLength() || std::abs(candidate.z) > std::abs(normal.z) + g_fZero)
            normal = candidate.z < 0 ? -candidate : candidate;
    }
    // With all arms in one line no plane is defined, so the main member's own section decides.
    return normal.isZeroLength() ? main.member->GetSection().GetNormalVector() : normal;
}

KyHvacBranchDefList BranchesFor(const Arms& arms, const AcGeVector3d& normal) {
    const AcGeVector3d first = MainArm(arms).direction;
    Arms ordered = arms;
    std::ranges::stable_sort(ordered, {}, [&](const Arm& arm) {
        // The fixed key -1 keeps the main arm in front, even if rounding made its angle to itself
        // come out near a full turn.
        return arm.direction == first ? -1 : first.angleTo(arm.direction, normal);
    });
    KyHvacBranchDefList branches(ordered.size());
    for (size_t i = 0; i < ordered.size(); ++i)
        TakeArm(branches[i], ordered[i], normal);
    return branches;
}

KyHvacBranchDefList RefittedBranches(const KyDbFittingBase& fitting, const Arms& arms, const Members& connected) {
    KyHvacBranchDefList branches = fitting.GetBranchList();
    std::vector<KyHvacBranchDef*> unused;
    // These pointers lead into branches, which must not grow or shrink while they are in use.
    for (KyHvacBranchDef& branch : branches)
        unused.push_back(&branch);

    Arms leftover;
    for (const Arm& arm : arms) {
        const auto port =
            std::ranges::find_if(unused, [&](auto* branch) { return branch->PointsAlong(arm.direction); });
        if (port == unused.end()) {
            leftover.push_back(arm);
            continue;
        }
        TakeArm(**port, arm, fitting.GetNormal());
        unused.erase(port);
    }
    // A port is also taken if a connected member ends on its curve without reaching the fitting's
    // location. Such a member yields no arm, and its port must not be given away.
    std::erase_if(unused, [&](const KyHvacBranchDef* branch) {
        return std::ranges::any_of(connected, [&](const KyDbPipeBase* member) {
            return member->GetDirectionsFrom(fitting.GetLocation()).empty() && member->EndsOn(branch->GetCurve());
        });
    });
    for (const Arm& arm : leftover) {
        // The largest dot product marks the port closest in direction: for an arm at 60 degrees
        // and ports at 0 and 90, the one at 90 wins with 0.87 against 0.5.
        const auto nearest = std::ranges::max_element(unused, {}, [&](const KyHvacBranchDef* branch) {
            return branch->GetBranchVector().dotProduct(arm.direction);
        });
        if (nearest == unused.end())
            break;
        TakeArm(**nearest, arm, fitting.GetNormal());
        unused.erase(nearest);
    }

    // Other types keep all their ports, including those without an arm, which retain their former
    // direction and size. A multi-way fitting drops the ports still listed as unused.
    if (fitting.GetFittingType() != FittingType::MultiWay)
        return branches;
    KyHvacBranchDefList used;
    for (KyHvacBranchDef& branch : branches) {
        if (std::ranges::find(unused, &branch) == unused.end())
            used.push_back(branch);
    }
    return used;
}
