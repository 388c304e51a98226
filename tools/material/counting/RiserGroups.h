#pragma once

#include "companions/pipekeeper/CRHPerpRiser.h"
#include "tools/material/counting/Tally.h"

// A line-drawn riser with its links, its radiators and the fittings between them.
void StatPerpRiser(const SRHRiserSys& system, Tally& tally);

// One group of a line-drawn radiator that is made of pieces.
SMaterialList RadiatorGroupItem(const CHKRadiator& radiator, const SHKRadPieceNum& group);
