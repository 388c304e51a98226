#pragma once

#include "platform/hvac/attached/KyHvacDuctLabelData.h"
#include "platform/hvac/members/KyDbHvacPipe.h"

// The item with the value that the pipe has for its name. An elevation mark shows no plus sign.
KyHvacDuctLabelData ReadFromPipe(KyHvacDuctLabelData item, const KyDbHvacPipe& pipe, bool elevationMark = false);
