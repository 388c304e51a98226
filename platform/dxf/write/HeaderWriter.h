#pragma once

#include "platform/dxf/write/SaveContext.h"

namespace dxf {

// The contents of the sections HEADER and CLASSES, once all else is written.
void WriteHeader(const SaveContext& context, bool usesGbk, std::string& out);
void WriteClasses(const SaveContext& context, std::string& out);

}  // namespace dxf
