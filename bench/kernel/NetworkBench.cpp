/*
 * Times merging pipes and following connected lines on rows of equal pieces laid end to end. Rows
 * builds the pieces in a database of its own, and TimeOnRows does this with the timer paused
 * before it hands their ids to the work. The row length decides the shape: 50 gives many short
 * rows, the full count gives one long chain.
 */
#include <benchmark/benchmark.h>

#include "kernel/network/Pipes.h"
#include "platform/drawing/Entities.h"
#include "platform/hvac/Hvac.h"

namespace {

constexpr double kStep = 500;

// Pieces end to end along X, in rows of the given length, in a working drawing of their own.
template <class Piece>
struct Rows {
    Rows(int count, int inRow) {
        SetWorkingDatabase(&database);
        for (int i = 0; i < count; ++i) {
            // With 50 in a row, piece 49 ends at x = 25000 and piece 50 starts the next row at (0,
            // 500).
            const AcGePoint3d start(i % inRow * kStep, i / inRow * kStep);
            ids.push_back(AddToCurrentSpace(std::make_unique<Piece>(start, start + AcGeVector3d(kStep, 0))));
        }
    }

    AcDbDatabase database;
    AcDbObjectIdArray ids;
};

// The work is a plain function pointer, so the lambdas given here cannot capture anything.
template <class Piece>
void TimeOnRows(benchmark::State& state, int inRow, void (*work)(const AcDbObjectIdArray&)) {
    for (auto _ : state) {
        state.PauseTiming();
        const Rows<Piece> rows(state.range(0), inRow);
        state.ResumeTiming();
        work(rows.ids);
    }
}

void MergePipesByLine(benchmark::State& state) {
    TimeOnRows<KyDbHvacPipe>(state, 50, [](const AcDbObjectIdArray& ids) { HVAC::MergePipe(ids, true); });
}

void AutoMergeChain(benchmark::State& state) {
    TimeOnRows<KyDbHvacPipe>(state, state.range(0), [](const AcDbObjectIdArray& ids) {
        // One pipe is handed over, in a chain as long as the argument.
        HVAC::AutoMergePipe(*OpenForWrite<KyDbHvacPipe>(ids.front()), true, true);
    });
}

void FollowLoop(benchmark::State& state) {
    TimeOnRows<AcDbLine>(state, state.range(0), [](const AcDbObjectIdArray& ids) {
        AcDbObjectIdArray loop{ids.front()};
        HVAC::SelectConnectPipecoil(loop, {});
    });
}

BENCHMARK(MergePipesByLine)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(AutoMergeChain)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FollowLoop)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
