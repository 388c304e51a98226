#pragma once

#include "platform/base/Export.h"
#include "platform/drawing/AcDbDatabase.h"

// Library drawings as blocks. A block that the drawing already has under the name is used as it is, without reading
// the file. A null database is the working one.
namespace HVAC {

// The block's name is the path below the install folder, in upper case and with "_" for each separator. With
// `byBlock` its entities take the colour of the reference. Null on failure.
TALMIRO_EXPORT AcDbObjectId InsertBlockFromDWGPath(const CString& path, AcDbDatabase* database = nullptr,
                                                   bool byBlock = true);
TALMIRO_EXPORT Acad::ErrorStatus InsertBlockFromDWGPath(const CString& path, const CString& blockName,
                                                        AcDbObjectId& block, AcDbDatabase* database = nullptr,
                                                        bool byBlock = true);
// The block that the working drawing already has for that path, if any.
TALMIRO_EXPORT AcDbObjectId FindBlockOfDWGPath(const CString& path);

// Places a symbol; a relative file name lies in the symbol library. RTNORM or RTERROR.
TALMIRO_EXPORT int InsertNTDwgBlock(const CString& fileName, const CString& blockName, const AcGePoint3d& position,
                                    double scale, double radians, AcDbObjectId& reference, const CString& layer = {},
                                    AcDbDatabase* database = nullptr);

// The size that a valve's block carries as XData. What it does not state is left alone.
TALMIRO_EXPORT void GetValue3DData(AcDbObjectId block, double& length, double& height);

}  // namespace HVAC

// Which kinds of entity are taken out of a block.
class TALMIRO_EXPORT KyHvacPushKindsFromBlock {
public:
    // DXF names in one text. Any part of it counts, so "LWPOLYLINE" also lets lines pass.
    explicit KyHvacPushKindsFromBlock(CString kinds) : m_strKinds(std::move(kinds)) {}

    bool IsPushEnt(const AcDbEntity& entity) const;

private:
    CString m_strKinds;
};
