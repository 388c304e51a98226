/*
 * Times opening and saving large plans, both as whole programs in child processes and as single
 * read, write and query calls in this process. The plans come from PlanOf, which keeps them in the
 * build folder, and are fetched before the timed loops. The write benchmark compares a drawing
 * left as it was read with one whose objects were all opened for change.
 */
#include "bench/Plans.h"
#include "platform/drawing/AcGiWorldDraw.h"
#include "platform/dxf/Dxf.h"

namespace {

const std::string kOutput = BUILD_FOLDER "checks/plan-saved.dxf";

// These two come first, while this process is small: a child's peak starts from its parent's.
void OpenAndSaveWithTalmiro(benchmark::State& state) {
    // The command is put together once, before the timed loop, so making a missing plan does not
    // count.
    TimeProcess(state, {BUILD_FOLDER "bin/talmiro", PlanOf(state), "--output", kOutput});
}
// The work is done in a child process, which this process's own CPU time would not show, hence the
// real time.
BENCHMARK(OpenAndSaveWithTalmiro)->Arg(10'000)->Arg(100'000)->UseRealTime()->Unit(benchmark::kMillisecond);

void OpenAndSaveWithEzdxf(benchmark::State& state) {
    TimeProcess(state, {kPython, "-c", "import sys, ezdxf; ezdxf.readfile(sys.argv[1]).saveas(sys.argv[2])",
                        PlanOf(state), kOutput});
}
BENCHMARK(OpenAndSaveWithEzdxf)->Arg(100'000)->UseRealTime()->Unit(benchmark::kMillisecond);

void ReadPlan(benchmark::State& state) {
    const CString path = PlanOf(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadDxfFile(path));
}
BENCHMARK(ReadPlan)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void WritePlan(benchmark::State& state, bool changed) {
    const DxfReadResult plan = ReadDxfFile(PlanOf(state));
    // For AsRead the list is empty and nothing is touched; for AllChanged each object passes
    // through assertWriteEnabled once, before the timing.
    for (const AcDbObjectId id : changed ? plan.database->allObjectIds() : AcDbObjectIdArray())
        OpenForUpkeep<AcDbObject>(id)->assertWriteEnabled();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteDxf(*plan.database));
}
BENCHMARK_CAPTURE(WritePlan, AsRead, false)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WritePlan, AllChanged, true)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The index's answer and the exact test, around a column: walls, outline and hatch.
void SmallCrossingInPlan(benchmark::State& state) {
    const DxfReadResult plan = ReadDxfFile(PlanOf(state));
    const AcDbExtents box = AcDbExtents::Around({42000, 36000}, 500);
    // The answer is dropped: asking once beforehand keeps the one-time cost of a first query out
    // of the figure.
    plan.database->entitiesInBox(box);
    for (auto _ : state) {
        for (const AcDbObjectId id : plan.database->entitiesInBox(box))
            benchmark::DoNotOptimize(EntityOutline::Of(*Peek<AcDbEntity>(id)).Meets2d(box));
    }
}
BENCHMARK(SmallCrossingInPlan)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
