// The built program started as a process: one instance per user, stale locks, the way out, and
// a settings file that cannot be used.
#include <sys/resource.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QCoro/QCoroTask>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "asset_paths.h"
#include "platform/fake_secret_storage.h"
#include "platform/platform_services.h"
#include "e2e/shell_process.h"
#include "support/await_task.h"

namespace veltrane {
namespace {

using testing::ShellProcess;
using testing::pollUntil;
using testing::readFile;
using testing::writeFile;

class ProgramTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (auto& p : running) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
    }
    // The process stays owned by the fixture, which kills it if a test ends early.
    QProcess* launch() {
        running.push_back(sandbox.start());
        return running.back().get();
    }
    // Ends the program the way a logout does and checks that it left through the exit path.
    void terminateAndExpectCleanExit(QProcess& p) {
        p.terminate();
        ASSERT_TRUE(ShellProcess::waitForExit(p));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_FALSE(QFileInfo::exists(sandbox.lockPath())) << "the lock is released on the way out";
    }

    QTemporaryDir tmp;
    ShellProcess sandbox{tmp.path()};
    std::vector<std::unique_ptr<QProcess>> running;
};

TEST_F(ProgramTest, SecondStartExitsWithZeroAndTheFirstTakesTheRequest) {
    QProcess* first = launch();
    ASSERT_TRUE(sandbox.waitForLockOf(*first)) << "the first instance never took the lock";
    const QByteArray lock = readFile(sandbox.lockPath());

    QProcess* second = launch();
    ASSERT_TRUE(ShellProcess::waitForExit(*second));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(readFile(sandbox.lockPath()), lock) << "the second start leaves the lock untouched";

    // The first instance notices the request within about a second (its watch deletes it).
    EXPECT_TRUE(pollUntil([&] { return !QFileInfo::exists(sandbox.focusRequestPath()); }, 5000));
    EXPECT_EQ(first->state(), QProcess::Running);

    terminateAndExpectCleanExit(*first);
    const QByteArray settings = readFile(sandbox.settingsPath());
    EXPECT_TRUE(settings.contains("\"window.width\"")) << "geometry saved on the way out: " << settings.toStdString();
}

TEST_F(ProgramTest, SecondStartShowsTheFirstInstancesWindow) {
    // The first instance is this test process, so its window can be watched.
    assets::ensureLoaded();
    QWindow window;
    auto options = PlatformServices::Options::current([&] { return &window; });
    const QString dir = sandbox.appDir();
    options.appSupportDirectory = [dir] {
        QDir().mkpath(dir);
        return dir;
    };
    options.createSecretStorage = [] { return std::make_unique<testing::FakeSecretStorage>(false); };
    auto first = AWAIT_TASK(PlatformServices::bootstrap(std::move(options)));
    ASSERT_NE(first, nullptr);
    first->startShell([]() -> QCoro::Task<void> { co_return; });
    ASSERT_TRUE(window.isVisible());
    window.hide();
    const QByteArray lock = readFile(sandbox.lockPath());
    ASSERT_EQ(sandbox.lockHolder(), QCoreApplication::applicationPid());

    QProcess* second = launch();
    ASSERT_TRUE(ShellProcess::waitForExit(*second));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(readFile(sandbox.lockPath()), lock);
    EXPECT_TRUE(pollUntil([&] { return window.isVisible(); }, 2500)) << "the window was not shown within about 2 s";

    AWAIT_TASK(first->dispose());
    EXPECT_FALSE(QFileInfo::exists(sandbox.lockPath()));
}

struct StaleLock {
    const char* name;
    std::function<QByteArray()> text;
};

void PrintTo(const StaleLock& c, std::ostream* os) { *os << c.name; }

class StaleLockTest : public ProgramTest, public ::testing::WithParamInterface<StaleLock> {};

qint64 pidOfAFinishedProcess() {
    QProcess p;
    p.start(QStringLiteral("/bin/true"), {});
    p.waitForFinished(10000);
    return p.processId() ? p.processId() : 999999;
}

QByteArray lockText(qint64 pid, const char* exe) {
    nlohmann::ordered_json j;
    j["pid"] = pid;
    j["exe"] = exe;
    j["startedAt"] = "2026-01-01T10:00:00.000";
    return QByteArray::fromStdString(j.dump());
}

TEST_P(StaleLockTest, IsTakenOverAtStart) {
    QDir().mkpath(sandbox.appDir());
    const QByteArray before = GetParam().text();
    writeFile(sandbox.lockPath(), before);

    QProcess* p = launch();
    ASSERT_TRUE(sandbox.waitForLockOf(*p)) << "lock still reads: " << readFile(sandbox.lockPath()).toStdString();
    const auto json = nlohmann::json::parse(readFile(sandbox.lockPath()).toStdString());
    EXPECT_EQ(json.value("exe", ""), "veltrane");
    terminateAndExpectCleanExit(*p);
}

INSTANTIATE_TEST_SUITE_P(
    Locks, StaleLockTest,
    ::testing::Values(
        StaleLock{"DeadProcess", [] { return lockText(pidOfAFinishedProcess(), "veltrane"); }},
        StaleLock{"PidNowUsedByAnotherProgram", [] { return lockText(QCoreApplication::applicationPid(), "veltrane"); }},
        StaleLock{"Damaged", [] { return QByteArray("{\"pid\": 12"); }},
        StaleLock{"PidWrittenAsText", [] { return QByteArray(R"({"pid":"1","exe":"veltrane"})"); }}),
    [](const ::testing::TestParamInfo<StaleLock>& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, SettingsFileThatCannotBeOpenedStillGivesARunningProgram) {
    // A folder where the settings file should be: it can be neither read nor replaced.
    QDir().mkpath(sandbox.settingsPath());
    QProcess* p = launch();
    ASSERT_TRUE(sandbox.waitForLockOf(*p));
    EXPECT_EQ(p->state(), QProcess::Running);
    terminateAndExpectCleanExit(*p);
    EXPECT_TRUE(QFileInfo(sandbox.settingsPath()).isDir()) << "nothing was forced over it";
}

TEST_F(ProgramTest, SettingsFifoNeitherStallsTheStartNorIsReplaced) {
    // A FIFO under the settings file's name: an ordinary read would wait for a writer for ever.
    QDir().mkpath(sandbox.appDir());
    ASSERT_EQ(::mkfifo(QFile::encodeName(sandbox.settingsPath()).constData(), 0600), 0);
    QProcess* p = launch();
    ASSERT_TRUE(sandbox.waitForLockOf(*p)) << "start-up stalled";
    terminateAndExpectCleanExit(*p);
    const QFileInfo after(sandbox.settingsPath());
    EXPECT_TRUE(after.exists() && !after.isFile() && !after.isDir()) << "still the FIFO, nothing written over it";
}

TEST_F(ProgramTest, OfTwoStartsAtTheSameMomentExactlyOneRuns) {
    QProcess* a = launch();
    QProcess* b = launch();
    ASSERT_TRUE(pollUntil([&] { return a->state() == QProcess::NotRunning || b->state() == QProcess::NotRunning; },
                          30000))
        << "neither gave way";
    QProcess* stayed = a->state() == QProcess::NotRunning ? b : a;
    QProcess* left = stayed == a ? b : a;
    ASSERT_TRUE(ShellProcess::waitForExit(*left));
    EXPECT_EQ(left->exitCode(), 0);
    ASSERT_TRUE(sandbox.waitForLockOf(*stayed));
    EXPECT_FALSE(ShellProcess::waitForExit(*stayed, 1500)) << "the winner keeps running";
    terminateAndExpectCleanExit(*stayed);
}

// The core-file limit of a running process as /proc shows it: "soft hard".
QByteArray coreLimitOf(const QProcess& p) {
    const QByteArray limits = readFile(QStringLiteral("/proc/%1/limits").arg(p.processId()));
    for (const QByteArray& line : limits.split('\n')) {
        if (!line.startsWith("Max core file size")) continue;
        const QList<QByteArray> fields = line.mid(int(sizeof("Max core file size")) - 1).simplified().split(' ');
        return fields.value(0) + ' ' + fields.value(1);
    }
    return {};
}

TEST_F(ProgramTest, TheRunningProgramWritesNoCoreDumpUnlessAskedTo) {
    // Core files allowed for whatever this test starts, so the program's own limit shows.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_CORE, &old), 0);
    if (old.rlim_max == 0) GTEST_SKIP() << "core dumps are off for this whole session";
    rlimit allowed{old.rlim_max, old.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_CORE, &allowed), 0);

    QProcess* guarded = launch();
    ASSERT_TRUE(sandbox.waitForLockOf(*guarded));
    EXPECT_EQ(coreLimitOf(*guarded), "0 0");
    terminateAndExpectCleanExit(*guarded);

    sandbox.environment().insert(QStringLiteral("VELTRANE_KEEP_CORE_DUMPS"), QStringLiteral("1"));
    QProcess* debugging = launch();
    ASSERT_TRUE(sandbox.waitForLockOf(*debugging));
    EXPECT_NE(coreLimitOf(*debugging).left(2), "0 ") << "kept for debugging when asked";
    terminateAndExpectCleanExit(*debugging);
    ::setrlimit(RLIMIT_CORE, &old);
}

TEST_F(ProgramTest, DataFolderThatCannotBeCreatedStillStartsAndEndsCleanly) {
    // A plain file where the data home should be: no settings file, no lock, no event file.
    writeFile(sandbox.dataHome(), "in the way");
    QProcess* p = launch();
    ASSERT_TRUE(p->waitForStarted(10000));
    // Nothing on disk tells that the program is up; it must neither crash nor end by itself
    // before it is asked to, and it must end with 0 through the exit path when asked.
    EXPECT_FALSE(ShellProcess::waitForExit(*p, 3000)) << "ended by itself with " << p->exitCode();
    p->terminate();
    ASSERT_TRUE(ShellProcess::waitForExit(*p));
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0);
    EXPECT_EQ(readFile(sandbox.dataHome()), QByteArray("in the way"));
}

}  // namespace
}  // namespace veltrane
