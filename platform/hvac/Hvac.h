#pragma once

// The HVAC entities and their reactor. The pipe graph is in network/KyDbPipeGraph.h.

#include "platform/hvac/attached/KyDbHvacDuctFlange.h"
#include "platform/hvac/attached/KyDbHvacPipeLabel.h"
#include "platform/hvac/core/HvacDisplay.h"
#include "platform/hvac/core/HvacGeometry.h"
#include "platform/hvac/equipment/KyDbHvacPipeEquipment.h"
#include "platform/hvac/fittings/KyDbHvacDuctFitting.h"
#include "platform/hvac/fittings/KyDbHvacFitting.h"
#include "platform/hvac/fittings/KyDbHvacValve.h"
#include "platform/hvac/floor/KyDbHvacCoilPipe.h"
#include "platform/hvac/floor/KyDbHvacTelescopeCase.h"
#include "platform/hvac/members/KyDbHvacDuct.h"
#include "platform/hvac/members/KyDbHvacPipe.h"
#include "platform/hvac/network/KyReactors.h"
