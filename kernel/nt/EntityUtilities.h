#pragma once

#include "platform/base/Export.h"
#include "platform/drawing/Entities.h"

// Everyday work on entities and groups. Points are in world coordinates.
namespace NT {

// These three append to the current space.
TALMIRO_EXPORT Acad::ErrorStatus CreateLine(const AcGePoint3d& start, const AcGePoint3d& end, AcDbObjectId& id);
TALMIRO_EXPORT Acad::ErrorStatus CreateArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius,
                                           double startAngle, double endAngle, AcDbObjectId& id);
// On the XY plane; every vertex has the same bulge and widths.
TALMIRO_EXPORT Acad::ErrorStatus CreatePolyline(const AcGePoint3dArray& points, double bulge, double startWidth,
                                                double endWidth, AcDbObjectId& id);
// Appends on layer "0", with colour and linetype by block.
TALMIRO_EXPORT Acad::ErrorStatus AddToTabRecAndClose(AcDbObjectId block, std::unique_ptr<AcDbEntity> entity);

// With false it revives.
TALMIRO_EXPORT Acad::ErrorStatus Erase(AcDbObjectId id, bool erase = true);
TALMIRO_EXPORT void Erase(const AcDbObjectIdArray& ids, bool erase = true);

TALMIRO_EXPORT bool GetEntityLayer(AcDbObjectId id, CString& layer);
// Of a text, a multi-line text (its lines run together) or a plain text label.
TALMIRO_EXPORT bool GetEntityText(AcDbObjectId id, CString& text);

// An empty name stands for the handle of the first entity.
TALMIRO_EXPORT AcDbObjectId CreateGroup(const AcDbObjectIdArray& ids, const CString& name, bool selectable);
// The entity's first named group; for a group, the group itself.
TALMIRO_EXPORT bool GetGroupID(AcDbObjectId id, AcDbObjectId& group);
TALMIRO_EXPORT bool GetGroupID(AcDbHandle handle, AcDbObjectId& group);
TALMIRO_EXPORT bool GetGroupEntitys(AcDbObjectId id, AcDbObjectIdArray& members);
TALMIRO_EXPORT bool GetGroupEntitys(AcDbHandle handle, AcDbObjectIdArray& members);

}  // namespace NT
