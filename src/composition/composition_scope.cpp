/*
 * Builds the composition root's defaults and its two lazily created notifiers. The slots that have
 * no default must be supplied by main before accounts() or settings() first reads them, or that
 * call throws SlotNotSupplied.
 */
#include "composition/composition_scope.h"

#include "platform/noop_append_only_log.h"
#include "platform/system_clock.h"

namespace veltrane {

SlotNotSupplied::SlotNotSupplied(const std::string& slotName)
    : std::logic_error(slotName +
                       " не подставлен. Подставьте этот сервис в корне композиции (main) до того, "
                       "как приложение его прочитает.") {}

namespace {

QCoro::Task<bool> passThroughAutostart(bool wanted) { co_return wanted; }
QCoro::Task<void> ignoreMinimizeToTray(bool) { co_return; }

}  // namespace

// These defaults apply when main supplies nothing: a log that keeps nothing, a default
// RuntimeConfig, an autostart hook that reports the wanted state back, a tray hook that does
// nothing, and the system clock.
CompositionScope::CompositionScope()
    : enforcementLog("enforcementLog", [] { return std::make_unique<NoopAppendOnlyLog>(); }),
      runtimeConfig("runtimeConfig", [] { return std::make_unique<const RuntimeConfig>(); }),
      autostartHook("autostartHook", passThroughAutostart),
      minimizeToTrayHook("minimizeToTrayHook", ignoreMinimizeToTray),
      clock("clock", [] { return std::make_unique<SystemClock>(); }) {}

CompositionScope::~CompositionScope() = default;

AccountsNotifier& CompositionScope::accounts() {
    // If any slot read below throws, _accounts stays empty and the next call tries again.
    if (!_accounts) {
        AccountsNotifier::Services s;
        s.settings = &settingsStore.get();
        s.secure = &secureStore.get();
        s.clientFactory = exchangeClientFactory.get();
        s.engine = &limitEnginePort.get();
        s.config = &runtimeConfig.get();
        s.log = &enforcementLog.get();
        s.clock = &clock.get();
        _accounts = std::make_unique<AccountsNotifier>(std::move(s));
    }
    return *_accounts;
}

SettingsNotifier& CompositionScope::settings() {
    if (!_settings) {
        // The hooks read their slots on each call, so a hook supplied after the notifier was built
        // still takes effect. Capturing this holds because the scope owns the notifier.
        _settings = std::make_unique<SettingsNotifier>(
            settingsStore.get(), [this](bool wanted) { return autostartHook.get()(wanted); },
            [this](bool on) { return minimizeToTrayHook.get()(on); });
    }
    return *_settings;
}

}  // namespace veltrane
