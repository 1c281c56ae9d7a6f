#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCoro/QCoroTask>

#include "data/bybit/bybit_endpoints.h"
#include "data/bybit/bybit_error.h"
#include "data/bybit/bybit_json.h"
#include "data/bybit/bybit_socket.h"
#include "domain/ports/clock.h"
#include "domain/ports/exchange_client.h"

namespace veltrane {

// Where the stream client reports to (the exchange client's handlers).
struct BybitStreamHandlers {
    std::function<void(const std::vector<const Json*>& rows)> onPositionRows;
    std::function<void(const std::vector<const Json*>& rows)> onOrderRows;
    std::function<void(ConnectionState)> onState;
    std::function<void(const BybitException&)> onError;
    std::function<void()> onSubscribed;
};

// One authenticated connection to the private stream of one account: authenticates, subscribes
// to "position" and "order", pings, watches for silence, and reconnects with growing delays after
// any failure. A refused or unanswered login is such a failure too: the exchange refuses an
// expired `expires` with the same "Params Error" as a bad key, so one refusal proves nothing and
// each new socket logs in with a fresh signature.
class BybitPrivateWsClient {
public:
    BybitPrivateWsClient(Clock& clock, std::function<std::int64_t()> nowMs, BybitEndpoints endpoints,
                         BybitStreamSettings settings, BybitStreamHandlers handlers,
                         BybitSocketFactory socketFactory = defaultBybitSocketFactory);
    ~BybitPrivateWsClient();
    BybitPrivateWsClient(const BybitPrivateWsClient&) = delete;
    BybitPrivateWsClient& operator=(const BybitPrivateWsClient&) = delete;

    // Completes when the opening attempt has ended: opened and authentication sent, or failed
    // and a reconnect scheduled.
    QCoro::Task<void> connect(ExchangeCredentials credentials);
    // Stops for good (until the next connect); a scheduled reconnect never opens.
    QCoro::Task<void> disconnect();
    // Final; reports no state change.
    void dispose();

    ConnectionState state() const { return _state; }
    // The stream address a live or a demo login opens.
    const std::string& urlFor(bool demo) const { return demo ? _endpoints.wsDemo : _endpoints.wsLive; }

    // One incoming frame, as the socket's listener delivers it.
    void handleMessage(const std::string& text);
    int attempt() const { return _attempt; }
    bool reconnectScheduled() const { return _reconnectScheduled; }
    // Logins refused one after another since the last accepted one.
    int authRefusalsInRow() const { return _authRefusals; }

private:
    QCoro::Task<void> _openSocket();
    void _sendAuth();
    void _subscribe();
    void _startPing();
    void _stopPing();
    void _send(const nlohmann::ordered_json& object);
    void _onSocketFailure(const Message& failure);
    void _fail(const BybitException& e, bool reconnect = true);
    void _scheduleReconnect();
    QCoro::Task<void> _teardown();
    void _setState(ConnectionState s);

    Clock& _clock;
    std::function<std::int64_t()> _nowMs;
    BybitEndpoints _endpoints;
    BybitStreamSettings _settings;
    BybitStreamHandlers _handlers;
    BybitSocketFactory _socketFactory;

    std::optional<ExchangeCredentials> _credentials;
    std::unique_ptr<BybitSocket> _socket;
    bool _listening = false;
    std::unique_ptr<Timer> _pingTimer;
    std::unique_ptr<Timer> _reconnectTimer;
    std::unique_ptr<Timer> _authTimer;
    int _authRefusals = 0;
    ConnectionState _state = ConnectionState::disconnected;
    std::int64_t _lastMessageAt = 0;
    int _attempt = 0;
    bool _disposed = false;
    bool _stopped = false;
    bool _reconnectScheduled = false;
    std::uint64_t _generation = 0;  // bumped by every teardown, so late opens see they are stale
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace veltrane
