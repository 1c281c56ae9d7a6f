#include "runtime/account_runtime.h"

#include <algorithm>

#include <QLoggingCategory>

#include "async/async_util.h"

namespace veltrane {

Q_LOGGING_CATEGORY(lcRuntime, "veltrane.runtime")

namespace {

std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::string errorText(const std::exception_ptr& ep) {
    try {
        std::rethrow_exception(ep);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "неизвестная ошибка";
    }
}

QCoro::Task<std::optional<Instrument>> noInstrument() { co_return std::nullopt; }

}  // namespace

AccountRuntime::AccountRuntime(Meta meta, Services services, OnChanged onChanged)
    : _id(meta.id), _s(std::move(services)), _onChanged(std::move(onChanged)) {
    _view.id = meta.id;
    _view.exchange = meta.exchange;
    _view.label = meta.label;
    _view.site = meta.site;
    _view.isDemo = meta.isDemo;
    _view.hasCredentials = meta.hasCredentials;
    _view.limits = meta.limits;
    _view.accountIdentity = meta.accountIdentity;
    _limitsError = meta.limitsError;
    _view.lastError = _limitsError;
    _pollTimer = _s.clock->createTimer();
    _debounceTimer = _s.clock->createTimer();
    _retryTimer = _s.clock->createTimer();
    _pollTimer->setCallback([this] {
        _refreshStaleness();
        _detach(_poll(), "poll");
    });
    _debounceTimer->setCallback([this] { _detach(_tick(), "evaluation"); });
    _retryTimer->setCallback([this] { _detach(start(), "reconnect"); });
}

AccountRuntime::~AccountRuntime() {
    *_alive = false;
    for (auto& c : _subscriptions) QObject::disconnect(c);
    if (_client) {
        try {
            _client->dispose();
        } catch (...) {
        }
    }
}

EntryTracker& AccountRuntime::_trackerRef() {
    if (!_tracker) _tracker = std::make_unique<EntryTracker>(*_s.clock);
    return *_tracker;
}

void AccountRuntime::_detach(QCoro::Task<void> task, const char* what) {
    async::startDetached(std::move(task), "AccountRuntime " + _id + ": " + what);
}

void AccountRuntime::_emit(AccountView view) {
    // Unreadable stored limits leave the guard without them: that stays on show, whatever else
    // clears, until limits are applied again.
    if (_limitsError && !view.lastError) view.lastError = _limitsError;
    _view = std::move(view);
    if (_onChanged) _onChanged(_view);
}

// ---------------------------------------------------------------------------------------------
// Connecting

QCoro::Task<void> AccountRuntime::start() {
    if (_disposed || _starting) co_return;
    _retryTimer->stop();
    if (!_view.hasCredentials) {
        _setPauseReason(AccountPauseReason::noCredentials);
        _publish({.connection = ConnectionState::disconnected});
        co_return;
    }
    if (_client) co_return;

    auto alive = _alive;
    _starting = true;
    const std::uint64_t attempt = ++_attemptGeneration;
    _publish({.connection = ConnectionState::connecting, .clearError = true});

    std::shared_ptr<ExchangeClient> client;
    std::exception_ptr failure;
    bool abandoned = false;
    try {
        const std::optional<std::string> key = co_await _s.secure->read(apiKeyKey(_id));
        if (!*alive) co_return;
        const std::optional<std::string> secret = co_await _s.secure->read(apiSecretKey(_id));
        if (!*alive) co_return;
        if (attempt != _attemptGeneration || _disposed) {
            abandoned = true;
        } else {
            ExchangeCredentials credentials{key.value_or(""), secret.value_or(""), _view.isDemo};
            if (!credentials.isFilled()) {
                _setPauseReason(AccountPauseReason::noCredentials);
                _publish({.connection = ConnectionState::disconnected, .hasCredentials = false, .clearError = true});
                _starting = false;
                co_return;
            }
            std::unique_ptr<ExchangeClient> made = _s.clientFactory(_view.exchange, _view.site);
            // Deleted through the event loop: a client may still be unwinding one of its own calls.
            client = std::shared_ptr<ExchangeClient>(made.release(), [](ExchangeClient* c) { c->deleteLater(); });
            _client = client;
            _listen(*client);
            co_await client->connect(credentials);
            if (!*alive) co_return;
            if (_client != client || attempt != _attemptGeneration) {
                abandoned = true;
            } else {
                co_await _verifyAccountIdentity(client);
                if (!*alive) co_return;
                abandoned = _client != client || attempt != _attemptGeneration;
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (abandoned || attempt != _attemptGeneration || _disposed) {
        // A stop or dispose took over while we waited (and may have started a newer attempt with
        // a client of its own); it owns the outcome, whatever this attempt ended with.
        if (attempt == _attemptGeneration) _starting = false;
        co_return;
    }
    if (failure) {
        std::string text = errorText(failure);
        if (client) {
            if (auto e = client->lastError(); e && !e->empty()) text = *e;
        }
        _recordError("Подключение не удалось: " + text);
        co_await _releaseClient();
        if (!*alive) co_return;
        _publish({.connection = ConnectionState::error});
        _scheduleRetry();
        if (attempt == _attemptGeneration) _starting = false;
        co_return;
    }

    _publish({.connection = client->state(), .clearPausedBy = true, .clearError = true});
    _retryAttempt = 0;
    _pollTimer->startPeriodic(_s.config->pollInterval);
    _starting = false;
    _detach(_poll(), "poll");
}

QCoro::Task<void> AccountRuntime::restart() {
    auto alive = _alive;
    co_await _stop(_view.pausedBy);
    if (!*alive) co_return;
    co_await start();
}

QCoro::Task<void> AccountRuntime::dispose() {
    _disposed = true;
    co_await _stop(std::nullopt);
}

void AccountRuntime::_scheduleRetry() {
    _retryTimer->stop();
    if (_disposed || !_view.hasCredentials) return;
    const auto delay = _s.config->backoffFor(_retryAttempt);
    ++_retryAttempt;
    _retryTimer->start(delay);
}

QCoro::Task<void> AccountRuntime::_verifyAccountIdentity(std::shared_ptr<ExchangeClient> client) {
    auto alive = _alive;
    std::optional<std::string> answer;
    try {
        answer = co_await client->fetchAccountIdentity();
    } catch (...) {
        answer.reset();
    }
    if (!*alive) co_return;
    if (!answer || answer->empty() || answer == _view.accountIdentity) co_return;
    if (_view.accountIdentity && !_view.accountIdentity->empty()) {
        co_await _dropForeignHistory(*answer);
    } else {
        _publish({.accountIdentity = *answer});
    }
}

QCoro::Task<void> AccountRuntime::_dropForeignHistory(std::string identity) {
    auto alive = _alive;
    _historyDropped = true;
    _positions.clear();
    _openOrders.clear();
    _positionLedger.clear();
    _orderLedger.clear();
    _clearEnforcementState();
    _trackerRef().reset();
    _stale = false;
    co_await _s.journal->purgeAccount(_id);
    if (!*alive) co_return;
    _emit(_view.withoutAccountData(identity));
    _record(EnforcementKind::accountChanged,
            "API keys now point to a different account — previous history, P&L and snapshots were cleared", true, "");
}

void AccountRuntime::_clearEnforcementState() {
    _lastAttempt.clear();
    _failures.clear();
    _alerts.clear();
    _repollRequested = false;
    _lastForcedPoll.reset();
}

// ---------------------------------------------------------------------------------------------
// Data

QCoro::Task<void> AccountRuntime::_poll() {
    auto client = _client;
    if (!client) co_return;
    auto alive = _alive;
    const PushLedger::Ticket positionTicket = _positionLedger.send();
    const PushLedger::Ticket orderTicket = _orderLedger.send();
    std::exception_ptr failure;
    try {
        Fetched<std::vector<Position>> positions = co_await client->fetchPositions();
        // A released client is never asked again: a stop may have disposed it meanwhile.
        if (!*alive || _client != client) co_return;
        Fetched<std::vector<OpenOrder>> orders = co_await client->fetchOpenOrders();
        if (!*alive || _client != client) co_return;
        // A newer poll already put its picture in place: this older answer would undo it.
        if (_positionLedger.superseded(positionTicket) || _orderLedger.superseded(orderTicket)) co_return;

        if (positions.answered) {
            _applyPolledPositions(positionTicket, std::move(positions.value));
            _trackerRef().observe(_positions);
        }
        if (orders.answered) _applyPolledOrders(orderTicket, std::move(orders.value));

        std::optional<Decimal> equity;
        try {
            equity = co_await client->fetchEquity();
        } catch (...) {
            equity.reset();
        }
        if (!*alive || _client != client) co_return;
        // Only a poll that really heard from the exchange makes the data fresh; a fallback leaves
        // the age running so the screen can say the data is old.
        AccountView::Changes changes{.connection = client->state(),
                                     .equity = equity,
                                     .positions = _positions,
                                     .openOrders = _openOrders};
        if (positions.answered && orders.answered) changes.lastSyncAt = _s.clock->now();
        _publish(std::move(changes));
        co_await _tick();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && *alive) _recordError("Опрос биржи: " + errorText(failure));
}

void AccountRuntime::_listen(ExchangeClient& client) {
    // Handlers are bound to this object, so they go away with it.
    auto guard = [this](const char* prefix, auto&& body) {
        try {
            body();
        } catch (const std::exception& e) {
            _recordError(std::string(prefix) + e.what());
        }
    };
    _subscriptions.push_back(QObject::connect(
        &client, &ExchangeClient::positionUpdates, this, [this, guard](const std::vector<Position>& list) {
            guard("Поток позиций: ", [&] {
                _mergePositions(list);
                _trackerRef().observe(_positions);
                _publish({.positions = _positions, .lastSyncAt = _s.clock->now()});
                _schedule();
            });
        }));
    _subscriptions.push_back(QObject::connect(
        &client, &ExchangeClient::orderUpdates, this, [this, guard](const std::vector<OpenOrder>& list) {
            guard("Поток ордеров: ", [&] {
                _mergeOrders(list);
                _publish({.openOrders = _openOrders, .lastSyncAt = _s.clock->now()});
                _schedule();
            });
        }));
    _subscriptions.push_back(QObject::connect(
        &client, &ExchangeClient::connectionStateChanges, this, [this, guard, c = &client](ConnectionState state) {
            guard("Поток статуса: ", [&] {
                if (state == ConnectionState::error) {
                    _publish({.connection = state, .lastError = c->lastError()});
                } else {
                    _publish({.connection = state, .clearError = state == ConnectionState::connected});
                }
            });
        }));
}

void AccountRuntime::_mergePositions(const std::vector<Position>& list) {
    _positionLedger.beginPush();
    for (const Position& p : list) {
        _positionLedger.touch(legKey(p.symbol, p.positionIdx));
        // Same leg key (symbol + "#" + positionIdx), compared without building the texts.
        auto it = std::find_if(_positions.begin(), _positions.end(), [&](const Position& x) {
            return x.positionIdx == p.positionIdx && x.symbol == p.symbol;
        });
        if (p.size.isPositive()) {
            if (it != _positions.end()) {
                *it = p;
            } else {
                _positions.push_back(p);
            }
        } else if (it != _positions.end()) {
            _positions.erase(it);
        }
    }
}

void AccountRuntime::_mergeOrders(const std::vector<OpenOrder>& list) {
    _orderLedger.beginPush();
    for (const OpenOrder& o : list) {
        _orderLedger.touch(o.orderId);
        auto it = std::find_if(_openOrders.begin(), _openOrders.end(),
                               [&](const OpenOrder& x) { return x.orderId == o.orderId; });
        if ((o.qty - o.filled).isPositive()) {
            if (it != _openOrders.end()) {
                *it = o;
            } else {
                _openOrders.push_back(o);
            }
        } else if (it != _openOrders.end()) {
            _openOrders.erase(it);
        }
    }
}

void AccountRuntime::_applyPolledPositions(const PushLedger::Ticket& ticket, std::vector<Position> polled) {
    _positions = _positionLedger.overlay(
        ticket, std::move(polled), _positions, [](const Position& p) { return legKey(p.symbol, p.positionIdx); },
        [](const Position& p) { return p.size.isPositive(); });
}

void AccountRuntime::_applyPolledOrders(const PushLedger::Ticket& ticket, std::vector<OpenOrder> polled) {
    _openOrders = _orderLedger.overlay(
        ticket, std::move(polled), _openOrders, [](const OpenOrder& o) { return o.orderId; },
        [](const OpenOrder&) { return true; });
}

void AccountRuntime::_schedule() {
    if (!_client || _disposed) return;
    _debounceTimer->start(_s.config->updateDebounce);
}

bool AccountRuntime::isStale() const {
    return _view.lastSyncAt && _client && (_s.clock->now() - *_view.lastSyncAt) > _s.config->staleAfter;
}

void AccountRuntime::_refreshStaleness() {
    const bool stale = isStale();
    if (stale == _stale) return;
    _stale = stale;
    // The view carries no flag of its own; republishing lets observers re-read the data's age.
    _emit(_view);
}

// ---------------------------------------------------------------------------------------------
// Journal

void AccountRuntime::_record(EnforcementKind kind, std::string message, bool success, std::string symbol,
                             std::optional<std::string> error) {
    EnforcementEvent event{_s.clock->now(), _id, std::move(symbol), kind, std::move(message), success};
    if (_s.journal) _detach(_s.journal->append(event), "journal append");
    std::vector<EnforcementEvent> events;
    const auto limit = static_cast<std::size_t>(std::max(_s.config->viewEventLimit, 0));
    events.reserve(std::min(_view.events.size() + 1, limit));
    events.push_back(std::move(event));
    for (const auto& e : _view.events) {
        if (events.size() >= limit) break;
        events.push_back(e);
    }
    if (events.size() > limit) events.resize(limit);  // only when the limit is 0
    _publish({.events = std::move(events), .lastError = std::move(error)});
}

void AccountRuntime::_recordError(std::string message, std::string symbol) {
    std::string error = message;
    _record(EnforcementKind::error, std::move(message), false, std::move(symbol), std::move(error));
}

void AccountRuntime::recordError(const std::string& message, const std::string& symbol) {
    _recordError(message, symbol);
}

void AccountRuntime::restoreEvents(const std::vector<EnforcementEvent>& events) {
    if (events.empty() || _historyDropped) return;
    std::vector<EnforcementEvent> merged = _view.events;
    merged.insert(merged.end(), events.begin(), events.end());
    const auto limit = static_cast<std::size_t>(std::max(_s.config->viewEventLimit, 0));
    if (merged.size() > limit) merged.resize(limit);
    _publish({.events = std::move(merged)});
}

// ---------------------------------------------------------------------------------------------
// Stopping

QCoro::Task<void> AccountRuntime::_stop(std::optional<AccountPauseReason> reason) {
    auto alive = _alive;
    _retryTimer->stop();
    _retryAttempt = 0;
    // Any connection attempt under way is abandoned from here on.
    ++_attemptGeneration;
    _starting = false;
    _positions.clear();
    _openOrders.clear();
    _positionLedger.clear();
    _orderLedger.clear();
    _clearEnforcementState();
    _trackerRef().reset();
    _stale = false;
    co_await _releaseClient();
    if (!*alive) co_return;
    AccountView::Changes c{.connection = ConnectionState::disconnected,
                           .positions = std::vector<Position>{},
                           .openOrders = std::vector<OpenOrder>{},
                           .clearError = true};
    if (reason) {
        c.pausedBy = reason;
    } else {
        c.clearPausedBy = true;
    }
    _publish(std::move(c));
}

QCoro::Task<void> AccountRuntime::_releaseClient() {
    _pollTimer->stop();
    _debounceTimer->stop();
    for (auto& c : _subscriptions) QObject::disconnect(c);
    _subscriptions.clear();
    std::shared_ptr<ExchangeClient> client = std::exchange(_client, nullptr);
    if (!client) co_return;
    // A hanging disconnect must not hold the account: give it a bounded time, then dispose.
    try {
        // Each task in a statement of its own: g++ 12 frees temporaries of a co_await expression early.
        auto disconnecting = client->disconnect();
        auto bounded = async::withTimeout(std::move(disconnecting), *_s.clock, _s.config->disconnectTimeout);
        co_await std::move(bounded);
    } catch (...) {
        // A failed disconnect is as good as a finished one here: the client is disposed next.
    }
    try {
        client->dispose();
    } catch (...) {
    }
}

QCoro::Task<void> AccountRuntime::updateMeta(MetaUpdate u) {
    _publish({.label = u.label, .isDemo = u.isDemo, .hasCredentials = u.hasCredentials});
    if (u.hasCredentials && !*u.hasCredentials) {
        co_await _stop(AccountPauseReason::noCredentials);
    } else if (u.restart) {
        co_await restart();
    } else if (!_client) {
        _setPauseReason(AccountPauseReason::noCredentials);
    }
}

void AccountRuntime::_setPauseReason(std::optional<AccountPauseReason> reason) {
    if (reason == _view.pausedBy) return;
    if (reason) {
        _publish({.pausedBy = reason});
    } else {
        _publish({.clearPausedBy = true, .clearError = true});
    }
}

void AccountRuntime::setSite(ExchangeSite site) {
    if (site == _view.site) return;
    _publish({.site = std::move(site)});
}

void AccountRuntime::applyLimits(RiskLimits limits) {
    const bool showingLimitsError = _limitsError && _view.lastError == _limitsError;
    _limitsError.reset();
    _publish({.limits = std::move(limits), .clearError = showingLimitsError});
    if (_client) _detach(_tick(), "evaluation");
}

// ---------------------------------------------------------------------------------------------
// Evaluation and enforcement

QCoro::Task<void> AccountRuntime::_tick() {
    if (!_client || _disposed) co_return;
    if (_ticking) {
        _tickPending = true;
        co_return;
    }
    _ticking = true;
    auto alive = _alive;
    auto client = _client;
    std::exception_ptr failure;
    try {
        if (!_view.limits.isConfigured()) {
            _pruneAlerts({});
        } else {
            runtime::AccountSnapshot snapshot;
            snapshot.limits = _view.limits;
            snapshot.positions = _positions;
            snapshot.openOrders = _openOrders;
            snapshot.increases = _trackerRef().increasesAt();
            // Lookups run one after another; once a stop released this client, the remaining
            // symbols get no rules rather than a call into a disposed client.
            snapshot.instrumentLookup = [this, alive, client](std::string symbol) {
                if (!*alive || _client != client) return noInstrument();
                return client->instrumentInfo(std::move(symbol));
            };
            std::vector<EnforcementAction> actions = co_await _s.engine->evaluate(std::move(snapshot));
            if (!*alive) co_return;
            std::vector<std::string> keys;
            keys.reserve(actions.size());
            for (const auto& a : actions) keys.push_back(_keyAndCooldown(a).first);
            for (auto& action : actions) {
                // A stop released this client meanwhile: nothing more is sent through it.
                if (_disposed || _client != client) break;
                co_await _execute(client, std::move(action));
                if (!*alive) co_return;
            }
            _pruneAlerts(keys);
            if (_repollRequested) {
                _repollRequested = false;
                const Timestamp now = _s.clock->now();
                if (!(_lastForcedPoll && now - *_lastForcedPoll < _s.config->repollMinGap)) {
                    _lastForcedPoll = now;
                    _detach(_poll(), "forced poll");
                }
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!*alive) co_return;
    if (failure) _recordError("Движок лимитов: " + errorText(failure));
    _ticking = false;
    if (_tickPending) {
        _tickPending = false;
        _detach(_tick(), "evaluation");
    }
}

std::pair<std::string, Duration> AccountRuntime::_keyAndCooldown(const EnforcementAction& action) const {
    if (const auto* r = std::get_if<ReducePositionAction>(&action)) {
        return {"reduce:" + r->symbol + ":" + std::to_string(r->positionIdx), _s.config->reduceCooldown};
    }
    const std::string& orderId = std::holds_alternative<CancelOrderAction>(action)
                                     ? std::get<CancelOrderAction>(action).orderId
                                     : std::get<AmendOrderAction>(action).orderId;
    return {"order:" + orderId, _s.config->orderCooldown};
}

QCoro::Task<void> AccountRuntime::_execute(std::shared_ptr<ExchangeClient> client, EnforcementAction action) {
    auto alive = _alive;
    const auto [key, cooldown] = _keyAndCooldown(action);
    const Timestamp now = _s.clock->now();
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
            if (outcome == ActionOutcome::done) _trackerRef().noteReduction(r->symbol, r->positionIdx, r->qty);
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

        Resolution resolution = outcome == ActionOutcome::done     ? Resolution::done
                                 : outcome == ActionOutcome::failed ? Resolution::failed
                                                                    : Resolution::unknown;
        // Read before any follow-up look-up: a look-up that succeeds clears the client's error,
        // and the journal must keep the exchange's own reason.
        const std::optional<std::string> clientError = client->lastError();
        // A refused cut of an order that is no longer in the book lost the race to a fill.
        if (resolution == Resolution::failed && orderId && _client == client) {
            const bool vanished = co_await _orderVanished(client, *orderId);
            if (!*alive) co_return;
            if (vanished) resolution = Resolution::raceLost;
        }
        if (resolution == Resolution::done && _client == client) _applyCarriedOut(action);
        _noteOutcome(clientError, key, resolution);
        const EnforcementKind kind = resolution == Resolution::done     ? doneKind
                                     : resolution == Resolution::failed ? EnforcementKind::error
                                     : resolution == Resolution::unknown ? EnforcementKind::outcomeUnknown
                                                                          : EnforcementKind::entryFilledFirst;
        std::string reason = clientError ? trimmed(*clientError) : std::string();
        if (reason.empty()) reason = "отказ биржи";
        std::string message = actionMessage(action);
        switch (resolution) {
            case Resolution::done:
                break;
            case Resolution::failed:
                message += " — не удалось: " + reason;
                break;
            case Resolution::unknown:
                message += " — связь потеряна, результат неизвестен, проверяю: " + reason;
                break;
            case Resolution::raceLost:
                message += " — ордер уже исполнился, дальше работает лимит позиции";
                break;
        }
        // The view's error line shows the refusal too, whatever the look-ups did to the client's.
        std::optional<std::string> viewError;
        if (resolution == Resolution::failed && clientError && !trimmed(*clientError).empty()) viewError = reason;
        _record(kind, std::move(message), resolution != Resolution::failed, symbol, std::move(viewError));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!*alive) co_return;
    if (failure) {
        const std::string text = errorText(failure);
        _noteOutcome(text, key, Resolution::failed);
        _recordError(symbol + ": " + text, symbol);
    }
    // The cooldown runs from the action's end. An action can outlast it (a lost answer waits out
    // the request limit and is looked up), and until the stream's row comes, the evaluation queued
    // meanwhile or a poll answer that left before the exchange carried the action out may still
    // show the order as it was: acting on that would do it twice.
    if (_client == client && _lastAttempt.count(key)) _lastAttempt[key] = _s.clock->now();
}

void AccountRuntime::_applyCarriedOut(const EnforcementAction& action) {
    const auto* amend = std::get_if<AmendOrderAction>(&action);
    const auto* cancel = std::get_if<CancelOrderAction>(&action);
    if (!amend && !cancel) return;
    const std::string& orderId = amend ? amend->orderId : cancel->orderId;
    auto it = std::find_if(_openOrders.begin(), _openOrders.end(),
                           [&](const OpenOrder& o) { return o.orderId == orderId; });
    if (it == _openOrders.end()) return;
    // The order as the exchange now holds it, at once: its pushed row may come after the next
    // evaluation, which would shrink or cancel the old order a second time. Stamped like a pushed
    // row, so the answer of a poll that left before the action does not bring the old one back.
    _orderLedger.beginPush();
    _orderLedger.touch(orderId);
    if (amend && (amend->newQty - it->filled).isPositive()) {
        it->qty = amend->newQty;
    } else {
        _openOrders.erase(it);
    }
    _publish({.openOrders = _openOrders});
}

QCoro::Task<bool> AccountRuntime::_orderVanished(std::shared_ptr<ExchangeClient> client, std::string orderId) {
    auto alive = _alive;
    try {
        const PushLedger::Ticket ticket = _orderLedger.send();
        Fetched<std::vector<OpenOrder>> orders = co_await client->fetchOpenOrders();
        // Without an answer nothing is known about the order.
        if (!*alive || !orders.answered) co_return false;
        const bool vanished = std::none_of(orders.value.begin(), orders.value.end(),
                                           [&](const OpenOrder& o) { return o.orderId == orderId; });
        if (!_orderLedger.superseded(ticket)) _applyPolledOrders(ticket, std::move(orders.value));
        co_return vanished;
    } catch (...) {
        co_return false;
    }
}

void AccountRuntime::_noteOutcome(std::optional<std::string> errorText, const std::string& key,
                                  Resolution resolution) {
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
            const int count = ++_failures[key];
            if (count >= _s.config->alertAfterFailures) {
                const Timestamp now = _s.clock->now();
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
        case Resolution::unknown:
            _repollRequested = true;
            break;
        case Resolution::raceLost:
            _failures.erase(key);
            _repollRequested = true;
            break;
    }
}

void AccountRuntime::_pruneAlerts(const std::vector<std::string>& activeKeys) {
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

std::optional<EnforcementAlert> AccountRuntime::alert() const {
    const EnforcementAlert* best = nullptr;
    for (const auto& [_, a] : _alerts) {
        if (!best || a.lastAt > best->lastAt) best = &a;  // on a tie the earlier entry stays
    }
    return best ? std::optional<EnforcementAlert>(*best) : std::nullopt;
}

void AccountRuntime::_publishAlert() {
    if (auto a = alert()) {
        _publish({.alert = std::move(a)});
    } else {
        _publish({.clearAlert = true});
    }
}

}  // namespace veltrane
