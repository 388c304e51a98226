#pragma once

#include "platform/dxf/write/RecordWriter.h"

namespace dxf {

// Where entities are written.
struct EntityPlace {
    std::string& out;
    AcDbHandle block;
    bool onPaper = false;
};

// One that no database holds gets a new handle.
void WriteEntity(SaveContext& context, const EntityPlace& place, const AcDbEntity& entity);

}  // namespace dxf
