#pragma once

#include "platform/base/Export.h"
#include "platform/drawing/Open.h"
#include "platform/hvac/fittings/KyDbHvacFitting.h"

// A bend bridge carries a main over the pipes that cross it; the main is cut at both ends of the bridge.
namespace HVAC {

// One bridge over the given pipes, which meet the main at one point in plan. Those in line with the main, or with
// each other, are merged. A refusal changes nothing, and with `print` says why. The fitting is left open for write.
TALMIRO_EXPORT bool CreateBendBridgeInSamePt(AcDbObjectId main, const AcDbObjectIdArray& pipes,
                                             Opened<KyDbHvacFitting>& fitting, bool print);
TALMIRO_EXPORT bool CreateBendBridgeInSamePt(AcDbObjectId main, const AcDbObjectIdArray& pipes, bool print);

// By the system name of the crossing pipe.
enum class BridgeOver { All, SameName, OtherName };

// Bridges the pipes that touch the main. All of these return the fittings, the farthest from the main's start first.
TALMIRO_EXPORT AcDbObjectIdArray CreateBendBridge(AcDbObjectId main, const AcDbObjectIdArray& candidates,
                                                  BridgeOver which);
TALMIRO_EXPORT AcDbObjectIdArray CreateBendBridge(AcDbObjectId main, BridgeOver which);
// Only over centre lines that meet the main's; it merges and erases nothing. `firstPiece` is the first that is cut off.
TALMIRO_EXPORT AcDbObjectIdArray FastCreateBendBridge(AcDbObjectId main, AcDbObjectId& firstPiece);
TALMIRO_EXPORT AcDbObjectIdArray FastCreateBendBridge(AcDbObjectId main);

// Where one of the pipes crosses a pipe of another system name, the newer of the two gets a bridge.
AcDbObjectIdArray BridgeNewerPipes(const AcDbObjectIdArray& pipes);

}  // namespace HVAC
