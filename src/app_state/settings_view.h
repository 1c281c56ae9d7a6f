#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace veltrane {

// How the interface picks light or dark. Declared in this order; stored by name.
enum class AppThemeMode { system, light, dark };

const char* appThemeModeName(AppThemeMode mode);
// The mode whose name equals `name` exactly; none for anything else (other letter case included).
std::optional<AppThemeMode> appThemeModeFromName(const std::string& name);

// The user's interface settings, replaced whole on every change.
struct SettingsView {
    static constexpr const char* kSystemLocale = "system";

    std::string locale = kSystemLocale;  // a language code, or "system"
    AppThemeMode themeMode = AppThemeMode::dark;
    bool minimizeToTray = true;
    bool autostart = false;
    // A desktop notice when protection acts or stops, while the window is not in front.
    bool notifyProtection = true;
    // The last attempt to switch start-with-system gave the state asked for. Never stored.
    bool autostartAvailable = true;

    bool followsSystemLocale() const { return locale == kSystemLocale; }

    // Absent keeps the current value.
    struct Changes {
        std::optional<std::string> locale;
        std::optional<AppThemeMode> themeMode;
        std::optional<bool> minimizeToTray;
        std::optional<bool> autostart;
        std::optional<bool> autostartAvailable;
        std::optional<bool> notifyProtection;
    };
    SettingsView copyWith(Changes c) const;

    // {"locale", "themeMode", "minimizeToTray", "autostart", "notifyProtection"} in this order.
    nlohmann::ordered_json toJson() const;
    // Lenient about absence and about an unknown theme name (dark); throws FormatError when
    // "locale", "minimizeToTray", "autostart" or "notifyProtection" holds a value of the wrong JSON type.
    static SettingsView fromJson(const nlohmann::ordered_json& json);

    friend bool operator==(const SettingsView&, const SettingsView&) = default;
};

}  // namespace veltrane
