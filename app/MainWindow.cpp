#include "app/MainWindow.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QWindow>

#include "app/Canvas.h"
#include "app/CommandPane.h"
#include "app/DrawingFiles.h"
#include "platform/base/Progress.h"
#include "platform/base/QtString.h"
#include "platform/editor/CommandLine.h"
#include "platform/editor/Commands.h"
#include "platform/editor/Input.h"
#include "platform/editor/Session.h"
#include "platform/editor/SystemVariables.h"
#include "platform/ui/Frame.h"

namespace {

constexpr QSize kWindowSize(1500, 940);
constexpr int kCommandPaneHeight = 120;
constexpr int kStatusMargin = 8;
constexpr int kProgressWidth = 240;
// A window manager may keep the window hidden: the drawing is opened all the same after this long.
constexpr std::chrono::seconds kLongestWaitToBeShown(5);
constexpr std::chrono::milliseconds kShownCheckInterval(10);

std::function<void()> AtCommandPrompt(std::function<void()> action) {
    return [action = std::move(action)] { CancelCommandThen(action); };
}

class MainWindow : public QMainWindow, private EditorWindow {
public:
    MainWindow() {
        auto* splitter = new QSplitter(Qt::Vertical);
        splitter->addWidget(m_canvas);
        splitter->addWidget(m_commandPane);
        splitter->setChildrenCollapsible(false);
        splitter->setStretchFactor(0, 1);
        splitter->setSizes({kWindowSize.height() - kCommandPaneHeight, kCommandPaneHeight});
        setCentralWidget(splitter);
        setContextMenuPolicy(Qt::NoContextMenu);
        resize(kWindowSize.boundedTo(screen()->availableSize()));
        m_toolBar->setMovable(false);

        AddOwnMenus();
        AddCommandMenus();
        FillStatusBar();
        SetEditorWindow(this);
        SetFrameWidgets(m_canvas, m_commandPane->Input());
        SetTranscriptSink([this](const CString& text) { m_commandPane->Append(text); });
        SetProgressSink([this](const std::optional<ProgressReport>& report) { ShowProgress(report); });
    }

    ~MainWindow() override {
        SetProgressSink({});
        SetTranscriptSink({});
        SetFrameWidgets(nullptr, nullptr);
        SetEditorWindow(nullptr);
    }

    // Returns once the window is on the screen, so that what comes next, such as opening the drawing that was named
    // on the command line with its progress, its questions and its messages, has a window to show itself over.
    void Start() {
        ScreenChanged();
        show();
        WaitUntilShown();
        m_canvas->ZoomToExtents();
        FocusCommandLine();
    }

private:
    // The window is shown once it has been painted: from then on its backing store has a picture to paint into.
    bool IsShown() const {
        const QWindow* handle = windowHandle();
        return handle && handle->isExposed() && backingStore() && !backingStore()->size().isEmpty();
    }

    void WaitUntilShown() {
        QEventLoop loop;
        QTimer check;
        const QDeadlineTimer deadline(kLongestWaitToBeShown);
        check.callOnTimeout([&] {
            if (IsShown() || deadline.hasExpired())
                loop.quit();
        });
        check.start(kShownCheckInterval);
        loop.exec();
    }

    void ScreenChanged() override {
        setWindowTitle(ToQString(DrawingName() + (HasUnsavedChanges() ? "*" : "") + " - Talmiro"));
        const AcGePoint3d cursor = WcsToUcs(CurrentScreen().cursor);
        m_coordinates->setText(ToQString(Format("%.2f, %.2f, %.2f", cursor.x, cursor.y, cursor.z)));
        m_layer->setText(ToQString("图层：" + WorkingDatabase().clayer()));
        m_ortho->setChecked(KyPtGetVar("ORTHOMODE") != 0);
        m_snaps->setChecked(KyPtGetVar("OSMODE") != 0 && !(KyPtGetVar("OSMODE") & kSnapsOff));
        m_commandPane->ShowPrompt();
        m_canvas->update();
    }

    void Repaint() override {
        ScreenChanged();
        repaint();
    }

    void DrawingReplaced() override {
        m_canvas->ShowWorkingDrawing();
        m_canvas->ZoomToExtents();
    }

    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        CancelCommandThen([] {
            if (MayLeaveDrawing())
                EndInput();
        });
    }

    QMenu* MenuNamed(const QString& title) {
        QMenu*& menu = m_menus[title];
        if (!menu)
            menu = menuBar()->addMenu(title);
        return menu;
    }

    // Every action of the window, from its menu, its shortcut, the toolbar or the status bar, is made here. Each is
    // something other than the keyword of the last hot key, even one that only changes the view or a mode.
    QAction* AddAction(const QString& menu, const QString& text, const QKeySequence& keys, std::function<void()> run) {
        return MenuNamed(menu)->addAction(text, keys, this, [run = std::move(run)] {
            EndHotKeyword();
            run();
        });
    }

    void AddOwnMenus() {
        using Keys = QKeySequence;
        m_toolBar->addActions({AddAction("文件", "新建", Keys::New, AtCommandPrompt(NewDrawingAsking)),
                               AddAction("文件", "打开...", Keys::Open, AtCommandPrompt(OpenDrawingAsking)),
                               AddAction("文件", "保存", Keys::Save, AtCommandPrompt(SaveDrawingAsking))});
        AddAction("文件", "另存为...", Keys("Ctrl+Shift+S"), AtCommandPrompt(SaveDrawingAs));
        MenuNamed("文件")->addSeparator();
        AddAction("文件", "退出", Keys("Ctrl+Q"), [this] { close(); });

        m_toolBar->addSeparator();
        m_toolBar->addActions({AddAction("编辑", "放弃", Keys::Undo, [] { StartCommand("U"); }),
                               AddAction("编辑", "重做", Keys("Ctrl+Y"), [] { StartCommand("REDO"); })});
        AddAction("编辑", "全部选择", Keys::SelectAll, [] { PostInput({InputEvent::Kind::All}); });
        AddAction("编辑", "删除所选", Keys::Delete, [] {
            if (!IsCommandRunning() && !CurrentScreen().highlighted.empty())
                PostInput({.kind = InputEvent::Kind::Line, .text = "ERASE"});
        });

        m_toolBar->addSeparator();
        m_toolBar->addAction(AddAction("视图", "范围缩放", Keys("Ctrl+E"), [this] { m_canvas->ZoomToExtents(); }));
        m_ortho = AddAction("视图", "正交", Qt::Key_F8, [this] { SetMode("ORTHOMODE", m_ortho->isChecked()); });
        m_snaps =
            AddAction("视图", "对象捕捉", Qt::Key_F3, [this] { SetMode("OSMODE", KyPtGetVar("OSMODE") ^ kSnapsOff); });
    }

    void AddCommandMenus() {
        for (const KyCmdTable& command : AllCommands()) {
            if (!command.menu || !command.title)
                continue;
            // The name stands where a shortcut would: it is what one types.
            const QString text = QString(command.title) + '\t' + command.name;
            AddAction(command.menu, text, {}, [name = CString(command.name)] { StartCommand(name); });
        }
    }

    void FillStatusBar() {
        for (QLabel* label : {m_coordinates, m_layer}) {
            label->setTextFormat(Qt::PlainText);
            label->setContentsMargins(kStatusMargin, 0, kStatusMargin, 0);
        }
        statusBar()->setSizeGripEnabled(false);
        statusBar()->addWidget(m_coordinates, 1);
        m_progress.setRange(0, 100);
        statusBar()->addPermanentWidget(m_layer);
        for (QAction* mode : {m_ortho, m_snaps}) {
            mode->setCheckable(true);
            auto* button = new QToolButton;
            button->setDefaultAction(mode);
            button->setAutoRaise(true);
            button->setFocusPolicy(Qt::NoFocus);
            statusBar()->addPermanentWidget(button);
        }
    }

    // Shows the progress in place of the coordinates at once, while the work goes on. Nothing is laid out or
    // painted the usual way, which would paint the canvas too, in the middle of a change of the drawing, and no event
    // is handled, so no input can reach the drawing: the status bar's picture goes straight to the screen.
    void ShowProgress(const std::optional<ProgressReport>& report) {
        if (!report)
            return statusBar()->update();
        // Work met while the canvas is being painted waits for its next report, outside that paint, and work before
        // the window is shown has nothing to paint on.
        if (!IsShown() || m_canvas->paintingActive())
            return;
        m_progress.setFormat(ToQString(report->activity) + " %p%");
        m_progress.setValue(report->percent);
        const QRect area(statusBar()->mapTo(this, QPoint()), statusBar()->size());
        QImage picture(area.size() * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(devicePixelRatio());
        statusBar()->render(&picture);
        {
            QPainter painter(&picture);
            const QRect place = m_coordinates->geometry();
            painter.fillRect(place, statusBar()->palette().window());
            m_progress.resize(kProgressWidth, place.height());
            m_progress.render(&painter, place.topLeft() + QPoint(kStatusMargin, 0));
        }
        QBackingStore* store = backingStore();
        store->beginPaint(area);
        QPaintDevice* device = store->paintDevice();
        if (device)
            QPainter(device).drawImage(area.topLeft(), picture);
        store->endPaint();
        if (device)
            store->flush(area);
    }

    void SetMode(const CString& variable, int value) {
        KyPtSetVar(variable, value);
        ScreenChanged();
    }

    CommandPane* m_commandPane = new CommandPane;
    Canvas* m_canvas = new Canvas([this] { m_commandPane->RightClick(); });
    QToolBar* m_toolBar = addToolBar(QString());
    QLabel* m_coordinates = new QLabel;
    QLabel* m_layer = new QLabel;
    QProgressBar m_progress;  // never shown itself, only painted into the status bar's picture
    QAction* m_ortho = nullptr;
    QAction* m_snaps = nullptr;
    std::map<QString, QMenu*> m_menus;
};

}  // namespace

int RunWindow(const CString& drawingPath, const CString& startText) {
    // For the file dialog and the edits' menus.
    QTranslator chinese;
    if (chinese.load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&chinese);
    QApplication::setQuitOnLastWindowClosed(false);

    MainWindow window;
    if (!startText.IsEmpty())
        acedPrompt(startText);
    // First in line, so that what is chosen while the window shows waits for the drawing.
    if (!drawingPath.IsEmpty())
        CancelCommandThen([&] { OpenDrawingShowingProgress(drawingPath); });
    window.Start();
    RunCommandLoop();
    return 0;
}
