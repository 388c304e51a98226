#pragma once

#include "kernel/select/OrvoSelect.h"

// Placing equipment in front of windows. A window is an opening, or a block on layer "MC" inserted at its centre.

// The kinds of opening that count, as bits.
enum WindowKinds { kPlainWindows = 1, kDoorWindows = 2, kArcWindows = 4, kBayWindows = 8, kAllWindows = 15 };

struct WindowSlot {
    AcGePoint3d position;
    double angle = 0;     // along the window, never pointing to the left
    double depth = 0;     // of its wall, or of its block
    AcGeVector3d inward;  // the unit vector across the window, into the room

    AcGePoint3d InFront(double distanceFromFace) const { return position + inward * (depth / 2 + distanceFromFace); }
};

// "指定窗或 [任意(E)/沿墙(Q)]"
SelectStatus SelectWindows(const CString& keywords, CString& keyword, AcDbObjectIdArray& ids);

// The windows among the entities, row by row from the bottom and in a row from the right. It asks for a point on their
// inner side. Empty when the user cancels, and, after saying so, when there is no window.
std::vector<WindowSlot> AskWindowSlots(const AcDbObjectIdArray& ids, int windowKinds);
