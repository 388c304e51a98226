#pragma once

#include "heating/equipment/mains/Branches.h"

// A pipe without a course, with the system, the size and the looks for a port.
std::unique_ptr<KyDbHvacPipe> PortPipe(const PipePort& port, SystemId system, const CString& material);
// A copy with that course. One that is vertical gets the type, and the plan symbol of its system.
std::unique_ptr<KyDbHvacPipe> PipeLike(const KyDbHvacPipe& model, const AcGePoint3d& start, const AcGePoint3d& end,
                                       PipeType verticalType = PipeType::LevelChange);

// Those that have no length are not laid, and null.
struct BranchPipes {
    AcDbObjectId lead;
    AcDbObjectId piece;
};

// Adds the pipes of a branch to the drawing, as copies of the model. The connecting piece runs to `end`.
BranchPipes LayBranch(const Branch& branch, const KyDbHvacPipe& model, const AcGePoint3d& end);
