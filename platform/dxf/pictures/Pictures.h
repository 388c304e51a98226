#pragma once

#include "platform/drawing/entities/Shapes.h"
#include "platform/dxf/tags/SourceFile.h"

// The pictures of entities that we show but do not edit.
namespace dxf {

inline bool IsDimension(std::string_view type) {
    return type.ends_with("DIMENSION");
}

bool HasPicture(std::string_view type);

// It is worked out from the record when it is first drawn. Null for a type that has none.
std::shared_ptr<const AcDbProxyEntity::Picture> NewPicture(const std::shared_ptr<const Record>& record);

}  // namespace dxf
