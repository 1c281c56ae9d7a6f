#pragma once

#include <map>
#include <optional>
#include <string>

#include <QCoro/QCoroTask>

#include "app_state/account_view.h"
#include "domain/models/json_depth.h"
#include "domain/ports/clock.h"
#include "domain/ports/settings_store.h"
#include "domain/streak/streak_engine.h"

namespace veltrane {

// "streak." + account id: where an account's streak state is stored.
std::string streakKeyFor(const std::string& accountId);

// Keeps each account's discipline streak: loads it lazily from the settings store, advances it
// on every view the registry builds, and writes it back whenever it changes.
class StreakTracker {
public:
    StreakTracker(SettingsStore& store, const Clock& clock, StreakEngine engine = {})
        : _store(store), _clock(clock), _engine(engine) {}

    // The account's banner for this view, or none. Stores the new state when it changed.
    std::optional<StreakBanner> update(const AccountView& view);
    // Drops the account's state from memory and from the store.
    QCoro::Task<void> forget(std::string accountId);

private:
    StreakState& _stateOf(const std::string& accountId);

    SettingsStore& _store;
    const Clock& _clock;
    StreakEngine _engine;
    std::map<std::string, StreakState> _cache;
};

}  // namespace veltrane
