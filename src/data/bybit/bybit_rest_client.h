#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>

#include "async/async_util.h"
#include "data/bybit/bybit_endpoints.h"
#include "data/bybit/bybit_error.h"
#include "data/bybit/bybit_json.h"
#include "data/bybit/bybit_signature.h"
#include "domain/ports/clock.h"
#include "domain/ports/exchange_client.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace veltrane {

// The only way to the exchange's v5 REST interface: picks the live or demo origin, keeps the
// local clock aligned with the exchange's, signs private requests, bounds each request in time,
// retries transient failures and turns every failure into a BybitException.
class BybitRestClient {
public:
    explicit BybitRestClient(Clock& clock, BybitEndpoints endpoints = {},
                             Duration requestTimeout = std::chrono::seconds(10));
    ~BybitRestClient();
    BybitRestClient(const BybitRestClient&) = delete;
    BybitRestClient& operator=(const BybitRestClient&) = delete;

    // A change between live, demo and no credentials forgets the time offset.
    void setCredentials(std::optional<ExchangeCredentials> credentials);
    const std::optional<ExchangeCredentials>& credentials() const { return _credentials; }

    // Demo origin without credentials or with demo credentials, else the live one.
    std::string baseUrl() const;
    // Local epoch milliseconds plus the offset to the exchange's clock.
    std::int64_t nowMs() const;
    std::int64_t timeOffsetMs() const { return _offsetMs; }
    bool isSynced() const { return _synced; }

    // One time-sync round; never throws a BybitException.
    QCoro::Task<void> syncTime();
    // Returns at once when synced; otherwise starts a sync or joins the one in flight.
    QCoro::Task<void> ensureTimeSynced();

    QCoro::Task<Json> get(std::string path, QueryParams query = {}, bool signed_ = true);
    QCoro::Task<Json> post(std::string path, nlohmann::ordered_json body);

    // Requests sent and not yet ended (answered, failed, timed out or aborted).
    std::size_t requestsInFlight() const { return static_cast<std::size_t>(_inFlight.size()); }

    // Aborts requests in flight; the client is not used afterwards.
    void dispose();

    // Largest answer body read; a longer one fails as transient ("ответ биржи больше 8 МиБ").
    static constexpr qint64 maxAnswerBytes = 8 * 1024 * 1024;
    // What Qt's network thread may hold of an answer before this client has read it: the cap
    // is enforced on what was read, so nothing much past it is ever in memory.
    static constexpr qint64 readBufferBytes = 64 * 1024;

    // Waits between attempts of _withRetry: 200 × n² ms after failed attempt n.
    static Duration retryDelay(int failedAttempt);

private:
    struct Request {
        std::string method;
        std::string path;
        QueryParams query;
        bool signed_ = true;
        std::optional<std::string> body;
    };

    QCoro::Task<Json> _withRetry(Request request);
    QCoro::Task<Json> _send(Request request);
    QCoro::Task<void> _runSync(std::shared_ptr<async::Event> done);

    Clock& _clock;
    BybitEndpoints _endpoints;
    Duration _requestTimeout;
    QNetworkAccessManager* _http;
    std::optional<ExchangeCredentials> _credentials;
    std::int64_t _offsetMs = 0;
    bool _synced = false;
    bool _disposed = false;
    std::shared_ptr<async::Event> _syncInFlight;
    QList<QPointer<QNetworkReply>> _inFlight;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace veltrane
