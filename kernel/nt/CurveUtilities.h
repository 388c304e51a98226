#pragma once

#include "platform/base/Export.h"
#include "platform/drawing/AcDbCurve.h"

namespace NT {

using ::MidPoint;

// The signed sweep of a polyline segment in radians; a bulge within 0.001 of 0 is straight.
TALMIRO_EXPORT double BugleChangToSweepAngle(double bulge);

// The oblique projection of a plan point into a system diagram; the height is added unscaled.
TALMIRO_EXPORT AcGePoint3d TransToSysPoint(const AcGePoint3d& base, const AcGePoint3d& point, double scale,
                                           double radians);

// Move one end of a line, an arc or a lightweight polyline that is open for write; false for anything else. An arc
// keeps its circle. A polyline loses the segments beyond a point that lies on it.
TALMIRO_EXPORT bool ChangeCurveStart(AcDbCurve* curve, const AcGePoint3d& point);
TALMIRO_EXPORT bool ChangeCurveEnd(AcDbCurve* curve, const AcGePoint3d& point);

}  // namespace NT
