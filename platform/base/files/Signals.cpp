#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

#include "platform/base/Files.h"
#include "platform/base/files/FileSteps.h"

namespace {

// SIGHUP, SIGINT, SIGQUIT and SIGTERM end the program as they always do (SIGQUIT with its core dump). Only a save that
// is under way when one arrives first takes back what it has done (its new files, and the old files that have already
// lost their place) and then lets the signal end the program. The handler itself only notes the signal; the save looks
// for it between its steps.
constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};
std::atomic<int> g_savesUnderWay{0};
std::atomic<int> g_endingSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "read in a signal handler");

// Safe in a signal handler.
[[noreturn]] void EndBy(int signal) {
    std::signal(signal, SIG_DFL);
    raise(signal);
    _exit(128 + signal);
}

void OnEndingSignal(int signal) {
    const int error = errno;
    g_endingSignal.store(signal);
    // Read after the store, so that a save that ends meanwhile sees the signal itself.
    if (g_savesUnderWay.load() == 0)
        EndBy(signal);
    errno = error;
}

// Only where a signal still has the system's own effect: one that the program was started to ignore (nohup, a
// background job of a script that is no window) stays ignored. A file that grows beyond the user's limit of file size
// (ulimit -f) is a failed write, told as any other, rather than a signal that ends the program in the middle of a save.
bool WatchEndingSignals() {
    struct sigaction sizeLimit {};
    if (sigaction(SIGXFSZ, nullptr, &sizeLimit) == 0 && !(sizeLimit.sa_flags & SA_SIGINFO) &&
        sizeLimit.sa_handler == SIG_DFL)
        std::signal(SIGXFSZ, SIG_IGN);
    for (const int signal : kEndingSignals) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) ||
            current.sa_handler != SIG_DFL)
            continue;
        struct sigaction watch {};
        watch.sa_handler = OnEndingSignal;
        sigemptyset(&watch.sa_mask);
        // A second signal of the kind ends the program at once, as the first would have done outside a save.
        watch.sa_flags = SA_RESTART | SA_RESETHAND | SA_NODEFER;
        sigaction(signal, &watch, nullptr);
    }
    return true;
}

}  // namespace

void LetInterruptsEndTheWindow() {
    for (const int signal : {SIGINT, SIGQUIT}) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
            current.sa_handler == SIG_IGN)
            std::signal(signal, SIG_DFL);
    }
}

int files::EndingSignal() {
    return g_endingSignal.load();
}

SaveUnderWay::SaveUnderWay() {
    static const bool watching = WatchEndingSignals();
    static_cast<void>(watching);
    g_savesUnderWay.fetch_add(1);
}

// A signal that arrived meanwhile ends the program once the last save under way has taken back what it had done.
SaveUnderWay::~SaveUnderWay() {
    if (g_savesUnderWay.fetch_sub(1) == 1 && files::EndingSignal() != 0)
        EndBy(files::EndingSignal());
}
