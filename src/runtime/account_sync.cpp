#include "runtime/account_sync.h"

#include <algorithm>
#include <stdexcept>

#include "async/async_util.h"
#include "domain/messages/key_messages.h"
#include "domain/messages/message_catalogue.h"
#include "domain/ports/api_key_refused.h"

namespace veltrane {

AccountSync::AccountSync(AccountBoard& board, ExchangeClientFactory clientFactory, SecureStore& secure,
                         const RuntimeConfig& config, Clock& clock, Hooks hooks)
    : _board(board),
      _clientFactory(std::move(clientFactory)),
      _secure(secure),
      _config(config),
      _clock(clock),
      _hooks(std::move(hooks)),
      _tracker(clock) {
    _pollTimer = _clock.createTimer();
    _retryTimer = _clock.createTimer();
    _pollTimer->setCallback([this] { _board.detach(_poll(), "poll"); });
    _retryTimer->setCallback([this] { _board.detach(start(), "reconnect"); });
}

AccountSync::~AccountSync() {
    *_alive = false;
    for (auto& c : _subscriptions) QObject::disconnect(c);
    if (_client) {
        try {
            _client->dispose();
        } catch (...) {
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Connecting

QCoro::Task<void> AccountSync::start() {
    if (_disposed || _starting) co_return;
    _retryTimer->stop();
    const std::string id = _board.view().id;
    if (!_board.view().hasCredentials) {
        _board.setPauseReason(AccountPauseReason::noCredentials);
        _board.publish({.connection = ConnectionState::disconnected});
        co_return;
    }
    if (_client) co_return;

    auto alive = _alive;
    _starting = true;
    const std::uint64_t attempt = ++_attemptGeneration;
    _board.publish({.connection = ConnectionState::connecting, .clearError = true});

    std::shared_ptr<ExchangeClient> client;
    std::exception_ptr failure;
    bool abandoned = false;
    try {
        const std::optional<std::string> key = co_await _secure.read(apiKeyKey(id));
        if (!*alive) co_return;
        const std::optional<std::string> secret = co_await _secure.read(apiSecretKey(id));
        if (!*alive) co_return;
        if (attempt != _attemptGeneration || _disposed) {
            abandoned = true;
        } else {
            const AccountView& view = _board.view();
            ExchangeCredentials credentials{key.value_or(""), secret.value_or(""), view.isDemo};
            if (!credentials.isFilled()) {
                _board.setPauseReason(AccountPauseReason::noCredentials);
                _board.publish(
                    {.connection = ConnectionState::disconnected, .hasCredentials = false, .clearError = true});
                _starting = false;
                co_return;
            }
            std::unique_ptr<ExchangeClient> made = _clientFactory(view.exchange, view.site);
            // Deleted through the event loop: a client may still be unwinding one of its own calls.
            client = std::shared_ptr<ExchangeClient>(made.release(), [](ExchangeClient* c) { c->deleteLater(); });
            _client = client;
            _keyChecked = false;
            _listen(*client);
            co_await client->connect(credentials);
            if (!*alive) co_return;
            if (_client != client || attempt != _attemptGeneration) {
                abandoned = true;
            } else {
                co_await _verifyAccountIdentity(client);
                if (!*alive) co_return;
                abandoned = _client != client || attempt != _attemptGeneration;
                if (!abandoned) {
                    _keyChecked = true;
                    // What the client reached meanwhile is shown, and judged, only now.
                    if (client->state() == ConnectionState::connected) {
                        _board.publish({.connection = ConnectionState::connected, .clearError = true});
                    }
                    if (_hooks.pushed) _hooks.pushed();
                }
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
        Message reason = failureMessage(failure);
        bool refusedKey = false;
        try {
            std::rethrow_exception(failure);
        } catch (const ApiKeyRefused&) {
            refusedKey = true;
        } catch (...) {
        }
        if (client && !refusedKey) {
            if (auto e = client->lastError(); e && !e->empty()) reason = client->lastErrorMessage().value_or(plainText(*e));
        }
        // The error line only: the board journals the outage once, and counts each failed retry
        // of it on that line.
        Message error = Message(std::string(msg::connectFailed)).withMessage("failure", std::move(reason));
        co_await _releaseClient();
        if (!*alive) co_return;
        _board.publish({.connection = ConnectionState::error, .lastErrorData = std::move(error)});
        if (!refusedKey) _scheduleRetry();
        if (attempt == _attemptGeneration) _starting = false;
        co_return;
    }

    _board.publish({.connection = client->state(), .equity = client->checkedEquity(), .clearPausedBy = true, .clearError = true});
    _retryAttempt = 0;
    _pollTimer->startPeriodic(_config.pollInterval);
    _starting = false;
    pollNow();
}

QCoro::Task<void> AccountSync::restart() {
    auto alive = _alive;
    co_await stop(_board.view().pausedBy);
    if (!*alive) co_return;
    co_await start();
}

QCoro::Task<void> AccountSync::dispose() {
    _disposed = true;
    co_await stop(std::nullopt);
}

void AccountSync::_scheduleRetry() {
    _retryTimer->stop();
    if (_disposed || !_board.view().hasCredentials) return;
    const auto delay = _config.backoffFor(_retryAttempt);
    ++_retryAttempt;
    _retryTimer->start(delay);
}

QCoro::Task<void> AccountSync::_verifyAccountIdentity(std::shared_ptr<ExchangeClient> client) {
    auto alive = _alive;
    std::optional<std::string> answer;
    try {
        answer = co_await client->fetchAccountIdentity();
    } catch (const ApiKeyRefused&) {
        throw;  // the exchange's word on the key refuses the connection
    } catch (...) {
        answer.reset();
    }
    if (!*alive) co_return;
    if (answer && !answer->empty() && _hooks.guardedElsewhere) {
        if (std::optional<std::string> other = _hooks.guardedElsewhere(*answer)) {
            throw ApiKeyRefused(Message(std::string(msg::keysAccountGuarded)).withText("label", *other));
        }
    }
    const std::optional<std::string>& known = _board.view().accountIdentity;
    if (!answer || answer->empty() || answer == known) co_return;
    if (known && !known->empty()) {
        co_await _dropForeignHistory(*answer);
    } else {
        _board.publish({.accountIdentity = *answer});
    }
}

QCoro::Task<void> AccountSync::_dropForeignHistory(std::string identity) {
    auto alive = _alive;
    _clearPicture();
    co_await _board.purgeHistory();
    if (!*alive) co_return;
    _board.replace(_board.view().withoutAccountData(identity));
    _board.record(EnforcementKind::accountChanged, Message(std::string(msg::accountChanged)), true, "");
}

// ---------------------------------------------------------------------------------------------
// Stopping

QCoro::Task<void> AccountSync::stop(std::optional<AccountPauseReason> reason) {
    auto alive = _alive;
    _retryTimer->stop();
    _retryAttempt = 0;
    // Any connection attempt under way is abandoned from here on.
    ++_attemptGeneration;
    _starting = false;
    _clearPicture();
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
    _board.publish(std::move(c));
}

void AccountSync::_clearPicture() {
    _positions.clear();
    _openOrders.clear();
    _positionLedger.clear();
    _orderLedger.clear();
    if (_hooks.forget) _hooks.forget();
    _tracker.reset();
}

QCoro::Task<void> AccountSync::_releaseClient() {
    _pollTimer->stop();
    if (_hooks.released) _hooks.released();
    for (auto& c : _subscriptions) QObject::disconnect(c);
    _subscriptions.clear();
    std::shared_ptr<ExchangeClient> client = std::exchange(_client, nullptr);
    if (!client) co_return;
    // A hanging disconnect must not hold the account: give it a bounded time, then dispose.
    try {
        // Each task in a statement of its own: g++ 12 frees temporaries of a co_await expression early.
        auto disconnecting = client->disconnect();
        auto bounded = async::withTimeout(std::move(disconnecting), _clock, _config.disconnectTimeout);
        co_await std::move(bounded);
    } catch (...) {
        // A failed disconnect is as good as a finished one here: the client is disposed next.
    }
    try {
        client->dispose();
    } catch (...) {
    }
}

// ---------------------------------------------------------------------------------------------
// Polls and pushes

void AccountSync::pollNow() { _board.detach(_poll(), "poll"); }

QCoro::Task<void> AccountSync::_poll() {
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
            _tracker.observe(_positions);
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
        if (positions.answered && orders.answered) changes.lastSyncAt = _clock.now();
        _board.publish(std::move(changes));
        if (_hooks.evaluate) co_await _hooks.evaluate();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && *alive) {
        _board.recordError(Message(std::string(msg::pollFailed)).withMessage("failure", failureMessage(failure)));
    }
}

std::optional<Timestamp> AccountSync::_freshAt(const ExchangeClient& client) const {
    // Only a working link brings news from the exchange. The lists a client publishes while it is
    // not connected (emptied on a disconnect, during a retry in an outage) tell nothing new, and
    // stamping them would make hour-old data look fresh.
    if (client.state() != ConnectionState::connected) return std::nullopt;
    return _clock.now();
}

void AccountSync::_listen(ExchangeClient& client) {
    // Handlers are bound to this object, so they go away with it.
    auto guard = [this](std::string_view code, auto&& body) {
        try {
            body();
        } catch (const std::exception&) {
            _board.recordError(Message(std::string(code)).withMessage("failure", failureMessage(std::current_exception())));
        }
    };
    _subscriptions.push_back(QObject::connect(
        &client, &ExchangeClient::positionUpdates, this, [this, guard, &client](const std::vector<Position>& list) {
            guard(msg::positionStreamFailed, [&] {
                _mergePositions(list);
                _tracker.observe(_positions);
                _board.publish({.positions = _positions, .lastSyncAt = _freshAt(client)});
                if (_hooks.pushed) _hooks.pushed();
            });
        }));
    _subscriptions.push_back(QObject::connect(
        &client, &ExchangeClient::orderUpdates, this, [this, guard, &client](const std::vector<OpenOrder>& list) {
            guard(msg::orderStreamFailed, [&] {
                _mergeOrders(list);
                _board.publish({.openOrders = _openOrders, .lastSyncAt = _freshAt(client)});
                if (_hooks.pushed) _hooks.pushed();
            });
        }));
    _subscriptions.push_back(QObject::connect(
        &client, &ExchangeClient::connectionStateChanges, this, [this, guard, c = &client](ConnectionState state) {
            guard(msg::statusStreamFailed, [&] {
                if (state == ConnectionState::error) {
                    _board.publish({.connection = state, .lastError = c->lastError(), .lastErrorData = c->lastErrorMessage()});
                } else if (state == ConnectionState::connected && !_keyChecked) {
                    // Connected, but the key is still being judged: not shown as guarding yet.
                    _board.publish({.connection = ConnectionState::connecting});
                } else {
                    _board.publish({.connection = state, .clearError = state == ConnectionState::connected});
                }
            });
        }));
}

void AccountSync::_mergePositions(const std::vector<Position>& list) {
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

void AccountSync::_mergeOrders(const std::vector<OpenOrder>& list) {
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

void AccountSync::_applyPolledPositions(const PushLedger::Ticket& ticket, std::vector<Position> polled) {
    _positions = _positionLedger.overlay(
        ticket, std::move(polled), _positions, [](const Position& p) { return legKey(p.symbol, p.positionIdx); },
        [](const Position& p) { return p.size.isPositive(); });
}

void AccountSync::_applyPolledOrders(const PushLedger::Ticket& ticket, std::vector<OpenOrder> polled) {
    _openOrders = _orderLedger.overlay(
        ticket, std::move(polled), _openOrders, [](const OpenOrder& o) { return o.orderId; },
        [](const OpenOrder&) { return true; });
}

// ---------------------------------------------------------------------------------------------
// What enforcement learns

void AccountSync::noteCarriedOut(const EnforcementAction& action) {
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
    _board.publish({.openOrders = _openOrders});
}

QCoro::Task<std::optional<std::vector<OpenOrder>>> AccountSync::lookUpOrders(std::shared_ptr<ExchangeClient> client) {
    auto alive = _alive;
    const PushLedger::Ticket ticket = _orderLedger.send();
    Fetched<std::vector<OpenOrder>> orders = co_await client->fetchOpenOrders();
    if (!*alive || !orders.answered) co_return std::nullopt;
    std::optional<std::vector<OpenOrder>> listed(orders.value);
    if (!_orderLedger.superseded(ticket)) _applyPolledOrders(ticket, std::move(orders.value));
    co_return listed;
}

}  // namespace veltrane
