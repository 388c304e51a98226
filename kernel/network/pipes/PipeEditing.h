#pragma once

#include "platform/base/Export.h"
#include "platform/hvac/members/KyDbHvacPipe.h"

// Changing pipes that are open for write, or that no drawing holds yet.
namespace HVAC {

// Level changes and polyline pipes keep their ends, whatever is asked below.
TALMIRO_EXPORT bool HasMovableEnds(const KyDbHvacPipe& pipe);

// An arc stays on its circle.
TALMIRO_EXPORT void ChangePipeStart(KyDbHvacPipe& pipe, const AcGePoint3d& point);
TALMIRO_EXPORT void ChangePipeEnd(KyDbHvacPipe& pipe, const AcGePoint3d& point);
TALMIRO_EXPORT void ChangePipePort(KyDbHvacPipe& pipe, bool atEnd, const AcGePoint3d& point);
// Moves the nearer end.
TALMIRO_EXPORT void ExtenPipeToPt(KyDbHvacPipe& pipe, const AcGePoint3d& point);

// Makes the first of two straight pipes on one line cover both, also across a gap; the caller erases the second.
// With `check` they must agree in diameter, system name and material.
TALMIRO_EXPORT bool MergePipe(KyDbHvacPipe& first, const KyDbHvacPipe& second, bool check);
// Merges each pipe with the later ones, and erases those.
TALMIRO_EXPORT void MergePipe(const AcDbObjectIdArray& ids, bool check);
// Takes in the connected pipes of the same system and size that continue it in a straight line. False only for a pipe
// that is not straight, ordinary and open for write.
TALMIRO_EXPORT bool AutoMergePipe(KyDbHvacPipe& pipe, bool atStart, bool atEnd);

// The pipe keeps the piece after the point. Returns the new piece before it; null for a point that is not between the
// ends.
TALMIRO_EXPORT AcDbObjectId BreakPipeWithPoint(KyDbHvacPipe& pipe, const AcGePoint3d& point, bool noAutoMerge);

}  // namespace HVAC
