#pragma once

#include "platform/drawing/Entities.h"
#include "platform/dxf/write/RecordWriter.h"

// The tags of the standard entities between their traits and their XData.
namespace dxf {

// Of an entity that is one record.
struct BodyForm {
    const AcRxClass* entityClass;
    std::string_view type;
    std::function<void(RecordWriter&, const AcDbEntity&)> write;
};

const BodyForm* FindBodyForm(const AcDbEntity& entity);

void WritePolylineHead(RecordWriter& out, const PolylineCurve& polyline, bool inSpace);
void WriteVertex(RecordWriter& out, const PolylineCurve::Vertex& vertex, bool inSpace);
void WriteInsert(RecordWriter& out, const AcDbBlockReference& reference, const CString& blockName);
void WriteAttribute(RecordWriter& out, const AcDbAttribute& attribute);

}  // namespace dxf
