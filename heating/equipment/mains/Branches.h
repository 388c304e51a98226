#pragma once

#include "heating/equipment/mains/MainIndex.h"
#include "kernel/equipment/ports/Ports.h"
#include "platform/hvac/equipment/KyDbHvacPipeEquipment.h"

// The way from a pipe port to its main, in world coordinates: the lead, a vertical to the main's level, perhaps a step
// along the main, and the connecting piece at right angles to it.
struct Branch {
    PipePort port;
    AcDbObjectId mainId;
    CurveSegment lead;
    AcGeVector3d leadDirection;  // also where the lead has no length
    AcGeVector3d sidestep;
    AcGePoint3d connectPoint;

    bool IsVertical() const { return leadDirection.isParallelTo(AcGeVector3d::kZAxis, g_fZero); }
    AcGePoint3d PieceStart() const { return lead.end.atZ(connectPoint.z) + sidestep; }
};

// To the nearest point of the nearest main of the port's system; nothing without such a main.
std::optional<Branch> PlanBranch(const KyDbHvacPipeEquipment& unit, const PipePort& port, const MainIndex& mains);

// The point of a main's line that lies abreast of the given one in plan.
AcGePoint3d FootOnMain(const CurveSegment& main, const AcGePoint3d& point);

// Squares the branches of one unit to their mains, lengthening those where needed, and keeps each connecting piece
// clear of the other leads. The branch nearest to the main comes first.
void BreakMains(std::vector<Branch>& branches, MainIndex& mains);
// The same for one branch whose lead or sidestep was changed.
void SquareToMain(Branch& branch, MainIndex& mains);
