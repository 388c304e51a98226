/*
 * Times two editing commands on one long meander of floor heating pipes. DrawLoop builds the
 * meander with the timer paused, and CommandOnALoop then runs a script on it. The drawing is
 * rebuilt in each iteration, so a command never starts from what the one before it left.
 */
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/editor/Script.h"
#include "platform/editor/Session.h"
#include "platform/hvac/Hvac.h"
#include "tests/support/ScratchHome.h"

namespace {

constexpr double kRunLength = 4000, kSpacing = 400;

// One meander with sharp corners.
void DrawLoop(long pieces) {
    NewDrawing();
    // Integer division makes the corners: i = 0 to 4 give (0,0), (4000,0), (4000,400), (0,400),
    // (0,800), so long runs alternate with short steps.
    const auto vertex = [](long i) { return AcGePoint3d((i + 1) / 2 % 2 * kRunLength, i / 2 * kSpacing); };
    for (long i = 0; i < pieces; ++i) {
        auto pipe = std::make_unique<KyDbHvacPipe>(vertex(i), vertex(i + 1));
        pipe->SetSystemId(SystemId::FloorHeating);
        AddToCurrentSpace(std::move(pipe));
    }
    KyReactors::GetCurDocReactor()->Update();
}

void CommandOnALoop(benchmark::State& state, const CStringArray& script) {
    const ScratchHome home;
    // Must be set before the QApplication is made, which picks its platform then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argumentCount = 0;
    const QApplication application(argumentCount, nullptr);
    const EditorSession session({"OrvoKernel", "OrvoHeatingSystem"});
    for (auto _ : state) {
        state.PauseTiming();
        DrawLoop(state.range());
        state.ResumeTiming();
        if (RunScript(script))
            return state.SkipWithError("the command failed");
    }
}
BENCHMARK_CAPTURE(CommandOnALoop, Statistics,
                  CStringArray{"OrvoCoilStatistical", ":crossing 1000,-1 1001,1", "", "0,0"})
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommandOnALoop, Fillet, CStringArray{"OrvoYjCl", ":crossing 1000,-1 1001,1", ""})
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
