#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Files.h"
#include "platform/drawing/AcGiWorldDraw.h"
#include "platform/dxf/Dxf.h"

namespace {

constexpr int kEntitiesInRoom = 10;
const std::string kPython = "/usr/bin/python3";
const std::string kOutput = BUILD_FOLDER "checks/plan-saved.dxf";

// The process's peak memory in MB, or nothing when it failed.
std::optional<double> RunProcess(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t process = 0;
    int status = 0;
    rusage usage{};
    if (posix_spawn(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
        wait4(process, &status, 0, &usage) < 0 || status != 0)
        return std::nullopt;
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Made once and kept in the build folder.
std::string PlanOf(const benchmark::State& state) {
    const std::string rooms = std::to_string(state.range(0) / kEntitiesInRoom);
    const std::string path = BUILD_FOLDER "checks/plan-" + rooms + ".dxf";
    if (!FileExists(path))
        RunProcess({kPython, SOURCE_FOLDER "bench/make_plan.py", rooms, path});
    return path;
}

void TimeProcess(benchmark::State& state, const std::vector<std::string>& command) {
    for (auto _ : state) {
        const std::optional<double> peak = RunProcess(command);
        if (!peak)
            return state.SkipWithError("the program failed");
        state.counters["peak MB"] = *peak;
    }
}

// These two come first, while this process is small: a child's peak starts from its parent's.
void OpenAndSaveWithTalmiro(benchmark::State& state) {
    TimeProcess(state, {BUILD_FOLDER "bin/talmiro", PlanOf(state), "--output", kOutput});
}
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
    plan.database->entitiesInBox(box);
    for (auto _ : state) {
        for (const AcDbObjectId id : plan.database->entitiesInBox(box))
            benchmark::DoNotOptimize(EntityOutline::Of(*Peek<AcDbEntity>(id)).Meets2d(box));
    }
}
BENCHMARK(SmallCrossingInPlan)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
