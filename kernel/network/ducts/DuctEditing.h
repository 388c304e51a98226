#pragma once

#include "platform/base/Export.h"
#include "platform/hvac/fittings/KyDbHvacDuctFitting.h"
#include "platform/hvac/members/KyDbHvacDuct.h"

// Changing ducts; those passed by reference are open for write.
namespace HVAC {

// An arc stays on its circle.
inline void ChangeDuctPipeStart(KyDbHvacDuct& duct, const AcGePoint3d& point) {
    ChangeDuctStart(duct, point);
}
inline void ChangeDuctPipeEnd(KyDbHvacDuct& duct, const AcGePoint3d& point) {
    ChangeDuctEnd(duct, point);
}
TALMIRO_EXPORT void ChangeDuctPort(KyDbHvacDuct& duct, bool atEnd, const AcGePoint3d& point, bool deleteFlange = false);
// Moves the nearer end.
TALMIRO_EXPORT void ExtenDuctToPt(KyDbHvacDuct& duct, const AcGePoint3d& point, bool deleteFlange);

bool HaveOneSection(const KyDbHvacDuct& first, const KyDbHvacDuct& second);
// Makes the first of two straight ducts of one section, which share an end, cover both, and erases the second.
TALMIRO_EXPORT bool MergeSameSectionDuct(KyDbHvacDuct& first, KyDbHvacDuct& second);

// The duct keeps the piece up to the first point. Returns the new piece from the second point on, or null.
TALMIRO_EXPORT AcDbObjectId BreakDuctWithPoint(KyDbHvacDuct& duct, AcGePoint3d first, AcGePoint3d second,
                                               bool noAutoMerge);
TALMIRO_EXPORT AcDbObjectId BreakDuctWithPoint(KyDbHvacDuct& duct, const AcGePoint3d& point, bool noAutoMerge);
// At each fitting and valve on them. Returns how many of the ids were ducts.
TALMIRO_EXPORT int BreakDuctWithFit(const AcDbObjectIdArray& ducts);
// Replaces an offset by a straight duct between two elbows, if they fit.
TALMIRO_EXPORT bool BreakOffsetToDuct(AcDbObjectId offset, AcDbObjectId firstDuct, AcDbObjectId secondDuct);

TALMIRO_EXPORT void DeleteDuctFlange(KyDbHvacDuct& duct, bool atEnd);
// A flange at each port of a fitting or valve that has a duct and no flange yet. The id forms heed the setting that
// turns flanges off, and go on to the nodes that are connected to a fitting.
TALMIRO_EXPORT void AddFlange(KyDbPipeNodeBase& node);
TALMIRO_EXPORT void AddFlange(AcDbObjectId node);
TALMIRO_EXPORT void AddFlange(const AcDbObjectIdArray& nodes);

TALMIRO_EXPORT double CalculateTransAxisLength(const SHvacDuctTransData& data, double firstWidth, double secondWidth);
// The length of an offset along the ducts, and how far it leads sideways.
TALMIRO_EXPORT void CalOffsetSize(double& length, double& offset, const SHvacDuctOffsetData& data);

}  // namespace HVAC
