/*
 * Passes progress from nested meters to one sink at a limited rate. Advance calls Look once the
 * step count reaches a threshold; Look reads the clock and calls the sink when a report is due.
 * Only meters built on the thread that last called SetProgressSink take part, sharing the globals
 * below.
 */
#include "platform/base/Progress.h"

#include <thread>
#include <utility>

namespace {

constexpr std::chrono::milliseconds kReportEvery(100);
// Steps between two looks at the clock, at most.
constexpr size_t kStepsBetweenLooks = 1024;

ProgressSink g_sink;
std::thread::id g_sinkThread;
ProgressClock g_clock;
int g_running = 0;  // meters alive on that thread, one inside another
bool g_shown = false;

std::chrono::steady_clock::time_point Now() {
    return g_clock ? g_clock() : std::chrono::steady_clock::now();
}

}  // namespace

ProgressMeter::ProgressMeter(CString activity, size_t steps)
    : m_shown(std::this_thread::get_id() == g_sinkThread),
      m_activity(std::move(activity)),
      m_steps(steps),
      m_nextLook(m_shown ? kStepsBetweenLooks : std::numeric_limits<size_t>::max()),
      m_nextReport(m_shown ? Now() + kReportEvery : std::chrono::steady_clock::time_point()) {
    if (m_shown)
        ++g_running;
}

ProgressMeter::~ProgressMeter() {
    // Only the last meter to end clears g_shown, and the empty report goes out only if a real one
    // did before.
    if (m_shown && --g_running == 0 && std::exchange(g_shown, false) && g_sink)
        g_sink(std::nullopt);
}

void ProgressMeter::Look() {
    if (!m_shown)
        return;
    m_nextLook = m_done + kStepsBetweenLooks;
    const auto now = Now();
    if (now < m_nextReport || !g_sink)
        return;
    m_nextReport = now + kReportEvery;
    g_shown = true;
    // Steps beyond the announced number hold at 100 percent; 50 of 200 give 25.
    const size_t done = std::min(m_done, m_steps);
    g_sink(ProgressReport{m_activity, m_steps == 0 ? 0 : static_cast<int>(done * 100 / m_steps)});
}

void SetProgressSink(ProgressSink sink) {
    g_sink = std::move(sink);
    g_sinkThread = std::this_thread::get_id();
}

void SetProgressClock(ProgressClock clock) {
    g_clock = std::move(clock);
}
