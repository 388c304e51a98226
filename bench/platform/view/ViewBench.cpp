#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/base/Files.h"
#include "platform/base/QtString.h"
#include "platform/drawing/Entities.h"
#include "platform/editor/Editor.h"
#include "platform/editor/Input.h"
#include "platform/editor/Session.h"
#include "platform/ui/ScreenPainter.h"
#include "platform/ui/Ui.h"
#include "platform/view/Picture.h"

namespace {

constexpr int kRooms = 10'000;  // 100,000 entities
constexpr double kTwentyRoomsWide = 52;  // drawing units a pixel

struct Program {
    Program() { InstallUi(); }

    QString PlanFile(int rooms) const {
        const QString path = folder.filePath(QString("plan%1.dxf").arg(rooms));
        if (!SaveWholeFile(ToCString(path), ReadWholeFile(rooms ? "/tmp/uis/big.dxf" : "/tmp/uis/p12.dxf").bytes))
            std::abort();
        return path;
    }

    void OpenPlan(int rooms) const {
        if (OpenDrawing(ToCString(PlanFile(rooms))))
            std::abort();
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
    const Program program;
    program.OpenPlan(state.range(0));
    const AcDbObjectId circle = AddToCurrentSpace(std::make_unique<AcDbCircle>(AcGePoint3d(), 5000));
    const SweepingWindow window(state);
    AcGePoint3d end;
    acedDragGen({circle}, "", [](const AcGePoint3d& at) { return AcGeMatrix3d::translation(at.asVector()); }, end);
}
BENCHMARK(CursorMoveInADrag)->Arg(0)->Arg(kRooms)->Unit(benchmark::kMillisecond);

void Redraw(benchmark::State& state, bool zoomedIn) {
    const Program program;
    program.OpenPlan(kRooms);
    Viewport view = CurrentScreen().view;
    if (zoomedIn)
        view.pixelSize = kTwentyRoomsWide;
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderDrawing(WorkingDatabase(), view));
}
BENCHMARK_CAPTURE(Redraw, Whole, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redraw, ZoomedIn, true)->Unit(benchmark::kMillisecond);

// From the start of the process to its end.
void OpenAndPicture(benchmark::State& state, const QString& executable, const QString& arguments) {
    const Program program;
    QProcess process;
    process.setWorkingDirectory(program.folder.path());
    const QStringList words = QProcess::splitCommand(arguments) << program.PlanFile(kRooms);
    for (auto _ : state) {
        process.start(executable, words);
        if (!process.waitForFinished(-1) || process.exitCode() != 0)
            state.SkipWithError("the program is not installed, or failed");
    }
}
BENCHMARK_CAPTURE(OpenAndPicture, Talmiro, TALMIRO_PROGRAM, "--png plan.png")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndPicture, LibreCad, "librecad", "dxf2pdf --fit -o plan.pdf")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
