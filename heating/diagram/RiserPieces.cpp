/*
 * Cuts a riser into pieces by sorting its radiator connections by their distance from the main and
 * walking outward from there.
 */
#include "heating/diagram/RiserPieces.h"

#include <utility>

std::vector<RiserPiece> CutDoublePipe(FlowSide side, double main, std::vector<double> ports) {
    std::ranges::sort(ports, {}, [&](double port) { return std::abs(port - main); });
    std::vector<RiserPiece> pieces;
    double from = main;
    for (const double port : ports) {
        // Ports at one height, or at the main itself, add no piece: main 0 with ports 3000, 0,
        // 3000 and 6000 gives 0 to 3000 and 3000 to 6000.
        if (std::abs(port - from) > g_distZero)
            pieces.push_back({std::exchange(from, port), port, side});
    }
    return pieces;
}

std::vector<RiserPiece> CutSinglePipe(const PerSide<double>& mains, std::vector<SinglePipeTap> taps) {
    std::ranges::sort(taps, {}, [&](const SinglePipeTap& tap) { return std::abs(tap.inlet - mains.supply); });
    const auto sameFloor = [](const SinglePipeTap& a, const SinglePipeTap& b) {
        return std::abs(a.inlet - b.inlet) <= g_distZero;
    };
    taps.erase(std::ranges::unique(taps, sameFloor).begin(), taps.end());

    std::vector<RiserPiece> pieces;
    double from = mains.supply;
    for (const SinglePipeTap& tap : taps) {
        // The next piece starts at this tap's outlet: mains 9000 and 0 with one tap 6500/6000 give
        // 9000 to 6500 here and 0 to 6000 as the return.
        pieces.push_back({std::exchange(from, tap.outlet), tap.inlet, FlowSide::Supply});
        if (tap.bypassed)
            pieces.push_back({tap.inlet, tap.outlet, FlowSide::Supply});
    }
    pieces.push_back({mains.back, from, FlowSide::Return});
    return pieces;
}
