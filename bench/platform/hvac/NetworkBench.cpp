/*
 * Times the upkeep of a connected pipe network: changing one pipe, drawing the whole, loading it
 * from DXF text and asking about a connection. The Network struct builds the same shape for each
 * benchmark and makes its own database the working one, which AddPipe then draws into. The
 * reactor's Update call follows the drawing and each later change. Running a small and a large
 * network side by side shows how the cost grows with size.
 */
#include <benchmark/benchmark.h>

#include "platform/dxf/Dxf.h"
#include "platform/hvac/Hvac.h"
#include "platform/hvac/network/KyDbPipeGraph.h"

namespace {

constexpr double kPitch = 1000;
constexpr int kBranchesOnAMain = 24;

AcDbObjectId AddPipe(const AcGePoint3d& start, const AcGePoint3d& end) {
    return AddToCurrentSpace(std::make_unique<KyDbHvacPipe>(start, end));
}

// One connected network in a working drawing of its own: a trunk along Y, mains along X, and their branches.
struct Network {
    explicit Network(int pipes) {
        SetWorkingDatabase(&database);
        // A main and its 24 branches make 25 pipes: 5000 gives 200 mains, and 5001 pipes with the
        // trunk. A remainder is dropped.
        const int mains = pipes / (kBranchesOnAMain + 1);
        trunk = AddPipe({0, 0}, {0, mains * kPitch});
        for (int row = 0; row < mains; ++row) {
            const double y = row * kPitch;
            AddPipe({0, y}, {kBranchesOnAMain * kPitch, y});
            // Columns start at 1 because the trunk runs at x = 0. Branches are half a pitch long,
            // so they end short of the next main.
            for (int column = 1; column <= kBranchesOnAMain; ++column)
                AddPipe({column * kPitch, y}, {column * kPitch, y + kPitch / 2});
        }
        KyReactors::GetCurDocReactor()->Update();
    }

    AcDbDatabase database;
    AcDbObjectId trunk;
};

void AddAndEraseOnePipe(benchmark::State& state) {
    Network network(state.range(0));
    for (auto _ : state) {
        // Starts on the first main, halfway between the trunk and the first branch, and runs away
        // from the rest of the network, so it touches that main alone.
        const AcDbObjectId pipe = AddPipe({kPitch / 2, 0}, {kPitch / 2, -kPitch});
        KyReactors::GetCurDocReactor()->Update();
        EraseObject(pipe);
        // A second update takes in the erasure within the same iteration, which leaves the network
        // as it was for the next one.
        KyReactors::GetCurDocReactor()->Update();
    }
}
BENCHMARK(AddAndEraseOnePipe)->Arg(50)->Arg(50000)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void DrawNetwork(benchmark::State& state) {
    for (auto _ : state)
        Network network(state.range(0));
}
BENCHMARK(DrawNetwork)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Reading the file and working out the connections.
void LoadNetwork(benchmark::State& state) {
    // The network is a temporary, gone after this statement; the loop needs just the text.
    const std::string file = WriteDxf(Network(state.range(0)).database);
    for (auto _ : state) {
        const DxfReadResult drawing = ReadDxf(file, "network");
        SetWorkingDatabase(drawing.database.get());
    }
}
BENCHMARK(LoadNetwork)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// A new KyDbPipeNetworks is made in each iteration, so nothing held in that object carries over to
// the next.
void ReadWholeNetwork(benchmark::State& state) {
    Network network(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(KyDbPipeNetworks().AreConnected(network.trunk, network.trunk));
}
BENCHMARK(ReadWholeNetwork)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
