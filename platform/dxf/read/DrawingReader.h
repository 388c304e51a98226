#pragma once

#include "platform/drawing/AcDbDatabase.h"
#include "platform/dxf/read/Messages.h"
#include "platform/dxf/tags/SourceFile.h"

namespace dxf {

// Builds the drawing of a parsed file, which becomes its source.
std::unique_ptr<AcDbDatabase> ReadDrawing(const std::shared_ptr<SourceFile>& file, Messages& messages);

}  // namespace dxf
