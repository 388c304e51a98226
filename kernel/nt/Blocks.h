#pragma once

#include "platform/base/Export.h"
#include "platform/drawing/Entities.h"

inline constexpr char kAnonymousBlockName[] = "*U";

// Gives the database's block of that name, made from the library drawing when it is not there yet. The anonymous name
// makes a new one each time. A null database is the working one.
TALMIRO_EXPORT Acad::ErrorStatus DefineBlockFromDrawing(const CString& path, const CString& name, AcDbObjectId& block,
                                                        AcDbDatabase* database = nullptr, bool byBlockColors = false);

// In the working drawing.
TALMIRO_EXPORT AcDbObjectId DefineAnonymousBlock(EntityList parts, const AcGePoint3d& origin = {});

// Named blocks always stay.
TALMIRO_EXPORT void EraseAnonymousBlockIfUnused(AcDbObjectId block);
