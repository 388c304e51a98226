/*
 * Leads from a chosen file name to a written and opened book. The display functions ask for the
 * path and run a CFPYKBook, whose OutputBook wraps WriteBook in a progress window and messages.
 * WriteBook itself touches no window, picks the Excel or Word writer and returns its outcome with
 * the problems found.
 */
#include "smoke/books/CFPYKBook.h"

#include <QWidget>

#include "platform/base/Files.h"
#include "platform/ui/Ui.h"
#include "smoke/books/BookWriters.h"

namespace {

int DisplayBook(const CFPYProject* project, QWidget* parent, BookType type, const CString& extension) {
    if (const auto path = AskFileToSave({Format("防排烟计算书(*.%s)", extension), extension})) {
        CFPYKBook book(*path);
        book.Init(project, parent);
        book.OutputBook(type);
    }
    return 0;
}

BookReport WriteWithProgress(const CFPYProject& project, BookType type, const CString& path) {
    CProgressWnd progress(type == BookType::Excel ? "Excel计算书" : "Word计算书");
    // The progress window lives until this returns, so it is gone before OutputBook shows a
    // message.
    return FPY::WriteBook(project, type, path, [&](const CString& text) { progress.SetText(text); });
}

}  // namespace

void CFPYKBook::Init(const CFPYProject* project, QWidget* parent) {
    m_project = project;
    m_parent = parent;
}

void CFPYKBook::OutputBook(BookType type) const {
    if (!m_project || !m_parent)
        return;
    m_parent->setEnabled(false);
    const BookReport report = WriteWithProgress(*m_project, type, m_path);
    m_parent->setEnabled(true);
    // Leaves before the desktop is asked to open a book that was not written.
    if (!report.written)
        return ShowMessage(LastSaveError());
    if (!report.problems.empty())
        ShowMessage("计算书已写出，但请注意：\n" + Join(report.problems, "\n"));
    OpenWithDesktop(m_path);
}

BookReport FPY::WriteBook(const CFPYProject& project, BookType type, const CString& path, const StepProgress& step) {
    // Calling an empty std::function throws, so a missing callback becomes one that does nothing.
    BookJob job{project, BookText(type), step ? step : [](const CString&) {}};
    const bool written = type == BookType::Excel ? WriteExcelBook(job, path) : WriteWordBook(job, path);
    // Problems are read only after the writer has run, since printing the figures is what collects
    // them.
    BookReport report{written, job.text.Problems()};
    if (!project.GetLastError().IsEmpty())
        report.problems.insert(report.problems.begin(), project.GetLastError());
    return report;
}

int FPY::DisplayFPYExcelBook(const CFPYProject* project, QWidget* parent) {
    return DisplayBook(project, parent, BookType::Excel, "xlsx");
}

int FPY::DisplayFPYWordBook(const CFPYProject* project, QWidget* parent) {
    return DisplayBook(project, parent, BookType::Word, "docx");
}
