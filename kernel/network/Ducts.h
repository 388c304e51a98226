#pragma once

// The operations on air ducts.

#include "kernel/network/ducts/DuctEditing.h"
#include "kernel/network/ducts/OrvoDuctConnectTwoDuct.h"
#include "kernel/network/ducts/OrvoDuctFittingFactory.h"
