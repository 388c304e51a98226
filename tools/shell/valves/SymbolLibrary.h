#pragma once

#include "platform/base/Export.h"
#include "platform/drawing/AcDbDatabase.h"

// The library of valve and radiator symbols. A symbol is named as "SysLib\00000018.dwg" below the library's folder,
// which such a name may not leave; a full path is no symbol.
namespace NT {

TALMIRO_EXPORT CString GetNtDwgLibDir();
// The last folder and the file of a path.
TALMIRO_EXPORT CString AnalyzeNtLibName(const CString& path);
// The name under which the symbol's picture is asked for.
TALMIRO_EXPORT CString GetSlideWithDwg(const CString& symbol);

// Let the user choose, starting at the symbol or else at the usual one of the kind. `text` gets its caption.
TALMIRO_EXPORT bool SelRadiatorBlk(CString& symbol, CString* text = nullptr);
TALMIRO_EXPORT bool SelValveBlk(CString& symbol, CString* text = nullptr);

// A block that has the name already is used as it is. A null database is the working one.
TALMIRO_EXPORT Acad::ErrorStatus InsertBlockFromDWGPath(const CString& path, const CString& blockName,
                                                        AcDbObjectId& block, AcDbDatabase* database = nullptr,
                                                        bool byBlockColors = false);
// Appends a reference, on the current layer unless one is named. RTNORM or RTERROR.
TALMIRO_EXPORT int InsertNTDwgBlock(const CString& symbol, const CString& blockName, const AcGePoint3d& position,
                                    double scale, double rotation, AcDbObjectId& id, const CString& layer = {});
// The same for a drawing named by a full path that the program has made or has held to its folder.
TALMIRO_EXPORT int InsertDwgFile(const CString& path, const CString& blockName, const AcGePoint3d& position,
                                 double scale, double rotation, AcDbObjectId& id, const CString& layer = {});

}  // namespace NT
