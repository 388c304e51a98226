#pragma once

#include "platform/hvac/fittings/KyDbFittingBase.h"
#include "platform/hvac/members/KyDbPipeBase.h"

// One way out of a junction. A member that runs through has two.
struct Arm {
    const KyDbPipeBase* member;
    AcGeVector3d direction;
};

using Arms = std::vector<Arm>;
using Members = std::vector<const KyDbPipeBase*>;

// Members that overlap give one arm.
Arms ArmsAt(const Members& members, const AcGePoint3d& point);

// Nothing where the arms need no fitting, or where none is made for so many.
std::optional<FittingType> FittingTypeFor(const Arms& arms);

// The rest need at least one arm.

// One that goes on straight across the junction; among those, or among all, the widest, then the first.
const Arm& MainArm(const Arms& arms);
// Of the plane in which the junction branches, pointing up if it can.
AcGeVector3d NormalOf(const Arms& arms);
// The main arm first, then the others counter-clockwise about the normal.
KyHvacBranchDefList BranchesFor(const Arms& arms, const AcGeVector3d& normal);

// The branches of a fitting that is kept, with direction and size from the arms at its location. An arm for which no
// port points its way takes one on which none of the connected members ends.
KyHvacBranchDefList RefittedBranches(const KyDbFittingBase& fitting, const Arms& arms, const Members& connected);
