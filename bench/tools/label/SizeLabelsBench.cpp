/*
 * Times one labelling command over a grid of separate pipes, drawn either as plain lines with
 * extended data or as custom pipe entities. The function that adds a pipe is passed in, so both
 * kinds go through the same layout, script and final check. Each iteration draws a new plan with
 * the clock paused and times only the script.
 */
#include <benchmark/benchmark.h>

#include <QApplication>

#include "kernel/nt/NT.h"
#include "platform/editor/Editor.h"
#include "platform/editor/Script.h"
#include "platform/editor/Session.h"
#include "platform/hvac/Hvac.h"
#include "tests/support/ScratchHome.h"

namespace {

void AddPlainPipe(const AcGePoint3d& start, const AcGePoint3d& end) {
    auto line = std::make_unique<AcDbLine>(start, end);
    line->setLayer(NT::GetUserLayer("分户-平面图供水干管"));
    NT::SetXdata(line.get(), "管径", "25");
    NT::SetXdata(line.get(), "管材", "镀锌钢管");
    AddToCurrentSpace(std::move(line));
}

void AddCustomPipe(const AcGePoint3d& start, const AcGePoint3d& end) {
    auto pipe = std::make_unique<KyDbHvacPipe>(start, end);
    pipe->SetSystemName("供水");
    AddToCurrentSpace(std::move(pipe));
}

// One pipe is picked, then all of its kind.
void LabelAllPipes(benchmark::State& state, void (*addPipe)(const AcGePoint3d&, const AcGePoint3d&)) {
    constexpr int kPipesInARow = 100;
    constexpr double kPitch = 4000;
    const ScratchHome home;
    // Must be set before the QApplication below is made, which chooses its platform then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argumentCount = 0;
    const QApplication application(argumentCount, nullptr);
    const EditorSession session({"OrvoKernel", "OrvoTools"});
    NT::SetDefaultValue("暖通空调/标注模块/管径标注/标注形式", CString("自动标注"));
    for (auto _ : state) {
        state.PauseTiming();
        NewDrawing();
        for (long i = 0; i < state.range(); ++i) {
            // Pipe 250 starts at x = 50 * 4000 = 200000 and y = 2 * 4000 = 8000. Pipes are 3000
            // long on a pitch of 4000, so neighbours in a row do not touch.
            const AcGePoint3d start(i % kPipesInARow * kPitch, i / kPipesInARow * kPitch);
            addPipe(start, start + AcGeVector3d(3000, 0));
        }
        // Done while the clock is paused, so that the reactor's work on the new pipes is not
        // charged to the command.
        KyReactors::GetCurDocReactor()->Update();
        state.ResumeTiming();
        // The point 1000,0 lies on the first pipe, which runs from 0,0 to 3000,0.
        if (RunScript({"KNT_GJBZ", "1000,0", "Q", "0,0"}))
            return state.SkipWithError("the command failed");
    }
    // The drawing is new in each iteration, so this sees the last one alone: 1000 pipes and their
    // 1000 labels make 2000 entities.
    if (std::ssize(SelectAll()) != 2 * state.range())
        state.SkipWithError("not every pipe got its label");
}
BENCHMARK_CAPTURE(LabelAllPipes, Plain, AddPlainPipe)->Arg(1000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LabelAllPipes, Custom, AddCustomPipe)->Arg(1000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
