/*
 * Holds what both book writers share: the project, the text builder that collects problems, and
 * the progress callback.
 */
#pragma once

#include "smoke/books/BookText.h"
#include "smoke/books/CFPYKBook.h"

// What a writer works from.
struct BookJob {
    // Only a reference, so the project must outlive the job.
    const CFPYProject& project;
    BookText text;
    FPY::StepProgress step;

    void StepSection(const CString& name) const { step(Format("正在输出【%s】...", name)); }
    // Counts null children too, which ForEachSystem skips, so it may exceed the visits.
    size_t SystemCount() const {
        return project.supply.children.size() + project.mechanicalExhaust.children.size() +
               project.naturalExhaust.children.size();
    }
};

// Calls `visit` with each system that is there.
template <class Manager, class Visit>
void ForEachSystem(const Manager& manager, Visit visit) {
    for (const auto& system : manager.children) {
        if (system)
            visit(*system);
    }
}

bool WriteExcelBook(BookJob& job, const CString& path);
bool WriteWordBook(BookJob& job, const CString& path);
