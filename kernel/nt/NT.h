#pragma once

// All of the kernel's free functions, and the prompt service.

#include "kernel/nt/CNTSystemSettings.h"
#include "kernel/nt/CurveUtilities.h"
#include "kernel/nt/EditorUtilities.h"
#include "kernel/nt/EntityUtilities.h"
#include "kernel/nt/TextStyles.h"
#include "kernel/nt/UserLayers.h"
#include "kernel/nt/XData.h"
#include "kernel/select/OrvoSelect.h"
#include "platform/base/DefaultValues.h"
#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"
