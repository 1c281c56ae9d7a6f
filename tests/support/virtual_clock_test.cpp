/*
 * Checks VirtualClock against the Timer contract. Timers fire in due order with now() equal to
 * their due time. Stop, restart and destruction unarm them. A callback may destroy its own timer
 * and arm others while advance() runs. A coroutine suspended in sleepFor resumes only when
 * advance() reaches its wake time, so no test waits in real time.
 */
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>

using namespace veltrane;
using namespace std::chrono_literals;
using veltrane::testing::VirtualClock;

TEST(VirtualClock, FiresTimersInDueOrderAtTheirDueTime) {
    VirtualClock clock;
    const Timestamp t0 = clock.now();
    std::vector<std::pair<std::string, Duration>> fired;
    auto a = clock.createTimer();
    auto b = clock.createTimer();
    auto p = clock.createTimer();
    a->setCallback([&] { fired.emplace_back("a", clock.now() - t0); });
    b->setCallback([&] { fired.emplace_back("b", clock.now() - t0); });
    p->setCallback([&] { fired.emplace_back("p", clock.now() - t0); });
    a->start(5s);
    b->start(2s);
    p->startPeriodic(3s);
    // Within 7 s: b fires at 2, p at 3, a at 5 and p again at 6. p's next tick at 9 lies past 7,
    // so p stays armed while the one-shot a ends inactive.
    clock.advance(7s);
    const std::vector<std::pair<std::string, Duration>> want = {{"b", 2s}, {"p", 3s}, {"a", 5s}, {"p", 6s}};
    EXPECT_EQ(fired, want);
    EXPECT_EQ(clock.now() - t0, 7s);
    EXPECT_FALSE(a->isActive());
    EXPECT_TRUE(p->isActive());
}

TEST(VirtualClock, StoppedRestartedAndDestroyedTimersBehave) {
    VirtualClock clock;
    int fired = 0;
    auto t = clock.createTimer();
    t->setCallback([&] { ++fired; });
    t->start(1s);
    t->stop();
    clock.advance(2s);
    EXPECT_EQ(fired, 0);

    t->start(1s);
    clock.advance(500ms);
    // Armed at 0.5 s for 1 s, the deadline moves to 1.5 s, so the 1.4 s mark fires nothing and the
    // 1.5 s mark fires once.
    t->start(1s);  // restart pushes the deadline
    clock.advance(900ms);
    EXPECT_EQ(fired, 0);
    clock.advance(100ms);
    EXPECT_EQ(fired, 1);

    t->start(1s);
    // Destroying an armed timer must take it off the clock, which activeTimers() then confirms.
    t.reset();
    clock.advance(5s);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(clock.activeTimers(), 0u);
}

TEST(VirtualClock, TimerMayDestroyItselfAndStartOthersFromItsCallback) {
    VirtualClock clock;
    std::unique_ptr<Timer> self = clock.createTimer();
    std::unique_ptr<Timer> next = clock.createTimer();
    bool nextFired = false;
    next->setCallback([&] { nextFired = true; });
    self->setCallback([&] {
        // The timer is destroyed while its own callback runs, so the clock must not touch it
        // afterwards; next, armed at 1 s for 1 s, still fires by 2 s.
        self.reset();
        next->start(1s);
    });
    self->start(1s);
    clock.advance(3s);
    EXPECT_FALSE(self);
    EXPECT_TRUE(nextFired);
}

TEST(VirtualClock, CoroutineSleepResumesWhenTimeArrives) {
    VirtualClock clock;
    const Timestamp t0 = clock.now();
    std::vector<Duration> woke;
    // The closure must outlive the coroutine: its captures are read through it after each resume.
    auto body = [&]() -> QCoro::Task<void> {
        co_await sleepFor(clock, 2s);
        woke.push_back(clock.now() - t0);
        co_await sleepFor(clock, 60s);
        woke.push_back(clock.now() - t0);
    };
    auto task = body();
    clock.advance(1s);
    EXPECT_TRUE(woke.empty());
    clock.advance(1s);
    EXPECT_EQ(woke, std::vector<Duration>{2s});
    // From 2 s to 63 s passes the wake time at 62 s, so the second entry reads 62 s, not 63 s.
    clock.advance(61s);
    EXPECT_EQ(woke, (std::vector<Duration>{2s, 62s}));
    EXPECT_TRUE(task.isReady());
}
