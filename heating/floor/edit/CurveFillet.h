#pragma once

#include "platform/drawing/AcDbObjectId.h"
#include "platform/geometry/KyGePolyline2d.h"

// Joins plain curves and rounds their corners with the editor's commands. Returns what they have become: polylines,
// or lines and arcs again when no polyline was among them.
AcDbObjectIdArray FilletJoinedCurves(const AcDbObjectIdArray& curves, double radius);

// The same for the curves of a loop, whose supply and return halves stay on their own layers.
void FilletPlainLoops(const AcDbObjectIdArray& curves, double radius);

// The course with its bends, if it has any, taken out, and its corners rounded with this radius.
KyGePolyline2d Refilleted(const KyGePolyline2d& course, double radius);
