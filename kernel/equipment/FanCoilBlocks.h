#pragma once

#include "platform/base/Export.h"
#include "platform/drawing/Entities.h"

inline constexpr char kFanCoilLayerId[] = "空调-平面图风机盘管";
// The XData that tells how a fan coil was mirrored, and the words that it may contain.
inline constexpr char kFlipModeKey[] = "翻转模式";
inline constexpr char kFlippedLeftRight[] = "左右";
inline constexpr char kFlippedUpDown[] = "上下";

// Fan coils (FCU) as plain blocks of the working drawing. A labelled one is a reference to an anonymous block that
// holds the model's block and a text. Mirroring and labelling give the reference another block and keep its place; it
// may be outside the drawing, or open.
namespace NT {

TALMIRO_EXPORT CString GetFCUDwgFilesPath();
// The file of a drawing in that folder; empty for a name that leaves it.
TALMIRO_EXPORT CString GetFCUDwgFile(const CString& drawingName);

// These two give RTNORM or RTERROR.
TALMIRO_EXPORT int InsertFCUBlock(const CString& drawingName, const CString& blockName, const AcGePoint3d& position,
                                  double scale, double rotation, AcDbObjectId& id);
TALMIRO_EXPORT int GetFCUBlkTblRecID(const CString& path, const CString& blockName, AcDbObjectId& block);

// At the origin, and stretched to the size when both measures are positive. Null when the block cannot be had.
TALMIRO_EXPORT std::unique_ptr<AcDbBlockReference> CreateFCUBlockReference(const CString& path,
                                                                           const CString& blockName, double length,
                                                                           double width);

// Whether the X scale is negative.
TALMIRO_EXPORT bool CheckFCUIsMirror(AcDbObjectId id);

// Left for right with `across`, else top for bottom.
TALMIRO_EXPORT bool ReflectedFCUBlockReference(AcDbBlockReference* reference, bool across);
TALMIRO_EXPORT bool ReflectedFCUBlockReference(AcDbObjectId id, bool across);

// The model label.
TALMIRO_EXPORT bool AddOrModifyFCUXhBz(AcDbBlockReference* reference, const CString& blockName, const CString& label);
TALMIRO_EXPORT bool AddOrModifyFCUXhBz(AcDbObjectId id, const CString& blockName, const CString& label);
TALMIRO_EXPORT bool CheckFCUBlockHaveBz(const AcDbBlockReference* reference);
TALMIRO_EXPORT bool CheckFCUBlockHaveBz(AcDbObjectId id);

}  // namespace NT
