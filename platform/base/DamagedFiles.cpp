#include "platform/base/DamagedFiles.h"

#include <set>

#include "platform/base/Paths.h"

namespace {

void (*g_report)(const CString&) = nullptr;

}  // namespace

void SetDamagedFileReporter(void (*report)(const CString&)) {
    g_report = report;
}

void NoteDamagedFile(const CString& path) {
    static std::set<CString> reported;
    if (const CString file = FileToRead(path); g_report && reported.insert(file).second)
        g_report(file);
}
