/*
 * Turns the account's current picture into enforcement actions and carries them out on the
 * exchange. evaluate() reads the board's limits and any day restriction active now, then collects
 * the restriction's cuts and cancels first and the engine's actions after them. It sends each
 * action through _execute on the client that was current when the evaluation began. _execute holds
 * each target to a per-key cooldown, maps the client's answer to a resolution, checks a refused
 * order against a fresh order list, and journals the outcome on the board. _noteOutcome counts
 * failures per key and keeps the alert list that _publishAlert pushes, and every coroutine copies
 * the shared _alive flag and returns after an await once the destructor has cleared it.
 */
#include "runtime/account_enforcer.h"

#include <map>

#include <algorithm>

#include "domain/messages/message_catalogue.h"
#include "domain/engine/engine_format.h"
#include "domain/messages/russian_text.h"

namespace veltrane {

namespace {

// Strips leading and trailing spaces, tabs, CR and LF; an empty or all-whitespace string gives an
// empty string, e.g. " ab \n" becomes "ab".
std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// An already finished task with no instrument, so the lookup lambda returns the same task type
// whether or not it calls the client.
QCoro::Task<std::optional<Instrument>> noInstrument() { co_return std::nullopt; }

}  // namespace

AccountEnforcer::AccountEnforcer(AccountBoard& board, AccountSync& sync, LimitEnginePort& engine,
                                 const RuntimeConfig& config, Clock& clock)
    : _board(board), _sync(sync), _engine(engine), _config(config), _clock(clock) {
    // evaluateSoon starts this timer with _config.updateDebounce; when it fires, an evaluation is
    // handed to the board to run detached.
    _debounceTimer = _clock.createTimer();
    _debounceTimer->setCallback([this] { _board.detach(evaluate(), "evaluation"); });
}

// Clears the flag shared with running coroutines and lookup lambdas so that, on resuming, they
// return without touching members of the destroyed object.
AccountEnforcer::~AccountEnforcer() { *_alive = false; }

void AccountEnforcer::evaluateNow() {
    // Only a present client is checked here; evaluate() itself returns early if the key is
    // unchecked or the sync is disposed.
    if (_sync.client()) _board.detach(evaluate(), "evaluation");
}

void AccountEnforcer::evaluateSoon() {
    // Before the key check passes or after disposal the timer is not started at all.
    if (!_sync.keyChecked() || _sync.disposed()) return;
    _debounceTimer->start(_config.updateDebounce);
}

void AccountEnforcer::stopWaiting() { _debounceTimer->stop(); }

// No alert is republished here, so the board keeps the last published alert until _publishAlert
// runs again.
void AccountEnforcer::forget() {
    _lastAttempt.clear();
    _failures.clear();
    _alerts.clear();
    _repollRequested = false;
    _lastForcedPoll.reset();
}

runtime::AccountSnapshot AccountEnforcer::_snapshot(const RiskLimits& limits,
                                                    const std::shared_ptr<ExchangeClient>& client) {
    // The lambda lives on inside the snapshot after this call returns, so it captures the alive
    // flag and the client by value and checks both before each lookup.
    auto alive = _alive;
    runtime::AccountSnapshot snapshot;
    snapshot.limits = limits;
    snapshot.positions = _sync.positions();
    snapshot.openOrders = _sync.openOrders();
    snapshot.increases = _sync.entries().increasesAt();
    // Lookups run one after another; once a stop released this client, the remaining
    // symbols get no rules rather than a call into a disposed client.
    snapshot.instrumentLookup = [this, alive, client](std::string symbol) {
        // A destroyed enforcer, or a client swapped or released since the snapshot, gives an empty
        // rule instead of a call.
        if (!*alive || _sync.client() != client) return noInstrument();
        return client->instrumentInfo(std::move(symbol));
    };
    return snapshot;
}

QCoro::Task<LimitsPreview> AccountEnforcer::preview(RiskLimits limits) {
    auto client = _sync.client();
    LimitsPreview preview;
    // Any missing precondition returns a default preview, with no actions and no smallest order
    // value.
    if (!client || !_sync.keyChecked() || _sync.disposed() || !limits.isConfigured()) co_return preview;
    auto alive = _alive;
    // The price each listed symbol trades at: its leg's mark, else its orders' price.
    std::map<std::string, Decimal> prices;
    // emplace keeps the first value per symbol, so a position's positive mark price wins over any
    // order price; among orders the first listed with a positive price, or lacking a price a
    // positive trigger price, counts. E.g. mark 0 and an order at 25000 gives 25000.
    for (const Position& p : _sync.positions()) {
        if (p.markPrice.isPositive()) prices.emplace(p.symbol, p.markPrice);
    }
    for (const OpenOrder& o : _sync.openOrders()) {
        const std::optional<Decimal>& price = o.price ? o.price : o.triggerPrice;
        if (price && price->isPositive()) prices.emplace(o.symbol, *price);
    }
    runtime::AccountSnapshot snapshot = _snapshot(limits, client);
    auto evaluating = _engine.evaluate(std::move(snapshot));
    // The engine gets the snapshot evaluate() would build, but its actions are only returned,
    // never executed.
    preview.actions = co_await std::move(evaluating);
    // The rules were just looked up for the same symbols: these answers come from the client's cache.
    for (const auto& [symbol, price] : prices) {
        // Stops early if the enforcer is gone or the client changed while awaiting.
        if (!*alive || _sync.client() != client) break;
        auto looking = client->instrumentInfo(symbol);
        const std::optional<Instrument> rules = co_await std::move(looking);
        if (!rules || !rules->minOrderQty.isPositive()) continue;
        // The result is the minimum over symbols of minOrderQty times price: 0.001 at 60000 gives
        // 60, which beats 0.1 at 3000 giving 300. Symbols without rules or with a non-positive
        // minimum are skipped.
        const Decimal value = rules->minOrderQty * price;
        if (!preview.smallestOrderValue || value < *preview.smallestOrderValue) preview.smallestOrderValue = value;
    }
    co_return preview;
}

QCoro::Task<void> AccountEnforcer::evaluate() {
    if (!_sync.keyChecked() || _sync.disposed()) co_return;
    // A call while one runs only sets _evaluationPending, so any number of overlapping requests
    // collapse into a single re-run started at the end.
    if (_evaluating) {
        _evaluationPending = true;
        co_return;
    }
    _evaluating = true;
    auto alive = _alive;
    auto client = _sync.client();
    std::exception_ptr failure;
    try {
        const RiskLimits limits = _board.view().limits;
        std::optional<day::Restriction> restriction = _board.view().day.restriction;
        // A stored restriction counts only if active at the day clock's now, which falls back to
        // the runtime clock while setDayClock was never called.
        if (restriction && !restriction->activeAt(_dayNow ? _dayNow() : _clock.now())) restriction.reset();
        if (!limits.isConfigured() && !restriction) {
            // With nothing to enforce every alert is pruned, since an empty active-key list
            // matches none.
            _pruneAlerts({});
        } else {
            // The restriction's cancels and cuts go first; the ceilings' actions on the same order
            // or leg then meet its cooldown.
            std::vector<EnforcementAction> actions;
            if (restriction) {
                actions = co_await _restrictionActions(client, *restriction);
                // After each await the enforcer may be gone; returning then leaves _evaluating as
                // it is, because nothing reads it any more.
                if (!*alive) co_return;
            }
            runtime::AccountSnapshot snapshot = _snapshot(limits, client);
            if (limits.isConfigured()) {
                std::vector<EnforcementAction> engineActions = co_await _engine.evaluate(std::move(snapshot));
                if (!*alive) co_return;
                for (auto& a : engineActions) {
                    // An order the restriction cancels is not shrunk first.
                    if (!std::holds_alternative<ReducePositionAction>(a) &&
                        std::any_of(actions.begin(), actions.end(), [&](const EnforcementAction& r) {
                            return std::holds_alternative<CancelOrderAction>(r) &&
                                   _keyAndCooldown(r).first == _keyAndCooldown(a).first;
                        })) {
                        continue;
                    }
                    actions.push_back(std::move(a));
                }
            }
            // Keys are taken before the loop moves each action out and cover every planned action
            // even if the loop breaks, so alerts for targets still asked for survive pruning.
            std::vector<std::string> keys;
            keys.reserve(actions.size());
            for (const auto& a : actions) keys.push_back(_keyAndCooldown(a).first);
            for (auto& action : actions) {
                // A stop released this client meanwhile: nothing more is sent through it.
                if (_sync.disposed() || _sync.client() != client) break;
                co_await _execute(client, std::move(action));
                if (!*alive) co_return;
            }
            _pruneAlerts(keys);
            // A re-poll asked for by an unknown or race-lost outcome is forced at most once per
            // repollMinGap; inside the gap the request is dropped, not deferred. E.g. gap 10s,
            // last forced at t=0, request at t=4: no poll, flag cleared.
            if (_repollRequested) {
                _repollRequested = false;
                const Timestamp now = _clock.now();
                if (!(_lastForcedPoll && now - *_lastForcedPoll < _config.repollMinGap)) {
                    _lastForcedPoll = now;
                    _sync.pollNow();
                }
            }
        }
    } catch (...) {
        // The exception is held so the closing steps always run; without clearing _evaluating
        // below, every later call would only set the pending flag and no evaluation would run
        // again.
        failure = std::current_exception();
    }
    if (!*alive) co_return;
    if (failure) {
        _board.recordError(Message(std::string(msg::engineFailed)).withMessage("failure", failureMessage(failure)));
    }
    _evaluating = false;
    if (_evaluationPending) {
        _evaluationPending = false;
        // The re-run is detached on the board rather than awaited, so this task ends first.
        _board.detach(evaluate(), "evaluation");
    }
}

QCoro::Task<std::vector<EnforcementAction>> AccountEnforcer::_restrictionActions(std::shared_ptr<ExchangeClient> client,
                                                                                  day::Restriction restriction) {
    auto alive = _alive;
    const std::vector<Position> positions = _sync.positions();
    const std::vector<OpenOrder> orders = _sync.openOrders();
    // The rules of the symbols whose legs grew: the cut is made of whole steps.
    std::map<std::string, Instrument> rules;
    // A first pass with no rules names the legs that need them; the rules found are fed into a
    // second pass that builds the actual cuts and cancels.
    const day::Enforcement first = day::enforcement(restriction, positions, orders, rules);
    for (const std::string& symbol : first.legsWithoutRules) {
        // Symbols already looked up are skipped, and once the client changed every remaining
        // symbol is skipped without a call.
        if (rules.count(symbol) || _sync.client() != client) continue;
        auto looking = client->instrumentInfo(symbol);
        std::optional<Instrument> found = co_await std::move(looking);
        if (!*alive) co_return std::vector<EnforcementAction>{};
        if (found) rules.emplace(symbol, *found);
    }
    const day::Enforcement todo = day::enforcement(restriction, positions, orders, rules);
    // Cuts are listed before cancels, and evaluate() executes them in this order.
    std::vector<EnforcementAction> actions;
    for (const day::CutLeg& cut : todo.cuts) {
        Message m(std::string(msg::restrictionLegCut));
        m.withText("symbol", cut.symbol)
            .withText("coin", engine_format::baseAsset(cut.symbol))
            .withQuantity("size", cut.size)
            .withQuantity("base", cut.base)
            .withQuantity("cut", cut.qty);
        actions.emplace_back(ReducePositionAction{cut.symbol, std::string(), cut.qty,
                                                  cut.side == PositionSide::long_ ? "Buy" : "Sell", cut.positionIdx,
                                                  std::move(m)});
    }
    for (const day::CancelEntry& cancel : todo.cancels) {
        Message m(std::string(msg::restrictionOrderCancelled));
        m.withText("symbol", cancel.symbol)
            .withText("coin", engine_format::baseAsset(cancel.symbol))
            .withText("orderId", cancel.orderId)
            .withQuantity("rest", cancel.rest);
        actions.emplace_back(CancelOrderAction{cancel.symbol, std::string(), cancel.orderId, std::move(m)});
    }
    co_return actions;
}

// Reduces are keyed by symbol and position index, so each leg of one symbol has its own cooldown;
// amends and cancels are keyed by order id alone, so an amend and a cancel of one order share key
// and cooldown. E.g. "reduce:BTCUSDT:1" against "order:abc".
std::pair<std::string, Duration> AccountEnforcer::_keyAndCooldown(const EnforcementAction& action) const {
    if (const auto* r = std::get_if<ReducePositionAction>(&action)) {
        return {"reduce:" + r->symbol + ":" + std::to_string(r->positionIdx), _config.reduceCooldown};
    }
    // Any action that is not a reduce or a cancel is read as an amend; std::get throws
    // bad_variant_access for any other alternative.
    const std::string& orderId = std::holds_alternative<CancelOrderAction>(action)
                                     ? std::get<CancelOrderAction>(action).orderId
                                     : std::get<AmendOrderAction>(action).orderId;
    return {"order:" + orderId, _config.orderCooldown};
}

QCoro::Task<void> AccountEnforcer::_execute(std::shared_ptr<ExchangeClient> client, EnforcementAction action) {
    auto alive = _alive;
    const auto [key, cooldown] = _keyAndCooldown(action);
    const Timestamp now = _clock.now();
    // A key tried within its cooldown is skipped without a journal entry; otherwise its start time
    // is stored before the first await, so the key counts as busy while the request is in flight.
    if (auto it = _lastAttempt.find(key); it != _lastAttempt.end() && now - it->second < cooldown) co_return;
    _lastAttempt[key] = now;

    const std::string& symbol = actionSymbol(action);
    std::exception_ptr failure;
    try {
        ActionOutcome outcome;
        EnforcementKind doneKind;
        std::optional<std::string> orderId;
        if (const auto* r = std::get_if<ReducePositionAction>(&action)) {
            outcome = co_await client->reducePosition(r->positionIdx, r->qty, r->positionSide, r->symbol);
            if (!*alive) co_return;
            doneKind = EnforcementKind::positionReduced;
            // Only a completed cut is reported to the entries tracker; failed or unknown cuts
            // leave its increases as they were.
            if (outcome == ActionOutcome::done) _sync.entries().noteReduction(r->symbol, r->positionIdx, r->qty);
        } else if (const auto* a = std::get_if<AmendOrderAction>(&action)) {
            outcome = co_await client->amendOrderQty(a->newQty, a->orderId, a->symbol);
            if (!*alive) co_return;
            doneKind = EnforcementKind::orderShrunk;
            orderId = a->orderId;
        } else {
            const auto& c = std::get<CancelOrderAction>(action);
            outcome = co_await client->cancelOrder(c.orderId, c.symbol);
            if (!*alive) co_return;
            doneKind = EnforcementKind::orderCancelled;
            orderId = c.orderId;
        }

        // Any outcome other than done or failed is treated as unknown.
        Resolution resolution = outcome == ActionOutcome::done     ? Resolution::done
                                 : outcome == ActionOutcome::failed ? Resolution::failed
                                                                    : Resolution::unknown;
        // Read before any follow-up look-up: a look-up that succeeds clears the client's error,
        // and the journal must keep the exchange's own reason.
        const std::optional<Message> clientErrorData = client->lastErrorMessage();
        const std::optional<std::string> clientError =
            clientErrorData ? std::optional<std::string>(russianText(*clientErrorData)) : std::nullopt;
        // A refused cut of an order that is no longer in the book lost the race to a fill.
        if (resolution == Resolution::failed && orderId && _sync.client() == client) {
            const bool vanished = co_await _orderVanished(client, *orderId);
            if (!*alive) co_return;
            if (vanished) resolution = Resolution::raceLost;
        }
        // Skipped when the client changed meanwhile, since the sync's picture may then no longer
        // be this client's.
        if (resolution == Resolution::done && _sync.client() == client) _sync.noteCarriedOut(action);
        _noteOutcome(clientError, key, resolution);
        const EnforcementKind kind = resolution == Resolution::done     ? doneKind
                                     : resolution == Resolution::failed ? EnforcementKind::error
                                     : resolution == Resolution::unknown ? EnforcementKind::outcomeUnknown
                                                                          : EnforcementKind::entryFilledFirst;
        // The client's refusal as it said it; a refusal without words is "отказ биржи".
        const std::string reasonText = clientError ? trimmed(*clientError) : std::string();
        // Empty or whitespace-only text gives the generic refusal; text with no surrounding
        // whitespace keeps the client's own message with its data; text that trimming changed
        // becomes a plain-text message of the trimmed words.
        Message reason = reasonText.empty() ? Message(std::string(msg::exchangeRefused))
                         : reasonText == *clientError ? *clientErrorData
                                                      : plainText(reasonText);
        // An engine port that gives only sentences (no data) is journaled with its sentence.
        Message actionData = actionMessageData(action);
        if (actionData.empty()) actionData = plainText(actionMessage(action));
        Message message;
        switch (resolution) {
            case Resolution::done:
                message = std::move(actionData);
                break;
            case Resolution::failed:
                message = Message(std::string(msg::actionFailed)).withMessage("action", std::move(actionData)).withMessage("reason", reason);
                break;
            case Resolution::unknown:
                message = Message(std::string(msg::actionOutcomeUnknown))
                              .withMessage("action", std::move(actionData))
                              .withMessage("reason", reason);
                break;
            case Resolution::raceLost:
                message = Message(std::string(msg::actionFilledFirst)).withMessage("action", std::move(actionData));
                break;
        }
        // The view's error line shows the refusal too, whatever the look-ups did to the client's.
        std::optional<Message> viewError;
        if (resolution == Resolution::failed && !reasonText.empty()) viewError = reason;
        // The third argument is false only for failed; unknown and race-lost outcomes are
        // journaled with it true.
        _board.record(kind, std::move(message), resolution != Resolution::failed, symbol, std::move(viewError));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!*alive) co_return;
    if (failure) {
        Message data = failureMessage(failure);
        // A throw counts as one more failure toward the alert threshold, with the failure's text
        // as the alert message.
        _noteOutcome(russianText(data), key, Resolution::failed);
        _board.recordError(Message(std::string(msg::actionThrew)).withText("symbol", symbol).withMessage("failure", std::move(data)),
                           symbol);
    }
    // The cooldown runs from the action's end. An action can outlast it (a lost answer waits out
    // the request limit and is looked up), and until the stream's row comes, the evaluation queued
    // meanwhile or a poll answer that left before the exchange carried the action out may still
    // show the order as it was: acting on that would do it twice.
    if (_sync.client() == client && _lastAttempt.count(key)) _lastAttempt[key] = _clock.now();
}

QCoro::Task<bool> AccountEnforcer::_orderVanished(std::shared_ptr<ExchangeClient> client, std::string orderId) {
    auto alive = _alive;
    try {
        const std::optional<std::vector<OpenOrder>> listed = co_await _sync.lookUpOrders(client);
        // Without an answer nothing is known about the order.
        if (!*alive || !listed) co_return false;
        co_return std::none_of(listed->begin(), listed->end(),
                               [&](const OpenOrder& o) { return o.orderId == orderId; });
    } catch (...) {
        // A thrown lookup is likewise read as the order still being there.
        co_return false;
    }
}

void AccountEnforcer::_noteOutcome(std::optional<std::string> errorText, const std::string& key,
                                   Resolution resolution) {
    // _alerts is a vector searched linearly, keeping insertion order for alert()'s tie-break.
    auto alertIt = std::find_if(_alerts.begin(), _alerts.end(), [&](const auto& kv) { return kv.first == key; });
    switch (resolution) {
        case Resolution::done:
            _failures.erase(key);
            if (alertIt != _alerts.end()) {
                _alerts.erase(alertIt);
                _publishAlert();
            }
            break;
        case Resolution::failed: {
            // Counts failures since the key's last done, race-lost or prune. E.g. with
            // alertAfterFailures 3, the third creates the alert with both timestamps at now; a
            // later failure renews lastAt and replaces the message only when there is text.
            const int count = ++_failures[key];
            if (count >= _config.alertAfterFailures) {
                const Timestamp now = _clock.now();
                if (alertIt != _alerts.end()) {
                    alertIt->second.lastAt = now;
                    if (errorText) alertIt->second.message = *errorText;
                } else {
                    _alerts.emplace_back(key, EnforcementAlert{now, now, errorText.value_or("")});
                }
                _publishAlert();
            }
            break;
        }
        // An unknown outcome neither counts a failure nor clears one; it only asks for a re-poll
        // after the current evaluation.
        case Resolution::unknown:
            _repollRequested = true;
            break;
        case Resolution::raceLost:
            _failures.erase(key);
            _repollRequested = true;
            break;
    }
}

void AccountEnforcer::_pruneAlerts(const std::vector<std::string>& activeKeys) {
    // An alert whose key the latest evaluation no longer plans is dropped with its failure count;
    // counts of keys without an alert are kept. Publishes only when something was removed.
    if (_alerts.empty()) return;
    std::vector<std::string> gone;
    for (const auto& [key, _] : _alerts) {
        if (std::find(activeKeys.begin(), activeKeys.end(), key) == activeKeys.end()) gone.push_back(key);
    }
    if (gone.empty()) return;
    for (const auto& key : gone) {
        std::erase_if(_alerts, [&](const auto& kv) { return kv.first == key; });
        _failures.erase(key);
    }
    _publishAlert();
}

// Returns a copy of the most recently renewed alert, or nothing when the list is empty.
std::optional<EnforcementAlert> AccountEnforcer::alert() const {
    const EnforcementAlert* best = nullptr;
    for (const auto& [_, a] : _alerts) {
        if (!best || a.lastAt > best->lastAt) best = &a;  // on a tie the earlier entry stays
    }
    return best ? std::optional<EnforcementAlert>(*best) : std::nullopt;
}

void AccountEnforcer::_publishAlert() {
    // Publishes either the current alert or an explicit clear, so a dropped alert does not linger
    // on the board.
    if (auto a = alert()) {
        _board.publish({.alert = std::move(a)});
    } else {
        _board.publish({.clearAlert = true});
    }
}

}  // namespace veltrane
