/*
 * Times the command that connects one outdoor unit and a row of indoor units to a refrigerant
 * main. Units and main are drawn again in each iteration with the timer paused, and the script
 * then selects the whole drawing. Ports and main carry the same system name.
 */
#include <benchmark/benchmark.h>

#include "platform/editor/Script.h"
#include "platform/editor/Session.h"
#include "platform/hvac/Hvac.h"
#include "tests/support/ScratchHome.h"

namespace {

constexpr double kPitch = 3000;

KyDbHvacPipeEquipment UnitWithOnePort(EquipType type) {
    KyHvacEquipPortDef port;
    port.SetSystemName("冷媒");
    // The port's height of 100 on a unit placed at 2800 gives 2900, the height of the main.
    port.SetStartPoint({200, -300, 100});
    port.SetDirection({0, -1});
    port.SetLength(200);
    KyDbHvacPipeEquipment unit;
    unit.SetEquipType(type);
    unit.SetLength(1000);
    unit.SetWidth(600);
    unit.AppendPortData(port);
    return unit;
}

// An outdoor unit and a row of indoor units beside one main.
void DrawUnitsAndMain(long count) {
    NewDrawing();
    // The bound is inclusive because unit 0 is the outdoor one: an argument of 100 draws 101
    // units, the last at x = 300000, where the main ends.
    for (long i = 0; i <= count; ++i) {
        KyDbHvacPipeEquipment unit = UnitWithOnePort(i == 0 ? EquipType::OutdoorUnit : EquipType::IndoorUnit);
        unit.SetLocation({i * kPitch, 3000, 2800});
        AddToCurrentSpace(unit.clone());
    }
    KyDbHvacPipe main({0, 0, 2900}, {count * kPitch, 0, 2900});
    main.SetSystemId(SystemId::Refrigerant);
    main.SetSystemName("冷媒");
    AddToCurrentSpace(main.clone());
    KyReactors::GetCurDocReactor()->Update();
}

void ConnectVrvUnits(benchmark::State& state) {
    const ScratchHome home;
    const EditorSession session({"OrvoKernel", "OrvoHeatingSystem"});
    for (auto _ : state) {
        state.PauseTiming();
        DrawUnitsAndMain(state.range());
        state.ResumeTiming();
        if (RunScript({"ORVOVRVSBLG", ":all", ""}))
            return state.SkipWithError("the command failed");
    }
}
BENCHMARK(ConnectVrvUnits)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
