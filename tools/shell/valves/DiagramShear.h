#pragma once

#include "platform/base/Export.h"
#include "platform/drawing/Entities.h"

// Makes flat symbols look oblique, as in a system diagram: a point's X distance from the base is scaled, and the point
// rises by that distance times the tangent of the angle. Circles, arcs and texts only move.
namespace NT {

TALMIRO_EXPORT int TransEntsToSys(const AcDbObjectIdArray& ids, double radians, const AcGePoint3d& base, double scale);

// The valve, which is open for write, gets a block of its own with the sheared parts, and loses rotation and scale.
// RTNORM, or RTERROR with the valve as it was.
TALMIRO_EXPORT int TransValveToSys(AcDbBlockReference& valve, double radians, double scale);

}  // namespace NT
