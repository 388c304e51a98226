#include "platform/ui/FileDialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/base/Paths.h"
#include "platform/base/QtString.h"
#include "platform/editor/Input.h"
#include "platform/editor/Screen.h"
#include "platform/editor/Session.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Questions.h"

namespace {

std::optional<CString> AskScript(const CString& title, const FileRequest& request, bool saves) {
    FileQuestion question(title, saves, request.extension);
    if (question.DoModal() != IDOK || question.m_path.IsEmpty())
        return {};
    return question.m_path;
}

// Qt's Chinese translation lacks the kind of a folder.
class ChineseFileKinds : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override {
        return info.isDir() ? QStringLiteral("文件夹") : QFileIconProvider::type(info);
    }
};

// A bare name is offered beside the last drawing, not in whatever folder the program was started from.
CString StartingPath(const CString& suggestion) {
    return IsAbsolutePath(suggestion) ? suggestion : FileFolder() + suggestion;
}

std::optional<CString> AskFile(const CString& title, const FileRequest& request, QFileDialog::AcceptMode mode) {
    if (!HasEditorWindow())
        return AskScript(title, request, mode == QFileDialog::AcceptSave);
    ChineseFileKinds kinds;
    QFileDialog dialog(FrameWindow(), ToQString(title), ToQString(StartingPath(request.suggestion)),
                       ToQString(request.filter));
    dialog.setIconProvider(&kinds);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(ToQString(request.extension));
    dialog.setModal(true);
    dialog.show();
    dialog.activateWindow();
    WaitModal({[&] { return !dialog.isVisible(); }, [&] { dialog.reject(); }});
    if (!QApplication::activeModalWidget())
        FocusCommandLine();
    if (dialog.result() != QDialog::Accepted)
        return {};
    return ToCString(dialog.selectedFiles().value(0));
}

}  // namespace

std::optional<CString> AskFileToOpen(const FileRequest& request) {
    return AskFile("打开", request, QFileDialog::AcceptOpen);
}

std::optional<CString> AskFileToSave(const FileRequest& request) {
    return AskFile("另存为", request, QFileDialog::AcceptSave);
}

void OpenWithDesktop(const CString& path) {
    if (!HasEditorWindow())
        return;
    const QString file = QFileInfo(ToQString(path)).absoluteFilePath();
    const auto sayUnopened = [file] {
        ShowMessage(Format("文件已写出：\n%s\n但本机没有能打开它的程序，请另行打开。", ToCString(file)));
    };
    // The desktop's opener answers only once it has tried, and says why on standard error.
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
            sayUnopened();
        return;
    }
    auto* process = new QProcess(qApp);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process, [process, sayUnopened](int code, QProcess::ExitStatus how) {
        process->deleteLater();
        if (how != QProcess::NormalExit || code != 0)
            sayUnopened();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, sayUnopened](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        sayUnopened();
    });
    process->start(opener, {file});
}
