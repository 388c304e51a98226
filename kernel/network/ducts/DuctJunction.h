#pragma once

#include "platform/drawing/Open.h"
#include "platform/hvac/fittings/KyDbHvacDuctFitting.h"

// What the tees and crosses of OrvoDuctFittingFactory share.

// Where two extended ducts meet in space.
std::optional<AcGePoint3d> MeetingOf(AcDbObjectId first, AcDbObjectId second);
// A tolerance that grows with the coordinates.
AcGeTol ToleranceAt(const AcGePoint3d& point);
// Empty when there are fewer than two ducts, or the main is none of them.
AcDbObjectIdArray WithMainFirst(AcDbObjectIdArray ducts, AcDbObjectId main);

// The fittings, open for write, that are located at the point, or that cover it and join two of the ducts.
std::vector<Opened<KyDbHvacDuctFitting>> FittingsAt(const AcGePoint3d& point, const AcDbObjectIdArray& ducts = {});
// Lets the reactor settle the junction, once more if its fitting is of another type. `title` names that type.
Opened<KyDbHvacDuctFitting> Regenerated(const AcGePoint3d& junction, FittingType type, const CString& title);

// The main duct, and the first of the others that is not parallel to it and meets it.
struct DuctJunction {
    AcDbObjectId main;
    AcDbObjectId branch;
    AcGePoint3d point;
    AcDbObjectIdArray rest;

    static std::optional<DuctJunction> Find(const AcDbObjectIdArray& ducts, AcDbObjectId main);

    bool IsMeetingOf(AcDbObjectId first, AcDbObjectId second) const;
    // Whether a third duct leads to the point too.
    bool IsConfirmed() const;
};
