#pragma once

#include "platform/drawing/AcDbDatabase.h"

// Whether pipes are drawn with their line widths. It is on until it is switched off, and is not saved.
bool KyDbGetHvacShowLineWeight(AcDbDatabase& database = WorkingDatabase());
void KyDbSetHvacShowLineWeight(bool show, AcDbDatabase& database = WorkingDatabase());

// The name of the dashed linetype, which is added to the drawing when it is missing.
CString KyDbGetHvacDashlineType(AcDbDatabase& database = WorkingDatabase());
