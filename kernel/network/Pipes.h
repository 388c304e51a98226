#pragma once

// The operations on pipes. The jig that draws them is in jig/OrvoDrawMultiPipeJig.h.

#include "kernel/network/Blocks.h"
#include "kernel/network/NetworkUtilities.h"
#include "kernel/network/pipes/BendBridges.h"
#include "kernel/network/pipes/CoilCurves.h"
#include "kernel/network/pipes/PipeCrossings.h"
#include "kernel/network/pipes/PipeEditing.h"
#include "kernel/network/pipes/PipeMatching.h"
