#pragma once

#include "kernel/equipment/radiator/RadiatorParts.h"

// How a diagram's riser is cut so that it is recognised floor by floor: at its radiators and nowhere else. All values
// are heights along the riser. The pieces at its ends start at their mains.

struct RiserPiece {
    double from;
    double to;
    FlowSide side;
};

// Where the radiators of one floor meet a single-pipe riser.
struct SinglePipeTap {
    double inlet;
    double outlet;
    bool bypassed;  // the riser runs on between the two
};

// The shortest piece at a main that leaves room for any joint.
inline constexpr double kShortestEndPiece = 800;

// One of the two risers of a double-pipe system, from its main to the furthest port.
std::vector<RiserPiece> CutDoublePipe(FlowSide side, double main, std::vector<double> ports);
std::vector<RiserPiece> CutSinglePipe(const PerSide<double>& mains, std::vector<SinglePipeTap> taps);
