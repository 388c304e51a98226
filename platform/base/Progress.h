#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "platform/base/CString.h"

// How far long work has come, for the window to show. Work that ends within a tenth of a second shows nothing,
// and longer work is shown at most every tenth of a second, so that counting its steps costs next to nothing.
// Whoever shows it must not let any input through meanwhile: the work runs on while it is shown.
class ProgressMeter {
public:
    // The work has that many steps; an activity such as "正在移动".
    ProgressMeter(CString activity, size_t steps);
    ~ProgressMeter();
    ProgressMeter(const ProgressMeter&) = delete;
    ProgressMeter& operator=(const ProgressMeter&) = delete;

    void Advance(size_t steps = 1) {
        m_done += steps;
        if (m_done >= m_nextLook)
            Look();
    }

private:
    void Look();

    bool m_shown;  // on the thread that shows progress
    CString m_activity;
    size_t m_steps;
    size_t m_done = 0;
    size_t m_nextLook;
    std::chrono::steady_clock::time_point m_nextReport;
};

struct ProgressReport {
    CString activity;
    int percent = 0;  // 0 to 100
};

// Receives each report, and an empty one when the outermost work has ended after it was shown, on the thread that
// set it: work on other threads is not shown. Null, as at the start, shows nothing.
using ProgressSink = std::function<void(const std::optional<ProgressReport>& report)>;
void SetProgressSink(ProgressSink sink);

using ProgressClock = std::function<std::chrono::steady_clock::time_point()>;
// The clock that the meters read; null restores the steady clock.
void SetProgressClock(ProgressClock clock);
