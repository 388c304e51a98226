#pragma once

#include "platform/drawing/AcDbDatabase.h"
#include "platform/dxf/tags/RecordTags.h"

namespace dxf {

// A layer, linetype, text style, dimension style or application.
std::unique_ptr<AcDbSymbolTableRecord> ReadTableEntry(std::string_view type, const TagList& body);

// Without the ids of other objects.
std::unique_ptr<AcDbObject> ReadObject(std::string_view type, const TagList& body);

CString ReadBlockName(const TagList& body);
void ReadXData(const RecordTags& tags, AcDbObject& object);

}  // namespace dxf
