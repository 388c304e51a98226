#pragma once

#include "kernel/containers/KyList.h"
#include "platform/drawing/AcDbObjectId.h"

using KyDbObjectIdList = KyDList<AcDbObjectId>;
