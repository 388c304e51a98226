#pragma once

#include "platform/dxf/read/Messages.h"
#include "platform/dxf/tags/SourceFile.h"

namespace dxf {

// Cuts a file into records, sorts them into sections and gives each a handle of its own. Null after an error.
std::shared_ptr<SourceFile> ParseFile(std::string bytes, Messages& messages);

}  // namespace dxf
