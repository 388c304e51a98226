#pragma once

#include "platform/base/CString.h"
#include "platform/drawing/AcDbObjectId.h"
#include "platform/geometry/Point.h"

// The two polylines of one segment of an outline.
struct OutlineEdges {
    AcDbObjectId left, right;
};

// The ends of an outline's first and last edges that were not cut off.
struct OutlineEnds {
    AcGePoint3dArray start, end;
};

// Cuts the new outline, and the two-vertex polylines on the layer, so that no edge runs through a crossing. Where one
// new edge reaches an older outline, its partner is extended to it.
OutlineEnds CleanUpCrossings(const std::vector<OutlineEdges>& outline, const CString& layer);
