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
    };
    SettingsView copyWith(Changes c) const;

    // {"locale", "themeMode", "minimizeToTray", "autostart"} in this order.
    nlohmann::ordered_json toJson() const;
    // Lenient about absence and about an unknown theme name (dark); throws FormatError when
    // "locale", "minimizeToTray" or "autostart" holds a value of the wrong JSON type.
    static SettingsView fromJson(const nlohmann::ordered_json& json);

    friend bool operator==(const SettingsView&, const SettingsView&) = default;
};

}  // namespace veltrane
