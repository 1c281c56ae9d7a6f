#include "platform/process_runner.h"

#include <gtest/gtest.h>

#include <QTimer>

#include "support/await_task.h"
#include "support/virtual_clock.h"

namespace veltrane {
namespace {

using namespace std::chrono_literals;
using testing::VirtualClock;

// Commands that end by themselves need no time to pass: the clock below never moves, so a
// command that waited for its limit would fail the wait instead.
TEST(ProcessRunnerTest, GivesOutputOnlyForASuccessfulExit) {
    struct Case {
        const char* name;
        QString executable;
        QStringList arguments;
        std::optional<QString> expected;
    };
    const std::vector<Case> cases = {
        {"output of a successful command", "echo", {"hello", "world"}, QString("hello world\n")},
        {"success without output", "true", {}, QString()},
        {"non-zero exit", "false", {}, std::nullopt},
        // Fails at once: nothing was started, so there is nothing to wait for.
        {"missing executable", "/nonexistent/veltrane-no-such-tool", {}, std::nullopt},
        {"missing executable on the path", "veltrane-no-such-tool-on-path", {}, std::nullopt},
        {"not an executable", "/dev/null", {}, std::nullopt},
        // No shell: metacharacters reach the program as plain text.
        {"arguments are not interpreted", "echo", {"$HOME;", "`id`", "|", "*"}, QString("$HOME; `id` | *\n")},
        // Bytes become characters one by one (0xC3 0xA9 is not decoded as UTF-8).
        {"one character per byte", "printf", {"\\303\\251"}, QString::fromLatin1("\xC3\xA9")},
    };
    VirtualClock clock;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(testing::awaitTask(runCommand(clock, c.executable, c.arguments), 20s), c.expected);
        EXPECT_EQ(testing::awaitTask(runCommandOk(clock, c.executable, c.arguments), 20s), c.expected.has_value());
    }
    EXPECT_EQ(clock.activeTimers(), 0u) << "no limit is left running";
}

TEST(ProcessRunnerTest, WaitingDoesNotBlockTheEventLoop) {
    VirtualClock clock;
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    EXPECT_TRUE(AWAIT_TASK(runCommandOk(clock, "sleep", {"0.5"})));
    EXPECT_GT(ticks, 0);
}

// A hanging command ends exactly when its limit passes on the clock, and is killed then (a
// `sleep 30` left running would outlast the wait's deadline).
TEST(ProcessRunnerTest, AHangingCommandIsAbandonedAtItsLimit) {
    struct Case {
        const char* name;
        Duration limit;
        std::function<QCoro::Task<bool>(Clock&)> start;
    };
    const std::vector<Case> cases = {
        {"runCommand with its own limit", 300ms,
         [](Clock& clock) -> QCoro::Task<bool> {
             auto run = runCommand(clock, "sleep", {"30"}, 300ms);
             co_return (co_await std::move(run)).has_value();
         }},
        {"runCommandOk after five seconds", 5s, [](Clock& clock) { return runCommandOk(clock, "sleep", {"30"}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualClock clock;
        auto running = c.start(clock);
        // The limit is armed once the process runs.
        ASSERT_TRUE(testing::spinUntil([&] { return clock.activeTimers() > 0; }, 10s));
        clock.advance(c.limit - 1ms);
        ASSERT_FALSE(testing::spinUntil([&] { return running.isReady(); }, 50ms)) << "ended before its limit";
        clock.advance(1ms);
        EXPECT_FALSE(testing::awaitTask(std::move(running), 10s));
    }
}

}  // namespace
}  // namespace veltrane
