/*
 * Runs editor scripts in an offscreen Qt application and gathers their output in m_output for
 * tests to check. The constructor starts the application, the UI and then the editor session. Each
 * script run first empties m_output, so startup text is gone after the first one.
 */
#include "tests/support/CommandTest.h"

#include <QApplication>

#include "app/Modules.h"
#include "platform/editor/Screen.h"
#include "platform/editor/Session.h"
#include "platform/ui/Ui.h"
#include "platform/view/Picture.h"

namespace {

std::function<void()> g_calledWork;

}  // namespace

// Members are destroyed in reverse order, so the session ends before the application, whose
// argument count and strings must outlive it.
struct CommandTest::Program {
    std::string name = "talmiro-test";
    char* arguments[2] = {name.data()};
    int argumentCount = 1;
    QApplication application{argumentCount, arguments};
    std::optional<EditorSession> session;
};

CommandTest::CommandTest() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    m_program = std::make_unique<Program>();
    // Set before the session starts, so that faults during startup reach the check below.
    SetTranscriptSink([this](const CString& text) { m_output += text; });
    InstallUi();
    m_program->session.emplace(ModuleNames());
    EXPECT_FALSE(m_output.Contains(kCommandFaultPrefix)) << m_output;
}

CommandTest::~CommandTest() {
    if (HasFailure())
        std::cout << "The last script's transcript:\n" << m_output;
    g_calledWork = nullptr;
    // The sink captures `this`, so it must not outlive the fixture.
    SetTranscriptSink(nullptr);
}

std::optional<ScriptError> CommandTest::TryLines(const CStringArray& lines) {
    m_output.Empty();
    return RunScript(lines);
}

void CommandTest::RunLines(const CStringArray& lines) {
    if (const std::optional<ScriptError> error = TryLines(lines))
        ADD_FAILURE() << "line " << error->line << " (" << lines[error->line - 1] << "): " << error->message << '\n'
                      << m_output;
    EXPECT_FALSE(m_output.Contains(kCommandFaultPrefix)) << m_output;
}

CString CommandTest::DefineCommand(std::function<void()> work) {
    // The lambda captures nothing and calls through g_calledWork, so a second call replaces the
    // work behind the same name.
    static constexpr KyCmdTable kCommand[] = {{"TESTCALL", [] { g_calledWork(); }, kCommandUsesPickFirst}};
    g_calledWork = std::move(work);
    KyDefineCommand("Test", kCommand);
    return kCommand[0].name;
}

AcDbObjectId CommandTest::AddLine(const AcGePoint3d& start, const AcGePoint3d& end, const CString& layer) {
    auto line = std::make_unique<AcDbLine>(start, end);
    line->setTraits({.layer = layer});
    return AddToCurrentSpace(std::move(line));
}

void CommandTest::Open(const CString& path) {
    if (const std::optional<CString> error = OpenDrawing(path))
        throw std::runtime_error(error->ToUtf8());
}

void CommandTest::SaveAndReopen() {
    const CString path = HomePath("saved.dxf");
    if (const std::optional<CString> error = SaveDrawing(path))
        throw std::runtime_error(error->ToUtf8());
    // Reads the drawing back from disk, so later checks see what the file kept.
    Open(path);
}

void CommandTest::Shot(const CString& path) {
    EXPECT_TRUE(SavePicture(WorkingDatabase(), path)) << path;
}
