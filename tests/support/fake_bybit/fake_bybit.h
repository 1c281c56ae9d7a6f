#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>

#include <nlohmann/json.hpp>

class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

namespace veltrane::testing {

class FakeBybitHttp;

// A stand-in for the exchange on 127.0.0.1: the v5 REST paths over plain HTTP and the private
// stream over plain WebSocket. It checks every signature the way the exchange does, keeps one
// account's positions and orders, applies create/amend/cancel, pushes "position" and "order"
// rows to subscribed streams, and has switches that tests flip to provoke failures.
class FakeBybit : public QObject {
    Q_OBJECT
public:
    using Json = nlohmann::json;

    // `nowMs` is the exchange's clock (epoch ms); defaults to the system clock.
    explicit FakeBybit(std::function<std::int64_t()> nowMs = {}, QObject* parent = nullptr);
    ~FakeBybit() override;

    // Listens on 127.0.0.1 (ports chosen by the system). False when it cannot.
    bool start();
    std::string restOrigin() const;  // "http://127.0.0.1:port"
    std::string wsUrl() const;       // "ws://127.0.0.1:port/v5/private"
    // A TCP port that accepts connections and never answers (a stream that cannot open).
    std::string blackholeWsUrl() const;

    // ---- account ----
    std::string apiKey = "fake-api-key-0001";
    std::string apiSecret = "fake-api-secret-0001";
    Json userId = 1448939;
    // Further keys the fake accepts, each of an exchange account of its own (its user id), with
    // the same secret: many cards on one fake, which the guard refuses when they share an account.
    std::map<std::string, Json> otherKeys;
    // What "/v5/user/query-api" says of the key: its read-only mark and its permissions by
    // product, as the exchange lists them (null leaves the member out).
    Json keyReadOnly = 0;
    Json keyPermissions = {{"ContractTrade", {"Order", "Position"}}, {"Spot", Json::array()},
                           {"Wallet", Json::array()}, {"Options", Json::array()}};
    std::string usdtEquity = "1439.61537267";

    // Raw exchange rows, as the REST interface returns them.
    void putPosition(Json row);  // replaces the row of the same symbol and positionIdx
    void putOrder(Json row);     // replaces the row of the same orderId
    void removeOrder(const std::string& orderId);
    void putInstrument(Json row);
    // Rows of the account's transaction log, oldest first, as "/v5/account/transaction-log" (and,
    // for a classic account, "/v5/account/contract-transaction-log") list them: each path answers
    // the rows at or after its "startTime" in its "currency", paged by "cursor".
    std::vector<Json> transactionLog;
    void putLogRow(const std::string& type, const std::string& change, std::int64_t transactionTimeMs,
                   const std::string& symbol = "BTCUSDT");
    // The key check names a classic account ("uta" and "unified" 0): the unified log refuses it.
    bool classicAccount = false;
    // Final-status orders that "/v5/order/realtime" still finds when asked by orderId.
    void putHistoryOrder(Json row);
    std::vector<Json> positions() const { return _positions; }
    std::vector<Json> openOrders() const { return _orders; }
    std::optional<Json> findOrder(const std::string& orderId) const;

    // ---- REST switches ----
    struct Failure {
        std::optional<long long> retCode;  // answer 200 with this retCode
        std::string retMsg = "fake failure";
        std::optional<int> httpStatus;     // answer this status
        std::string httpBody;              // body of such an answer
        bool malformed = false;            // answer 200 with a body that is not JSON
        bool applyThenDrop = false;        // apply the request, then close without answering
        bool drop = false;                 // close without answering or applying
        std::chrono::milliseconds delay{0};  // answer (normally) after this long
        bool noAnswer = false;             // never answer nor apply (a hang)
        bool hold = false;  // answer as of now, but send it only at releaseHeld() (a slow answer)
        // Neither applied nor answered, and counted with requestsHeld(); the connection is closed
        // at releaseHeld(): an answer held past the client's limit, then dropped.
        bool stall = false;
        // A create the exchange took before the connection closed, unanswered, whose order ended
        // with these fields over the usual ones (say {"orderStatus":"Cancelled","cumExecQty":"0"});
        // a reduce-only one cuts the leg by its "cumExecQty".
        std::optional<Json> placedAs;
    };
    // The next `times` requests to `path` meet `failure`.
    // (The client's HTTP stack may itself resend a request whose connection was dropped, so
    // tests of dropped answers give generous counts and clear what is left.)
    void failNext(const std::string& path, Failure failure, int times = 1);
    void clearFailures() { _failures.clear(); }
    // Answers kept back by `hold` (and connections by `stall`), and sending (closing) them in the
    // order they were held.
    int heldAnswers() const { return static_cast<int>(_heldAnswers.size()); }
    void releaseHeld();
    // Replaces the answer of "/v5/market/time" when set.
    std::optional<Json> timeAnswer;
    // Caps rows per page, whatever "limit" the client asks for (0: no cap).
    int pageCap = 0;
    // Every further page of lists ends with another cursor, even past the rows (a runaway list).
    bool endlessPages = false;
    // As after a restart of the exchange's servers: "/v5/order/realtime" finds open orders only,
    // closed ones are in "/v5/order/history" alone.
    bool closedOnlyInHistory = false;

    struct Request {
        std::string method;
        std::string path;
        std::string rawQuery;
        std::string body;
        std::map<std::string, std::string> headers;  // lower-case names
        bool signatureChecked = false;                // a signed path whose signature was verified
        std::optional<long long> answeredRetCode;
        long long answeredTimeMs = 0;  // the answer's "time"; 0 when unanswered
    };
    const std::vector<Request>& requests() const { return _requests; }
    // Requests met with `noAnswer` so far (left hanging on purpose), in all.
    int requestsHeld() const { return _hung; }
    std::vector<Request> requestsTo(const std::string& path) const;
    void clearRequests() { _requests.clear(); }

    // ---- stream switches ----
    bool refuseAuth = false;
    int refuseNextAuths = 0;            // refuse this many further logins, then judge them again
    bool swallowAuth = false;           // leave logins unanswered (pings are still answered)
    std::string refuseAuthMessage = "Params Error";
    bool refuseSubscribe = false;
    bool omitSubscribeSuccess = false;  // answer subscribe without a "success" member
    bool omitAuthSuccess = false;       // answer auth without a "success" member
    bool silent = false;                // answer nothing on the stream (no pongs, no acks)
    bool pushOnChange = true;           // push rows to subscribers when create/amend/cancel apply
    // Those rows reach the streams this much after the REST answer (a stream running behind).
    std::chrono::milliseconds pushDelay{0};
    // The exchange went away without closing anything: REST requests hang unapplied and
    // unanswered, the stream answers nothing (not even pings).
    bool unresponsive = false;

    int wsConnectionsAccepted() const { return _wsAccepted; }
    int wsAuthRequests() const { return _wsAuths; }
    int wsPingsReceived() const { return _wsPings; }
    int subscribedStreams() const;
    int openStreams() const;
    std::vector<Json> wsMessagesReceived() const { return _wsReceived; }
    // Closes every stream connection from the exchange's side.
    void closeStreams();
    void pushPositionRows(const Json& rows);
    void pushOrderRows(const Json& rows);
    // Pushes sent so far (the delayed ones once they left), whether or not a stream listened.
    int pushesSent() const { return _pushesSent; }
    // Sends `text` as it is to every subscribed stream.
    void pushRaw(const std::string& text);

Q_SIGNALS:
    void requestHandled();

private:
    friend class FakeBybitHttp;
    void _handle(const QString& method, const QString& path, const QByteArray& rawQuery,
                 const QByteArray& body, const std::map<std::string, std::string>& headers,
                 QTcpSocket* socket);
    Json _route(Request& r, const std::map<std::string, std::string>& query, const Json& body);
    std::optional<Json> _checkSignature(Request& r, const std::string& payload);
    Json _page(const std::vector<Json>& rows, const std::map<std::string, std::string>& query);
    Json _envelope(Json result) const;
    Json _error(long long code, const std::string& msg) const;
    void _respond(QTcpSocket* socket, int status, const std::string& body);
    void _onWsConnection();
    void _onWsText(QWebSocket* socket, const QString& text);
    void _push(const std::string& topic, const Json& rows);
    // The push of what a create, amend or cancel changed (pushOnChange, pushDelay).
    void _pushChange(const std::string& topic, const Json& rows);
    // Orders under an orderLinkId, newest first: open ones, then (unless `openOnly`) closed ones.
    std::vector<Json> _ordersByLinkId(const std::string& orderLinkId, bool openOnly) const;
    std::int64_t _now() const;

    std::function<std::int64_t()> _nowMs;
    std::vector<std::function<void()>> _heldAnswers;
    std::unique_ptr<FakeBybitHttp> _http;
    QWebSocketServer* _ws = nullptr;
    QTcpServer* _blackhole = nullptr;
    std::vector<QPointer<QTcpSocket>> _blackholeSockets;
    quint16 _httpPort = 0;

    std::vector<Json> _positions;
    std::vector<Json> _orders;
    std::vector<Json> _history;
    std::map<std::string, Json> _instruments;
    std::map<std::string, Json> _linkIds;  // orderLinkId -> created order
    std::map<std::string, std::vector<std::pair<Failure, int>>> _failures;
    std::optional<Json> _placedAs;  // the `placedAs` of the request being routed
    std::vector<Request> _requests;
    int _nextOrderNo = 1;
    int _hung = 0;

    struct Stream {
        QPointer<QWebSocket> socket;
        bool authed = false;
        bool subscribed = false;
    };
    std::vector<Stream> _streams;
    int _wsAccepted = 0;
    int _wsAuths = 0;
    int _wsPings = 0;
    int _pushesSent = 0;
    std::vector<Json> _wsReceived;
};

}  // namespace veltrane::testing
