// The lock under conditions a normal start never meets: not a regular file, nested without
// end, two starts at the same moment.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/fake_command_runner.h"
#include "platform/single_instance.h"
#include "platform/single_instance_host.h"
#include "support/await_task.h"
#include "support/virtual_clock.h"

namespace veltrane {
namespace {

using testing::awaitTask;

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SingleInstanceHostileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(dir())); }
    std::unique_ptr<SingleInstanceGuard> makeGuard(qint64 pid) {
        return std::make_unique<SingleInstanceGuard>(dir(), testing::guardHost(runner, clock, pid));
    }
    QString dir() const { return tmp.path() + QStringLiteral("/Veltrane"); }
    QString lockPath() const { return dir() + QStringLiteral("/instance.lock"); }
    QString requestPath() const { return dir() + QStringLiteral("/focus.request"); }

    QTemporaryDir tmp;
    testing::FakeCommandRunner runner;
    testing::VirtualClock clock;
};

TEST_F(SingleInstanceHostileTest, ALockThatIsNoRegularFileNeitherStallsNorStopsTheStart) {
    struct Case {
        const char* name;
        std::function<bool(const QString&)> make;
    };
    const std::vector<Case> cases = {
        {"FIFO", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
        {"directory", [](const QString& p) { return QDir().mkdir(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.make(lockPath()));
        auto guard = makeGuard(4242);
        EXPECT_EQ(awaitTask(guard->acquire(), std::chrono::seconds(10)), SingleInstanceResult::acquired);
        EXPECT_TRUE(guard->holdsLock());
        EXPECT_TRUE(runner.calls().empty());
        guard->release();
        EXPECT_FALSE(QFileInfo(lockPath()).isFile()) << "left as it was, not replaced";
        EXPECT_TRUE(QFileInfo::exists(lockPath()));
        QFile::remove(lockPath());
        QDir().rmdir(lockPath());
    }
}

TEST_F(SingleInstanceHostileTest, DeeplyNestedLockIsNoLock) {
    QFile f(lockPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(100000, '['));
    f.close();
    EXPECT_FALSE(SingleInstanceGuard::parseLock(readFile(lockPath())).has_value());
    auto guard = makeGuard(4242);
    EXPECT_EQ(awaitTask(guard->acquire()), SingleInstanceResult::acquired);
    EXPECT_EQ(SingleInstanceGuard::parseLock(readFile(lockPath()))->pid, 4242);
}

TEST_F(SingleInstanceHostileTest, OfTwoStartsOnlyOneWinsEvenBeforeTheLockNamesIt) {
    // Two instances that both see no live holder: the system lock decides. The second one must
    // not take over even though the lock it reads names its own pid (the same process here).
    auto first = makeGuard(4242);
    auto second = makeGuard(4242);
    EXPECT_EQ(awaitTask(first->acquire()), SingleInstanceResult::acquired);
    EXPECT_EQ(awaitTask(second->acquire()), SingleInstanceResult::alreadyRunning);
    EXPECT_FALSE(second->holdsLock());
    EXPECT_TRUE(QFileInfo::exists(requestPath())) << "the loser asks the winner to show itself";
    EXPECT_EQ(SingleInstanceGuard::parseLock(readFile(lockPath()))->pid, 4242);

    // Once the first has gone, the next start wins.
    first->release();
    first.reset();
    auto third = makeGuard(5151);
    EXPECT_EQ(awaitTask(third->acquire()), SingleInstanceResult::acquired);
    EXPECT_EQ(SingleInstanceGuard::parseLock(readFile(lockPath()))->pid, 5151);
}

TEST_F(SingleInstanceHostileTest, AHolderThatEndedWithoutReleasingLeavesNoSystemLockBehind) {
    {
        auto crashed = makeGuard(777);
        ASSERT_EQ(awaitTask(crashed->acquire()), SingleInstanceResult::acquired);
        // Destroyed without release: the file stays, the system lock goes with the handle.
    }
    ASSERT_TRUE(QFileInfo::exists(lockPath()));
    runner.answerAll(std::nullopt);  // pid 777 is gone
    auto next = makeGuard(4242);
    EXPECT_EQ(awaitTask(next->acquire()), SingleInstanceResult::acquired);
    EXPECT_EQ(SingleInstanceGuard::parseLock(readFile(lockPath()))->pid, 4242);
}

}  // namespace
}  // namespace veltrane
