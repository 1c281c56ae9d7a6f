#include "platform/single_instance.h"
#include "platform/single_instance_host.h"

#include <optional>

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/fake_command_runner.h"
#include "support/virtual_clock.h"
#include "support/await_task.h"

namespace veltrane {
namespace {

using testing::FakeCommandRunner;
using testing::VirtualClock;

constexpr qint64 ownPid = 4242;
constexpr qint64 otherPid = 777;

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray lockOf(qint64 pid, std::optional<QString> exe) {
    nlohmann::ordered_json j;
    j["pid"] = pid;
    if (exe) j["exe"] = exe->toStdString();
    j["startedAt"] = "2026-01-01T10:00:00.000";
    return QByteArray::fromStdString(j.dump());
}

class SingleInstanceTest : public ::testing::Test {
protected:
    std::unique_ptr<SingleInstanceGuard> makeGuard(const QString& os = QStringLiteral("linux"),
                                                   const QString& exePath = QStringLiteral("/opt/veltrane/veltrane")) {
        return std::make_unique<SingleInstanceGuard>(dir(), testing::guardHost(runner, clock, ownPid, os, exePath));
    }
    QString dir() const { return tmp.path() + QStringLiteral("/Veltrane"); }
    QString lockPath() const { return dir() + QStringLiteral("/instance.lock"); }
    QString requestPath() const { return dir() + QStringLiteral("/focus.request"); }
    void writeLock(const QByteArray& text) {
        QDir().mkpath(dir());
        writeFile(lockPath(), text);
    }

    QTemporaryDir tmp;
    FakeCommandRunner runner;
    VirtualClock clock;
};

TEST_F(SingleInstanceTest, FirstInstanceWritesItsLockInOrderAndAsksNothing) {
    auto guard = makeGuard();
    EXPECT_EQ(AWAIT_TASK(guard->acquire()), SingleInstanceResult::acquired);
    EXPECT_TRUE(guard->holdsLock());
    EXPECT_TRUE(runner.calls().empty());
    EXPECT_FALSE(QFileInfo::exists(lockPath() + QStringLiteral(".tmp")));

    const auto json = nlohmann::ordered_json::parse(readFile(lockPath()).toStdString());
    ASSERT_EQ(json.size(), 3u);
    auto it = json.begin();
    EXPECT_EQ(it.key(), "pid");
    EXPECT_EQ(it.value(), ownPid);
    ++it;
    EXPECT_EQ(it.key(), "exe");
    EXPECT_EQ(it.value(), "veltrane");
    ++it;
    EXPECT_EQ(it.key(), "startedAt");
    const QString startedAt = QString::fromStdString(it.value().get<std::string>());
    EXPECT_TRUE(QDateTime::fromString(startedAt, Qt::ISODateWithMs).isValid()) << startedAt.toStdString();
    EXPECT_FALSE(startedAt.endsWith(QLatin1Char('Z')));
}

// What a later start finds in the lock, what the system says about that process, and the outcome.
struct LockCase {
    const char* name;
    std::optional<QByteArray> lock;  // none: no lock file
    QString os;
    std::optional<QString> answer;   // the liveness command's output; none: it failed
    SingleInstanceResult expected;
    QStringList expectedCommand;     // empty: no command may run
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class LockCaseTest : public SingleInstanceTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockCaseTest, DecidesWhetherAnotherInstanceRuns) {
    const LockCase& c = GetParam();
    if (c.lock) writeLock(*c.lock);
    runner.answerAll(c.answer);
    const QString exe = c.os == QLatin1String("windows") ? QStringLiteral("C:\\Apps\\Veltrane\\Veltrane.exe")
                                                         : QStringLiteral("/opt/veltrane/veltrane");
    auto guard = makeGuard(c.os, exe);

    const auto result = AWAIT_TASK(guard->acquire());
    EXPECT_EQ(result, c.expected);

    if (c.expectedCommand.isEmpty()) {
        EXPECT_TRUE(runner.calls().empty());
    } else {
        ASSERT_EQ(runner.calls().size(), 1u);
        EXPECT_EQ(runner.calls()[0].all(), c.expectedCommand);
    }

    if (c.expected == SingleInstanceResult::alreadyRunning) {
        EXPECT_EQ(readFile(lockPath()), *c.lock) << "a live instance's lock must stay untouched";
        EXPECT_TRUE(QFileInfo::exists(requestPath()));
        EXPECT_FALSE(guard->holdsLock());
    } else {
        const auto holder = SingleInstanceGuard::parseLock(readFile(lockPath()));
        ASSERT_TRUE(holder.has_value());
        EXPECT_EQ(holder->pid, ownPid);
        EXPECT_FALSE(QFileInfo::exists(requestPath()));
        EXPECT_TRUE(guard->holdsLock());
    }
}

const QStringList psFor777 = {"/bin/ps", "-p", "777", "-o", "comm="};
const QStringList tasklistFor777 = {"tasklist", "/FI", "PID eq 777", "/NH"};

INSTANTIATE_TEST_SUITE_P(
    Locks, LockCaseTest,
    ::testing::Values(
        LockCase{"NoLock", std::nullopt, "linux", "veltrane", SingleInstanceResult::acquired, {}},
        LockCase{"OwnPidIsTakenOverWithoutAsking", lockOf(ownPid, "veltrane"), "linux", "veltrane",
                 SingleInstanceResult::acquired, {}},
        LockCase{"PidAsTextIsNoLock", R"({"pid":"777","exe":"veltrane"})", "linux", "veltrane",
                 SingleInstanceResult::acquired, {}},
        LockCase{"FractionalPidIsNoLock", R"({"pid":777.5,"exe":"veltrane"})", "linux", "veltrane",
                 SingleInstanceResult::acquired, {}},
        LockCase{"GarbageIsNoLock", "not json {", "linux", "veltrane", SingleInstanceResult::acquired, {}},
        LockCase{"BlankIsNoLock", "  \n ", "linux", "veltrane", SingleInstanceResult::acquired, {}},
        LockCase{"ArrayIsNoLock", "[777]", "linux", "veltrane", SingleInstanceResult::acquired, {}},
        LockCase{"LiveHolderOfSameProgram", lockOf(otherPid, "veltrane"), "linux", "veltrane\n",
                 SingleInstanceResult::alreadyRunning, psFor777},
        // A lock naming no program cannot be told from whatever now holds its id: stale.
        LockCase{"HolderWithoutExeIsStale", lockOf(otherPid, std::nullopt), "linux", "bash\n",
                 SingleInstanceResult::acquired, {}},
        LockCase{"HolderWithEmptyExeIsStale", lockOf(otherPid, QString()), "linux", "bash\n",
                 SingleInstanceResult::acquired, {}},
        LockCase{"WindowsHolderWithoutExeIsStale", lockOf(otherPid, std::nullopt), "windows",
                 "bash.exe                   777 Console                    1     95,312 K\r\n",
                 SingleInstanceResult::acquired, {}},
        LockCase{"PidReusedByAnotherProgram", lockOf(otherPid, "veltrane"), "linux", "bash\n",
                 SingleInstanceResult::acquired, psFor777},
        LockCase{"DeadHolder", lockOf(otherPid, "veltrane"), "linux", std::nullopt,
                 SingleInstanceResult::acquired, psFor777},
        LockCase{"EmptyAnswerIsDead", lockOf(otherPid, "veltrane"), "linux", "  \n",
                 SingleInstanceResult::acquired, psFor777},
        LockCase{"NameComparisonIsCaseSensitiveOffWindows", lockOf(otherPid, "Veltrane"), "linux",
                 "veltrane\n", SingleInstanceResult::acquired, psFor777},
        LockCase{"LongNameCutByTheKernelStillMatches",
                 lockOf(otherPid, "veltrane-nightly-build"), "linux", "veltrane-nightl\n",
                 SingleInstanceResult::alreadyRunning, psFor777},
        LockCase{"FullPathAnswerMatches", lockOf(otherPid, "veltrane"), "macos",
                 "/Applications/Veltrane.app/Contents/MacOS/veltrane\n", SingleInstanceResult::alreadyRunning,
                 psFor777},
        LockCase{"WindowsNameComparisonIgnoresCase", lockOf(otherPid, "Veltrane.exe"), "windows",
                 "veltrane.exe                   777 Console                    1     95,312 K\r\n",
                 SingleInstanceResult::alreadyRunning, tasklistFor777},
        LockCase{"WindowsNoSuchProcess", lockOf(otherPid, "Veltrane.exe"), "windows",
                 "INFO: No tasks are running which match the specified criteria.\r\n",
                 SingleInstanceResult::acquired, tasklistFor777},
        LockCase{"WindowsPidReusedByAnotherProgram", lockOf(otherPid, "Veltrane.exe"), "windows",
                 "explorer.exe                   777 Console                    1     95,312 K\r\n",
                 SingleInstanceResult::acquired, tasklistFor777}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

TEST_F(SingleInstanceTest, AnUnusableDirectoryStillLetsTheProgramStart) {
    // A file where the directory should be.
    writeFile(dir(), "in the way");
    auto guard = makeGuard();
    EXPECT_EQ(AWAIT_TASK(guard->acquire()), SingleInstanceResult::acquired);
    EXPECT_TRUE(guard->holdsLock());
    guard->release();  // must not touch the file in the way
    EXPECT_EQ(readFile(dir()), QByteArray("in the way"));
}

TEST_F(SingleInstanceTest, OldRequestIsDroppedAndANewOneIsNoticedWithinASecond) {
    QDir().mkpath(dir());
    writeFile(requestPath(), "2026-01-01T09:00:00.000");
    auto guard = makeGuard();
    ASSERT_EQ(AWAIT_TASK(guard->acquire()), SingleInstanceResult::acquired);
    EXPECT_FALSE(QFileInfo::exists(requestPath()));

    int shown = 0;
    guard->watchFocusRequests([&] { ++shown; });
    clock.advance(std::chrono::seconds(3));
    EXPECT_EQ(shown, 0);

    writeFile(requestPath(), "2026-01-01T10:00:00.000");
    clock.advance(std::chrono::milliseconds(999));
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(QFileInfo::exists(requestPath()));

    clock.advance(std::chrono::seconds(2));
    EXPECT_EQ(shown, 1) << "one request shows the window once";
}

TEST_F(SingleInstanceTest, ReleaseRemovesOnlyItsOwnLockAndStopsWatching) {
    auto guard = makeGuard();
    ASSERT_EQ(AWAIT_TASK(guard->acquire()), SingleInstanceResult::acquired);
    int shown = 0;
    guard->watchFocusRequests([&] { ++shown; });
    guard->release();
    EXPECT_FALSE(QFileInfo::exists(lockPath()));
    EXPECT_FALSE(guard->holdsLock());
    EXPECT_FALSE(guard->isWatching());

    writeFile(requestPath(), "x");
    clock.advance(std::chrono::seconds(2));
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(QFileInfo::exists(requestPath()));

    // Another instance took the lock over meanwhile: releasing leaves its lock alone.
    auto second = makeGuard();
    ASSERT_EQ(AWAIT_TASK(second->acquire()), SingleInstanceResult::acquired);
    const QByteArray othersLock = lockOf(otherPid, "veltrane");
    writeFile(lockPath(), othersLock);
    second->release();
    EXPECT_EQ(readFile(lockPath()), othersLock);
}

TEST_F(SingleInstanceTest, ASecondInstanceNeverWatchesNorWritesTheLock) {
    const QByteArray lock = lockOf(otherPid, "veltrane");
    writeLock(lock);
    runner.answerAll(QStringLiteral("veltrane\n"));
    auto guard = makeGuard();
    ASSERT_EQ(AWAIT_TASK(guard->acquire()), SingleInstanceResult::alreadyRunning);
    guard->release();
    EXPECT_EQ(readFile(lockPath()), lock);
}

TEST(SingleInstanceNames, ExecutableNameIsTheLastPathComponent) {
    const std::pair<QString, QString> cases[] = {
        {"/usr/bin/veltrane", "veltrane"},
        {"C:\\Program Files\\Veltrane\\Veltrane.exe", "Veltrane.exe"},
        {"C:/Apps\\Veltrane/v.exe", "v.exe"},
        {"veltrane", "veltrane"},
        {"/opt/veltrane/", ""},
    };
    for (const auto& [path, name] : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(SingleInstanceGuard::executableName(path), name);
    }
}

}  // namespace
}  // namespace veltrane
