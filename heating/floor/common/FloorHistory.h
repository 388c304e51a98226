#pragma once

#include "platform/base/History.h"
#include "platform/catalog/SystemLayers.h"

// The history group of one floor-heating panel.
inline CString FloorHistoryGroup(const CString& panel) {
    return "HVAC\\" + HVAC::GetSysLayerKey(SystemId::FloorHeating) + "\\" + panel;
}
