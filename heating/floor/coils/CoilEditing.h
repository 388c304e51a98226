#pragma once

#include <functional>

#include "platform/hvac/floor/KyDbHvacCoilPipe.h"

// Makes a change to an open coil, unless it cannot be written, and renews the sleeves of the expansion joints over it.
void ChangeCoil(KyDbHvacCoilPipe& coil, const std::function<void()>& change);
