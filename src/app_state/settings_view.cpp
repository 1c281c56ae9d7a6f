/*
 * Names the theme modes and converts the interface settings to and from JSON. toJson writes the
 * stored fields under fixed keys. fromJson reads them back: it is strict about the types of locale
 * and the flags, but falls back to dark for any theme it cannot read. copyWith builds the changed
 * copy that replaces the settings.
 */
#include "app_state/settings_view.h"

#include "domain/models/risk_limits.h"  // FormatError

namespace veltrane {

const char* appThemeModeName(AppThemeMode mode) {
    switch (mode) {
        case AppThemeMode::system: return "system";
        case AppThemeMode::light: return "light";
        case AppThemeMode::dark: return "dark";
    }
    // This line is reached only by a value outside the three named modes, which gets the default
    // name.
    return "dark";
}

std::optional<AppThemeMode> appThemeModeFromName(const std::string& name) {
    // Names come from appThemeModeName, so reading and writing share one spelling. A
    // case-different name such as "Dark" gives none.
    for (AppThemeMode m : {AppThemeMode::system, AppThemeMode::light, AppThemeMode::dark}) {
        if (name == appThemeModeName(m)) return m;
    }
    return std::nullopt;
}

SettingsView SettingsView::copyWith(Changes c) const {
    SettingsView v = *this;
    if (c.locale) v.locale = std::move(*c.locale);
    if (c.themeMode) v.themeMode = *c.themeMode;
    if (c.minimizeToTray) v.minimizeToTray = *c.minimizeToTray;
    if (c.autostart) v.autostart = *c.autostart;
    if (c.autostartAvailable) v.autostartAvailable = *c.autostartAvailable;
    if (c.notifyProtection) v.notifyProtection = *c.notifyProtection;
    return v;
}

nlohmann::ordered_json SettingsView::toJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["locale"] = locale;
    j["themeMode"] = appThemeModeName(themeMode);
    j["minimizeToTray"] = minimizeToTray;
    j["autostart"] = autostart;
    // autostartAvailable is left out, so it is never stored.
    j["notifyProtection"] = notifyProtection;
    return j;
}

namespace {

// Absent gives the default; present must have the right type.
bool readBool(const nlohmann::ordered_json& json, const char* key, bool fallback) {
    auto it = json.find(key);
    if (it == json.end()) return fallback;
    // Present but not a boolean, such as "true" as text, throws instead of falling back.
    if (!it->is_boolean()) throw FormatError(std::string("settings: \"") + key + "\" is not true or false");
    return it->get<bool>();
}

}  // namespace

SettingsView SettingsView::fromJson(const nlohmann::ordered_json& json) {
    SettingsView v;
    if (auto it = json.find("locale"); it != json.end()) {
        if (!it->is_string()) throw FormatError("settings: \"locale\" is not text");
        v.locale = it->get<std::string>();
    }
    v.themeMode = AppThemeMode::dark;
    // Unlike the other keys, a theme of the wrong type or an unknown name falls back to dark
    // without throwing.
    if (auto it = json.find("themeMode"); it != json.end() && it->is_string()) {
        v.themeMode = appThemeModeFromName(it->get<std::string>()).value_or(AppThemeMode::dark);
    }
    v.minimizeToTray = readBool(json, "minimizeToTray", true);
    v.autostart = readBool(json, "autostart", false);
    v.notifyProtection = readBool(json, "notifyProtection", true);
    // Since the value is not stored, every read starts it at true.
    v.autostartAvailable = true;
    return v;
}

}  // namespace veltrane
