/*
 * Checks the wait helpers against tasks that sleep on a virtual clock. Such a task ends only if
 * something moves the clock while the event loop runs. The first test passes a callback that does
 * this on every turn, and the second leaves the clock still to force a timeout.
 */
#include "support/await_task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/virtual_clock.h"

namespace veltrane {
namespace {

using namespace std::chrono_literals;
using testing::VirtualClock;

QCoro::Task<int> answerAfter(Clock& clock, Duration wait, int value) {
    co_await sleepFor(clock, wait);
    co_return value;
}

QCoro::Task<int> atOnce(int value) { co_return value; }

QCoro::Task<void> failAfter(Clock& clock, Duration wait) {
    co_await sleepFor(clock, wait);
    throw std::logic_error("broken on purpose");
}

TEST(AwaitTask, GivesTheResultOrRethrowsWhatTheTaskThrew) {
    VirtualClock clock;
    // The returned callback runs about every millisecond of the wait and moves the clock, so each
    // 500 ms sleep ends.
    const auto every = testing::advanceTimersBelow(clock, 1s);
    testing::WaitOptions options;
    options.eachTurn = every;
    EXPECT_EQ(testing::awaitTask(answerAfter(clock, 500ms, 7), options), 7);
    try {
        testing::awaitTask(failAfter(clock, 500ms), options);
        ADD_FAILURE() << "nothing thrown";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "broken on purpose");
    }
    // A task that is already over is answered at once.
    EXPECT_EQ(AWAIT_TASK(atOnce(3)), 3);
}

TEST(AwaitTask, ATaskThatNeverEndsFailsTheWaitNamingTheExpression) {
    VirtualClock clock;  // never moved: the task waits forever
    try {
        testing::awaitTask(answerAfter(clock, 1s, 1), testing::WaitOptions{.deadline = 50ms, .what = "answerAfter(...)"});
        ADD_FAILURE() << "nothing thrown";
    } catch (const testing::TimedOut& e) {
        const std::string text = e.what();
        // rfind at position 0 checks that the message starts with the deadline and the expression
        // as given.
        EXPECT_EQ(text.rfind("timed out after 50 ms: answerAfter(...)", 0), 0u) << text;
        EXPECT_NE(text.find("await_task_test.cpp:"), std::string::npos) << text;
    }
    // The task left behind ends later without touching the finished wait.
    clock.advance(1s);
}

TEST(SpinUntil, HoldsOrGivesUpAtItsDeadline) {
    VirtualClock clock;
    int turns = 0;
    // Each turn bumps the counter until the condition holds at three.
    EXPECT_TRUE(testing::spinUntil([&] { return turns >= 3; }, 5s, [&] { ++turns; }));
    EXPECT_FALSE(testing::spinUntil([] { return false; }, 20ms));
}

}  // namespace
}  // namespace veltrane
