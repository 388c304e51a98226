#pragma once

#include "platform/drawing/Entities.h"
#include "tools/shell/valves/ValveSettings.h"

// The lines and lightweight polylines that run through the point.
AcDbObjectIdArray PipesThrough(const AcGePoint3d& point);

// The rotation of a valve that lies along the pipe.
double AngleAlong(const AcDbCurve& pipe, const AcGePoint3d& point);

// Gives the valve its data, from the pipes where they have some, puts it into the drawing and cuts the pipes.
void PlaceOnPipes(std::unique_ptr<AcDbBlockReference> valve, const AcDbObjectIdArray& pipes,
                  const ValveSettings& settings);
