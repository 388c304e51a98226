#pragma once

#include "platform/base/Export.h"
#include "platform/drawing/AcDbObjectId.h"
#include "platform/drawing/ErrorStatus.h"
#include "platform/geometry/Matrix.h"

namespace HVAC {

inline AcGeMatrix3d GetMoveMatrix(const AcGePoint3d& from, const AcGePoint3d& to) {
    return AcGeMatrix3d::translation(to - from);
}

// Answers with the status of the last entity.
TALMIRO_EXPORT Acad::ErrorStatus TransFormEntAry(const AcDbObjectIdArray& ids, const AcGeMatrix3d& matrix);

// The oblique projection of system diagrams, after a turn about the Y axis.
TALMIRO_EXPORT AcGePoint3d ConvertToSys(const AcGePoint3d& point, double radians);

// Rounds half away from zero.
TALMIRO_EXPORT double DealValueAccuracy(double value, int decimals);

// These two are false when the user cancels. Enter keeps the value, or gives the default; a keyword comes in upper
// case.
TALMIRO_EXPORT bool GetDoubleValue(const CString& prompt, double& value);
TALMIRO_EXPORT bool GetInputString(const CString& prompt, const CString& keywords, const CString& byDefault,
                                   CString& result);

}  // namespace HVAC
