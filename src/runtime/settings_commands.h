#pragma once

#include <string>

#include <QCoro/QCoroTask>

#include "app_state/settings_view.h"

namespace veltrane {

// What the settings screen may ask of the settings state. Each operation publishes the new
// settings view before it stores it.
class SettingsCommands {
public:
    virtual ~SettingsCommands() = default;
    // A language code, or "system" to follow the operating system.
    virtual QCoro::Task<void> setLocale(std::string code) = 0;
    virtual QCoro::Task<void> setThemeMode(AppThemeMode mode) = 0;
    virtual QCoro::Task<void> setMinimizeToTray(bool on) = 0;
    virtual QCoro::Task<void> setAutostart(bool on) = 0;
    virtual QCoro::Task<void> setNotifyProtection(bool on) = 0;
};

}  // namespace veltrane
