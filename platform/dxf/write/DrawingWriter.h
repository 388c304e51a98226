/*
 * Returns a whole drawing as the text of a DXF file.
 */
#pragma once

#include "platform/drawing/AcDbDatabase.h"

namespace dxf {

std::string WriteDrawing(const AcDbDatabase& database);

}  // namespace dxf
