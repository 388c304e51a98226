#pragma once

#include "platform/base/CString.h"

// What the program loads at its start, in this order.
inline CStringArray ModuleNames() {
    return {"OrvoKernel", "talmiro_waterpipe", "talmiro_pipekeeper", "FumeBase", "OrvoHeatingSystem", "OrvoTools"};
}
