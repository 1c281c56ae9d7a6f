#include "platform/system_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace veltrane {
namespace {

using namespace std::chrono_literals;

// Spins the event loop until `condition` holds; false when the deadline passed first.
bool waitUntil(const std::function<bool()>& condition, int ms = 5000) {
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

std::unique_ptr<Timer> timerThatLogs(std::vector<std::string>& log, std::string name) {
    auto timer = SystemClock::instance().createTimer();
    timer->setCallback([&log, name] { log.push_back(name); });
    return timer;
}

TEST(SystemClockTimers, FireInDueOrderAndOnlyWhileStarted) {
    std::vector<std::string> log;
    auto late = timerThatLogs(log, "late");
    auto early = timerThatLogs(log, "early");
    auto stopped = timerThatLogs(log, "stopped");
    auto moved = timerThatLogs(log, "moved");
    auto sameDueA = timerThatLogs(log, "same-a");
    auto sameDueB = timerThatLogs(log, "same-b");
    late->start(60ms);
    early->start(5ms);
    stopped->start(10ms);
    moved->start(1ms);
    sameDueA->start(30ms);
    sameDueB->start(30ms);
    stopped->stop();
    moved->start(45ms);  // a restart replaces the earlier due time
    EXPECT_TRUE(late->isActive());
    EXPECT_FALSE(stopped->isActive());

    ASSERT_TRUE(waitUntil([&] { return log.size() == 5; }));
    EXPECT_EQ(log, (std::vector<std::string>{"early", "same-a", "same-b", "moved", "late"}));
    EXPECT_FALSE(late->isActive());
    // Nothing else comes: the stopped timer stays silent.
    EXPECT_FALSE(waitUntil([&] { return log.size() > 5; }, 80));
}

TEST(SystemClockTimers, NotEarlierThanAsked) {
    auto timer = SystemClock::instance().createTimer();
    std::chrono::steady_clock::time_point firedAt;
    timer->setCallback([&] { firedAt = std::chrono::steady_clock::now(); });
    const auto startedAt = std::chrono::steady_clock::now();
    timer->start(40ms);
    ASSERT_TRUE(waitUntil([&] { return !timer->isActive(); }));
    EXPECT_GE(firedAt - startedAt, 40ms);
}

TEST(SystemClockTimers, ACallbackMayDestroyStopOrRestartTimers) {
    // A one-shot timer destroyed by its own callback, beside a periodic one that stops itself on
    // its third tick and one that the first destroys before it is due.
    std::unique_ptr<Timer> selfDestroying = SystemClock::instance().createTimer();
    std::unique_ptr<Timer> victim = SystemClock::instance().createTimer();
    std::unique_ptr<Timer> periodic = SystemClock::instance().createTimer();
    bool victimFired = false;
    int ticks = 0;
    selfDestroying->setCallback([&] {
        victim.reset();
        selfDestroying.reset();
    });
    victim->setCallback([&] { victimFired = true; });
    periodic->setCallback([&] {
        if (++ticks == 3) periodic->stop();
    });
    selfDestroying->start(5ms);
    victim->start(5ms);  // due after it
    periodic->startPeriodic(5ms);

    ASSERT_TRUE(waitUntil([&] { return !selfDestroying && ticks == 3; }));
    EXPECT_FALSE(victimFired);
    EXPECT_FALSE(periodic->isActive());
    EXPECT_FALSE(waitUntil([&] { return ticks > 3; }, 50));
}

TEST(SystemClockTimers, ZeroDelaysRestartedFromCallbacksLetOtherEventsRun) {
    // A timer that restarts itself at zero delay, and a periodic one at zero interval, must each
    // wait for the next pass of the loop, so that queued events still run between them.
    auto again = SystemClock::instance().createTimer();
    auto periodic = SystemClock::instance().createTimer();
    int againRuns = 0;
    int periodicRuns = 0;
    again->setCallback([&] { again->start(0ms); ++againRuns; });
    periodic->setCallback([&] { ++periodicRuns; });
    again->start(0ms);
    periodic->startPeriodic(0ms);
    bool queuedRan = false;
    QTimer::singleShot(0, [&] { queuedRan = true; });
    EXPECT_TRUE(waitUntil([&] { return queuedRan && againRuns > 10 && periodicRuns > 10; }));
}

TEST(SystemClockTimers, ThousandsOfTimersEachFireOnce) {
    constexpr int kTimers = 5000;
    std::vector<std::unique_ptr<Timer>> timers;
    std::vector<int> fired(kTimers, 0);
    for (int i = 0; i < kTimers; ++i) {
        timers.push_back(SystemClock::instance().createTimer());
        timers.back()->setCallback([&fired, i] { ++fired[i]; });
        timers.back()->start(std::chrono::milliseconds(1 + i % 50));
    }
    // Every other one stopped again.
    for (int i = 0; i < kTimers; i += 2) timers[i]->stop();
    ASSERT_TRUE(waitUntil([&] {
        for (int i = 1; i < kTimers; i += 2)
            if (fired[i] == 0) return false;
        return true;
    }));
    EXPECT_FALSE(waitUntil([&] {
        for (int i = 0; i < kTimers; ++i)
            if (fired[i] != i % 2) return true;
        return false;
    }, 100));
}

}  // namespace
}  // namespace veltrane
