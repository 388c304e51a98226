/*
 * Times the command that connects a row of radiators to a supply and a return main, once for each
 * of two connection types. The drawing is made anew with the timer paused in each iteration, so
 * the command does not meet its own earlier pipes. The connection type reaches the command through
 * a stored default value, not through the script.
 */
#include <benchmark/benchmark.h>

#include "kernel/equipment/radiator/OrvoGroupRadiator.h"
#include "platform/base/DefaultValues.h"
#include "platform/editor/Script.h"
#include "platform/editor/Session.h"
#include "platform/hvac/network/KyReactors.h"
#include "tests/support/ScratchHome.h"

namespace {

constexpr double kPitch = 2000;

// A row of household radiators beside one supply and one return main.
void DrawRadiatorsAndMains(long count) {
    NewDrawing();
    OrvoGroupRadiator group;
    group.SetSysType(SystemId::HouseholdHeating);
    group.SetLayout({.type = EHvacRadType::TwoRisers,
                     .length = 800,
                     .width = 200,
                     .height = 500,
                     .riserDist = 200,
                     .pipeDist1 = 200});
    for (long i = 0; i < count; ++i) {
        group.SetLocation({i * kPitch, 1000, 200});
        group.AddToDatabase();
    }
    for (const FlowSide side : kFlowSides) {
        const double y = side == FlowSide::Supply ? 0 : -200;
        // The mains end one pitch past the last radiator: with 200 radiators that one is placed at
        // x = 398000 and the mains reach 400000.
        KyDbHvacPipe main({0, y}, {count * kPitch, y});
        main.SetSystemId(SystemId::HouseholdHeating);
        main.SetSystemName(NameOf(side));
        AddToCurrentSpace(main.clone());
    }
    KyReactors::GetCurDocReactor()->Update();
}

void ConnectRadiatorsToMains(benchmark::State& state, int connection) {
    const ScratchHome home;
    const EditorSession session({"OrvoKernel", "OrvoHeatingSystem"});
    // Set once before the loop, since it is the same for the whole benchmark: 0 for DoublePipe, 1
    // for Downflow.
    HVAC::SetDefaultValue("HVAC\\FHCN\\RADCONPIPE\\CONTYPE", connection);
    for (auto _ : state) {
        state.PauseTiming();
        DrawRadiatorsAndMains(state.range());
        state.ResumeTiming();
        if (RunScript({"ORVOFHSRQLGG", ":all", ""}))
            return state.SkipWithError("the command failed");
    }
}
BENCHMARK_CAPTURE(ConnectRadiatorsToMains, DoublePipe, 0)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ConnectRadiatorsToMains, Downflow, 1)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
