#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QCoro/QCoroTask>

#include "async/async_util.h"
#include "data/bybit/bybit_endpoints.h"
#include "data/bybit/bybit_error.h"
#include "domain/messages/russian_text.h"
#include "data/bybit/bybit_json.h"
#include "data/bybit/bybit_rest_client.h"
#include "data/bybit/bybit_socket.h"
#include "data/bybit/bybit_ws_client.h"
#include "domain/ports/clock.h"
#include "domain/models/push_ledger.h"
#include "domain/ports/exchange_client.h"

namespace veltrane {

// One Bybit account (USDT linear perpetuals). Two halves over one connection:
// - the account's picture (bybit_exchange_client.cpp): verifies the keys, mirrors positions and
//   open orders from REST snapshots and the private stream, answers identity, equity and trading
//   rules;
// - the enforcement actions (bybit_enforcement.cpp): cancel, amend, reduce, each confirming a
//   doubtful outcome with the exchange.
class BybitExchangeClient final : public ExchangeClient {
    Q_OBJECT
public:
    // `settings` chooses the endpoints (the exchange's own hosts by default; a local fake in tests
    // or a practice run) and the timing; `clock` drives every wait and the reduce-attempt window.
    explicit BybitExchangeClient(Clock& clock, BybitSettings settings = {},
                                 BybitSocketFactory socketFactory = defaultBybitSocketFactory,
                                 QObject* parent = nullptr);
    ~BybitExchangeClient() override;

    ConnectionState state() const override { return _state; }
    std::optional<std::string> lastError() const override {
        return _lastError ? std::optional<std::string>(russianText(*_lastError)) : std::nullopt;
    }
    std::optional<Message> lastErrorMessage() const override { return _lastError; }
    std::optional<Decimal> checkedEquity() const override { return _checkedEquity; }

    QCoro::Task<void> connect(ExchangeCredentials credentials) override;
    QCoro::Task<void> disconnect() override;
    QCoro::Task<bool> testConnection() override;
    QCoro::Task<std::optional<std::string>> fetchAccountIdentity() override;
    QCoro::Task<Decimal> fetchEquity() override;
    QCoro::Task<Fetched<std::vector<Position>>> fetchPositions() override;
    QCoro::Task<Fetched<std::vector<OpenOrder>>> fetchOpenOrders() override;
    QCoro::Task<std::optional<Instrument>> instrumentInfo(std::string symbol) override;
    QCoro::Task<std::optional<Timestamp>> fetchExchangeTime() override;
    // Unified accounts read "/v5/account/transaction-log", classic ones (the key check says which)
    // "/v5/account/contract-transaction-log"; every page is read, 50 rows at a time.
    QCoro::Task<std::optional<Decimal>> fetchRealisedSince(Timestamp since) override;

    QCoro::Task<ActionOutcome> cancelOrder(std::string orderId, std::string symbol) override;
    QCoro::Task<ActionOutcome> amendOrderQty(Decimal newQty, std::string orderId,
                                             std::string symbol) override;
    QCoro::Task<ActionOutcome> reducePosition(int positionIdx, Decimal qty, std::string side,
                                              std::string symbol) override;
    void dispose() override;

    // The client's own copies, in map order.
    std::vector<Position> currentPositions() const;
    std::vector<OpenOrder> currentOrders() const;
    BybitRestClient& rest() { return *_rest; }
    const BybitPrivateWsClient& stream() const { return *_ws; }

    // Rows pushed by the private stream ("order" and "position" topics), merged into the copies.
    void applyOrderRows(const std::vector<const Json*>& rows);
    void applyPositionRows(const std::vector<const Json*>& rows);

    static constexpr std::int64_t kReduceWindowMs = 60000;
    static constexpr std::int64_t kReducePurgeMs = 120000;

private:
    struct CachedInstrument {
        std::optional<Instrument> instrument;
        Timestamp expiresAt;
    };
    struct ReduceAttempt {
        std::string orderLinkId;
        std::int64_t createdAt = 0;
        int retry = 0;
        bool pending = true;
    };
    // A REST call's answer, or the BybitException it ended with.
    struct CallResult {
        Json answer;
        std::optional<BybitException> failure;
    };

    // ---- shared by both halves (bybit_exchange_client.cpp) ----
    void _setState(ConnectionState s);
    void _setError(const BybitException& e);
    void _markSuccess();
    // Awaits a request and hands back its answer or its failure instead of throwing.
    static QCoro::Task<CallResult> _call(QCoro::Task<Json> request);
    // True (and the failure made the connection's error) when the call failed.
    bool _failed(const CallResult& result);
    QCoro::Task<Json> _fetchAllPages(std::string path, QueryParams params, int limit, int maxPages = 10);
    // Whether the keys lead to a classic (not unified) account; asked once per client.
    QCoro::Task<std::optional<bool>> _isClassicAccount();
    std::optional<bool> _classic;
    void _publishPositions();
    void _publishOrders();

    // ---- the account's picture (bybit_exchange_client.cpp) ----
    void _onWsState(ConnectionState s);
    void _onWsError(const BybitException& e);
    void _onWsSubscribed();
    // After several refused stream logins in a row: the key is shown as bad only when REST with
    // the same key is refused too.
    QCoro::Task<void> _checkKeyAfterStreamRefusals(BybitException refusal);
    static constexpr int kStreamRefusalsBeforeKeyCheck = 3;
    bool _keyCheckRunning = false;
    QCoro::Task<void> _refreshSnapshot();

    // ---- enforcement actions and their confirmations (bybit_enforcement.cpp) ----
    void _forgetOrder(const std::string& orderId, const std::optional<std::string>& logLine);
    // `exchangeTimeMs`: the exchange's clock when it answered the amend, when known.
    void _noteAmended(const std::string& orderId, const Decimal& newQty, std::optional<std::int64_t> exchangeTimeMs);
    QCoro::Task<std::optional<Json>> _findOrderRecord(std::string symbol, std::string orderId);
    static bool _isLong(const std::string& side);
    // A lost answer proves nothing: `confirming` asks the exchange what became of the request.
    // A confirmed success clears the connection's error; otherwise the request's own failure
    // becomes it. Gives the confirmation's outcome.
    QCoro::Task<ActionOutcome> _settleLostAnswer(BybitException failure, QCoro::Task<ActionOutcome> confirming);
    // What a look-up after a lost (or "unchanged") answer found: the action's outcome, and
    // whether the order is verifiably untouched and still open, so sending again is safe.
    struct LostAnswerCheck {
        ActionOutcome outcome;
        bool mayRepeat = false;
    };
    // Tries of one cancel or amend; each repeat follows a look-up that proved the last one not done.
    static constexpr int kActionAttempts = 3;
    QCoro::Task<LostAnswerCheck> _confirmCancelled(std::string symbol, std::string orderId);
    QCoro::Task<LostAnswerCheck> _confirmAmended(Decimal newQty, std::string orderId, std::string symbol);
    QCoro::Task<ActionOutcome> _confirmReduced(int positionIdx, Decimal qty,
                                               std::optional<Decimal> sizeBefore, std::string symbol);
    // Reads the leg afresh into the position map (removed when the exchange lists none) and
    // publishes the positions; gives its size, 0 when gone. Failures pass to the caller.
    QCoro::Task<Decimal> _refreshPosition(int positionIdx, std::string symbol);
    // How far a create whose answer was lost got, as the exchange's record under its orderLinkId
    // tells: something executed, ended with nothing executed (refused, cancelled), still open with
    // nothing executed, no record at all, or the look-up itself failed.
    enum class Placed { executed, refused, standing, absent, unknown };
    struct PlacedCheck {
        Placed placed;
        std::string status;
        Decimal executed;
    };
    // The order under `orderLinkId`: the live list first (it holds recent closed orders too), then
    // the history (which alone has them after a restart of the exchange's servers).
    QCoro::Task<std::optional<Json>> _findOrderByLinkId(std::string symbol, std::string orderLinkId);
    QCoro::Task<PlacedCheck> _checkPlaced(std::string symbol, std::string orderLinkId);
    // The attempt for this reduction: the pending one of the last minute, or a new one.
    std::pair<std::string, std::string> _reduceAttempt(int positionIdx, const Decimal& qty,
                                                       const std::string& symbol);
    void _settleAttempt(const std::string& seed, const std::string& orderLinkId);

    Clock& _clock;
    std::unique_ptr<BybitRestClient> _rest;
    std::unique_ptr<BybitPrivateWsClient> _ws;

    std::vector<std::pair<std::string, Position>> _positions;  // by positionKey, in order
    std::vector<std::pair<std::string, OpenOrder>> _orders;    // by orderId, in order
    // Pushed rows (and what an action learnt about a row) newer than a snapshot's request win
    // over its answer.
    PushLedger _positionLedger;
    PushLedger _orderLedger;
    // Our own amends the stream has not caught up with: the stream and the answers come on
    // separate connections, so a row the exchange pushed before carrying out the amend can
    // arrive after its answer, and would hand the guard the old size to shrink again. A pushed
    // row stamped (updatedTime) before the answer with another size is that row, and is passed
    // over; the first row stamped at or after it, or with the amended size, ends the watch.
    struct OwnAmend {
        std::int64_t answeredAtMs;
        Decimal qty;
    };
    std::map<std::string, OwnAmend> _ownAmends;
    std::map<std::string, CachedInstrument> _instruments;
    std::map<std::string, std::shared_ptr<async::Deferred<std::optional<Instrument>>>> _instrumentLoads;
    std::map<std::string, ReduceAttempt> _reduceAttempts;

    ConnectionState _state = ConnectionState::disconnected;
    std::optional<Message> _lastError;  // lastError() is its Russian sentence
    std::optional<Decimal> _checkedEquity;
    // From the start of a connect: the client counts as connected only once the stream is too, so
    // the state goes connecting -> connected, never back to connecting while the stream logs in.
    bool _streamEngaged = false;
    bool _disposed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace veltrane
