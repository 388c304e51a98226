#pragma once

#include "platform/drawing/Entities.h"
#include "platform/dxf/tags/RecordTags.h"

namespace dxf {

// A standard entity, or a proxy for any other. Its traits and XData are set; the block that it names is not.
std::unique_ptr<AcDbEntity> ReadEntity(const std::shared_ptr<const Record>& record, const RecordTags& tags);

EntityTraits ReadTraits(const TagList& list);

// What pictures are made of too.
AcDb2dPolyline ReadPolyline(const Record& record, const TagList& body);
AcGePoint3dArray ReadSolidCorners(const TagList& body);

}  // namespace dxf
