#pragma once

#include "platform/base/Export.h"
#include "platform/drawing/ResBuf.h"

// The curves of which floor-heating loops are made.
namespace HVAC {

// Appends, in the order found, all curves that pass the filter and are joined end to end with the given ones.
TALMIRO_EXPORT bool SelectConnectPipecoil(AcDbObjectIdArray& ids, const ResBufList& filter);

// Joins lines, arcs and polylines with PEDIT, and returns the polylines that they have become.
TALMIRO_EXPORT AcDbObjectIdArray LineToPLine(const AcDbObjectIdArray& ids);

// The length of all curves, which are highlighted, and the distance from the middle of a straight piece to the nearest
// parallel one, or -1. The piece is taken from `id`, at the cursor, or else from the curves before it. Afterwards `id`
// is the last of the curves.
TALMIRO_EXPORT void CountLineLengthAndSpace(AcDbObjectId& id, const AcDbObjectIdArray& curves, double& length,
                                            double& spacing);

}  // namespace HVAC
