#pragma once

#include <functional>
#include <memory>

#include <QObject>

#include "app_state/settings_view.h"
#include "domain/ports/settings_store.h"
#include "runtime/settings_commands.h"

namespace veltrane {

// The user's interface settings: loaded once from the settings store under "settings", stored
// again after every change, and the two host-facing choices handed to the host through hooks.
class SettingsNotifier : public QObject, public SettingsCommands {
    Q_OBJECT
public:
    // Takes the wanted start-with-system state and answers the state the system now has.
    using AutostartHook = std::function<QCoro::Task<bool>(bool)>;
    // Applies the minimize-to-tray choice to the window.
    using MinimizeToTrayHook = std::function<QCoro::Task<void>(bool)>;

    static constexpr const char* kSettingsKey = "settings";

    // Reads the stored settings at once; loading never fails.
    SettingsNotifier(SettingsStore& store, AutostartHook autostartHook, MinimizeToTrayHook minimizeToTrayHook,
                     QObject* parent = nullptr);
    ~SettingsNotifier() override;

    const SettingsView& view() const { return _state; }
    // Whether the store's changes (these settings, the accounts, the window) reach the disk;
    // none for a store that keeps nothing on disk.
    const SaveHealth* saveHealth() const { return _store.saveHealth(); }

    QCoro::Task<void> setLocale(std::string code) override;
    QCoro::Task<void> setThemeMode(AppThemeMode mode) override;
    QCoro::Task<void> setMinimizeToTray(bool on) override;
    QCoro::Task<void> setAutostart(bool on) override;
    QCoro::Task<void> setNotifyProtection(bool on) override;

    // The stored settings, or the defaults when they are absent, empty or unreadable.
    static SettingsView load(const SettingsStore& store);

Q_SIGNALS:
    void settingsChanged(const veltrane::SettingsView& view);

private:
    void _publish(SettingsView next);
    QCoro::Task<void> _persist();

    SettingsStore& _store;
    AutostartHook _autostartHook;
    MinimizeToTrayHook _minimizeToTrayHook;
    SettingsView _state;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace veltrane
