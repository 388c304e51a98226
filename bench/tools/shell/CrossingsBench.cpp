/*
 * Times the command that breaks pipes where they cross, on a grid of "#" figures. Each iteration
 * draws a new plan with the clock paused, since the command changes the drawing. The entity count
 * afterwards proves that the breaks were made.
 */
#include <benchmark/benchmark.h>

#include "kernel/nt/XData.h"
#include "platform/drawing/Entities.h"
#include "platform/editor/Editor.h"
#include "platform/editor/Session.h"

namespace {

void AddPipe(const AcGePoint3d& start, const AcGeVector3d& course, const CString& elevation) {
    const AcDbObjectId id = AddToCurrentSpace(std::make_unique<AcDbLine>(start, start + course));
    NT::SetXdata(id, "管径", "25");
    NT::SetXdata(id, "相对标高", elevation);
}

// Figures like "#": each pipe has two crossings.
void DrawCrossingPipes(long count) {
    constexpr int kFiguresInARow = 70;
    constexpr double kPitch = 4000;
    NewDrawing();
    // Each figure takes four pipes, so the count should be a multiple of 4: 2000 pipes make 500
    // figures.
    for (long i = 0; i < count / 4; ++i) {
        const AcGePoint3d corner(i % kFiguresInARow * kPitch, i / kFiguresInARow * kPitch);
        for (const double offset : {1000, 2000}) {
            // The level pair lies at 2.5, below the upright pair at 3, so these are the pipes to
            // be opened.
            AddPipe(corner + AcGeVector3d(0, offset), {3000, 0}, "2.5");
            AddPipe(corner + AcGeVector3d(offset, 0), {0, 3000}, "3");
        }
    }
}

void BreakAtCrossings(benchmark::State& state) {
    const EditorSession session({"OrvoKernel", "OrvoTools"});
    for (auto _ : state) {
        state.PauseTiming();
        DrawCrossingPipes(state.range());
        state.ResumeTiming();
        acedCommandS("KNT_ZDDD", {SelectAll(), ""});
    }
    // In a figure each of the two lower pipes is cut twice into three pieces: 6 pieces and 2 upper
    // pipes make 8 entities from 4.
    if (std::ssize(SelectAll()) != 2 * state.range())
        state.SkipWithError("the lower pipes were not opened");
}
BENCHMARK(BreakAtCrossings)->Arg(2000)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
