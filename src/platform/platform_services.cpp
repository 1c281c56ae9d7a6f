/*
 * Builds the host services in a fixed order and wires how they shut down. bootstrap opens the
 * settings first, falling back to memory. It then takes the single-instance lock and stops early
 * if another instance holds it. After that it creates the secret store and runs its migration,
 * then builds autostart, the event log, the window and the tray. startShell connects the window,
 * tray and guard callbacks; after that the window's exit hook and the tray's exit both run _quit,
 * which calls onExit and then dispose. The _exiting and _disposed flags turn repeated requests
 * after the first into no-ops.
 */
#include "platform/platform_services.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include "platform/event_log_impl.h"
#include "platform/host_paths.h"
#include "platform/noop_append_only_log.h"
#include "platform/platform_log.h"
#include "platform/platform_secret_storage.h"
#include "platform/settings_store_impl.h"
#include "platform/shell_tasks.h"
#include "platform/system_clock.h"

namespace veltrane {

namespace {

// what() is read as UTF-8, so non-ASCII error text reaches the log line intact.
QString textOf(const std::exception& e) { return QString::fromUtf8(e.what()); }

}  // namespace

// Fills every host-dependent field from the running system; clock points at the process-wide
// SystemClock, which Options does not own.
PlatformServices::Options PlatformServices::Options::current(WindowManagerAppWindow::WindowFactory createWindow) {
    Options o;
    o.appSupportDirectory = [] { return HostPaths::appSupportDirectory(); };
    o.createSecretStorage = [] { return createPlatformSecretStorage(); };
    o.createWindow = std::move(createWindow);
    o.guardHost = SingleInstanceGuard::Host::current();
    o.autostartHost = SystemAutostartService::Host::current();
    o.executablePath = QCoreApplication::applicationFilePath();
    o.homeDirectory = HostPaths::realHomeDirectory();
    o.clock = &SystemClock::instance();
    return o;
}

PlatformServices::~PlatformServices() = default;

// Any std::exception while resolving the directory or opening the file yields an
// InMemorySettingsStore that carries the failure text; inMemory is written on both paths, so it
// always matches the store returned.
QCoro::Task<std::unique_ptr<SettingsStore>> PlatformServices::_openSettings(const Options& options, bool& inMemory) {
    std::string failure;
    try {
        const QString dir = options.appSupportDirectory();
        // Named before co_await: g++ 12 destroys nested temporaries of a co_await expression twice.
        QString path = HostPaths::join(dir, QString::fromLatin1(FileSettingsStore::fileName));
        auto store = co_await FileSettingsStore::openAt(std::move(path));
        inMemory = false;
        co_return std::unique_ptr<SettingsStore>(std::move(store));
    } catch (const std::exception& e) {
        qCWarning(lcVeltranePlatform).noquote() << "Platform: настройки недоступны (" + textOf(e) + "), работаем в памяти";
        failure = e.what();
    }
    inMemory = true;
    // The window says so at the first change: nothing the user sets survives the exit.
    co_return std::make_unique<InMemorySettingsStore>(SaveFailure::folderMissing, failure);
}

std::unique_ptr<AppendOnlyLog> PlatformServices::_openEventLog(const Options& options, bool& discards) {
    try {
        const QString dir = options.appSupportDirectory();
        // Set before construction, so a throwing constructor falls through to the catch and ends
        // with discards true.
        discards = false;
        return std::make_unique<FileAppendOnlyLog>(HostPaths::join(dir, QString::fromLatin1(FileAppendOnlyLog::fileName)));
    } catch (const std::exception& e) {
        qCWarning(lcVeltranePlatform).noquote() << "Platform: журнал событий недоступен (" + textOf(e) + ")";
    }
    discards = true;
    return std::make_unique<NoopAppendOnlyLog>();
}

// Clock, directory and secret-storage factory are filled with the system defaults when left unset.
QCoro::Task<std::unique_ptr<PlatformServices>> PlatformServices::bootstrap(Options options) {
    if (!options.clock) options.clock = &SystemClock::instance();
    if (!options.appSupportDirectory) options.appSupportDirectory = [] { return HostPaths::appSupportDirectory(); };
    if (!options.createSecretStorage) options.createSecretStorage = [] { return createPlatformSecretStorage(); };

    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<PlatformServices> s(new PlatformServices());

    // 1. The settings file (or settings in memory).
    s->_settingsStore = co_await _openSettings(options, s->_settingsInMemory);

    // 2. One instance per user: a second one only asks the first to show itself.
    QString lockDirectory;
    // When the directory throws, an empty lockDirectory is passed on to the guard.
    try {
        lockDirectory = options.appSupportDirectory();
    } catch (const std::exception&) {
        // The guard reports the unusable directory itself and lets the program start.
    }
    // The guard shares the services' clock unless its host already brings one.
    if (!options.guardHost.clock) options.guardHost.clock = options.clock;
    s->_guard = std::make_unique<SingleInstanceGuard>(lockDirectory, options.guardHost);
    if (co_await s->_guard->acquire() == SingleInstanceResult::alreadyRunning) {
        // Returning an empty pointer destroys s, which frees the settings store and guard built so
        // far.
        co_return std::unique_ptr<PlatformServices>();
    }

    // 3. The secret store, with its one-time migration of older secrets done.
    s->_secretStorage = options.createSecretStorage();
    // SecureStoreImpl holds references to the secret storage, settings store and clock; for that
    // reason those members are declared before _secureStore and so are destroyed after it.
    s->_secureStore = std::make_unique<SecureStoreImpl>(*s->_secretStorage, *s->_settingsStore, *options.clock);
    // Awaited, so bootstrap completes only after the migration has run.
    co_await s->_secureStore->migrateLegacySecrets();

    // 4. Start with the system.
    s->_autostart = std::make_unique<SystemAutostartService>(
        QString::fromLatin1(applicationId), QString::fromLatin1(autostartValueName), options.executablePath,
        options.homeDirectory, options.autostartHost);

    // 5. The event file (or a log that keeps nothing).
    s->_eventLog = _openEventLog(options, s->_eventLogDiscards);

    // 6. Window and tray, not shown yet.
    s->_window = std::make_unique<WindowManagerAppWindow>(*s->_settingsStore, *options.clock, options.createWindow);
    // The tray is only constructed here; it gets its callbacks in startShell.
    s->_tray = std::make_unique<TrayManagerAppTray>(options.trayIconAsset, options.trayIconName);
    co_return s;
}

// _onExit is stored first because the window's beforeExit hook reaches it through _quit.
void PlatformServices::startShell(std::function<QCoro::Task<void>()> onExit) {
    _onExit = std::move(onExit);
    _window->initialize(QString::fromLatin1(productTitle));
    _window->setBeforeExit([this] { return _quit(); });
    // Without a tray icon to come back through, closing must not leave an unreachable window.
    _window->setCanRestoreHidden([this] { return _tray->isAvailable(); });
    // The tray's exit item goes through requestExit and its other callback reopens the window;
    // focus requests from a second instance also reopen the window.
    _tray->initialize([this] { requestExit(); }, [this] { _window->show(); });
    _guard->watchFocusRequests([this] { _window->show(); });
}

// An exception from onExit is logged and dispose still follows, so the lock release is not skipped
// by it.
QCoro::Task<void> PlatformServices::_quit() {
    if (_onExit) {
        try {
            co_await _onExit();
        } catch (const std::exception& e) {
            qCWarning(lcVeltranePlatform).noquote() << "Platform: действие при выходе не удалось: " + textOf(e);
        }
    }
    co_await dispose();
}

void PlatformServices::requestExit() {
    // Passes the exit coroutine to shell::runDetached with the category and prefix for its failure
    // log, without awaiting it here.
    shell::runDetached(lcVeltranePlatform(), _exitThroughTray(), QStringLiteral("Platform: выход не удался: "));
}

QCoro::Task<void> PlatformServices::_exitThroughTray() {
    // A second tray exit while the first is still awaiting returns at once; the window closes only
    // after dispose has finished.
    if (_exiting) co_return;
    _exiting = true;
    co_await _quit();
    co_await _window->close();
}

QCoro::Task<void> PlatformServices::dispose() {
    // Repeated calls return at once, since _quit and the owner can both call it. The tray goes
    // first, then the window, and the lock is released last.
    if (_disposed) co_return;
    _disposed = true;
    co_await _tray->dispose();
    co_await _window->dispose();
    _guard->release();
}

}  // namespace veltrane
