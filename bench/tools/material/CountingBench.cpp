/*
 * Times a material count over plans built from one repeated figure, drawn as custom entities or as
 * lines and blocks with extended data. CountMaterials sets up the editor, lets the given function
 * draw the plan once, runs the script once untimed and then times its repetition. Both drawing
 * functions take their positions from CornerOf and their sizes from SizeOf, so the two plans are
 * laid out alike. The text sent to the transcript shows whether anything was counted.
 */
#include <benchmark/benchmark.h>

#include <QApplication>

#include "kernel/nt/Blocks.h"
#include "kernel/nt/NT.h"
#include "platform/drawing/Entities.h"
#include "platform/editor/Screen.h"
#include "platform/editor/Script.h"
#include "platform/editor/Session.h"
#include "platform/hvac/Hvac.h"
#include "platform/ui/Ui.h"

namespace {

// Both plans repeat one figure of five entities, in many sizes: a main, a branch, a valve and two more.
constexpr int kEntitiesInFigure = 5;
// Offsets from a figure's corner: the branch leaves the main at x = 2000 and the valve sits on the
// main at x = 1000.
constexpr AcGeVector3d kMain(3000, 0), kTee(2000, 0), kBranch(0, 1500), kValve(1000, 0);

// Figure 300 is at column 20 of row 2, so its corner is (80000, 8000). A main is 3000 long, which
// leaves 1000 free before the next figure.
AcGePoint3d CornerOf(long figure) {
    constexpr int kFiguresInARow = 140;
    constexpr double kPitch = 4000;
    return {figure % kFiguresInARow * kPitch, figure / kFiguresInARow * kPitch};
}

// The nine sizes repeat along the figures: figure 10 takes index 1, which is 20.
double SizeOf(long figure) {
    constexpr std::array kSizes = {15, 20, 25, 32, 40, 50, 65, 80, 100};
    return kSizes[figure % kSizes.size()];
}

// With a radiator, and the tee that the reactor adds.
void DrawCustom(long figures) {
    for (long i = 0; i < figures; ++i) {
        const AcGePoint3d corner = CornerOf(i);
        // What the parts have in common is set before they join the drawing, so the reactor meets
        // them complete.
        const auto add = [](std::unique_ptr<KyDbPipeEntity> part) {
            part->SetSystemId(SystemId::HouseholdHeating);
            part->SetMaterial("镀锌钢管");
            AddToCurrentSpace(std::move(part));
        };
        for (const auto& [start, course] : {std::pair(corner, kMain), std::pair(corner + kTee, kBranch)}) {
            auto pipe = std::make_unique<KyDbHvacPipe>(start, start + course);
            pipe->SetDiameter(SizeOf(i));
            add(std::move(pipe));
        }
        auto valve = std::make_unique<KyDbHvacValve>();
        valve->SetLocation(corner + kValve);
        add(std::move(valve));
        auto radiator = std::make_unique<KyDbHvacPipeEquipment>();
        radiator->SetEquipType(EquipType::Radiator);
        radiator->SetLocation(corner + kTee + kBranch);
        add(std::move(radiator));
    }
    // Four entities a figure are drawn above, and the tee from this update is the fifth. Without
    // it the plan would be smaller than the benchmark's argument says.
    KyReactors::GetCurDocReactor()->Update();
}

// With a riser, and a second branch at an elbow.
void DrawLines(long figures) {
    EntityList ring;
    ring.push_back(std::make_unique<AcDbCircle>(AcGePoint3d(), 50));
    // One block holding a circle of radius 50 serves all valves and risers; their layers tell them
    // apart.
    const AcDbObjectId symbol = DefineAnonymousBlock(std::move(ring));
    // The layers are looked up once, not again for each entity.
    const CString mains = NT::GetUserLayer("分户-平面图供水干管"), risers = NT::GetUserLayer("分户-平面图供水立管"),
                  valves = NT::GetUserLayer("分户-平面图供水干管上设备");
    for (long i = 0; i < figures; ++i) {
        const AcGePoint3d corner = CornerOf(i);
        const auto add = [&](std::unique_ptr<AcDbEntity> part, const CString& layer) {
            part->setLayer(layer);
            const AcDbObjectId id = AddToCurrentSpace(std::move(part));
            // The data is attached by id here, after the entity has been handed to the drawing.
            // The diameter is stored as text.
            NT::SetXdata(id, "管径", NT::ftoa(SizeOf(i)));
            NT::SetXdata(id, "管材", "镀锌钢管");
            NT::SetXdata(id, "相对标高", "2.8");
            return id;
        };
        add(std::make_unique<AcDbLine>(corner, corner + kMain), mains);
        // The first branch leaves the main at the tee, the second at its far end, where it forms
        // the elbow.
        for (const AcGePoint3d& start : {corner + kTee, corner + kMain})
            add(std::make_unique<AcDbLine>(start, start + kBranch), mains);
        add(std::make_unique<AcDbBlockReference>(corner + kValve, symbol), valves);
        const AcDbObjectId riser = add(std::make_unique<AcDbBlockReference>(corner, symbol), risers);
        // A riser has a start and an end elevation besides the relative one that each part gets.
        NT::SetXdata(riser, "起始标高", "0");
        NT::SetXdata(riser, "终点标高", "3");
    }
}

CString g_output;

void CountMaterials(benchmark::State& state, void (*draw)(long)) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int noArguments = 0;
    const QApplication application(noArguments, nullptr);
    InstallUi();
    const EditorSession session({"OrvoKernel", "OrvoTools"});
    SetTranscriptSink([](const CString& text) { g_output += text; });
    NewDrawing();
    // The argument counts entities, so 10,000 means 2000 figures.
    draw(state.range() / kEntitiesInFigure);

    const CStringArray count = {"KNT_CLBTJ", ":click 215", ":get 214"};
    RunScript(count);  // brings the drawing's indexes up to date
    for (auto _ : state)
        RunScript(count);
    if (!g_output.Contains("214 = ") || g_output.Contains("214 = 0"))
        state.SkipWithError("nothing was counted");
}
// With a fixed number of iterations the library does not call the function again to find a
// suitable count, so the large plan is not redrawn for that.
BENCHMARK_CAPTURE(CountMaterials, Custom, DrawCustom)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CountMaterials, LineDrawn, DrawLines)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
