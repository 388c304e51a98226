#pragma once

#include "platform/drawing/AcDbObjectId.h"

namespace NT {

// Writes the piece count beside each radiator block that has one, in place of its earlier label. False when none was
// labelled.
bool LabelRad(const AcDbObjectIdArray& radiators);

}  // namespace NT
