#pragma once

#include <functional>
#include <memory>

#include <QCoro/QCoroTask>
#include <QString>

#include "domain/ports/append_only_log.h"
#include "domain/ports/clock.h"
#include "domain/ports/settings_store.h"
#include "platform/autostart.h"
#include "platform/secret_storage.h"
#include "platform/secure_store_impl.h"
#include "platform/single_instance.h"
#include "platform/tray_service.h"
#include "platform/window_service.h"
#include "veltrane_build.h"

namespace veltrane {

// The host services for the life of the process: built in a fixed order by `bootstrap`, started
// by `startShell`, torn down by `dispose`. The composition's slots refer to these objects.
class PlatformServices {
public:
    // The reverse-domain identifier of the application (launch agent label, autostart entry,
    // desktop entry and the name of its installed icons); set in the top CMakeLists.txt.
    static constexpr const char* applicationId = build::applicationId;
    // Name of the value under the Windows Run key; kept as earlier versions wrote it, so an
    // update switches the same entry.
    static constexpr const char* autostartValueName = "Morvane";
    static constexpr const char* productTitle = "Veltrane";

    // Everything bootstrap takes from the host; the defaults are the running system's.
    struct Options {
        // The application-support directory; may throw when it cannot be resolved.
        std::function<QString()> appSupportDirectory;
        std::function<std::unique_ptr<PlatformSecretStorage>()> createSecretStorage;
        WindowManagerAppWindow::WindowFactory createWindow;
        QString trayIconAsset = QString::fromLatin1(TrayManagerAppTray::defaultIconAsset);
        // The installed icon the tray prefers to the asset; empty: the asset only.
        QString trayIconName = QString::fromLatin1(applicationId);
        SingleInstanceGuard::Host guardHost;
        SystemAutostartService::Host autostartHost;
        QString executablePath;
        QString homeDirectory;
        Clock* clock = nullptr;

        // The running system's host, with the given window factory.
        static Options current(WindowManagerAppWindow::WindowFactory createWindow);
    };

    // None when another live instance holds the lock (it has been asked to show its window).
    static QCoro::Task<std::unique_ptr<PlatformServices>> bootstrap(Options options);

    ~PlatformServices();

    // Shows the window, creates the tray icon and starts the focus-request watch. `onExit` runs
    // first on every way out.
    void startShell(std::function<QCoro::Task<void>()> onExit);
    // Removes the tray icon, stops the window's listeners and releases the lock.
    QCoro::Task<void> dispose();
    // The tray's "exit": onExit, dispose, then the window closes and the program ends with it.
    void requestExit();

    SecureStoreImpl& secureStore() { return *_secureStore; }
    SettingsStore& settingsStore() { return *_settingsStore; }
    SystemAutostartService& autostart() { return *_autostart; }
    AppendOnlyLog& eventLog() { return *_eventLog; }
    WindowManagerAppWindow& window() { return *_window; }
    TrayManagerAppTray& tray() { return *_tray; }
    SingleInstanceGuard& guard() { return *_guard; }

    // The settings file could not be opened: settings live in memory until the program ends.
    bool settingsInMemory() const { return _settingsInMemory; }
    // The event file could not be opened: events are discarded.
    bool eventLogDiscards() const { return _eventLogDiscards; }
    bool isDisposed() const { return _disposed; }

private:
    PlatformServices() = default;

    static QCoro::Task<std::unique_ptr<SettingsStore>> _openSettings(const Options& options, bool& inMemory);
    static std::unique_ptr<AppendOnlyLog> _openEventLog(const Options& options, bool& discards);
    QCoro::Task<void> _quit();
    QCoro::Task<void> _exitThroughTray();

    // Declared in the order they may be destroyed last: the secret store uses the settings store.
    std::unique_ptr<SettingsStore> _settingsStore;
    std::unique_ptr<PlatformSecretStorage> _secretStorage;
    std::unique_ptr<SecureStoreImpl> _secureStore;
    std::unique_ptr<SystemAutostartService> _autostart;
    std::unique_ptr<AppendOnlyLog> _eventLog;
    std::unique_ptr<WindowManagerAppWindow> _window;
    std::unique_ptr<TrayManagerAppTray> _tray;
    std::unique_ptr<SingleInstanceGuard> _guard;
    std::function<QCoro::Task<void>()> _onExit;
    bool _settingsInMemory = false;
    bool _eventLogDiscards = false;
    bool _disposed = false;
    bool _exiting = false;
};

}  // namespace veltrane
