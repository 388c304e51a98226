#include <benchmark/benchmark.h>

#include "platform/hvac/floor/KyDbHvacCoilPipe.h"

namespace {

// What one sample of a drag costs in a hall of 20 x 20 m at a spacing of 100. The argument is the pattern.
void LayOutCoil(benchmark::State& state) {
    const SCoilPipeBdData side{.haveBoundary = false, .spaceIn = 100};
    KyDbHvacCoilPipe coil;
    coil.SetRectCoilType(static_cast<CoilPattern>(state.range()));
    coil.SetCoilsDist(side.spaceIn);
    coil.SetTopBdData(side);
    coil.SetBotBdData(side);
    coil.SetLeftBdData(side);
    coil.SetRightBdData(side);
    int sample = 0;
    for (auto _ : state) {
        coil.SetTopRightPoint({20000, 20000.0 + sample++ % 2});
        benchmark::DoNotOptimize(coil.GetLength());
    }
}
BENCHMARK(LayOutCoil)->DenseRange(0, kCoilPatternCount - 1, 2)->Unit(benchmark::kMillisecond);

}  // namespace
