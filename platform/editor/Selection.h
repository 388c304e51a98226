#pragma once

#include <functional>

#include "platform/drawing/AcDbEntity.h"

// A filter is a ResBufList; an empty one lets everything pass:
//
//     {{AcDb::kDxfStart, "ORVO_PIPE,LINE"}, {AcDb::kDxfOperator, "<OR"}, {70, 11401}, {8, "*干管"},
//     {AcDb::kDxfOperator, "OR>"}}

struct SelectionPrompt {
    CString prompt;        // empty: the editor's own
    CString removePrompt;  // the same
    bool single = false;   // ends with the first pick
    CString keywords;      // as for acedInitGet
    // Gets each keyword that is typed. A single selection then ends; any other goes on.
    std::function<void(const CString& keyword)> onKeyword;
};

// Asks the user, or takes the selection made before the command. RTNORM with at least one entity, in the order of
// picking (a window in handle order); RTERROR for none; RTCAN.
int acedSSGet(const SelectionPrompt& prompt, const ResBufList& filter, AcDbObjectIdArray& result);

// These ask nothing, and answer in handle order.
AcDbObjectIdArray SelectAll(const ResBufList& filter = {});  // without frozen layers
// In plan, against what is drawn, whatever the view. The corners are in the UCS.
AcDbObjectIdArray SelectCrossing(const AcGePoint3d& corner, const AcGePoint3d& opposite, const ResBufList& filter = {});
AcDbObjectIdArray SelectWindow(const AcGePoint3d& corner, const AcGePoint3d& opposite, const ResBufList& filter = {});
// The same crossing in the order of a pick at a point of the world, such as its centre: for a pick with its own box.
AcDbObjectIdArray SelectCrossingNearestFirst(const AcGePoint3d& corner, const AcGePoint3d& opposite,
                                             const AcGePoint3d& point, const ResBufList& filter = {});

// The matching entity that is drawn nearest to a point of the world, within the pick box; null when there is none.
// Of entities that lie on each other, the one drawn last.
AcDbObjectId PickEntity(const AcGePoint3d& point, const ResBufList& filter = {});
// All that the pick box holds there, in that order: for a pick that passes over what it cannot use to the next.
AcDbObjectIdArray PickEntities(const AcGePoint3d& point, const ResBufList& filter = {});

// The side of the pick box, in drawing units.
double GetPickBoxWcsSize();
