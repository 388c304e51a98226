#pragma once

#include <functional>

#include "platform/hvac/floor/KyDbHvacCoilPipe.h"

// Makes a change to an open coil, unless it cannot be written, and renews the sleeves of the expansion joints over it.
// The pipes that end on its ports go on ending there.
void ChangeCoil(KyDbHvacCoilPipe& coil, const std::function<void()>& change);
