#pragma once

#include "platform/base/Export.h"
#include "platform/drawing/AcDbObjectId.h"
#include "platform/geometry/Point.h"

// With `addToGroup` the pieces take the curve's place in its group.
namespace NT {

// Opens a curve under other entities, with a gap in drawing units on each side. Gives the pieces, or the curve itself
// when nothing was cut.
TALMIRO_EXPORT AcDbObjectIdArray BreakLine(AcDbObjectId curve, AcDbObjectId other, bool addToGroup, double gap);
TALMIRO_EXPORT AcDbObjectIdArray BreakLine(AcDbObjectId curve, const AcDbObjectIdArray& others, bool addToGroup,
                                           double gap);

// Splits a curve at those of the points that lie between its ends, on their chord, and appends the pieces. The curve
// itself becomes the last one. False when nothing was cut.
TALMIRO_EXPORT bool BreakLine(AcDbObjectId curve, const AcGePoint3dArray& points, AcDbObjectIdArray& pieces,
                              bool addToGroup);

}  // namespace NT
