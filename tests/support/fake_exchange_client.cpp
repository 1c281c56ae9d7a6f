/*
 * Implements an in-memory exchange client whose answers come from public fields the test sets.
 * Connect, disconnect, the fetches and the enforcement calls each record themselves in `calls`
 * first, and `count` reads that record back. Fetches go through _failFetch, which turns fetchError
 * into the error state. When a positions or orders fetch fails, it answers the last successful
 * list, kept in _lastPositions and _lastOrders. Enforcement calls take their outcome from the
 * `outcomes` queue and change the held orders or positions only when that outcome is done.
 */
#include "support/fake_exchange_client.h"

#include <algorithm>

// QCoro's Task moves from whatever lvalue is co_returned, so members are returned as copies.

namespace veltrane::testing {

// Exact match on op: two cancels and one amend give count("cancel") == 2.
int FakeExchangeClient::count(const std::string& op) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.op == op; }));
}

// An error text is stored even when the state does not change, and moving to connected clears it,
// so setState(connected, "x") ends with no error. The signal fires only on a real change: setting
// error twice emits once.
void FakeExchangeClient::setState(ConnectionState s, std::optional<std::string> error) {
    if (error) _lastError = std::move(error);
    if (s == ConnectionState::connected) _lastError.reset();
    if (s == _state) return;
    _state = s;
    Q_EMIT connectionStateChanges(s);
}

// True when the fetch must report failure. throwOnFetch comes first and leaves state and lastError
// untouched. Success brings an error state back to connected, leaves disconnected alone, and
// clears lastError either way.
bool FakeExchangeClient::_failFetch() {
    if (throwOnFetch) throw std::runtime_error(*throwOnFetch);
    if (!fetchError) {
        if (_state == ConnectionState::error) setState(ConnectionState::connected);
        _lastError.reset();
        return false;
    }
    setState(ConnectionState::error, fetchError);
    return true;
}

// An empty queue means done. A non-done outcome copies actionError into lastError only if
// actionError is set; done leaves lastError as it was.
ActionOutcome FakeExchangeClient::_nextOutcome() {
    if (outcomes.empty()) return ActionOutcome::done;
    const ActionOutcome o = outcomes.front();
    outcomes.pop_front();
    if (o != ActionOutcome::done && actionError) _lastError = actionError;
    return o;
}

// Credentials are recorded before the delay, so a test can read them while connect still waits on
// the clock.
QCoro::Task<void> FakeExchangeClient::connect(ExchangeCredentials credentials) {
    calls.push_back({"connect"});
    lastCredentials = credentials;
    if (connectDelay > Duration::zero() && clock) co_await sleepFor(*clock, connectDelay);
    // The state becomes error before the throw, and connectError stays set, so every later connect
    // fails the same way.
    if (connectError) {
        setState(ConnectionState::error, connectError);
        throw std::runtime_error(*connectError);
    }
    setState(ConnectionState::connected);
    co_return;
}

QCoro::Task<void> FakeExchangeClient::disconnect() {
    calls.push_back({"disconnect"});
    // The state changes only after the clock is advanced by an hour.
    if (hangDisconnect && clock) co_await sleepFor(*clock, std::chrono::hours(1));
    setState(ConnectionState::disconnected);
    co_return;
}

QCoro::Task<bool> FakeExchangeClient::testConnection() {
    calls.push_back({"testConnection"});
    // Shares the error switches and the recovery of the other fetches.
    co_return !_failFetch();
}

QCoro::Task<std::optional<std::string>> FakeExchangeClient::fetchAccountIdentity() {
    calls.push_back({"fetchAccountIdentity"});
    // Failure gives nullopt; otherwise a copy of identity, which may itself be nullopt.
    if (_failFetch()) co_return std::nullopt;
    co_return std::optional<std::string>(identity);
}

QCoro::Task<std::optional<Timestamp>> FakeExchangeClient::fetchExchangeTime() {
    calls.push_back({"fetchExchangeTime"});
    // fetchError does not apply here; with clock at 12:00:00 and exchangeAhead of 2 s the answer
    // is 12:00:02.
    if (!exchangeAhead || !clock) co_return std::nullopt;
    co_return clock->now() + *exchangeAhead;
}

QCoro::Task<std::optional<Decimal>> FakeExchangeClient::fetchRealisedSince(Timestamp since) {
    calls.push_back({"fetchRealisedSince"});
    // Answers realised whatever the fetch switches or the connection state are.
    realisedAsked.push_back(since);
    co_return std::optional<Decimal>(realised);
}

QCoro::Task<Decimal> FakeExchangeClient::fetchEquity() {
    calls.push_back({"fetchEquity"});
    // A failed fetch answers a default Decimal, not the previous equity.
    if (_failFetch()) co_return Decimal();
    co_return Decimal(equity);
}

QCoro::Task<Fetched<std::vector<Position>>> FakeExchangeClient::fetchPositions() {
    calls.push_back({"fetchPositions"});
    Duration delay = fetchDelay;
    // Queued delays are used once each before fetchDelay: queue {5 s, 0} and fetchDelay 1 s give 5
    // s, 0, 1 s, 1 s.
    if (!fetchDelays.empty()) {
        delay = fetchDelays.front();
        fetchDelays.pop_front();
    }
    // The exchange reads its book when the request arrives; what happens later is not in this answer.
    std::vector<Position> asSent = positions;
    if (delay > Duration::zero() && clock) co_await sleepFor(*clock, delay);
    // Failure is checked after the wait, so setting fetchError during the delay fails this call,
    // which then answers the previous successful list marked not fresh.
    if (_failFetch()) co_return Fetched<std::vector<Position>>{_lastPositions, false};
    // Only a successful answer becomes the fallback for later failures.
    _lastPositions = asSent;
    co_return Fetched<std::vector<Position>>{std::move(asSent), true};
}

QCoro::Task<Fetched<std::vector<OpenOrder>>> FakeExchangeClient::fetchOpenOrders() {
    calls.push_back({"fetchOpenOrders"});
    // Same fallback as fetchPositions, without any delay.
    if (_failFetch()) co_return Fetched<std::vector<OpenOrder>>{_lastOrders, false};
    if (fetchClearsError) _lastError.reset();
    _lastOrders = orders;
    co_return Fetched<std::vector<OpenOrder>>{orders, true};
}

QCoro::Task<std::optional<Instrument>> FakeExchangeClient::instrumentInfo(std::string symbol) {
    // Not recorded in calls. A listed symbol throws before the map is consulted; an unknown symbol
    // gives nullopt.
    if (std::find(failingInstrumentLookups.begin(), failingInstrumentLookups.end(), symbol) !=
        failingInstrumentLookups.end()) {
        throw std::runtime_error("instrument lookup failed: " + symbol);
    }
    auto it = instruments.find(symbol);
    if (it == instruments.end()) co_return std::nullopt;
    co_return std::optional<Instrument>(it->second);
}

QCoro::Task<ActionOutcome> FakeExchangeClient::cancelOrder(std::string orderId, std::string symbol) {
    calls.push_back({"cancel", orderId, symbol});
    if (actionDelay > Duration::zero() && clock) co_await sleepFor(*clock, actionDelay);
    const ActionOutcome o = _nextOutcome();
    // Only done removes orders, and it removes every one with that id.
    if (o == ActionOutcome::done) {
        std::erase_if(orders, [&](const OpenOrder& x) { return x.orderId == orderId; });
    }
    co_return o;
}

QCoro::Task<ActionOutcome> FakeExchangeClient::amendOrderQty(Decimal newQty, std::string orderId,
                                                             std::string symbol) {
    calls.push_back({"amend", orderId, symbol, newQty});
    if (actionDelay > Duration::zero() && clock) co_await sleepFor(*clock, actionDelay);
    const ActionOutcome o = _nextOutcome();
    // Only done sets the quantity, on every order with that id.
    if (o == ActionOutcome::done) {
        for (auto& x : orders) {
            if (x.orderId == orderId) x.qty = newQty;
        }
    }
    co_return o;
}

QCoro::Task<ActionOutcome> FakeExchangeClient::reducePosition(int positionIdx, Decimal qty, std::string side,
                                                              std::string symbol) {
    calls.push_back({"reduce", {}, symbol, qty, side, positionIdx});
    if (actionDelay > Duration::zero() && clock) co_await sleepFor(*clock, actionDelay);
    const ActionOutcome o = _nextOutcome();
    if (o == ActionOutcome::done) {
        for (auto& p : positions) {
            if (p.symbol == symbol && p.positionIdx == positionIdx) {
                // The per-unit notional is taken before the size changes: size 2 and notional 100
                // reduced by 0.5 give size 1.5 and notional 75.
                const Decimal unit = p.size.isPositive() ? p.notional / p.size : Decimal();
                p.size = p.size - qty;
                p.notional = p.size * unit;
            }
        }
        // Reducing by the whole size or more closes the position.
        std::erase_if(positions, [](const Position& p) { return !p.size.isPositive(); });
    }
    co_return o;
}

void FakeExchangeClient::pushPositions(std::vector<Position> list) {
    positions = std::move(list);
    // The pushed list also becomes the fallback that failed fetches answer.
    _lastPositions = positions;
    Q_EMIT positionUpdates(_lastPositions);
}

void FakeExchangeClient::pushOrders(std::vector<OpenOrder> list) {
    orders = std::move(list);
    // The pushed list also becomes the fallback that failed fetches answer.
    _lastOrders = orders;
    Q_EMIT orderUpdates(_lastOrders);
}

}  // namespace veltrane::testing
