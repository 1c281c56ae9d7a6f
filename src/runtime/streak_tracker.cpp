/*
 * Keeps each account's discipline streak in a cache, loaded from the settings store under
 * "streak." plus the account id the first time it is needed. update works out today's exchange
 * day, whether protection is armed and whether a breach happened today, hands these to the streak
 * engine with the stored state, and starts a detached write whenever the engine reports a change.
 * forget drops both the cached and the stored state.
 */
#include "runtime/streak_tracker.h"

#include "async/async_util.h"
#include "domain/models/stored_json.h"

namespace veltrane {

std::string streakKeyFor(const std::string& accountId) { return "streak." + accountId; }

// Returns a reference into the std::map, which later insertions of other accounts do not
// invalidate.
StreakState& StreakTracker::_stateOf(const std::string& accountId) {
    auto it = _cache.find(accountId);
    if (it != _cache.end()) return it->second;
    StreakState state;
    // A stored state that cannot be read starts the streak afresh, silently.
    if (auto text = _store.getString(streakKeyFor(accountId)); text && !text->empty()) {
        // A number too large for the JSON library costs only its own field.
        const auto json = parseStoredJson(*text);
        // Unreadable text or a top level that is not an object leaves the default state.
        if (!json.is_discarded() && json.is_object()) state = StreakState::fromJson(json);
    }
    return _cache.emplace(accountId, std::move(state)).first->second;
}

std::optional<StreakBanner> StreakTracker::update(const AccountView& view) {
    const ExchangeDay today = exchangeDayOf(_clock.now());
    StreakState& state = _stateOf(view.id);
    // Armed only when limits are on, nothing pauses them, credentials exist and the account is
    // connected.
    const bool armed = view.limits.enabled && !view.pausedBy && view.hasCredentials &&
                       view.connection == ConnectionState::connected;
    // A breach recorded in the stored state counts even when its event is no longer in the view;
    // the loop stops at the first breach-kind event dated today.
    bool breachedToday = state.lastBreachDay == today;
    for (const auto& e : view.events) {
        if (breachedToday) break;
        breachedToday = isBreachKind(e.kind) && exchangeDayOf(e.at) == today;
    }
    StreakOutcome outcome = _engine.resolve(view.id, breachedToday, today, armed, state);
    if (outcome.changed) {
        state = std::move(outcome.state);
        // The cache is updated at once and the write is not awaited, so the next update builds on
        // the new state even while the write is pending or after it fails.
        async::startDetached(_store.setString(streakKeyFor(view.id), state.toJson().dump()), "streak write");
    }
    return outcome.banner;
}

QCoro::Task<void> StreakTracker::forget(std::string accountId) {
    // The cached state is dropped before the await, so no later update can keep using it.
    _cache.erase(accountId);
    co_await _store.remove(streakKeyFor(accountId));
}

}  // namespace veltrane
