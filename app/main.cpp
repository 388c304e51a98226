#include <QApplication>
#include <iostream>
#include <optional>

#include "app/Batch.h"
#include "app/MainWindow.h"
#include "app/Modules.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/editor/Screen.h"
#include "platform/editor/Session.h"
#include "platform/ui/Ui.h"

namespace {

bool HasDisplay() {
    return !std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                qEnvironmentVariableIsEmpty);
}

// Qt's own remarks, such as what the offscreen platform cannot do, would hide our messages on standard error.
void PassOnlyFatalMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg)
        std::cerr << message.toStdString() << '\n';
}

// The user's own copy of the sample, in the examples folder of the user's data folder, made where it is not there yet,
// so that what the user saves leaves the sample as it was shipped; what is there already, a copy or a link, is the
// copy. Nothing, told, where it cannot be made.
std::optional<CString> CopyOfSample(const CString& sample) {
    const FileContent content = ReadRegularFile(sample);
    if (!content) {
        Fail(kExitFileError, Format("无法读取 %s：%s", sample, content.cause));
        return std::nullopt;
    }
    const CString copy = GetUserDataFolder() + "examples/" + FileNameOf(sample);
    switch (SaveNewFile(copy, content.bytes)) {
        case NewFile::Saved:
            std::cerr << Format("The sample %s is copied to %s: what you save goes there.\n", FileStemOf(sample), copy);
            return copy;
        case NewFile::AlreadyThere: return copy;
        case NewFile::Failed: break;
    }
    Fail(kExitFileError, LastSaveError());
    return std::nullopt;
}

int Run(Arguments arguments, char** programName) {
    if (!arguments.WantsWindow()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(PassOnlyFatalMessages);
    } else if (!HasDisplay()) {
        return Fail(kExitUsageError, CString("没有可用的显示器。\n") + kUsage);
    } else {
        // Qt's own dialogs write dates and the kinds of files by the locale: in Chinese, as the rest of the window.
        qputenv("LC_ALL", "zh_CN.UTF-8");
        qputenv("LANGUAGE", "zh_CN");
        LetInterruptsEndTheWindow();
    }
    if (!arguments.sample.IsEmpty()) {
        const std::optional<CString> copy = CopyOfSample(arguments.sample);
        if (!copy)
            return kExitFileError;
        arguments.drawing = *copy;
    }
    int count = 1;
    const QApplication application(count, programName);
    // What the start says, such as a settings file that could not be read, waits for the window to show it.
    CString startText;
    if (arguments.WantsWindow())
        SetTranscriptSink([&startText](const CString& text) { startText += text; });
    else
        SetTranscriptSink([](const CString& text) { std::cout << text << std::flush; });
    InstallUi();
    const EditorSession session(ModuleNames());
    return arguments.WantsWindow() ? RunWindow(arguments.drawing, startText) : RunBatch(arguments);
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = ParseArguments({argv + 1, argv + argc});
    if (const auto* error = std::get_if<CString>(&parsed))
        return Fail(kExitUsageError, *error + "\n" + kUsage);
    const Arguments& arguments = std::get<Arguments>(parsed);
    if (arguments.help) {
        std::cout << kUsage;
        return kExitDone;
    }
    // Before anything is read or saved there: the settings would go to another folder.
    if (const auto refusal = WhyUserDataFolderIsRefused())
        return Fail(kExitUsageError, *refusal);
    return Run(arguments, argv);
}
