/*
 * Times the editor's cursor drag, redraw, wheel zoom, select-all and whole-process export on
 * generated plans. The interactive cases first build a Program, which opens the plan, and then a
 * window or Screenshots object that sizes its image from the current screen, so that order
 * matters. In the two window cases the benchmark's loop is turned inside out: ScreenChanged
 * paints, asks the state whether to go on and posts the next input, which leads to the next
 * ScreenChanged. The remaining cases use the ordinary benchmark loop or hand a command line to
 * TimeProcess.
 */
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

    // Members are built in this order and destroyed in reverse. The folder must exist before its
    // path goes into the environment, and both variables must be set before QApplication reads its
    // platform. The folder outlives the session and the application.
    QTemporaryDir folder;
    bool isolated = qputenv("TALMIRO_HOME", folder.path().toUtf8()) && qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps a reference to this count, so it has to be a member that outlives the
    // application, not a temporary.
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
        // KeepRunning must not be called again once it has returned false, yet the Escape posted
        // then may still change the screen.
        if (m_finished)
            return;
        Repaint();
        // The first call starts the clock, so the first painting is not timed. After SkipWithError
        // it returns false at once, and the drag is given Escape without any move.
        m_finished = !m_state.KeepRunning();
        // Steps of 7 and 3 pixels wrap inside x 400 to 1199 and y 200 to 799. Move 115 gives x =
        // 400 + 805 % 800 = 405 and y = 200 + 345 = 545.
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
    // Centred on the origin, so translating it by the cursor's position puts its centre under the
    // cursor.
    const AcDbObjectId circle = AddToCurrentSpace(std::make_unique<AcDbCircle>(AcGePoint3d(), 5000));
    const SweepingWindow window(state);
    AcGePoint3d end;
    acedDragGen(
        {circle}, "", [](const AcGePoint3d& at) { return AcGeMatrix3d::translation(at.asVector()); }, end);
}
BENCHMARK(CursorMoveInADrag)->Arg(kEntitiesInRoom)->Arg(kEntities)->Unit(benchmark::kMillisecond);

void Redraw(benchmark::State& state, bool zoomedIn) {
    const Program program(state);
    // A copy: the zoom below changes what is rendered, not the editor's own view.
    Viewport view = CurrentScreen().view;
    if (zoomedIn)
        view.pixelSize = kTwentyRoomsWide;
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderDrawing(WorkingDatabase(), view));
}
BENCHMARK_CAPTURE(Redraw, Whole, false)->Arg(kEntities)->Arg(kManyEntities)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redraw, ZoomedIn, true)->Arg(kEntities)->Unit(benchmark::kMillisecond);

constexpr QPointF kCursor(700, 450);

// Paints the screen as the window does.
class Screenshots {
public:
    void Show() {
        QPainter device(&m_image);
        m_painter.Paint(device, CurrentScreen(), kCursor, false);
    }

    // Lets the exact picture come in, as the event loop does while the user rests.
    void Settle() {
        // The painter finishes through events, so they must be pumped here for the loop to end.
        while (m_painter.IsPainting())
            QCoreApplication::processEvents();
        // Paints once more, because the finished picture reaches the image only through Paint.
        Show();
    }

private:
    QImage m_image{CurrentScreen().view.width, CurrentScreen().view.height, QImage::Format_RGB32};
    ScreenPainter m_painter{WorkingDatabase()};
};

// One notch of the wheel at the cursor with the whole plan in view, until the screen holds its new picture. Each step
// starts at rest; how long the exact picture takes to come in is counted beside it.
void WheelStep(benchmark::State& state) {
    constexpr double kNotch = 1.25;
    const Program program(state);
    FitViewToDrawing();
    Screenshots screen;
    screen.Show();
    int steps = 0;
    double settling = 0;
    for (auto _ : state) {
        // Even steps scale by 0.8 and odd ones by 1.25. Their product is 1, so the view swings
        // between two scales however many steps are run.
        CurrentScreen().view.ZoomAt(kCursor.x(), kCursor.y(), steps++ % 2 == 0 ? 1 / kNotch : kNotch);
        screen.Show();
        // The benchmark's clock stands still while the exact picture comes in; a separate clock
        // adds up that time in milliseconds.
        state.PauseTiming();
        const auto start = std::chrono::steady_clock::now();
        screen.Settle();
        settling += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.ResumeTiming();
    }
    // A skipped run has no steps, and the maximum keeps the division valid.
    state.counters["exact after ms"] = settling / std::max(steps, 1);
}
BENCHMARK(WheelStep)->Arg(kEntities)->Arg(kManyEntities)->Unit(benchmark::kMillisecond);

// Ctrl+A at the command prompt with the whole plan in view, until its highlight is on the screen.
class SelectingWindow : public EditorWindow {
public:
    explicit SelectingWindow(benchmark::State& state) : m_state(state) { SetEditorWindow(this); }
    ~SelectingWindow() override { SetEditorWindow(nullptr); }

    void ScreenChanged() override {
        // Painting comes before the phase is examined, so the time to draw the highlight falls
        // inside the timed part.
        Repaint();
        const bool selected = !CurrentScreen().highlighted.empty();
        using enum InputEvent::Kind;
        // Screen changes that do not complete the current phase only repaint. A new round starts
        // on the first call, or once Escape has emptied the highlight.
        if (m_phase == Phase::Starting || (m_phase == Phase::Clearing && !selected)) {
            // The clock was paused when clearing began and must run again before KeepRunning,
            // which stops it itself on the last round.
            if (m_phase == Phase::Clearing)
                m_state.ResumeTiming();
            m_phase = Phase::Selecting;
            if (m_state.KeepRunning())
                PostInput({All});
            else
                EndInput();
        } else if (m_phase == Phase::Selecting && selected) {
            m_state.PauseTiming();
            m_phase = Phase::Clearing;
            PostInput({Escape});
        }
    }

    void Repaint() override { m_screen.Show(); }
    void DrawingReplaced() override {}

private:
    benchmark::State& m_state;
    Screenshots m_screen;
    // Starting leads to Selecting, which then alternates with Clearing; only Selecting is timed.
    enum class Phase { Starting, Selecting, Clearing } m_phase = Phase::Starting;
};

void SelectAll(benchmark::State& state) {
    const Program program(state);
    FitViewToDrawing();
    SelectingWindow window(state);
    RunCommandLoop();
}
BENCHMARK(SelectAll)->Arg(kEntities)->Arg(kManyEntities)->Unit(benchmark::kMillisecond);

void OpenAndPngWithTalmiro(benchmark::State& state) {
    // BUILD_FOLDER is joined to the names as adjacent literals, so it must itself be a string
    // literal that ends in a slash.
    TimeProcess(state, {BUILD_FOLDER "bin/talmiro", PlanOf(state), "--png", BUILD_FOLDER "checks/plan.png"});
}
// Real time is used because the work is done in another process, whose processor time is not this
// thread's.
BENCHMARK(OpenAndPngWithTalmiro)->Arg(kEntities)->UseRealTime()->Unit(benchmark::kMillisecond);

void OpenAndPdfWithLibreCad(benchmark::State& state) {
    const std::string program = "/usr/bin/librecad";
    if (!FileExists(program))
        return state.SkipWithError("not installed");
    TimeProcess(state, {program, "dxf2pdf", "--fit", "-o", BUILD_FOLDER "checks/plan.pdf", PlanOf(state)});
}
BENCHMARK(OpenAndPdfWithLibreCad)->Arg(kEntities)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
