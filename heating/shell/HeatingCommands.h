#pragma once

#include "platform/editor/Commands.h"

std::span<const KyCmdTable> HeatingCommands();
