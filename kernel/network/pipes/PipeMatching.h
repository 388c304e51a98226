#pragma once

#include "platform/base/Export.h"
#include "platform/hvac/floor/KyDbHvacCoilPipe.h"
#include "platform/hvac/members/KyDbHvacPipe.h"

namespace HVAC {

// Asks for a source pipe or coil and gives its data to the targets; plain curves among them are replaced by pipes.
TALMIRO_EXPORT bool PipeMatchProp();

// These append a pipe for each segment of a line, an arc or a polyline, at the source's height. The curve stays.
TALMIRO_EXPORT void ChangeToPipe(const AcDbCurve& curve, const KyDbHvacPipe& source);
TALMIRO_EXPORT void ChangeToPipe(const AcDbCurve& curve, const KyDbHvacCoilPipe& source);
// The target is open for write, and keeps its course in plan.
TALMIRO_EXPORT void ChangeToPipe(KyDbHvacPipe& target, const KyDbHvacPipe& source);
TALMIRO_EXPORT void ChangeToPipe(KyDbHvacCoilPipe& target, const KyDbHvacCoilPipe& source);

}  // namespace HVAC
