/*
 * Keeps the current settings view, read from the store when the notifier is built, and sends every
 * change through one path: build a copy with the changed field, publish it (emitting
 * settingsChanged only when it differs), then store the whole view as JSON. The minimize-to-tray
 * and autostart choices also go through the host hooks. The shared `_alive` flag lets a setter
 * that resumes after an await find out whether the notifier was destroyed meanwhile.
 */
#include "runtime/settings_notifier.h"

#include <QLoggingCategory>

#include "domain/models/stored_json.h"

namespace veltrane {

Q_LOGGING_CATEGORY(lcSettings, "veltrane.settings")

SettingsNotifier::SettingsNotifier(SettingsStore& store, AutostartHook autostartHook,
                                   MinimizeToTrayHook minimizeToTrayHook, QObject* parent)
    : QObject(parent),
      _store(store),
      _autostartHook(std::move(autostartHook)),
      _minimizeToTrayHook(std::move(minimizeToTrayHook)),
      _state(load(store)) {}

// Coroutines that hold a copy of this pointer see false after they resume and return before
// touching any member.
SettingsNotifier::~SettingsNotifier() { *_alive = false; }

SettingsView SettingsNotifier::load(const SettingsStore& store) {
    const auto text = store.getString(kSettingsKey);
    if (!text || text->empty()) return SettingsView{};
    // A number too large for the JSON library costs only its own field (nesting is checked too).
    const auto json = parseStoredJson(*text);
    // Unparsable text or a top level that is not an object gives the defaults, and so does an
    // exception from fromJson below, so construction never fails on bad stored data.
    if (json.is_discarded() || !json.is_object()) return SettingsView{};
    try {
        return SettingsView::fromJson(json);
    } catch (const std::exception&) {
        return SettingsView{};
    }
}

void SettingsNotifier::_publish(SettingsView next) {
    // An equal view emits nothing, but the caller still runs _persist, so the unchanged view is
    // stored again.
    if (next == _state) return;
    _state = std::move(next);
    Q_EMIT settingsChanged(_state);
}

QCoro::Task<void> SettingsNotifier::_persist() {
    // Serializes `_state` as it is at call time, so a later change made before the write runs is
    // what gets stored; a failed write is only logged.
    const std::string text = _state.toJson().dump();
    try {
        co_await _store.setString(kSettingsKey, text);
    } catch (const std::exception& e) {
        qCDebug(lcSettings) << "settings not stored:" << e.what();
    }
}

QCoro::Task<void> SettingsNotifier::setLocale(std::string code) {
    _publish(_state.copyWith({.locale = std::move(code)}));
    co_await _persist();
}

QCoro::Task<void> SettingsNotifier::setThemeMode(AppThemeMode mode) {
    _publish(_state.copyWith({.themeMode = mode}));
    co_await _persist();
}

QCoro::Task<void> SettingsNotifier::setNotifyProtection(bool on) {
    _publish(_state.copyWith({.notifyProtection = on}));
    co_await _persist();
}

QCoro::Task<void> SettingsNotifier::setMinimizeToTray(bool on) {
    _publish(_state.copyWith({.minimizeToTray = on}));
    // Copied before the await, because `this` may be destroyed while the write is pending and the
    // flag must outlive it.
    const auto alive = _alive;
    co_await _persist();
    // A destroyed notifier skips the hook, since the hook belongs to a window that may be gone
    // too.
    if (!*alive) co_return;
    try {
        co_await _minimizeToTrayHook(on);
    } catch (const std::exception& e) {
        qCDebug(lcSettings) << "minimize-to-tray not applied:" << e.what();
    }
}

QCoro::Task<void> SettingsNotifier::setAutostart(bool on) {
    const auto alive = _alive;
    std::optional<bool> actual;
    try {
        // Unlike the other setters, nothing is published before the hook answers, because the
        // stored choice must be the state the system reports.
        actual = co_await _autostartHook(on);
    } catch (const std::exception& e) {
        qCDebug(lcSettings) << "start with the system not switched:" << e.what();
    }
    if (!*alive) co_return;
    if (actual) {
        // Availability means the system took the wanted state: asking for true and getting false
        // stores autostart false with autostartAvailable false.
        _publish(_state.copyWith({.autostart = *actual, .autostartAvailable = *actual == on}));
    } else {
        // A throwing hook leaves the autostart choice as it was and only marks the feature
        // unavailable.
        _publish(_state.copyWith({.autostartAvailable = false}));
    }
    co_await _persist();
}

}  // namespace veltrane
