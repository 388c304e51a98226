#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>

#include "bench/Plans.h"
#include "platform/drawing/Entities.h"
#include "platform/editor/Editor.h"
#include "platform/editor/Input.h"
#include "platform/editor/Session.h"
#include "platform/ui/ScreenPainter.h"
#include "platform/ui/Ui.h"
#include "platform/view/Picture.h"

namespace {

constexpr int kEntities = 100'000;
constexpr int kManyEntities = 1'000'000;
constexpr double kTwentyRoomsWide = 52;  // drawing units a pixel

// The editor with the benchmark's plan open.
struct Program {
    explicit Program(benchmark::State& state) {
        InstallUi();
        if (const std::optional<CString> error = OpenDrawing(PlanOf(state)))
            state.SkipWithError(error->ToUtf8().c_str());
    }

    QTemporaryDir folder;
    bool isolated = qputenv("TALMIRO_HOME", folder.path().toUtf8()) && qputenv("QT_QPA_PLATFORM", "offscreen");
    int argumentCount = 0;
    QApplication application{argumentCount, nullptr};
    EditorSession session{{}};
};

// Moves the cursor and paints the screen for as long as the benchmark runs.
class SweepingWindow : public EditorWindow {
public:
    explicit SweepingWindow(benchmark::State& state) : m_state(state) { SetEditorWindow(this); }
    ~SweepingWindow() override { SetEditorWindow(nullptr); }

    void ScreenChanged() override {
        if (m_finished)
            return;
        Repaint();
        m_finished = !m_state.KeepRunning();
        m_pointer = QPointF(400 + m_moves * 7 % 800, 200 + m_moves * 3 % 600);
        ++m_moves;
        using enum InputEvent::Kind;
        PostInput({m_finished ? Escape : Move, CurrentScreen().view.PointAt(m_pointer.x(), m_pointer.y())});
    }

    void Repaint() override {
        QPainter device(&m_image);
        m_painter.Paint(device, CurrentScreen(), m_pointer, false);
    }

    void DrawingReplaced() override {}

private:
    benchmark::State& m_state;
    QImage m_image{CurrentScreen().view.width, CurrentScreen().view.height, QImage::Format_RGB32};
    ScreenPainter m_painter{WorkingDatabase()};
    QPointF m_pointer;
    int m_moves = 0;
    bool m_finished = false;
};

// With the whole plan in view, snaps included.
void CursorMoveInADrag(benchmark::State& state) {
    const Program program(state);
    const AcDbObjectId circle = AddToCurrentSpace(std::make_unique<AcDbCircle>(AcGePoint3d(), 5000));
    const SweepingWindow window(state);
    AcGePoint3d end;
    acedDragGen(
        {circle}, "", [](const AcGePoint3d& at) { return AcGeMatrix3d::translation(at.asVector()); }, end);
}
BENCHMARK(CursorMoveInADrag)->Arg(kEntitiesInRoom)->Arg(kEntities)->Unit(benchmark::kMillisecond);

void Redraw(benchmark::State& state, bool zoomedIn) {
    const Program program(state);
    Viewport view = CurrentScreen().view;
    if (zoomedIn)
        view.pixelSize = kTwentyRoomsWide;
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderDrawing(WorkingDatabase(), view));
}
BENCHMARK_CAPTURE(Redraw, Whole, false)->Arg(kEntities)->Arg(kManyEntities)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redraw, ZoomedIn, true)->Arg(kEntities)->Unit(benchmark::kMillisecond);

void OpenAndPngWithTalmiro(benchmark::State& state) {
    TimeProcess(state, {BUILD_FOLDER "bin/talmiro", PlanOf(state), "--png", BUILD_FOLDER "checks/plan.png"});
}
BENCHMARK(OpenAndPngWithTalmiro)->Arg(kEntities)->UseRealTime()->Unit(benchmark::kMillisecond);

void OpenAndPdfWithLibreCad(benchmark::State& state) {
    const std::string program = "/usr/bin/librecad";
    if (!FileExists(program))
        return state.SkipWithError("not installed");
    TimeProcess(state, {program, "dxf2pdf", "--fit", "-o", BUILD_FOLDER "checks/plan.pdf", PlanOf(state)});
}
BENCHMARK(OpenAndPdfWithLibreCad)->Arg(kEntities)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
