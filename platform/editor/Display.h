#pragma once

#include "platform/drawing/AcDbObjectId.h"
#include "platform/geometry/Point.h"

// How an entity is shown for now. None of it changes the drawing.
enum class RedrawMode { Show = 1, Hide = 2, Highlight = 3, Unhighlight = 4 };

void acedRedraw(AcDbObjectId entity, RedrawMode mode);
// Paints everything anew, without the temporary vectors.
void acedRedraw();
// A temporary vector between two points of the UCS.
void acedGrDraw(const AcGePoint3d& from, const AcGePoint3d& to, int colorIndex, bool highlighted);
// Shows the changes so far in the middle of a command.
void acedUpdateDisplay();

// Lets entities blink until it is ended.
void KyPtFlicterEnt(const AcDbObjectIdArray& entities);
void KyPtEndFlicterEnt();
