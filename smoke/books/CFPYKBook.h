#pragma once

#include <functional>

#include "smoke/books/BookReport.h"
#include "smoke/model/CFPYProject.h"

class QWidget;

// Writes a project's calculation book.
class TALMIRO_EXPORT CFPYKBook {
public:
    explicit CFPYKBook(CString path) : m_path(std::move(path)) {}

    void Init(const CFPYProject* project, QWidget* parent);
    // With a progress window and message boxes, then opens the book. Nothing without a project and a parent window.
    void OutputBook(BookType type) const;

private:
    CString m_path;
    const CFPYProject* m_project = nullptr;
    QWidget* m_parent = nullptr;
};

namespace FPY {

using StepProgress = std::function<void(const CString& text)>;

// Needs no display. The file is replaced whole or not at all.
TALMIRO_EXPORT BookReport WriteBook(const CFPYProject& project, BookType type, const CString& path,
                                    const StepProgress& step = {});

// Ask for the file, then write and open the book. Always 0.
TALMIRO_EXPORT int DisplayFPYExcelBook(const CFPYProject* project, QWidget* parent);
TALMIRO_EXPORT int DisplayFPYWordBook(const CFPYProject* project, QWidget* parent);

}  // namespace FPY
