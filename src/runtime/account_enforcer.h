#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QCoro/QCoroTask>

#include "domain/models/enforcement_action.h"
#include "domain/ports/clock.h"
#include "domain/restriction/day_restriction.h"
#include "domain/ports/exchange_client.h"
#include "runtime/account_board.h"
#include "runtime/account_commands.h"
#include "runtime/account_sync.h"
#include "runtime/limit_engine_port.h"
#include "runtime/runtime_config.h"

namespace veltrane {

// Holds one account to its limits: evaluates the picture AccountSync keeps, carries out the
// engine's actions through its client, confirms with the exchange what a refusal or a lost answer
// left behind, keeps each target to its cooldown, and raises an alert for a target that keeps
// failing. Every outcome is journaled on the board.
class AccountEnforcer {
public:
    AccountEnforcer(AccountBoard& board, AccountSync& sync, LimitEnginePort& engine, const RuntimeConfig& config,
                    Clock& clock);
    ~AccountEnforcer();

    // Evaluates now; a request while an evaluation runs collapses into one more after it.
    QCoro::Task<void> evaluate();
    // What an evaluation under `limits` would do with the picture of now: the same engine, the
    // same positions, orders, entries and trading rules as evaluate() hands it; nothing is sent.
    // Empty when not connected or when the limits switch nothing on.
    QCoro::Task<LimitsPreview> preview(RiskLimits limits);
    // Evaluates now without waiting for it, when connected.
    void evaluateNow();
    // Evaluates once the pushes stop coming for a moment, when connected.
    void evaluateSoon();
    // The client is let go: no evaluation waits for it any more.
    void stopWaiting();
    // The picture starts over: cooldowns, failure counts, alerts and pending re-polls go.
    void forget();

    // The clock the day's restriction is read on (the exchange's); the runtime's clock until set.
    void setDayClock(std::function<Timestamp()> now) { _dayNow = std::move(now); }

    // The alert renewed last, if any target keeps failing.
    std::optional<EnforcementAlert> alert() const;

private:
    // What the engine is handed for `limits`, with `client` answering the trading rules.
    runtime::AccountSnapshot _snapshot(const RiskLimits& limits, const std::shared_ptr<ExchangeClient>& client);
    enum class Resolution { done, failed, unknown, raceLost };

    // What holding the running restriction asks now: entries cancelled, grown legs cut back.
    QCoro::Task<std::vector<EnforcementAction>> _restrictionActions(std::shared_ptr<ExchangeClient> client,
                                                                     day::Restriction restriction);
    QCoro::Task<void> _execute(std::shared_ptr<ExchangeClient> client, EnforcementAction action);
    QCoro::Task<bool> _orderVanished(std::shared_ptr<ExchangeClient> client, std::string orderId);
    std::pair<std::string, Duration> _keyAndCooldown(const EnforcementAction& action) const;
    void _noteOutcome(std::optional<std::string> errorText, const std::string& key, Resolution resolution);
    void _pruneAlerts(const std::vector<std::string>& activeKeys);
    void _publishAlert();

    AccountBoard& _board;
    AccountSync& _sync;
    LimitEnginePort& _engine;
    const RuntimeConfig& _config;
    Clock& _clock;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::unique_ptr<Timer> _debounceTimer;
    std::function<Timestamp()> _dayNow;

    bool _evaluating = false;
    bool _evaluationPending = false;
    bool _repollRequested = false;
    std::optional<Timestamp> _lastForcedPoll;
    // When each key's last action ended (or began, while it runs): its cooldown counts from there.
    std::map<std::string, Timestamp> _lastAttempt;
    std::map<std::string, int> _failures;
    std::vector<std::pair<std::string, EnforcementAlert>> _alerts;  // insertion-ordered
};

}  // namespace veltrane
