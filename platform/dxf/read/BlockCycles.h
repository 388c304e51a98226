#pragma once

#include "platform/drawing/AcDbDatabase.h"

namespace dxf {

// The references without which no block contains itself.
AcDbObjectIdArray ReferencesThatCloseCycles(const AcDbDatabase& database);

}  // namespace dxf
