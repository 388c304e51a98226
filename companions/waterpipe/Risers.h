#pragma once

#include "companions/waterpipe/PipeSettings.h"

// Places a riser, or a pair under one number, at each pick.
void PlaceRisers(PipeSettings& settings);
