#pragma once

#include "heating/equipment/mains/Branches.h"
#include "platform/hvac/members/KyDbHvacDuct.h"

// A pipe without a course, with the system, the size and the looks for a port.
std::unique_ptr<KyDbHvacPipe> PortPipe(const PipePort& port, SystemId system, const CString& material);
// A copy with that course. One that is vertical gets the type, and the plan symbol of its system.
std::unique_ptr<KyDbHvacPipe> PipeLike(const KyDbHvacPipe& model, const AcGePoint3d& start, const AcGePoint3d& end,
                                       PipeType verticalType = PipeType::LevelChange);

// A duct with the section, the system and the looks for a port.
std::unique_ptr<KyDbHvacDuct> PortDuct(const DuctPort& port, const AcGePoint3d& start, const AcGePoint3d& end);

// The lead, the vertical, the sidestep and the connecting piece to `end`. Any may be without length.
std::array<CurveSegment, 4> BranchCourse(const Branch& branch, const AcGePoint3d& end);

// Those that have no length are not laid, and null.
struct BranchPipes {
    AcDbObjectId lead;
    AcDbObjectId piece;
};

// Adds the pipes of a branch to the drawing, as copies of the model. The connecting piece runs to `end`.
BranchPipes LayBranch(const Branch& branch, const KyDbHvacPipe& model, const AcGePoint3d& end);
