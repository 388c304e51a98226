/*
 * Times snapping, picking, joining and moving in drawings with many entities. The snap and join
 * benchmarks draw their own lines, while the move works on a generated plan opened from a file.
 * Drawing and selecting are done outside the timed part where a command would change its input.
 * The chain join and the move check the final drawing after the loop, so a command that did
 * nothing is not reported as a fast one.
 */
#include <benchmark/benchmark.h>

#include "bench/Plans.h"
#include "platform/drawing/Entities.h"
#include "platform/editor/Editor.h"
#include "platform/editor/Script.h"
#include "platform/editor/Session.h"
#include "platform/editor/picking/Snap.h"
#include "tests/support/ScratchHome.h"

namespace {

constexpr int kLinesInARow = 300;
constexpr double kStep = 200;

// Rows of lines that meet end to end.
void DrawRows(long count) {
    NewDrawing();
    for (long i = 0; i < count; ++i) {
        const AcGePoint3d start(i % kLinesInARow * kStep, i / kLinesInARow * kStep);
        AddToCurrentSpace(std::make_unique<AcDbLine>(start, start + AcGeVector3d(kStep, 0)));
    }
    RunScript({"ZOOM", "E"});
}

void SnapAndPickWithTheWholePlanInView(benchmark::State& state) {
    const EditorSession session({});
    DrawRows(state.range());
    for (auto _ : state) {
        // The point lies 10 off in x and y from (5000, 400), where two lines of the third row
        // meet; even the smallest argument, 1000, fills that row.
        benchmark::DoNotOptimize(FindSnap({5010, 410}, AcGePoint3d()));
        benchmark::DoNotOptimize(PickEntity({5010, 410}));
    }
}
BENCHMARK(SnapAndPickWithTheWholePlanInView)->Arg(1000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void JoinLinesIntoPolylines(benchmark::State& state) {
    const EditorSession session({});
    for (auto _ : state) {
        state.PauseTiming();
        DrawRows(state.range());
        state.ResumeTiming();
        // The answers in order: multiple, the selection and its end, yes to turning lines into
        // polylines, join, the default fuzz distance, and the end of the command.
        acedCommandS("PEDIT", {"M", SelectAll(), "", "Y", "J", "", ""});
    }
}
BENCHMARK(JoinLinesIntoPolylines)->Arg(2000)->Arg(20'000)->Unit(benchmark::kMillisecond);

// One staircase of lines, each `gap` short of where the next begins.
void DrawStaircase(long count, double gap) {
    NewDrawing();
    AcGePoint3d corner;
    for (long i = 0; i < count; ++i) {
        const AcGeVector3d step = i % 2 == 0 ? AcGeVector3d(kStep, 0) : AcGeVector3d(0, kStep);
        // The corner moves on by the full step whatever the gap, so gaps do not add up: with a gap
        // of 10 a line is 190 long and the next one starts at 200.
        AddToCurrentSpace(std::make_unique<AcDbLine>(corner, corner + step * (1 - gap / kStep)));
        corner += step;
    }
    RunScript({"ZOOM", "E"});
}

// The fuzz distance is a little wider than the gaps.
void JoinALongChain(benchmark::State& state, double gap) {
    const EditorSession session({});
    for (auto _ : state) {
        state.PauseTiming();
        DrawStaircase(state.range(), gap);
        state.ResumeTiming();
        // For a gap of 10 the fuzz distance is 15, enough to bridge it but far below the step of
        // 200; for touching lines it is 0.
        acedCommandS("PEDIT", {"M", SelectAll(), "", "Y", "J", gap * 1.5, ""});
    }
    // Looks at the drawing of the last iteration, where one polyline must be all that is left.
    if (SelectAll().size() != 1)
        state.SkipWithError("the chain was not joined into one polyline");
}
BENCHMARK_CAPTURE(JoinALongChain, Touching, 0)->Arg(2000)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(JoinALongChain, Gaps, 10)->Arg(2000)->Arg(20'000)->Unit(benchmark::kMillisecond);

// A move of the whole plan, selected beforehand as Ctrl+A does, and its undo step, each with the index update that
// the window's next picture needs.
void MoveAll(benchmark::State& state) {
    const ScratchHome home;
    const EditorSession session({});
    if (const std::optional<CString> error = OpenDrawing(PlanOf(state)))
        return state.SkipWithError(error->ToUtf8().c_str());
    const AcGePoint3d corner = WorkingDatabase().extents().maxPoint();
    for (auto _ : state) {
        state.PauseTiming();
        RunScript({":all"});
        state.ResumeTiming();
        // As the selection stands already, the two points answer MOVE directly; U then takes the
        // move back, so the next iteration starts from the same plan.
        RunScript({"MOVE", "0,0", "1000,500", "U"});
    }
    if (WorkingDatabase().extents().maxPoint() != corner)
        state.SkipWithError("the plan was not moved back");
}
BENCHMARK(MoveAll)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
