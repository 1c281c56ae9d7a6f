/*
 * Runs an in-process exchange for tests: a local HTTP server for REST calls, a websocket server
 * for the private stream, and a TCP port that accepts connections and never answers. FakeBybitHttp
 * hands each request to _handle. _handle applies any failure queued for the path, checks the
 * signature of private calls, lets _route read or change the in-memory instruments, positions,
 * open orders, history and transaction log, records the request and answers. Create, cancel and
 * amend push their changes to subscribed streams through _pushChange. start must succeed before
 * any URL is read, and every timestamp comes from _now.
 */
#include "support/fake_bybit/fake_bybit.h"

#include <algorithm>
#include <chrono>

#include <QAbstractHttpServer>
#include <QCryptographicHash>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QMessageAuthenticationCode>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>

namespace veltrane::testing {

namespace {

using Json = FakeBybit::Json;

// Lowercase hex HMAC-SHA256 of message under key; the REST sign header and the stream auth
// signature are both compared against this form.
std::string hmacHex(const std::string& message, const std::string& key) {
    return QMessageAuthenticationCode::hash(QByteArray::fromStdString(message),
                                            QByteArray::fromStdString(key), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// Reads a field as text: missing or null gives "", a string comes back as it is, and anything else
// as its JSON dump, so a positionIdx of 1 and one of "1" compare equal.
std::string text(const Json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    return it->dump();
}

// Exact decimal text arithmetic is not needed here: quantities in tests are short, and the fake
// compares and subtracts them as scaled integers.
struct Qty {
    // Fixed point with eight decimals: "0.001" is 100000 units.
    long long units = 0;  // × 10^-8
    // Example: "-1.5" splits into whole "1" and fraction "5", padded to "50000000", giving
    // -150000000. Digits past the eighth decimal are cut off, and an empty text gives 0, which is
    // what text() returns for a missing size.
    static Qty parse(const std::string& s) {
        Qty q;
        const bool neg = !s.empty() && s[0] == '-';
        std::string t = neg ? s.substr(1) : s;
        auto dot = t.find('.');
        std::string whole = dot == std::string::npos ? t : t.substr(0, dot);
        std::string frac = dot == std::string::npos ? "" : t.substr(dot + 1);
        frac.resize(8, '0');
        q.units = std::stoll(whole.empty() ? "0" : whole) * 100000000LL + std::stoll(frac);
        if (neg) q.units = -q.units;
        return q;
    }
    std::string str() const {
        long long u = units < 0 ? -units : units;
        std::string s = std::to_string(u / 100000000LL);
        std::string frac = std::to_string(u % 100000000LL);
        // Leading zeros are restored before trailing ones are stripped: 100000 units gives
        // "00100000", then "001", so the result is "0.001". Whole amounts get no dot.
        frac = std::string(8 - frac.size(), '0') + frac;
        while (!frac.empty() && frac.back() == '0') frac.pop_back();
        if (!frac.empty()) s += "." + frac;
        return (units < 0 ? "-" : "") + s;
    }
};

// Open statuses. Any other status, such as Filled or Cancelled, counts as closed, which decides
// where a new order is kept and whether cancel or amend may touch it.
bool isActive(const std::string& status) {
    return status == "New" || status == "PartiallyFilled" || status == "Untriggered" ||
           status == "Triggered";
}

}  // namespace

class FakeBybitHttp final : public QAbstractHttpServer {
public:
    explicit FakeBybitHttp(FakeBybit& owner) : _owner(owner) {}

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        std::map<std::string, std::string> headers;
        // Header names are lowercased so the signature check finds the x-bapi headers in whatever
        // case the client sent them.
        for (const auto& [k, v] : request.headers()) headers[k.toLower().toStdString()] = v.toStdString();
        const QString method = request.method() == QHttpServerRequest::Method::Post ? "POST" : "GET";
        // Any method other than POST is handled as GET. The query stays percent-encoded, because
        // it is signed as sent.
        _owner._handle(method, request.url().path(), request.url().query(QUrl::FullyEncoded).toUtf8(),
                       request.body(), headers, socket);
        return true;
    }
    void missingHandler(const QHttpServerRequest&, QTcpSocket* socket) override {
        _owner._respond(socket, 404, "");
    }

private:
    FakeBybit& _owner;
};

FakeBybit::FakeBybit(std::function<std::int64_t()> nowMs, QObject* parent)
    : QObject(parent), _nowMs(std::move(nowMs)), _http(std::make_unique<FakeBybitHttp>(*this)) {
    // Two instruments exist from the start, so instrument lookups for BTCUSDT and ETHUSDT answer
    // without setup; putInstrument replaces either by symbol.
    putInstrument(Json::parse(R"({"symbol":"BTCUSDT","status":"Trading",
        "lotSizeFilter":{"maxOrderQty":"1190.000","minOrderQty":"0.001","qtyStep":"0.001"},
        "priceFilter":{"minPrice":"0.10","maxPrice":"1999999.80","tickSize":"0.10"}})"));
    putInstrument(Json::parse(R"({"symbol":"ETHUSDT","status":"Trading",
        "lotSizeFilter":{"maxOrderQty":"7240.00","minOrderQty":"0.01","qtyStep":"0.01"},
        "priceFilter":{"minPrice":"0.01","maxPrice":"199999.98","tickSize":"0.01"}})"));
}

FakeBybit::~FakeBybit() {
    // Stream sockets are children of this object, and each one still open is aborted first.
    for (auto& s : _streams) {
        if (s.socket) s.socket->abort();
    }
}

// Uses the injected clock when one was given, else wall-clock milliseconds. Envelope times, the
// signature window, stream auth expiry and push stamps all read it, so a test on a virtual clock
// must sign with that time.
std::int64_t FakeBybit::_now() const {
    if (_nowMs) return _nowMs();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool FakeBybit::start() {
    // Port 0 lets the system choose a free port. A failure at any step returns false at once and
    // leaves the later servers unstarted.
    _httpPort = _http->listen(QHostAddress::LocalHost, 0);
    if (_httpPort == 0) return false;
    _ws = new QWebSocketServer("fake-bybit", QWebSocketServer::NonSecureMode, this);
    if (!_ws->listen(QHostAddress::LocalHost, 0)) return false;
    QObject::connect(_ws, &QWebSocketServer::newConnection, this, &FakeBybit::_onWsConnection);
    // The blackhole accepts TCP connections and keeps their sockets but never writes a byte, so a
    // websocket handshake against it never completes.
    _blackhole = new QTcpServer(this);
    if (!_blackhole->listen(QHostAddress::LocalHost, 0)) return false;
    QObject::connect(_blackhole, &QTcpServer::newConnection, this, [this] {
        while (auto* s = _blackhole->nextPendingConnection()) _blackholeSockets.emplace_back(s);
    });
    return true;
}

std::string FakeBybit::restOrigin() const { return "http://127.0.0.1:" + std::to_string(_httpPort); }

std::string FakeBybit::wsUrl() const {
    // /v5/private is the only path the stream server keeps; connections on other paths are closed
    // on arrival.
    return "ws://127.0.0.1:" + std::to_string(_ws->serverPort()) + "/v5/private";
}

std::string FakeBybit::blackholeWsUrl() const {
    return "ws://127.0.0.1:" + std::to_string(_blackhole->serverPort()) + "/v5/private";
}

// Replaces the row with the same symbol and positionIdx, compared as text, or else appends a new
// one.
void FakeBybit::putPosition(Json row) {
    const std::string symbol = text(row, "symbol");
    const std::string idx = text(row, "positionIdx");
    for (auto& p : _positions) {
        if (text(p, "symbol") == symbol && text(p, "positionIdx") == idx) {
            p = std::move(row);
            return;
        }
    }
    _positions.push_back(std::move(row));
}

// Upserts by orderId into the open list whatever the row's status, so /v5/order/realtime lists the
// row until it is removed or cancelled.
void FakeBybit::putOrder(Json row) {
    const std::string id = text(row, "orderId");
    for (auto& o : _orders) {
        if (text(o, "orderId") == id) {
            o = std::move(row);
            return;
        }
    }
    _orders.push_back(std::move(row));
}

void FakeBybit::removeOrder(const std::string& orderId) {
    _orders.erase(std::remove_if(_orders.begin(), _orders.end(),
                                 [&](const Json& o) { return text(o, "orderId") == orderId; }),
                  _orders.end());
}

void FakeBybit::putInstrument(Json row) {
    const std::string symbol = text(row, "symbol");
    _instruments[symbol] = std::move(row);
}

// Appended at the end. History is read from the end, so the last row put is the newest.
void FakeBybit::putHistoryOrder(Json row) { _history.push_back(std::move(row)); }

// The open list is searched first, then history newest first, so an id present in both gives the
// open row.
std::optional<Json> FakeBybit::findOrder(const std::string& orderId) const {
    for (const auto& o : _orders) {
        if (text(o, "orderId") == orderId) return o;
    }
    for (auto it = _history.rbegin(); it != _history.rend(); ++it) {
        if (text(*it, "orderId") == orderId) return *it;
    }
    return std::nullopt;
}

void FakeBybit::failNext(const std::string& path, Failure failure, int times) {
    // Failures for a path are used in the order queued, each for `times` requests before the next
    // one takes over. For example, times 2 fails the next two calls to that path and the third
    // goes through. A count of 0 or less still fails once.
    _failures[path].emplace_back(std::move(failure), times);
}

// Recorded requests in arrival order, matched on the exact path without the query.
std::vector<FakeBybit::Request> FakeBybit::requestsTo(const std::string& path) const {
    std::vector<Request> out;
    for (const auto& r : _requests) {
        if (r.path == path) out.push_back(r);
    }
    return out;
}

Json FakeBybit::_envelope(Json result) const {
    return Json{{"retCode", 0}, {"retMsg", "OK"}, {"result", std::move(result)},
                {"retExtInfo", Json::object()}, {"time", _now()}};
}

Json FakeBybit::_error(long long code, const std::string& msg) const {
    return Json{{"retCode", code}, {"retMsg", msg}, {"result", Json::object()},
                {"retExtInfo", Json::object()}, {"time", _now()}};
}

void FakeBybit::_respond(QTcpSocket* socket, int status, const std::string& body) {
    // An answer for a socket that is already closed, for example by a client that gave up, is
    // dropped without a word.
    if (!socket || socket->state() != QAbstractSocket::ConnectedState) return;
    const char* reason = status == 200 ? "OK" : "Error";
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason +
                       "\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: " +
                       std::to_string(body.size()) + "\r\n\r\n";
    socket->write(QByteArray::fromStdString(head + body));
    socket->flush();
}

// Checks run in this order, and the first failure answers: missing headers or an unknown key give
// 10003, an unparsable timestamp or window gives 10001, a time outside the window gives 10002, and
// a wrong signature gives 10004. A key from otherKeys passes the key check but must still be
// signed with apiSecret.
std::optional<Json> FakeBybit::_checkSignature(Request& r, const std::string& payload) {
    auto header = [&](const char* name) -> std::string {
        auto it = r.headers.find(name);
        return it == r.headers.end() ? std::string() : it->second;
    };
    const std::string key = header("x-bapi-api-key");
    const std::string ts = header("x-bapi-timestamp");
    const std::string recv = header("x-bapi-recv-window");
    const std::string sign = header("x-bapi-sign");
    if (key.empty() || ts.empty() || sign.empty()) {
        return _error(10003, "Request parameter error: api_key, sign or timestamp missing.");
    }
    if (key != apiKey && !otherKeys.count(key)) return _error(10003, "API key is invalid.");
    // Without a recv-window header the window is 5000 ms, but the signed text holds the header as
    // sent, which is then empty.
    long long tsMs = 0, window = 5000;
    try {
        tsMs = std::stoll(ts);
        if (!recv.empty()) window = std::stoll(recv);
    } catch (...) {
        return _error(10001, "params error: timestamp or recv_window");
    }
    const long long server = _now();
    // A timestamp is accepted from window ms behind the server up to just under one second ahead.
    // With server time 10000 and window 5000, 5000 and 10999 pass while 4999 and 11000 fail.
    if (!(server - window <= tsMs && tsMs < server + 1000)) {
        return _error(10002, "invalid request, please check your server timestamp or recv_window param. "
                             "req_timestamp[" + ts + "],server_timestamp[" + std::to_string(server) +
                             "],recv_window[" + recv + "]");
    }
    const std::string expected = hmacHex(ts + key + recv + payload, apiSecret);
    if (expected != sign) return _error(10004, "error sign! origin_string[" + ts + key + recv + payload + "]");
    r.signatureChecked = true;
    return std::nullopt;
}

void FakeBybit::putLogRow(const std::string& type, const std::string& change, std::int64_t transactionTimeMs,
                          const std::string& symbol) {
    // Row ids count from 1 in order of adding. cashFlow and change carry the same amount, and the
    // time is stored as text that the log route parses back.
    transactionLog.push_back(Json{{"id", std::to_string(transactionLog.size() + 1)},
                                  {"symbol", symbol},
                                  {"category", "linear"},
                                  {"side", "None"},
                                  {"transactionTime", std::to_string(transactionTimeMs)},
                                  {"type", type},
                                  {"currency", "USDT"},
                                  {"cashFlow", change},
                                  {"funding", "0"},
                                  {"fee", "0"},
                                  {"change", change}});
}

Json FakeBybit::_page(const std::vector<Json>& rows, const std::map<std::string, std::string>& query) {
    // The page size is 20 unless the query asks otherwise, and is then cut to pageCap when that is
    // positive.
    std::size_t limit = 20;
    if (auto it = query.find("limit"); it != query.end()) limit = std::stoul(it->second);
    if (pageCap > 0) limit = std::min<std::size_t>(limit, static_cast<std::size_t>(pageCap));
    std::size_t start = 0;
    if (auto it = query.find("cursor"); it != query.end() && !it->second.empty()) {
        // Only our own cursors mean a position; anything else starts over, like a stale cursor.
        if (it->second.rfind("page:", 0) == 0) start = std::stoul(it->second.substr(5));
    }
    Json list = Json::array();
    for (std::size_t i = start; i < rows.size() && list.size() < limit; ++i) list.push_back(rows[i]);
    std::string next;
    // A next cursor is given while rows remain, or always with endlessPages. Example: 45 rows at
    // limit 20 give pages at 0, page:20 and page:40, and the last page has 5 rows and an empty
    // cursor.
    if (endlessPages || start + limit < rows.size()) next = "page:" + std::to_string(start + limit);
    return Json{{"category", "linear"}, {"list", std::move(list)}, {"nextPageCursor", next}};
}

void FakeBybit::_handle(const QString& method, const QString& path, const QByteArray& rawQuery,
                        const QByteArray& body, const std::map<std::string, std::string>& headers,
                        QTcpSocket* socket) {
    Request r;
    r.method = method.toStdString();
    r.path = path.toStdString();
    r.rawQuery = rawQuery.toStdString();
    r.body = body.toStdString();
    r.headers = headers;

    std::optional<Failure> failure;
    // The first queued failure for this path is taken and its count spent, even when unresponsive
    // then replaces it.
    if (auto it = _failures.find(r.path); it != _failures.end() && !it->second.empty()) {
        auto& [f, times] = it->second.front();
        failure = f;
        if (--times <= 0) it->second.erase(it->second.begin());
    }
    // unresponsive turns every request into one that is never answered.
    if (unresponsive) failure = Failure{.noAnswer = true};

    // Guarded pointer, because a delayed or held answer may run after the client has closed the
    // socket.
    QPointer<QTcpSocket> sock(socket);
    // requestHandled fires whenever an answer is sent, so a held answer signals once when it is
    // held and again when it is released.
    auto finish = [this, sock](int status, std::string text) {
        _respond(sock, status, text);
        Q_EMIT requestHandled();
    };

    // With drop, the connection is aborted before anything is looked at. Each branch from here
    // down to malformed records the request without checking or applying it.
    if (failure && failure->drop) {
        _requests.push_back(r);
        if (sock) sock->abort();
        Q_EMIT requestHandled();
        return;
    }
    if (failure && failure->noAnswer) {
        // A hang before the exchange looked at the request: nothing applied, nothing answered.
        _requests.push_back(r);
        ++_hung;
        Q_EMIT requestHandled();
        return;
    }
    // With stall there is no answer now, and releaseHeld later aborts the connection; both this
    // branch and noAnswer count as hung.
    if (failure && failure->stall) {
        _requests.push_back(r);
        ++_hung;
        _heldAnswers.push_back([sock] {
            if (sock) sock->abort();
        });
        Q_EMIT requestHandled();
        return;
    }
    // The given status and body go out as they are, with nothing applied.
    if (failure && failure->httpStatus) {
        _requests.push_back(r);
        finish(*failure->httpStatus, failure->httpBody);
        return;
    }
    if (failure && failure->malformed) {
        _requests.push_back(r);
        finish(200, "<html>gateway</html>");
        return;
    }

    std::map<std::string, std::string> query;
    for (const auto& [k, v] : QUrlQuery(QString::fromUtf8(rawQuery)).queryItems(QUrl::FullyDecoded)) {
        query[k.toStdString()] = v.toStdString();
    }
    // Parsed without exceptions; a body that is not JSON is answered with 10001 once the signature
    // has passed.
    Json bodyJson = body.isEmpty() ? Json::object() : Json::parse(body.toStdString(), nullptr, false);

    Json answer;
    // Only these two paths are answered without a signature.
    const bool isPublic = r.path == "/v5/market/time" || r.path == "/v5/market/instruments-info";
    // A failure with a retCode answers with that error instead of checking the signature or
    // routing, so nothing is applied.
    if (failure && failure->retCode) {
        answer = _error(*failure->retCode, failure->retMsg);
    } else if (!isPublic) {
        // GET requests are signed over the raw query and POST requests over the body.
        if (auto refusal = _checkSignature(r, r.method == "GET" ? r.rawQuery : r.body)) answer = *refusal;
    }
    if (answer.is_null()) {
        if (bodyJson.is_discarded()) {
            answer = _error(10001, "request body is not JSON");
        } else {
            // placedAs lives only for this routing, so its fields reach the order created here and
            // no later one.
            if (failure) _placedAs = failure->placedAs;
            answer = _route(r, query, bodyJson);
            _placedAs.reset();
        }
    }
    // The answer's retCode and time are recorded with the request, as -1 and 0 when the answer
    // lacks them, as a custom timeAnswer may.
    r.answeredRetCode = answer.value("retCode", -1LL);
    r.answeredTimeMs = answer.value("time", 0LL);
    _requests.push_back(r);

    // The request took effect and was recorded, but the connection is aborted, so the client sees
    // a failure for a change that was applied; placedAs also ends this way.
    if (failure && (failure->applyThenDrop || failure->placedAs)) {
        if (sock) sock->abort();
        Q_EMIT requestHandled();
        return;
    }
    const std::string text = answer.dump();
    if (failure && failure->hold) {
        _heldAnswers.push_back([finish, text] { finish(200, text); });
        Q_EMIT requestHandled();
        return;
    }
    if (failure && failure->delay.count() > 0) {
        // Answered after the delay, and the signal fires only then.
        QTimer::singleShot(failure->delay, this, [finish, text] { finish(200, text); });
        return;
    }
    finish(200, text);
}

void FakeBybit::releaseHeld() {
    // Held answers and stalled connections are taken out of the list before any of them runs, and
    // they run in the order they were held.
    auto held = std::move(_heldAnswers);
    _heldAnswers.clear();
    for (auto& send : held) send();
}

Json FakeBybit::_route(Request& r, const std::map<std::string, std::string>& query, const Json& body) {
    auto q = [&](const char* k) {
        auto it = query.find(k);
        return it == query.end() ? std::string() : it->second;
    };
    if (r.path == "/v5/market/time") {
        // timeAnswer replaces the whole reply. Otherwise the nanosecond value is the millisecond
        // clock with six zeros appended.
        if (timeAnswer) return *timeAnswer;
        const auto now = _now();
        return _envelope(Json{{"timeSecond", std::to_string(now / 1000)},
                              {"timeNano", std::to_string(now) + "000000"}});
    }
    if (r.path == "/v5/market/instruments-info") {
        Json list = Json::array();
        // Only the instrument stored under the asked symbol is listed, if there is one.
        if (auto it = _instruments.find(q("symbol")); it != _instruments.end()) list.push_back(it->second);
        return _envelope(Json{{"category", "linear"}, {"list", list}, {"nextPageCursor", ""}});
    }
    if (r.path == "/v5/account/wallet-balance") {
        // One unified account whose USDT equity, wallet balance and total equity all equal
        // usdtEquity.
        Json coin = Json{{"coin", "USDT"}, {"equity", usdtEquity}, {"walletBalance", usdtEquity}};
        return _envelope(Json{{"list", Json::array({Json{{"accountType", "UNIFIED"},
                                                         {"totalEquity", usdtEquity},
                                                         {"coin", Json::array({coin})}}})}});
    }
    if (r.path == "/v5/user/query-api") {
        const int unified = classicAccount ? 0 : 1;
        // Answers for the key in the request header, falling back to apiKey; a key from otherKeys
        // gets its own user id. readOnly and permissions appear only when a test has set them.
        const std::string asked = r.headers.count("x-bapi-api-key") ? r.headers.at("x-bapi-api-key") : apiKey;
        const auto other = otherKeys.find(asked);
        Json key{{"apiKey", asked}, {"userID", other == otherKeys.end() ? userId : other->second}, {"unified", 0}, {"uta", unified}};
        if (!keyReadOnly.is_null()) key["readOnly"] = keyReadOnly;
        if (!keyPermissions.is_null()) key["permissions"] = keyPermissions;
        return _envelope(std::move(key));
    }
    if (r.path == "/v5/account/transaction-log" || r.path == "/v5/account/contract-transaction-log") {
        const bool classicPath = r.path == "/v5/account/contract-transaction-log";
        // Each account type answers only on its own path, and the unified path also needs
        // accountType=UNIFIED, so a client must pick the path that matches classicAccount.
        if (classicPath != classicAccount) {
            return _error(10001, classicAccount ? "accountType only support UNIFIED" : "not a classic account");
        }
        if (!classicPath && q("accountType") != "UNIFIED") return _error(10001, "accountType only support UNIFIED");
        // Rows are filtered by currency when one is given and by transaction time from startTime
        // on, then paged; the page loses its category field.
        const std::int64_t from = q("startTime").empty() ? 0 : std::stoll(q("startTime"));
        std::vector<Json> rows;
        for (const auto& row : transactionLog) {
            if (!q("currency").empty() && text(row, "currency") != q("currency")) continue;
            if (std::stoll(text(row, "transactionTime")) < from) continue;
            rows.push_back(row);
        }
        Json page = _page(rows, query);
        page.erase("category");
        return _envelope(page);
    }
    if (r.path == "/v5/position/list") {
        std::vector<Json> rows;
        for (const auto& p : _positions) {
            if (q("symbol").empty() || text(p, "symbol") == q("symbol")) rows.push_back(p);
        }
        return _envelope(_page(rows, query));
    }
    if (r.path == "/v5/order/realtime") {
        std::vector<Json> rows;
        if (!q("orderId").empty()) {
            auto o = findOrder(q("orderId"));
            // A lookup by orderId also searches history. With closedOnlyInHistory, a closed order
            // found this way is left out.
            if (o && (!closedOnlyInHistory || isActive(text(*o, "orderStatus")))) rows.push_back(*o);
        } else if (!q("orderLinkId").empty()) {
            // A lookup by link id gives open rows newest first, then history rows unless
            // closedOnlyInHistory is set.
            rows = _ordersByLinkId(q("orderLinkId"), closedOnlyInHistory);
        } else {
            // Without an id, only open orders are listed, filtered by symbol when one is given.
            for (const auto& o : _orders) {
                if (q("symbol").empty() || text(o, "symbol") == q("symbol")) rows.push_back(o);
            }
        }
        return _envelope(_page(rows, query));
    }
    if (r.path == "/v5/order/history") {
        std::vector<Json> rows;
        // Newest first, with every given filter applied together.
        for (auto it = _history.rbegin(); it != _history.rend(); ++it) {
            if (!q("symbol").empty() && text(*it, "symbol") != q("symbol")) continue;
            if (!q("orderId").empty() && text(*it, "orderId") != q("orderId")) continue;
            if (!q("orderLinkId").empty() && text(*it, "orderLinkId") != q("orderLinkId")) continue;
            rows.push_back(*it);
        }
        return _envelope(_page(rows, query));
    }
    if (r.path == "/v5/order/cancel" || r.path == "/v5/order/amend") {
        const std::string id = text(body, "orderId");
        auto it = std::find_if(_orders.begin(), _orders.end(),
                               [&](const Json& o) { return text(o, "orderId") == id; });
        // Only an order in the open list with an open status can be cancelled or amended; anything
        // else gets 110001.
        if (it == _orders.end() || !isActive(text(*it, "orderStatus"))) {
            return _error(110001, "order not exists or too late to cancel");
        }
        if (r.path == "/v5/order/cancel") {
            // Cancel moves the row to history as Cancelled and pushes it.
            Json row = *it;
            row["orderStatus"] = "Cancelled";
            _orders.erase(it);
            _history.push_back(row);
            _pushChange("order", Json::array({row}));
        } else {
            // The exchange refuses an amend that changes nothing, which is what a repeat of an
            // amend it already carried out meets.
            if (text(*it, "qty") == text(body, "qty")) {
                return _error(10001, "The order remains unchanged as the parameters entered match the existing ones.");
            }
            (*it)["qty"] = text(body, "qty");
            (*it)["updatedTime"] = std::to_string(_now());
            _pushChange("order", Json::array({*it}));
        }
        return _envelope(Json{{"orderId", id}, {"orderLinkId", ""}});
    }
    if (r.path == "/v5/order/create") {
        const std::string linkId = text(body, "orderLinkId");
        // Link ids are remembered for every order ever created here, open or closed, so reusing
        // one is refused with 110072.
        if (!linkId.empty() && _linkIds.count(linkId)) return _error(110072, "OrderLinkedID is duplicate");
        const std::string symbol = text(body, "symbol");
        const std::string idx = text(body, "positionIdx");
        const std::string orderId = "fake-order-" + std::to_string(_nextOrderNo++);
        // A new order fills at once and in full (Filled, with cumExecQty equal to qty) unless
        // placedAs overrides its fields; order ids are numbered from _nextOrderNo.
        Json order{{"orderId", orderId}, {"orderLinkId", linkId}, {"symbol", symbol},
                   {"side", text(body, "side")}, {"orderType", text(body, "orderType")},
                   {"qty", text(body, "qty")}, {"cumExecQty", text(body, "qty")},
                   {"price", "0"}, {"orderStatus", "Filled"}, {"reduceOnly", body.value("reduceOnly", false)},
                   {"positionIdx", body.value("positionIdx", 0)}, {"stopOrderType", ""},
                   {"triggerPrice", ""}};
        if (_placedAs) {
            // placedAs fields win. For example, orderStatus New with cumExecQty 0 leaves an open
            // order and no position change.
            for (const auto& [key, value] : _placedAs->items()) order[key] = value;
        }
        const Qty executed = Qty::parse(text(order, "cumExecQty"));
        // A reduce-only fill shrinks each position with the same symbol and positionIdx, compared
        // as text, but never below zero.
        if (body.value("reduceOnly", false) && executed.units > 0) {
            for (auto& p : _positions) {
                if (text(p, "symbol") != symbol || text(p, "positionIdx") != idx) continue;
                Qty size = Qty::parse(text(p, "size"));
                const Qty before = size;
                size.units = std::max(0LL, size.units - executed.units);
                p["size"] = size.str();
                // The leg's value shrinks with its size, as the exchange reports it.
                if (p.contains("positionValue") && before.units > 0) {
                    Qty value = Qty::parse(text(p, "positionValue"));
                    // The value scales with the size in 128-bit arithmetic so the product cannot
                    // overflow. Example: value 50000 at size 1, reduced by 0.6, becomes 20000; the
                    // division truncates.
                    value.units = static_cast<long long>(static_cast<__int128>(value.units) * size.units / before.units);
                    p["positionValue"] = value.str();
                }
                if (size.units == 0) p["side"] = "";
                _pushChange("position", Json::array({p}));
            }
        }
        // Orders with an open status join the open list, and all others go straight to history.
        if (isActive(text(order, "orderStatus"))) {
            _orders.push_back(order);
        } else {
            _history.push_back(order);
        }
        if (!linkId.empty()) _linkIds[linkId] = order;
        _pushChange("order", Json::array({order}));
        return _envelope(Json{{"orderId", orderId}, {"orderLinkId", linkId}});
    }
    return _error(10001, "unknown path " + r.path);
}

// ---- stream ----

void FakeBybit::_onWsConnection() {
    // Every accepted connection is counted, including one on a wrong path that is closed with a
    // policy violation.
    while (QWebSocket* socket = _ws->nextPendingConnection()) {
        ++_wsAccepted;
        if (socket->requestUrl().path() != "/v5/private") {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, "unknown path");
            socket->deleteLater();
            continue;
        }
        // Owned by this object and tracked as a stream until it disconnects.
        socket->setParent(this);
        _streams.push_back(Stream{QPointer<QWebSocket>(socket)});
        QObject::connect(socket, &QWebSocket::textMessageReceived, this,
                         [this, socket](const QString& t) { _onWsText(socket, t); });
        QObject::connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            // On disconnect the stream is removed, along with any stream whose socket is already
            // deleted.
            _streams.erase(std::remove_if(_streams.begin(), _streams.end(),
                                          [&](const Stream& s) { return !s.socket || s.socket == socket; }),
                           _streams.end());
            socket->deleteLater();
        });
    }
}

void FakeBybit::_onWsText(QWebSocket* socket, const QString& t) {
    Json msg = Json::parse(t.toStdString(), nullptr, false);
    // Every text is recorded, even one that is not JSON, but only objects from tracked sockets are
    // acted on.
    _wsReceived.push_back(msg);
    if (!msg.is_object()) return;
    auto stream = std::find_if(_streams.begin(), _streams.end(),
                               [&](const Stream& s) { return s.socket == socket; });
    if (stream == _streams.end()) return;
    const std::string op = msg.value("op", "");
    // When silent or unresponsive, pings and auths are counted but not answered, and subscribes
    // are ignored.
    const bool silent = this->silent || unresponsive;
    auto send = [socket](const Json& j) { socket->sendTextMessage(QString::fromStdString(j.dump())); };
    if (op == "ping") {
        ++_wsPings;
        if (!silent) send(Json{{"op", "pong"}, {"args", Json::array({std::to_string(_now())})}, {"conn_id", "fake"}});
        return;
    }
    if (op == "auth") {
        ++_wsAuths;
        // swallowAuth counts the auth and never replies.
        if (silent || swallowAuth) return;
        const Json args = msg.value("args", Json::array());
        // refuseNextAuths refuses that many answered auth messages, one per message; for example,
        // 2 refuses the next two. It counts down even when refuseAuth refuses anyway.
        const bool refusedByCount = refuseNextAuths > 0;
        if (refusedByCount) --refuseNextAuths;
        // A readable request is [key, integer expiry, signature]; any other shape is refused with
        // refuseAuthMessage.
        bool ok = !refuseAuth && !refusedByCount && args.is_array() && args.size() == 3 &&
                  args[1].is_number_integer();
        std::string why = refuseAuthMessage;
        if (ok) {
            const std::string key = args[0].is_string() ? args[0].get<std::string>() : "";
            const long long expires = args[1].get<long long>();
            const std::string sign = args[2].is_string() ? args[2].get<std::string>() : "";
            if (key != apiKey && !otherKeys.count(key)) {
                ok = false;
                why = "API key is invalid.";
            } else if (expires <= _now()) {
                ok = false;
                why = "Params Error: expired";
            } else if (sign != hmacHex("GET/realtime" + std::to_string(expires), apiSecret)) {
                ok = false;
                why = "Signature verification failed";
            }
        }
        // A refused auth resets the stream to unauthenticated, even after an earlier success.
        stream->authed = ok;
        Json reply{{"ret_msg", ok ? "" : why}, {"op", "auth"}, {"conn_id", "fake"}};
        if (!omitAuthSuccess) reply["success"] = ok;
        send(reply);
        return;
    }
    if (op == "subscribe") {
        if (silent) return;
        // A subscribe requires a successful auth on this socket. The topics asked for are not
        // read, and an accepted stream receives every push.
        const bool ok = stream->authed && !refuseSubscribe;
        stream->subscribed = ok;
        Json reply{{"ret_msg", ok ? "" : "subscribe refused"}, {"op", "subscribe"}, {"conn_id", "fake"}};
        // omitSubscribeSuccess drops the field only from an accepted reply; refusals always carry
        // success false.
        if (!(omitSubscribeSuccess && ok)) reply["success"] = ok;
        send(reply);
    }
}

int FakeBybit::subscribedStreams() const {
    return static_cast<int>(std::count_if(_streams.begin(), _streams.end(),
                                          [](const Stream& s) { return s.socket && s.subscribed; }));
}

int FakeBybit::openStreams() const {
    return static_cast<int>(std::count_if(_streams.begin(), _streams.end(),
                                          [](const Stream& s) { return static_cast<bool>(s.socket); }));
}

void FakeBybit::closeStreams() {
    for (auto& s : _streams) {
        // Closed with going-away; each stream leaves _streams when its disconnected signal
        // arrives.
        if (s.socket) s.socket->close(QWebSocketProtocol::CloseCodeGoingAway, "bye");
    }
}

void FakeBybit::_push(const std::string& topic, const Json& rows) {
    // The exchange stamps every order row with the time of its last change; a row a test made
    // without one changed now.
    Json stamped = rows;
    if (topic == "order" && stamped.is_array()) {
        for (Json& row : stamped) {
            if (row.is_object() && !row.contains("updatedTime")) row["updatedTime"] = std::to_string(_now());
        }
    }
    // The id is built from the current millisecond, so two pushes in the same millisecond share
    // it.
    const Json msg{{"id", "fake-" + std::to_string(_now())}, {"topic", topic},
                   {"creationTime", _now()}, {"data", stamped}};
    const QString payload = QString::fromStdString(msg.dump());
    for (auto& s : _streams) {
        if (s.socket && s.subscribed) s.socket->sendTextMessage(payload);
    }
    ++_pushesSent;
}

void FakeBybit::_pushChange(const std::string& topic, const Json& rows) {
    // pushOnChange gates all change pushes. With a positive pushDelay, the topic and rows are
    // copied and pushed later.
    if (!pushOnChange) return;
    if (pushDelay.count() <= 0) {
        _push(topic, rows);
        return;
    }
    QTimer::singleShot(pushDelay, this, [this, topic, rows] { _push(topic, rows); });
}

std::vector<Json> FakeBybit::_ordersByLinkId(const std::string& orderLinkId, bool openOnly) const {
    std::vector<Json> rows;
    // Open rows come newest first, then history rows newest first unless openOnly is set.
    for (auto it = _orders.rbegin(); it != _orders.rend(); ++it) {
        if (text(*it, "orderLinkId") == orderLinkId) rows.push_back(*it);
    }
    if (openOnly) return rows;
    for (auto it = _history.rbegin(); it != _history.rend(); ++it) {
        if (text(*it, "orderLinkId") == orderLinkId) rows.push_back(*it);
    }
    return rows;
}

// Pushes made by tests skip both the pushOnChange gate and pushDelay.
void FakeBybit::pushPositionRows(const Json& rows) { _push("position", rows); }
void FakeBybit::pushOrderRows(const Json& rows) { _push("order", rows); }

// Sent as given to subscribed streams, with no stamping or wrapping, and not counted in
// _pushesSent.
void FakeBybit::pushRaw(const std::string& text) {
    for (auto& s : _streams) {
        if (s.socket && s.subscribed) s.socket->sendTextMessage(QString::fromStdString(text));
    }
}

}  // namespace veltrane::testing
