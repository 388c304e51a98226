#pragma once

#include "platform/drawing/ResBuf.h"
#include "tools/material/table/CMaterialListSettings.h"

// The older kind of table, of lines and texts with XData; see docs/formats/material-list.md. It is only read.

ResBufList OldTableFilter();

// All parts of each table to which one of the picked parts belongs, in the order of picking. None is empty.
std::vector<AcDbObjectIdArray> CollectOldTables(const AcDbObjectIdArray& pickedParts);

// Into the table settings.
void ReadOldSettings(AcDbObjectId part);
TableDirection ReadOldDirection(AcDbObjectId part);
MaterialList ReadOldTable(const AcDbObjectIdArray& parts);
