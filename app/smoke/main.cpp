/*
 * Turns a project file into a calculation book, as Excel or Word, from two command-line arguments.
 * The arguments are checked before anything is read, then the project is read, then the book is
 * written. A stage that fails prints its message on standard error and ends the run with its own
 * exit status.
 */
#include <iostream>

#include "platform/base/Files.h"
#include "smoke/books/CFPYKBook.h"
#include "smoke/storage/CFPYStorage.h"

namespace {

// The order fixes the exit codes: 0 written, 1 file error, 2 wrong argument, 3 written but with
// problems to look at.
enum ExitStatus { kWritten, kFileError, kWrongArgument, kWrittenWithProblems };

ExitStatus Fail(ExitStatus status, const CString& message) {
    std::cerr << "talmiro-smoke: " << message << '\n';
    return status;
}

std::optional<BookType> BookTypeOf(const CString& path) {
    if (path.Lower().EndsWith(".xlsx"))
        return BookType::Excel;
    return path.Lower().EndsWith(".docx") ? std::optional(BookType::Word) : std::nullopt;
}

}  // namespace

int main(int count, char** arguments) {
    // A count of 3 is the program's name and two arguments; with fewer, arguments[2] is not looked
    // at.
    const auto type = count == 3 ? BookTypeOf(arguments[2]) : std::nullopt;
    if (!type)
        return Fail(kWrongArgument, "用法：talmiro-smoke 工程文件 计算书.xlsx|计算书.docx");
    for (const auto& [name, bytes] : {std::pair{"工程", arguments[1]}, std::pair{"计算书", arguments[2]}}) {
        if (const auto refusal = WhyNameIsRefused(bytes))
            return Fail(kWrongArgument, name + *refusal);
    }
    if (LeadToOneFile(arguments[1], arguments[2]))
        return Fail(kWrongArgument,
                    Format("工程文件 %s 和计算书 %s 是同一个文件：计算书会取代工程", arguments[1], arguments[2]));
    // What the save of the book could not keep of the book it replaced.
    SetSaveNoteReporter([](const CString& note) { std::cerr << "talmiro-smoke: " << note << '\n'; });

    CString why;
    const auto project = CFPYStorage::ReadProject(arguments[1], &why);
    if (!project)
        return Fail(kFileError, why);
    const BookReport report = FPY::WriteBook(*project, *type, arguments[2]);
    if (!report.written)
        return Fail(kFileError, LastSaveError());
    if (!report.problems.empty())
        return Fail(kWrittenWithProblems, "计算书已写出，但请注意：\n" + Join(report.problems, "\n"));
    return kWritten;
}
