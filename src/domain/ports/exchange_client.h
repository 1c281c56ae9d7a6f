#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QCoro/QCoroTask>

#include "domain/messages/message_catalogue.h"
#include "domain/ports/exchange_site.h"
#include "domain/models/decimal.h"
#include "domain/models/enums.h"
#include "domain/models/instrument.h"
#include "domain/models/open_order.h"
#include "domain/models/position.h"
#include "domain/models/timestamp.h"

namespace veltrane {

struct ExchangeCredentials {
    std::string apiKey;
    std::string apiSecret;
    bool demo = false;

    // Both present; blanks count as present (no trimming).
    bool isFilled() const { return !apiKey.empty() && !apiSecret.empty(); }
};

enum class ConnectionState { disconnected, connecting, connected, error };

// What a fetch gave: the exchange's answer (answered), or the fallback the client keeps when the
// exchange could not be asked or refused (answered false). A fallback is never news: it must not
// replace what the caller knows, nor count as a fresh sync.
template <typename T>
struct Fetched {
    T value;
    bool answered = false;
};

// One exchange account as the runtime and the engine adapter see it.
//
// The fetch operations and testConnection never throw for exchange failures: they record the
// failure (state error, lastError set) and return a fallback (the previous lists, equity 0,
// identity none, false); the two list fetches say which of the two they gave. The enforcement operations answer with an ActionOutcome. Only connect
// throws when the keys fail.
//
// Note for implementers: `connect` and `disconnect` hide QObject's static functions of the same
// names inside subclasses; write QObject::connect there.
class ExchangeClient : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~ExchangeClient() override = default;

    virtual ConnectionState state() const = 0;
    virtual std::optional<std::string> lastError() const = 0;
    // lastError as data (its id and values); a client that keeps only a text gives that text.
    virtual std::optional<Message> lastErrorMessage() const {
        auto text = lastError();
        if (!text) return std::nullopt;
        return plainText(std::move(*text));
    }

    // The account's equity as the key check of the last connect read it; none before it answered.
    // Lets the connection show the equity at once, without waiting for the first poll.
    virtual std::optional<Decimal> checkedEquity() const { return std::nullopt; }

    // Completes once the keys are verified, the first snapshot is taken and the stream has begun
    // to open; throws the adapter's failure type when the keys fail.
    virtual QCoro::Task<void> connect(ExchangeCredentials credentials) = 0;
    // Completes when the stream is closed.
    virtual QCoro::Task<void> disconnect() = 0;
    virtual QCoro::Task<bool> testConnection() = 0;
    // The same text for the same exchange account, another for another (live and demo differ).
    virtual QCoro::Task<std::optional<std::string>> fetchAccountIdentity() = 0;
    virtual QCoro::Task<Decimal> fetchEquity() = 0;
    virtual QCoro::Task<Fetched<std::vector<Position>>> fetchPositions() = 0;
    virtual QCoro::Task<Fetched<std::vector<OpenOrder>>> fetchOpenOrders() = 0;
    // None when the symbol's rules cannot be obtained; never throws for that reason.
    virtual QCoro::Task<std::optional<Instrument>> instrumentInfo(std::string symbol) = 0;
    // The exchange's clock now; none when it could not be read. The trading day is cut on it,
    // never on the computer's clock. Never throws for exchange failures, never sets lastError.
    virtual QCoro::Task<std::optional<Timestamp>> fetchExchangeTime();
    // The USDT the account's trading made since `since` (cash flow, funding and fees of trades,
    // settlements and liquidations; transfers and bonuses left out); none when any part of the
    // log could not be read, so a failure never reads as a flat day. Never throws for exchange
    // failures, never sets lastError.
    virtual QCoro::Task<std::optional<Decimal>> fetchRealisedSince(Timestamp since);

    virtual QCoro::Task<ActionOutcome> cancelOrder(std::string orderId, std::string symbol) = 0;
    // newQty is the order's new total quantity, its filled part included.
    virtual QCoro::Task<ActionOutcome> amendOrderQty(Decimal newQty, std::string orderId,
                                                     std::string symbol) = 0;
    // side is the side of the position being reduced ("Buy" for a long leg, "Sell" for a short
    // one); the closing order takes the other side.
    virtual QCoro::Task<ActionOutcome> reducePosition(int positionIdx, Decimal qty, std::string side,
                                                      std::string symbol) = 0;
    virtual void dispose() = 0;

Q_SIGNALS:
    // Each distinct change of state.
    void connectionStateChanges(veltrane::ConnectionState state);
    // The whole current set, emitted after the client's own copy changed.
    void positionUpdates(const std::vector<veltrane::Position>& positions);
    void orderUpdates(const std::vector<veltrane::OpenOrder>& orders);
};

// From an exchange name and the account's site to a new, unconnected client.
using ExchangeClientFactory =
    std::function<std::unique_ptr<ExchangeClient>(const std::string& name, const ExchangeSite& site)>;

}  // namespace veltrane

Q_DECLARE_METATYPE(veltrane::ConnectionState)
