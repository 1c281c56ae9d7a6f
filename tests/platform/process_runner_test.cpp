#include "platform/process_runner.h"

#include <gtest/gtest.h>

#include "support/await_task.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QTimer>

namespace veltrane {
namespace {

using namespace std::chrono_literals;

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
        {"missing executable", "/nonexistent/veltrane-no-such-tool", {}, std::nullopt},
        // No shell: metacharacters reach the program as plain text.
        {"arguments are not interpreted", "echo", {"$HOME;", "`id`", "|", "*"}, QString("$HOME; `id` | *\n")},
        // Bytes become characters one by one (0xC3 0xA9 is not decoded as UTF-8).
        {"one character per byte", "printf", {"\\303\\251"}, QString::fromLatin1("\xC3\xA9")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(testing::awaitTask(runCommand(c.executable, c.arguments)), c.expected);
        EXPECT_EQ(testing::awaitTask(runCommandOk(c.executable, c.arguments)), c.expected.has_value());
    }
}

TEST(ProcessRunnerTest, WaitingDoesNotBlockTheEventLoop) {
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    EXPECT_TRUE(testing::awaitTask(runCommandOk("sleep", {"0.5"})));
    EXPECT_GT(ticks, 0);
}

TEST(ProcessRunnerTest, AHangingCommandIsAbandonedAtTheTimeout) {
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(testing::awaitTask(runCommand("sleep", {"30"}, 300ms)), std::nullopt);
    EXPECT_LT(elapsed.elapsed(), 20000) << "the command must not be waited for to its end";
}

TEST(ProcessRunnerTest, RunCommandOkAbandonsAHangingCommandAfterFiveSeconds) {
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_FALSE(testing::awaitTask(runCommandOk("sleep", {"30"})));
    EXPECT_GE(elapsed.elapsed(), 4500);  // the event loop's coarse timers may fire up to 5% early
    EXPECT_LT(elapsed.elapsed(), 20000);
}

}  // namespace
}  // namespace veltrane
