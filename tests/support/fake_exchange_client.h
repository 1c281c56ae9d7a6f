#pragma once

#include <deque>
#include <map>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/ports/clock.h"
#include "domain/ports/exchange_client.h"

namespace veltrane::testing {

// An in-memory exchange account for runtime tests. Tests set what the fetches return, script the
// outcomes of enforcement calls, push stream updates and read back every call made.
class FakeExchangeClient final : public ExchangeClient {
public:
    struct Call {
        std::string op;  // "cancel", "amend", "reduce", "connect", "disconnect", "fetchPositions", ...
        std::string orderId;
        std::string symbol;
        Decimal qty;  // newQty for amend, qty for reduce
        std::string side;
        int positionIdx = 0;
    };

    // --- what the exchange holds
    std::vector<Position> positions;
    std::vector<OpenOrder> orders;
    Decimal equity;
    std::optional<std::string> identity = std::string("uid-1");
    std::map<std::string, Instrument> instruments;

    // --- switches
    // Thrown by connect (once set, every connect fails).
    std::optional<std::string> connectError;
    // When set, fetches fail: state error, lastError set, previous values returned.
    std::optional<std::string> fetchError;
    // A fetch that succeeds clears lastError, as the exchange client does.
    bool fetchClearsError = false;
    // Becomes lastError whenever an enforcement call does not end `done`.
    std::optional<std::string> actionError;
    // With actionError: what lastErrorMessage gives while lastError is that text (the adapter's
    // refusal as data). Without it, the text as a plain-text message.
    std::optional<Message> actionErrorData;
    // Outcomes handed out in order to enforcement calls; `done` when empty.
    std::deque<ActionOutcome> outcomes;
    // When set, fetches throw this text (a failure that is not the exchange's).
    std::optional<std::string> throwOnFetch;
    // With a clock: disconnect never completes on its own (waits an hour of that clock).
    Clock* clock = nullptr;
    bool hangDisconnect = false;
    // With a clock: connect takes this long before it answers.
    Duration connectDelay{0};
    // With a clock: fetchPositions takes this long before it answers. Its answer is the list as it
    // stood when the request was made, as an exchange answers a request that left before a push.
    Duration fetchDelay{0};
    // With a clock: per-call delays of fetchPositions, taken in order before fetchDelay applies.
    std::deque<Duration> fetchDelays;
    // With a clock: each enforcement call takes this long before it answers (as one whose answer
    // was lost takes the request limit and a look-up).
    Duration actionDelay{0};
    // The exchange's clock, this far ahead of `clock` (needs a clock); none: its time is not read.
    std::optional<Duration> exchangeAhead;
    // The day's realised result the log gives; none: the log could not be read whole.
    std::optional<Decimal> realised;
    // The instant each read of the log counted from.
    std::vector<Timestamp> realisedAsked;
    // Symbols whose instrument lookup throws.
    std::vector<std::string> failingInstrumentLookups;

    std::vector<Call> calls;
    int disposeCount = 0;

    ConnectionState state() const override { return _state; }
    std::optional<std::string> lastError() const override { return _lastError; }
    std::optional<Message> lastErrorMessage() const override {
        if (_lastError && actionErrorData && _lastError == actionError) return actionErrorData;
        return ExchangeClient::lastErrorMessage();
    }

    // What the key check of a connect read: the account's equity, once connected.
    std::optional<Decimal> checkedEquity() const override {
        return _state == ConnectionState::connected ? std::optional<Decimal>(equity) : std::nullopt;
    }
    QCoro::Task<void> connect(ExchangeCredentials credentials) override;
    QCoro::Task<void> disconnect() override;
    QCoro::Task<bool> testConnection() override;
    QCoro::Task<std::optional<std::string>> fetchAccountIdentity() override;
    QCoro::Task<Decimal> fetchEquity() override;
    QCoro::Task<Fetched<std::vector<Position>>> fetchPositions() override;
    QCoro::Task<Fetched<std::vector<OpenOrder>>> fetchOpenOrders() override;
    QCoro::Task<std::optional<Instrument>> instrumentInfo(std::string symbol) override;
    QCoro::Task<std::optional<Timestamp>> fetchExchangeTime() override;
    QCoro::Task<std::optional<Decimal>> fetchRealisedSince(Timestamp since) override;
    QCoro::Task<ActionOutcome> cancelOrder(std::string orderId, std::string symbol) override;
    QCoro::Task<ActionOutcome> amendOrderQty(Decimal newQty, std::string orderId, std::string symbol) override;
    QCoro::Task<ActionOutcome> reducePosition(int positionIdx, Decimal qty, std::string side,
                                              std::string symbol) override;
    void dispose() override { ++disposeCount; }

    // Stream side: replace the lists and publish them as the real client does.
    void pushPositions(std::vector<Position> list);
    void pushOrders(std::vector<OpenOrder> list);
    void setState(ConnectionState s, std::optional<std::string> error = std::nullopt);

    std::optional<ExchangeCredentials> lastCredentials;
    int count(const std::string& op) const;

private:
    ActionOutcome _nextOutcome();
    bool _failFetch();

    ConnectionState _state = ConnectionState::disconnected;
    std::optional<std::string> _lastError;
    std::vector<Position> _lastPositions;
    std::vector<OpenOrder> _lastOrders;
};

}  // namespace veltrane::testing
