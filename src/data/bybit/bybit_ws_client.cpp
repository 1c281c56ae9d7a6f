/*
 * Keeps one private stream session alive. connect stores credentials and opens a socket from the
 * factory. A successful open installs a listener, sends a signed login and starts the ping timer.
 * An accepted login leads to the subscription, and pushed rows go to the handlers by topic. Socket
 * errors, closes, timeouts, silence and refusals all go through _fail, which reports, tears the
 * socket down and schedules a reopen. A generation counter, bumped by each teardown, and a shared
 * alive flag let late coroutines and timer callbacks see that their socket or the whole client is
 * gone.
 */
#include "data/bybit/bybit_ws_client.h"

#include <QLoggingCategory>

#include "async/async_util.h"
#include "data/bybit/bybit_signature.h"
#include "domain/messages/message_catalogue.h"

namespace veltrane {

Q_LOGGING_CATEGORY(lcWs, "veltrane.bybit.ws")

namespace {

// A pushed order row carries some sixty fields and the guard reads a dozen; building all of them
// into the decoded tree was most of the cost of a push (one tree node and one text per field).
// This reader builds the same tree as Json::parse minus the members nobody reads: at the top, all
// but the ones handleMessage reads; in the rows of "data", all but the fields the mappers and the
// client read. Anything it keeps it keeps whole.
constexpr std::string_view kTopKeys[] = {"op", "success", "ret_msg", "topic", "data"};
constexpr std::string_view kRowKeys[] = {
    // orders
    "orderId", "orderStatus", "symbol", "price", "triggerPrice", "stopOrderType", "side", "qty", "cumExecQty",
    "reduceOnly", "orderType", "positionIdx", "updatedTime",
    // positions
    "size", "markPrice", "positionValue", "avgPrice", "entryPrice", "leverage", "unrealisedPnl", "unrealizedPnl"};

// Exact, case-sensitive linear match of key against one of the fixed lists.
template <std::size_t N>
bool listed(const std::string_view (&keys)[N], std::string_view key) {
    for (std::string_view k : keys) {
        if (k == key) return true;
    }
    return false;
}

// Builds a Json tree from SAX events. _stack holds the open containers, and _filtered records for
// each one whether its keys are checked against a list. _slot is where the next value under an
// object key goes. An unread key sets _skipNext; its value then either consumes that flag as a
// scalar or turns it into _skipDepth, which counts nesting so the matching end is found without
// building anything.
class PushReader final : public nlohmann::json_sax<Json> {
public:
    Json root;

    bool null() override { return scalar(nullptr); }
    bool boolean(bool v) override { return scalar(v); }
    bool number_integer(number_integer_t v) override { return scalar(v); }
    bool number_unsigned(number_unsigned_t v) override { return scalar(v); }
    bool number_float(number_float_t v, const string_t&) override { return scalar(v); }
    bool string(string_t& v) override { return scalar(std::move(v)); }
    bool binary(binary_t& v) override { return scalar(Json::binary(std::move(v))); }

    bool start_object(std::size_t) override {
        if (enterSkipped()) return true;
        Json* made = place(Json::object());
        // Filtered: the top object, and the rows directly inside the top's "data" array.
        const bool filtered = _stack.empty() || (_data && _stack.back() == _data);
        _stack.push_back(made);
        _filtered.push_back(filtered);
        return true;
    }
    bool key(string_t& k) override {
        if (_skipDepth > 0) return true;
        if (_filtered.back()) {
            // Only the top object's keys are read at stack size one, so it uses kTopKeys; any
            // other filtered object is a data row.
            const bool top = _stack.size() == 1;
            if (!(top ? listed(kTopKeys, k) : listed(kRowKeys, k))) {
                _skipNext = true;
                return true;
            }
            // Flags the next value as the top "data" so start_array can record the array. place
            // clears the flag for any other value, so a "data" that is an object or scalar records
            // nothing.
            _keyIsData = top && k == "data";
        }
        // operator[] creates the member now, so a repeated key writes into the same slot again.
        _slot = &(*_stack.back())[k];
        return true;
    }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override {
        if (enterSkipped()) return true;
        const bool isData = _keyIsData;
        Json* made = place(Json::array());
        if (isData) _data = made;
        _stack.push_back(made);
        // Arrays are never filtered themselves; only the objects directly inside the data array
        // are.
        _filtered.push_back(false);
        return true;
    }
    bool end_array() override { return leave(); }
    // Returning false stops sax_parse, which then returns false, so parsePush yields a discarded
    // value.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // A value under an unread key, and everything inside it, is passed over.
    bool enterSkipped() {
        // Already inside a skipped value: go one level deeper.
        if (_skipDepth > 0) {
            ++_skipDepth;
            return true;
        }
        // The value of an unread key is a container, so depth counting starts at one.
        if (_skipNext) {
            _skipNext = false;
            _skipDepth = 1;
            return true;
        }
        return false;
    }
    bool leave() {
        // An end inside a skipped value. When the depth reaches zero, the skipped container is
        // finished and the stack was never touched.
        if (_skipDepth > 0) {
            --_skipDepth;
            return true;
        }
        _stack.pop_back();
        _filtered.pop_back();
        return true;
    }
    template <typename V>
    bool scalar(V&& v) {
        if (_skipDepth > 0) return true;
        // The value of an unread key is a scalar, so nothing further needs skipping.
        if (_skipNext) {
            _skipNext = false;
            return true;
        }
        place(Json(std::forward<V>(v)));
        return true;
    }
    Json* place(Json&& v) {
        _keyIsData = false;
        // The first value becomes root. For a top-level scalar, the stack stays empty.
        if (_stack.empty()) {
            root = std::move(v);
            return &root;
        }
        Json& parent = *_stack.back();
        // The address returned for an array element stays valid while the element is on the stack,
        // because its next sibling is appended only after its end pops it.
        if (parent.is_array()) {
            parent.push_back(std::move(v));
            return &parent.back();
        }
        *_slot = std::move(v);
        return _slot;
    }

    std::vector<Json*> _stack;
    std::vector<bool> _filtered;
    Json* _slot = nullptr;
    Json* _data = nullptr;
    bool _keyIsData = false;
    bool _skipNext = false;
    int _skipDepth = 0;
};

// As Json::parse(text, nullptr, false) for what handleMessage reads: discarded when malformed.
Json parsePush(const std::string& text) {
    PushReader reader;
    // Malformed text gives a discarded value, as the non-throwing Json::parse form does.
    if (!Json::sax_parse(text, &reader)) return Json(Json::value_t::discarded);
    return std::move(reader.root);
}

}  // namespace

BybitPrivateWsClient::BybitPrivateWsClient(Clock& clock, std::function<std::int64_t()> nowMs,
                                           BybitEndpoints endpoints, BybitStreamSettings settings,
                                           BybitStreamHandlers handlers, BybitSocketFactory socketFactory)
    : _clock(clock),
      _nowMs(std::move(nowMs)),
      _endpoints(std::move(endpoints)),
      _settings(std::move(settings)),
      _handlers(std::move(handlers)),
      _socketFactory(std::move(socketFactory)) {
    // An empty delay list gets one sixty-second delay, so _scheduleReconnect can always index the
    // last element.
    if (_settings.reconnectDelays.empty()) _settings.reconnectDelays.push_back(std::chrono::seconds(60));
}

BybitPrivateWsClient::~BybitPrivateWsClient() {
    // dispose starts the teardown. The shared flag is then cleared, so suspended coroutines and
    // callbacks that hold a copy stop before touching this object.
    dispose();
    *_alive = false;
}

void BybitPrivateWsClient::_setState(ConnectionState s) {
    // Repeated states are not reported, so onState sees each change once.
    if (s == _state) return;
    _state = s;
    if (_handlers.onState) _handlers.onState(s);
}

QCoro::Task<void> BybitPrivateWsClient::connect(ExchangeCredentials credentials) {
    // A disposed client never connects again.
    if (_disposed) co_return;
    _credentials = std::move(credentials);
    // Fresh counters: the back-off starts again at the first delay, and refusals count from zero.
    _attempt = 0;
    _authRefusals = 0;
    // connect undoes an earlier disconnect.
    _stopped = false;
    auto opening = _openSocket();
    co_await std::move(opening);
}

QCoro::Task<void> BybitPrivateWsClient::_openSocket() {
    // Without filled credentials nothing opens, no failure is reported and no reconnect is
    // scheduled.
    if (!_credentials || !_credentials->isFilled() || _disposed) co_return;
    auto alive = _alive;
    // A socket left from an earlier attempt is closed before a new one opens.
    if (_socket) async::startDetached(_teardown(), "ws teardown");
    _setState(ConnectionState::connecting);
    const std::string url = urlFor(_credentials->demo);
    // This attempt's number stays current until the next teardown bumps the counter.
    const std::uint64_t generation = ++_generation;
    _socket = _socketFactory(url);
    BybitSocket* socket = _socket.get();

    std::optional<Message> failure;
    try {
        // withTimeout yields false when connectTimeout passes first. A socket that cannot open
        // throws instead.
        auto readying = async::withTimeout(socket->ready(), _clock, _settings.connectTimeout);
        const bool inTime = co_await std::move(readying);
        // While this coroutine was suspended, the client may have been destroyed, torn down or
        // reopened. Any of these makes the attempt stale, and it ends silently.
        if (!*alive || generation != _generation || _socket.get() != socket) co_return;
        if (!inTime) {
            failure = Message(std::string(msg::streamConnectTimeout))
                          .withDuration("timeout", std::chrono::duration_cast<std::chrono::milliseconds>(
                                                       _settings.connectTimeout)
                                                       .count());
        } else {
            // The open counts as the last message, so the silence watch starts from now.
            _lastMessageAt = _nowMs();
            BybitSocket::Listener listener;
            // The lambdas capture this without ownership. _teardown cancels the listener before
            // the socket is closed, and the destructor tears down through dispose.
            listener.onMessage = [this](const std::string& text) { handleMessage(text); };
            listener.onError = [this](const std::string& text) { _onSocketFailure(plainText(text)); };
            listener.onDone = [this] { _onSocketFailure(Message(std::string(msg::streamClosedByExchange))); };
            socket->listen(std::move(listener));
            _listening = true;
            _sendAuth();
            // The first ping goes out one pingInterval after the login.
            _startPing();
        }
    } catch (const std::exception& e) {
        // A stale attempt drops its exception.
        if (!*alive || generation != _generation) co_return;
        failure = plainText(e.what());
    }
    // The failure is reported outside the catch block, once the attempt is known to be current.
    if (failure) _onSocketFailure(*failure);
}

void BybitPrivateWsClient::_sendAuth() {
    if (!_credentials) return;
    // For example, now 1000 with authExpiryMs 5000 signs expires 6000.
    const std::int64_t expires = _nowMs() + _settings.authExpiryMs;
    nlohmann::ordered_json auth;
    auth["op"] = "auth";
    auth["args"] = nlohmann::ordered_json::array(
        {_credentials->apiKey, expires, BybitSignature::signWsAuth(_credentials->apiSecret, expires)});
    _send(auth);
    // Pongs keep the silence watch content, so a swallowed login needs a limit of its own.
    const std::uint64_t generation = _generation;
    _authTimer = _clock.createTimer();
    // The captured generation stops a timer from an earlier socket from failing a newer one.
    _authTimer->setCallback([this, generation] {
        if (!_socket || _disposed || generation != _generation) return;
        _onSocketFailure(Message(std::string(msg::streamLoginUnanswered)));
    });
    _authTimer->start(_settings.authTimeout);
    // Only the masked key is logged.
    qCInfo(lcWs).noquote() << "ws auth sent, key=" + QString::fromStdString(maskApiKey(_credentials->apiKey)) +
                                  " demo=" + (_credentials->demo ? "true" : "false");
}

void BybitPrivateWsClient::_subscribe() {
    nlohmann::ordered_json sub;
    sub["op"] = "subscribe";
    // handleMessage routes pushes by topic prefix, so subscribing to these two names is enough.
    sub["args"] = nlohmann::ordered_json::array({"position", "order"});
    _send(sub);
}

void BybitPrivateWsClient::_startPing() {
    _stopPing();
    _pingTimer = _clock.createTimer();
    _pingTimer->setCallback([this] {
        if (!_socket || _disposed) return;
        // Silence is measured from the last frame of any kind. With a limit of 30000 ms, a last
        // frame at 10000 and a check at 45000, there are 35000 ms of silence and the socket fails.
        if (_nowMs() - _lastMessageAt <= _settings.silenceLimitMs) {
            _send(nlohmann::ordered_json{{"op", "ping"}});
        } else {
            _onSocketFailure(Message(std::string(msg::streamSilent)));
        }
    });
    _pingTimer->startPeriodic(_settings.pingInterval);
}

void BybitPrivateWsClient::_stopPing() {
    if (_pingTimer) _pingTimer->stop();
    _pingTimer.reset();
}

// A send that throws becomes a socket failure and a reconnect; callers never see the exception.
void BybitPrivateWsClient::_send(const nlohmann::ordered_json& object) {
    if (!_socket) return;
    try {
        _socket->send(object.dump());
    } catch (const std::exception& e) {
        _onSocketFailure(plainText(e.what()));
    }
}

void BybitPrivateWsClient::handleMessage(const std::string& text) {
    // Every frame counts as a sign of life, even one dropped below.
    _lastMessageAt = _nowMs();
    // Deeply nested messages are dropped like malformed ones (the JSON library recurses on them).
    if (jsonNestsDeeperThan(text)) return;
    const Json msg = parsePush(text);
    if (msg.is_discarded() || !msg.is_object()) return;
    const std::string op = BybitJson::str(msg, "op");
    // Pongs only refresh the silence watch above.
    if (op == "pong" || op == "ping") return;
    if (op == "auth") {
        if (_authTimer) _authTimer->stop();
        // On auth, a missing "success" counts as a refusal (default false). On subscribe it counts
        // as accepted (default true).
        if (BybitJson::boolean(msg, "success", false)) {
            _authRefusals = 0;
            _subscribe();
        } else {
            ++_authRefusals;
            // Retried with the reconnect back-off; whether the key itself is bad is for the
            // owner to judge (it asks REST with the same key). The refusal may echo what was
            // signed, key included: masked like the REST texts.
            std::string reason = BybitJson::str(msg, "ret_msg", "auth failed");
            if (_credentials) reason = redactCredentials(std::move(reason), _credentials->apiKey, _credentials->apiSecret);
            _fail(BybitException(Message(std::string(msg::streamLoginRefused)).withText("text", reason),
                                 BybitErrorKind::auth, "ws/auth"));
        }
        return;
    }
    if (op == "subscribe") {
        if (BybitJson::boolean(msg, "success", true)) {
            // Only an accepted subscription resets the back-off. A socket that opens but never
            // subscribes keeps the delays growing.
            _attempt = 0;
            _setState(ConnectionState::connected);
            if (_handlers.onSubscribed) _handlers.onSubscribed();
        } else {
            std::string reason = BybitJson::str(msg, "ret_msg");
            if (_credentials) reason = redactCredentials(std::move(reason), _credentials->apiKey, _credentials->apiSecret);
            _fail(BybitException(Message(std::string(msg::streamSubscribeRefused)).withText("text", reason),
                                 BybitErrorKind::transient, "ws/subscribe"));
        }
        return;
    }
    const std::string topic = BybitJson::str(msg, "topic");
    // Frames with no topic, and not handled as an op above, are ignored.
    if (topic.empty()) return;
    const Json* data = BybitJson::member(msg, "data");
    // A missing "data" gives an empty row list, which is still delivered.
    const std::vector<const Json*> rows = data ? BybitJson::asList(*data) : std::vector<const Json*>{};
    // rfind at position zero is a prefix test, so any topic starting with "order", such as
    // "order.x", goes to onOrderRows.
    if (topic.rfind("position", 0) == 0) {
        if (_handlers.onPositionRows) _handlers.onPositionRows(rows);
    } else if (topic.rfind("order", 0) == 0) {
        if (_handlers.onOrderRows) _handlers.onOrderRows(rows);
    }
}

void BybitPrivateWsClient::_onSocketFailure(const Message& failure) {
    // After disconnect or dispose, failures from a closing socket are neither reported nor
    // retried.
    if (_stopped || _disposed) return;
    _fail(BybitException(Message(std::string(msg::streamFailed)).withMessage("failure", failure),
                         BybitErrorKind::transient, "ws"));
}

void BybitPrivateWsClient::_fail(const BybitException& e, bool reconnect) {
    auto alive = _alive;
    // The handler may destroy this client; the alive copy reveals that.
    if (_handlers.onError) _handlers.onError(e);
    if (!*alive) return;
    // onState may destroy the client as well, so alive is checked again.
    _setState(ConnectionState::error);
    if (!*alive) return;
    async::startDetached(_teardown(), "ws teardown");
    if (reconnect) _scheduleReconnect();
}

void BybitPrivateWsClient::_scheduleReconnect() {
    if (_disposed || _stopped || _reconnectScheduled) return;
    _reconnectScheduled = true;
    const auto& delays = _settings.reconnectDelays;
    // The attempt picks the delay, capped at the last one. Delays {1s, 5s, 30s} give 1s, 5s, 30s,
    // 30s for attempts 0 to 3.
    const std::size_t index = std::min<std::size_t>(static_cast<std::size_t>(_attempt), delays.size() - 1);
    ++_attempt;
    _reconnectTimer = _clock.createTimer();
    _reconnectTimer->setCallback([this] {
        // Cleared before the checks, so a later failure can schedule again.
        _reconnectScheduled = false;
        if (_disposed || _stopped) return;
        async::startDetached(_openSocket(), "ws reconnect");
    });
    _reconnectTimer->start(delays[index]);
}

QCoro::Task<void> BybitPrivateWsClient::_teardown() {
    _stopPing();
    if (_authTimer) _authTimer->stop();
    // Makes every pending open attempt and login timer of the old socket stale.
    ++_generation;
    // Take the socket away first, so late signals and timers find nothing.
    std::unique_ptr<BybitSocket> socket = std::move(_socket);
    const bool listening = std::exchange(_listening, false);
    if (!socket) co_return;
    // Copied into locals before suspending, because this coroutine may resume after the client is
    // gone and then reads only its locals.
    Clock& clock = _clock;
    const Duration closeTimeout = _settings.closeTimeout;
    // The listener is cancelled first, so the closing socket's onDone is not taken for a failure.
    if (listening) socket->cancelListener();
    try {
        auto closing = async::withTimeout(socket->close(), clock, closeTimeout);
        co_await std::move(closing);
    } catch (const std::exception&) {
        // A socket that fails to close is dropped all the same.
    }
}

QCoro::Task<void> BybitPrivateWsClient::disconnect() {
    _stopped = true;
    if (_reconnectTimer) _reconnectTimer->stop();
    _reconnectScheduled = false;
    auto alive = _alive;
    auto tearing = _teardown();
    co_await std::move(tearing);
    // The disconnected state is reported only if the client outlived the close.
    if (!*alive) co_return;
    _setState(ConnectionState::disconnected);
}

void BybitPrivateWsClient::dispose() {
    // A second call does nothing.
    if (_disposed) return;
    _disposed = true;
    _stopped = true;
    _stopPing();
    if (_reconnectTimer) _reconnectTimer->stop();
    _reconnectScheduled = false;
    // Detached: dispose returns without waiting for the close.
    async::startDetached(_teardown(), "ws teardown");
}

}  // namespace veltrane
