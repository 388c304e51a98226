#pragma once

#include "platform/drawing/AcDbObjectId.h"

// The drawing's linetype of that name, loaded from the linetype file when it is missing. Null when neither has it.
AcDbObjectId LoadLinetype(AcDbDatabase& database, const CString& name);
