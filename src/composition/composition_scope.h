#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <QCoro/QCoroTask>

#include "domain/ports/append_only_log.h"
#include "domain/ports/exchange_client.h"
#include "domain/ports/secure_store.h"
#include "domain/ports/settings_store.h"
#include "domain/ports/clock.h"
#include "runtime/accounts_notifier.h"
#include "runtime/limit_engine_port.h"
#include "runtime/runtime_config.h"
#include "runtime/settings_notifier.h"

namespace veltrane {

// A slot was read that has no default and was never supplied: a wiring mistake in main.
class SlotNotSupplied : public std::logic_error {
public:
    explicit SlotNotSupplied(const std::string& slotName);
};

// One named service. It holds a reference to an object owned elsewhere (never a copy), or a
// default it builds on first read, or fails with SlotNotSupplied.
template <typename T>
class Slot {
public:
    using Factory = std::function<std::unique_ptr<T>()>;

    explicit Slot(std::string name, Factory makeDefault = {})
        : _name(std::move(name)), _makeDefault(std::move(makeDefault)) {}

    void supply(T& service) { _supplied = &service; }
    bool isSupplied() const { return _supplied != nullptr; }
    const std::string& name() const { return _name; }

    T& get() {
        if (_supplied) return *_supplied;
        if (!_default) {
            if (!_makeDefault) throw SlotNotSupplied(_name);
            _default = _makeDefault();
        }
        return *_default;
    }

private:
    std::string _name;
    Factory _makeDefault;
    T* _supplied = nullptr;
    std::unique_ptr<T> _default;
};

// A slot holding a function value (hooks, factories).
template <typename F>
class FunctionSlot {
public:
    FunctionSlot(std::string name, std::function<F> fallback = {})
        : _name(std::move(name)), _fallback(std::move(fallback)) {}

    void supply(std::function<F> f) { _supplied = std::move(f); }
    bool isSupplied() const { return static_cast<bool>(_supplied); }
    const std::string& name() const { return _name; }

    const std::function<F>& get() const {
        if (_supplied) return _supplied;
        if (!_fallback) throw SlotNotSupplied(_name);
        return _fallback;
    }

private:
    std::string _name;
    std::function<F> _fallback;
    std::function<F> _supplied;
};

using AutostartHook = QCoro::Task<bool>(bool wanted);
using MinimizeToTrayHook = QCoro::Task<void>(bool enabled);
using ExchangeClientFactoryFn = std::unique_ptr<ExchangeClient>(const std::string& name, const ExchangeSite& site);

// The services the application state reads. main fills the slots before the root application
// runs; nothing in the application state constructs host services itself.
class CompositionScope {
public:
    CompositionScope();

    Slot<SettingsStore> settingsStore{"settingsStore"};
    Slot<SecureStore> secureStore{"secureStore"};
    FunctionSlot<ExchangeClientFactoryFn> exchangeClientFactory{"exchangeClientFactory"};
    Slot<LimitEnginePort> limitEnginePort{"limitEnginePort"};
    Slot<AppendOnlyLog> enforcementLog;
    Slot<const RuntimeConfig> runtimeConfig;
    FunctionSlot<AutostartHook> autostartHook;
    FunctionSlot<MinimizeToTrayHook> minimizeToTrayHook;
    // Wall clock and timers for everything that waits; the system clock unless a test supplies one.
    Slot<Clock> clock;

    // The accounts registry, built from the slots above the first time it is read.
    AccountsNotifier& accounts();
    AccountCommands& accountCommands() { return accounts(); }
    bool hasAccounts() const { return static_cast<bool>(_accounts); }

    // The settings state, built from settingsStore the first time it is read; its hooks read
    // autostartHook and minimizeToTrayHook when they are called.
    SettingsNotifier& settings();
    SettingsCommands& settingsCommands() { return settings(); }
    bool hasSettings() const { return static_cast<bool>(_settings); }

    ~CompositionScope();

private:
    std::unique_ptr<AccountsNotifier> _accounts;
    std::unique_ptr<SettingsNotifier> _settings;
};

}  // namespace veltrane
