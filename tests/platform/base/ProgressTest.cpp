/*
 * The tests drive ProgressMeter with a clock that moves only when they move it, and record what it
 * shows as lines such as "正在移动 12%", with "ended" for the empty report that closes a show. What
 * appears and when is therefore exact.
 */
#include <gmock/gmock.h>

#include "platform/base/Progress.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr size_t kMany = 100'000;

class Progress : public testing::Test {
protected:
    Progress() {
        SetProgressClock([this] { return m_now; });
        SetProgressSink([this](const std::optional<ProgressReport>& report) {
            m_shown.push_back(report ? Format("%s %d%%", report->activity, report->percent) : CString("ended"));
        });
    }
    // Both callbacks hold this fixture's address, so they must be taken out before it is gone.
    ~Progress() override {
        SetProgressSink({});
        SetProgressClock({});
    }

    std::chrono::steady_clock::time_point m_now;
    std::vector<CString> m_shown;
};

TEST_F(Progress, ShortWorkShowsNothing) {
    {
        ProgressMeter meter("正在移动", kMany);
        for (size_t i = 0; i < kMany; ++i) {
            meter.Advance();
            m_now += 99ms / kMany;
        }
    }
    EXPECT_THAT(m_shown, IsEmpty());
}

TEST_F(Progress, LongWorkIsShownAtMostEveryTenthOfASecond) {
    {
        ProgressMeter meter("正在移动", 4 * kMany);
        // Each step is an eighth of the work. Shown are 12% at 150 ms, 37% at 260 ms and 62% at
        // 470 ms; the steps at 200 and 270 ms come too soon after the last report.
        for (const auto pause : {150ms, 50ms, 60ms, 10ms, 200ms}) {
            m_now += pause;
            meter.Advance(kMany / 2);
        }
        m_now += 1s;
        meter.Advance(4 * kMany);  // more than it said
    }
    EXPECT_THAT(m_shown, ElementsAre("正在移动 12%", "正在移动 37%", "正在移动 62%", "正在移动 100%", "ended"));
}

TEST_F(Progress, InnerWorkShowsItselfAndTheOuterOneEndsTheShow) {
    {
        ProgressMeter outer("正在放弃", 2 * kMany);
        m_now += 1s;
        outer.Advance(kMany);
        {
            ProgressMeter inner("正在更新", kMany);
            m_now += 1s;
            inner.Advance(kMany / 4);
        }
        m_now += 1s;
        outer.Advance(kMany);
    }
    EXPECT_THAT(m_shown, ElementsAre("正在放弃 50%", "正在更新 25%", "正在放弃 100%", "ended"));
}

// Nine small steps do not make the meter look at the clock, though a second has passed. The big
// step does, and the total, far above 10, is held at 100%. No "ended" follows while the meter
// lives.
TEST_F(Progress, EveryStepCountsThoughTheClockIsReadSeldom) {
    ProgressMeter meter("正在删除", 10);
    m_now += 1s;
    for (int i = 0; i < 9; ++i)
        meter.Advance();
    EXPECT_THAT(m_shown, IsEmpty());
    meter.Advance(2000);
    EXPECT_THAT(m_shown, ElementsAre("正在删除 100%"));
}

}  // namespace
