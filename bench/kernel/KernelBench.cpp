#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "bench/Plans.h"
#include "kernel/containers/KyArray.h"
#include "kernel/containers/KyList.h"
#include "kernel/nt/NT.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/editor/Editor.h"
#include "platform/editor/Screen.h"
#include "platform/editor/Session.h"
#include "tests/support/ScratchHome.h"

namespace {

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMicrosecond);
}

void ArrayAppend(benchmark::State& state) {
    for (auto _ : state) {
        KyArray<AcGePoint3d> points;
        for (int i = 0; i < state.range(); ++i)
            points.Append({});
        benchmark::DoNotOptimize(points);
    }
}
BENCHMARK(ArrayAppend)->Apply(Sizes);

void ListReadSortAndThin(benchmark::State& state) {
    for (auto _ : state) {
        KyList<int> list;
        for (int i = 0; i < state.range(); ++i)
            list.Append(i * 7919 % 1000);
        for (int i = 0; i < list.Length(); ++i)
            benchmark::DoNotOptimize(list.GetAt(i));
        list.MergeSort(std::minus<int>());
        for (list.MoveToFirst(); !list.IsEnd(); list.MoveToNext()) {
            if (list.GetCurData() % 2)
                list.DelCur();
        }
    }
}
BENCHMARK(ListReadSortAndThin)->Apply(Sizes);

void SelectAtAPoint(benchmark::State& state) {
    AcDbDatabase drawing;
    SetWorkingDatabase(&drawing);
    AcDbObjectId id;
    for (int i = 0; i < state.range(); ++i)
        NT::CreateLine({i * 100.0, 0}, {i * 100.0, 50}, id);
    drawing.extents();
    for (auto _ : state)
        OrvoSelect::GetInstance()->SelectEntityWithPt({5000, 20}, id, {}, 10);
    SetWorkingDatabase(nullptr);
}
BENCHMARK(SelectAtAPoint)->Apply(Sizes);

// A pick at a point takes the nearest of what a crossing of the box around it meets; the crossing alone is what it
// cost before it ordered them.
void PickOrCross(const AcGePoint3d& point, bool nearest, const ResBufList& filter = {},
                 double halfSize = OrvoSelect::kPickBoxHalfSize) {
    AcDbObjectId id;
    AcDbObjectIdArray ids;
    if (nearest)
        OrvoSelect::GetInstance()->SelectEntityWithPt(point, id, filter, halfSize);
    else
        OrvoSelect::GetInstance()->SelectEntityWithPt(point, ids, filter, halfSize);
}

// The pick alone, the crossing alone, or both in turn on the same drawing: the machine's pace drifts from one
// benchmark to the next by more than the pick's share, so the two are compared within one run ("against the crossing").
enum class Timed { Nearest, Crossing, InTurn };

void TimePicks(benchmark::State& state, Timed timed, const std::function<void(bool)>& pick) {
    using Clock = std::chrono::steady_clock;
    Clock::duration nearest{}, crossing{};
    for (auto _ : state) {
        if (timed != Timed::InTurn) {
            pick(timed == Timed::Nearest);
            continue;
        }
        const Clock::time_point start = Clock::now();
        pick(true);
        const Clock::time_point between = Clock::now();
        pick(false);
        nearest += between - start;
        crossing += Clock::now() - between;
    }
    if (timed == Timed::InTurn)
        state.counters["against the crossing"] = std::chrono::duration<double>(nearest) / crossing;
}

// The pick of a size label along a pipe, where the pick box holds as many lines as the argument, side by side.
void SelectAtAPointAmongLines(benchmark::State& state, Timed timed) {
    AcDbDatabase drawing;
    SetWorkingDatabase(&drawing);
    AcDbObjectId id;
    for (int i = 0; i < state.range(); ++i)
        NT::CreateLine({0, i * 10.0 / state.range()}, {3000, i * 10.0 / state.range()}, id);
    drawing.extents();
    TimePicks(state, timed, [](bool nearest) {
        PickOrCross({1500, 5}, nearest, {{AcDb::kDxfStart, "ORVO_PIPE,LINE,LWPOLYLINE"}}, 10);
    });
    SetWorkingDatabase(nullptr);
}
BENCHMARK_CAPTURE(SelectAtAPointAmongLines, Nearest, Timed::Nearest)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SelectAtAPointAmongLines, Crossing, Timed::Crossing)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SelectAtAPointAmongLines, InTurn, Timed::InTurn)->Arg(5000)->Unit(benchmark::kMillisecond);

// In the middle of a plan fitted to the screen, where the pick box holds about a hundred entities.
void SelectAtAPointZoomedOut(benchmark::State& state, Timed timed) {
    const ScratchHome home;
    const EditorSession session({});
    if (const std::optional<CString> error = OpenDrawing(PlanOf(state)))
        return state.SkipWithError(error->ToUtf8().c_str());
    FitViewToDrawing();
    const AcGePoint3d middle = WorkingDatabase().extents().center();
    AcDbObjectIdArray inBox;
    OrvoSelect::GetInstance()->SelectEntityWithPt(middle, inBox);
    state.counters["in the box"] = static_cast<double>(inBox.size());
    TimePicks(state, timed, [&](bool nearest) { PickOrCross(middle, nearest); });
}
BENCHMARK_CAPTURE(SelectAtAPointZoomedOut, Nearest, Timed::Nearest)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SelectAtAPointZoomedOut, Crossing, Timed::Crossing)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SelectAtAPointZoomedOut, InTurn, Timed::InTurn)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

void UserLayer(benchmark::State& state) {
    const CString id = "空调-系统图风机盘管";
    for (auto _ : state)
        benchmark::DoNotOptimize(NT::GetUserLayer(id));
}
BENCHMARK(UserLayer);

}  // namespace
