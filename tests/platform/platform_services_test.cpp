/*
 * Drives PlatformServices::bootstrap and startShell end to end against a temporary application
 * directory, a fake command runner, a fake secret storage and a virtual clock for the instance
 * guard. Bootstrap takes the single-instance lock and then builds the settings store, event log
 * and secret storage. When the directory cannot be obtained, it falls back to in-memory settings
 * and a discarding log. When another live instance holds the lock, it returns null after leaving a
 * focus request. startShell shows the window and tray. Exiting through the tray, or through the
 * close button with minimize-to-tray off, runs the exit action, writes settings, removes the lock
 * and disposes the services.
 */
#include "platform/platform_services.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

#include "asset_paths.h"
#include "platform/fake_secret_storage.h"
#include "platform/event_log_impl.h"
#include "platform/noop_append_only_log.h"
#include "platform/settings_store_impl.h"
#include "platform/fake_command_runner.h"
#include "platform/system_clock.h"
#include "support/virtual_clock.h"
#include "support/await_task.h"

namespace veltrane {
namespace {

using testing::FakeCommandRunner;
using testing::FakeSecretStorage;
using testing::VirtualClock;

// Spins the Qt event loop in 20 ms slices until done() is true. It returns false once ms
// milliseconds pass, so a shutdown that never finishes becomes a failed assertion instead of a
// stuck test.
template <typename F>
bool pollUntil(F done, int ms = 5000) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Returns an empty array when the file cannot be opened, so a missing file never compares equal to
// written contents.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PlatformServicesTest : public ::testing::Test {
protected:
    void SetUp() override { assets::ensureLoaded(); }

    // Each host dependency is injected so that no test touches the real home directory, keychain
    // or process table. The support directory lives under the temp dir, every secret storage
    // created is counted, and the guard sees pid 4242 and gets its own virtual clock.
    PlatformServices::Options options() {
        PlatformServices::Options o;
        const QString d = dir();
        // Captures the path by value so the lambda stays valid after options() returns; mkpath
        // runs only when bootstrap asks for the directory.
        o.appSupportDirectory = [d] {
            QDir().mkpath(d);
            return d;
        };
        o.createSecretStorage = [this] {
            ++secretStoragesMade;
            return std::make_unique<FakeSecretStorage>(false);
        };
        // The fixture owns the window and the services only receive a pointer to it, so tests can
        // inspect its visibility after the services act on it.
        o.createWindow = [this] { return &window; };
        o.guardHost.runner = runner.runner();
        o.guardHost.operatingSystem = QStringLiteral("linux");
        o.guardHost.ownPid = 4242;
        o.guardHost.executablePath = QStringLiteral("/opt/veltrane/veltrane");
        o.guardHost.clock = &watchClock;
        o.autostartHost = {runner.runner(), QStringLiteral("other"), [](const char*) { return std::optional<QString>(); }};
        o.executablePath = QStringLiteral("/opt/veltrane/veltrane");
        o.homeDirectory = tmp.path();
        o.clock = &SystemClock::instance();
        return o;
    }
    std::unique_ptr<PlatformServices> boot(PlatformServices::Options o) {
        return AWAIT_TASK(PlatformServices::bootstrap(std::move(o)));
    }
    // An exit action that only counts its runs, letting tests check that it fires exactly once per
    // shutdown path.
    std::function<QCoro::Task<void>()> countingExit() {
        return [this]() -> QCoro::Task<void> {
            ++exitActions;
            co_return;
        };
    }
    QString dir() const { return tmp.path() + QStringLiteral("/Veltrane"); }
    QString lockPath() const { return dir() + QStringLiteral("/instance.lock"); }

    QTemporaryDir tmp;
    QWindow window;
    FakeCommandRunner runner;
    VirtualClock watchClock;
    int secretStoragesMade = 0;
    int exitActions = 0;
};

TEST_F(PlatformServicesTest, BootstrapBuildsEveryServiceOverTheApplicationDirectory) {
    auto s = boot(options());
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->settingsInMemory());
    EXPECT_FALSE(s->eventLogDiscards());
    EXPECT_EQ(secretStoragesMade, 1);
    EXPECT_TRUE(s->guard().holdsLock());
    // The lock file records the pid given in guardHost.ownPid.
    EXPECT_EQ(SingleInstanceGuard::parseLock(readFile(lockPath()))->pid, 4242);

    auto* settings = dynamic_cast<FileSettingsStore*>(&s->settingsStore());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->filePath(), dir() + QStringLiteral("/settings.json"));
    auto* log = dynamic_cast<FileAppendOnlyLog*>(&s->eventLog());
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->filePath(), dir() + QStringLiteral("/events.jsonl"));
    // The secret store finished its one-time migration before bootstrap returned.
    EXPECT_TRUE(settings->getString(SecureStoreImpl::migrationMarkerKey).has_value());
    EXPECT_FALSE(window.isVisible()) << "the window is shown by startShell, not by bootstrap";
}

TEST_F(PlatformServicesTest, UnusableDirectoryStillGivesARunningProgram) {
    auto o = options();
    // Throwing here makes the support directory unobtainable; the exception text must reach the
    // save outage detail unchanged.
    o.appSupportDirectory = []() -> QString { throw std::runtime_error("no data home"); };
    auto s = boot(std::move(o));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->settingsInMemory());
    EXPECT_NE(dynamic_cast<InMemorySettingsStore*>(&s->settingsStore()), nullptr);
    // Changes are kept for this run only, and the window is told at the first one (start-up
    // itself already writes one).
    const SaveHealth* health = s->settingsStore().saveHealth();
    ASSERT_NE(health, nullptr);
    AWAIT_TASK(s->settingsStore().setString("language", "de"));
    ASSERT_TRUE(health->outage().has_value());
    EXPECT_EQ(health->outage()->failure, SaveFailure::folderMissing);
    EXPECT_EQ(health->outage()->detail, "no data home");
    EXPECT_EQ(s->settingsStore().getString("language"), "de");
    EXPECT_TRUE(s->eventLogDiscards());
    EXPECT_NE(dynamic_cast<NoopAppendOnlyLog*>(&s->eventLog()), nullptr);
    EXPECT_TRUE(s->guard().holdsLock());

    s->startShell(countingExit());
    EXPECT_TRUE(window.isVisible());
    // Even in memory the setting is stored as the text "false", so a later read in the same run
    // sees the change.
    AWAIT_TASK(s->window().setMinimizeToTray(false));
    EXPECT_EQ(s->settingsStore().getString("window.minimize_to_tray"), "false");
}

TEST_F(PlatformServicesTest, SecondInstanceStopsAfterTheLockAndAsksTheFirstToShow) {
    // A lock naming pid 99 is planted before boot.
    QDir().mkpath(dir());
    const QByteArray firstLock = R"({"pid":99,"exe":"veltrane","startedAt":"2026-01-01T10:00:00.000"})";
    {
        QFile f(lockPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(firstLock);
    }
    // Every command answers "veltrane", matching the exe field in the planted lock, so the
    // recorded owner counts as a running instance.
    runner.answerAll(QStringLiteral("veltrane\n"));
    auto s = boot(options());
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(secretStoragesMade, 0) << "nothing after the lock step is created";
    // The first instance's lock stays untouched byte for byte.
    EXPECT_EQ(readFile(lockPath()), firstLock);
    EXPECT_TRUE(QFileInfo::exists(dir() + QStringLiteral("/focus.request")));
}

TEST_F(PlatformServicesTest, FocusRequestShowsTheHiddenWindow) {
    auto s = boot(options());
    ASSERT_NE(s, nullptr);
    s->startShell(countingExit());
    window.hide();
    QFile request(dir() + QStringLiteral("/focus.request"));
    ASSERT_TRUE(request.open(QIODevice::WriteOnly));
    request.close();
    // Advancing the guard's virtual clock by one second lets its periodic check run with no real
    // waiting. The check consumes the request file and shows the hidden window.
    watchClock.advance(std::chrono::seconds(1));
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(request.exists());
}

TEST_F(PlatformServicesTest, TrayExitSavesReleasesTheLockAndClosesTheWindow) {
    auto s = boot(options());
    ASSERT_NE(s, nullptr);
    bool closed = false;
    QObject::connect(&s->window(), &WindowManagerAppWindow::closed, [&] { closed = true; });
    s->startShell(countingExit());
    ASSERT_TRUE(s->tray().isCreated());
    EXPECT_TRUE(s->guard().isWatching());

    // With minimize-to-tray on (the default) the close button only hides or minimizes.
    window.close();
    // Lets the close event be delivered before checking that nothing was torn down.
    QCoreApplication::processEvents();
    EXPECT_FALSE(closed);
    EXPECT_TRUE(QFileInfo::exists(lockPath()));
    EXPECT_EQ(exitActions, 0);

    // The tray's exit item starts an asynchronous shutdown, so the test polls for the closed
    // signal before checking its effects.
    s->tray().menuItem(QStringLiteral("exit"))->trigger();
    ASSERT_TRUE(pollUntil([&] { return closed; }));
    EXPECT_EQ(exitActions, 1);
    EXPECT_FALSE(QFileInfo::exists(lockPath()));
    EXPECT_FALSE(s->tray().isCreated());
    EXPECT_FALSE(s->guard().isWatching());
    EXPECT_TRUE(s->isDisposed());
    EXPECT_FALSE(window.isVisible());
    const QByteArray stored = readFile(dir() + QStringLiteral("/settings.json"));
    // The window width in the settings file shows that shutdown wrote the window state to disk.
    EXPECT_TRUE(stored.contains("\"window.width\"")) << stored.toStdString();
}

TEST_F(PlatformServicesTest, CloseButtonWithMinimizeToTrayOffEndsTheSameWay) {
    auto s = boot(options());
    ASSERT_NE(s, nullptr);
    // Turned off before startShell, so the first close-button press takes the full exit path
    // instead of hiding the window.
    AWAIT_TASK(s->window().setMinimizeToTray(false));
    bool closed = false;
    QObject::connect(&s->window(), &WindowManagerAppWindow::closed, [&] { closed = true; });
    s->startShell(countingExit());
    window.close();
    ASSERT_TRUE(pollUntil([&] { return closed; }));
    EXPECT_EQ(exitActions, 1);
    EXPECT_FALSE(QFileInfo::exists(lockPath()));
    EXPECT_FALSE(s->tray().isCreated());
    EXPECT_TRUE(s->isDisposed());
}

}  // namespace
}  // namespace veltrane
