#pragma once

#include "platform/drawing/KyDbEntity.h"
#include "platform/dxf/tags/SourceFile.h"

// The fields of a custom entity as XData; see docs/formats/dxf.md.
namespace dxf {

// In the entity's extension dictionary: the XRecord with the fields for which the XData has no room.
inline constexpr char kOverflowKey[] = "TALMIRO_FIELDS";

struct CustomForm {
    ResBufList xData;  // from its application name on
    ResBufList overflow;
};

using HandleOfId = std::function<AcDbHandle(AcDbObjectId)>;

CustomForm FormOf(const KyDbEntity& entity, const Dialect& dialect, const HandleOfId& handleOf);

// Fields that name an object which has not been read yet.
using OpenIds = std::map<std::string, AcDbHandle>;

struct RestoredEntity {
    std::unique_ptr<KyDbEntity> entity;
    CString problem;  // why there is none
    OpenIds openIds;
};

RestoredEntity RestoreEntity(const CustomForm& form, const AcDbDatabase& database);
void ResolveIds(KyDbEntity& entity, const OpenIds& ids);

}  // namespace dxf
