#include "data/bybit/bybit_exchange_client.h"

#include <algorithm>

#include <QLoggingCategory>

#include "data/bybit/bybit_mappers.h"
#include "data/bybit/bybit_order_ids.h"
#include "data/bybit/bybit_signature.h"

namespace veltrane {

Q_LOGGING_CATEGORY(lcClient, "veltrane.bybit.client")

namespace {

void logLine(const std::string& line) { qCInfo(lcClient).noquote() << QString::fromStdString(line); }

template <typename V>
V* findIn(std::vector<std::pair<std::string, V>>& map, const std::string& key) {
    for (auto& [k, v] : map) {
        if (k == key) return &v;
    }
    return nullptr;
}

template <typename V>
bool eraseFrom(std::vector<std::pair<std::string, V>>& map, const std::string& key) {
    auto it = std::find_if(map.begin(), map.end(), [&](const auto& e) { return e.first == key; });
    if (it == map.end()) return false;
    map.erase(it);
    return true;
}

template <typename V>
void storeIn(std::vector<std::pair<std::string, V>>& map, const std::string& key, V value) {
    if (V* existing = findIn(map, key)) {
        *existing = std::move(value);
    } else {
        map.emplace_back(key, std::move(value));
    }
}

const std::string kLinear = "linear";

}  // namespace

BybitExchangeClient::BybitExchangeClient(Clock& clock, BybitSettings settings,
                                         BybitSocketFactory socketFactory, QObject* parent)
    : ExchangeClient(parent), _clock(clock) {
    _rest = std::make_unique<BybitRestClient>(clock, settings.endpoints, settings.requestTimeout);
    BybitStreamHandlers handlers;
    handlers.onPositionRows = [this](const std::vector<const Json*>& rows) { _applyPositionData(rows); };
    handlers.onOrderRows = [this](const std::vector<const Json*>& rows) { _applyOrderData(rows); };
    handlers.onState = [this](ConnectionState s) { _onWsState(s); };
    handlers.onError = [this](const BybitException& e) { _onWsError(e); };
    handlers.onSubscribed = [this] { _onWsSubscribed(); };
    BybitRestClient* rest = _rest.get();
    _ws = std::make_unique<BybitPrivateWsClient>(
        clock, [rest] { return rest->nowMs(); }, settings.endpoints, settings.stream,
        std::move(handlers), std::move(socketFactory));
}

BybitExchangeClient::~BybitExchangeClient() {
    dispose();
    *_alive = false;
}

// ---- state ----

void BybitExchangeClient::_setState(ConnectionState s) {
    if (s == _state) return;
    _state = s;
    if (!_disposed) Q_EMIT connectionStateChanges(s);
}

void BybitExchangeClient::_setError(const BybitException& e) {
    _lastError = e.displayMessage();
    qCWarning(lcClient).noquote() << QString::fromStdString("error: " + e.toString());
    _setState(ConnectionState::error);
}

void BybitExchangeClient::_markSuccess() {
    _lastError.reset();
    if (!_streamEngaged || _ws->state() == ConnectionState::connected) {
        _setState(ConnectionState::connected);
    }
}

void BybitExchangeClient::_onWsState(ConnectionState s) {
    if (s == ConnectionState::connected) _lastError.reset();
    _setState(s);
}

void BybitExchangeClient::_onWsError(const BybitException& e) {
    _lastError = e.displayMessage();
    logLine("ws error: " + *_lastError);
}

void BybitExchangeClient::_onWsSubscribed() { async::startDetached(_refreshSnapshot(), "snapshot refresh"); }

std::vector<Position> BybitExchangeClient::currentPositions() const {
    std::vector<Position> out;
    out.reserve(_positions.size());
    for (const auto& [k, p] : _positions) out.push_back(p);
    return out;
}

std::vector<OpenOrder> BybitExchangeClient::currentOrders() const {
    std::vector<OpenOrder> out;
    out.reserve(_orders.size());
    for (const auto& [k, o] : _orders) out.push_back(o);
    return out;
}

void BybitExchangeClient::_publishPositions() {
    if (_disposed) return;
    Q_EMIT positionUpdates(currentPositions());
}

void BybitExchangeClient::_publishOrders() {
    if (_disposed) return;
    Q_EMIT orderUpdates(currentOrders());
}

// ---- connection ----

QCoro::Task<void> BybitExchangeClient::connect(ExchangeCredentials credentials) {
    if (_disposed) co_return;
    auto alive = _alive;
    _rest->setCredentials(credentials);
    _instruments.clear();
    _instrumentLoads.clear();
    _setState(ConnectionState::connecting);
    logLine("connect key=" + maskApiKey(credentials.apiKey) + " demo=" + (credentials.demo ? "true" : "false"));

    auto syncing = _rest->syncTime();
    co_await std::move(syncing);
    if (!*alive || _disposed) co_return;

    auto testing = testConnection();
    const bool ok = co_await std::move(testing);
    if (!*alive || _disposed) co_return;
    if (!ok) {
        throw BybitException(_lastError.value_or("проверка ключей не прошла"), BybitErrorKind::transient,
                             "/v5/account/wallet-balance");
    }

    auto refreshing = _refreshSnapshot();
    co_await std::move(refreshing);
    if (!*alive || _disposed) co_return;

    _streamEngaged = true;
    auto opening = _ws->connect(credentials);
    co_await std::move(opening);
}

QCoro::Task<void> BybitExchangeClient::_refreshSnapshot() {
    auto alive = _alive;
    auto positions = fetchPositions();
    co_await std::move(positions);
    if (!*alive || _disposed) co_return;
    auto orders = fetchOpenOrders();
    co_await std::move(orders);
}

QCoro::Task<void> BybitExchangeClient::disconnect() {
    auto alive = _alive;
    if (_streamEngaged) {
        auto stopping = _ws->disconnect();
        co_await std::move(stopping);
        if (!*alive) co_return;
        _streamEngaged = false;
    }
    _rest->setCredentials(std::nullopt);
    _positions.clear();
    _orders.clear();
    _positionLedger.clear();
    _orderLedger.clear();
    _publishPositions();
    _publishOrders();
    _setState(ConnectionState::disconnected);
}

void BybitExchangeClient::dispose() {
    if (_disposed) return;
    _disposed = true;
    _ws->dispose();
    _rest->dispose();
}

QCoro::Task<bool> BybitExchangeClient::testConnection() {
    auto alive = _alive;
    std::optional<BybitException> failure;
    try {
        QueryParams params{{"accountType", "UNIFIED"}};
        auto request = _rest->get("/v5/account/wallet-balance", params);
        co_await std::move(request);
    } catch (const BybitException& e) {
        failure = e;
    }
    if (!*alive) co_return false;
    if (failure) {
        _setError(*failure);
        co_return false;
    }
    _markSuccess();
    co_return true;
}

QCoro::Task<std::optional<std::string>> BybitExchangeClient::fetchAccountIdentity() {
    auto alive = _alive;
    Json answer;
    try {
        auto request = _rest->get("/v5/user/query-api");
        answer = co_await std::move(request);
    } catch (const BybitException& e) {
        if (*alive) logLine("account identity: " + e.displayMessage());
        co_return std::nullopt;
    }
    if (!*alive) co_return std::nullopt;
    const Json* result = BybitJson::member(answer, "result");
    const std::string userId =
        result ? std::string(BybitJson::trim(BybitJson::str(*result, "userID"))) : std::string();
    if (userId.empty() || userId == "0") {
        logLine("account identity: в ответе нет userID");
        co_return std::nullopt;
    }
    const auto& creds = _rest->credentials();
    const bool demo = !creds || creds->demo;
    co_return std::string(demo ? "demo" : "real") + ":" + userId;
}

QCoro::Task<Decimal> BybitExchangeClient::fetchEquity() {
    auto alive = _alive;
    std::optional<BybitException> failure;
    Json answer;
    try {
        QueryParams params{{"accountType", "UNIFIED"}, {"coin", "USDT"}};
        auto request = _rest->get("/v5/account/wallet-balance", params);
        answer = co_await std::move(request);
    } catch (const BybitException& e) {
        failure = e;
    }
    if (!*alive) co_return Decimal();
    if (failure) {
        _setError(*failure);
        co_return Decimal();
    }
    const Json* result = BybitJson::member(answer, "result");
    const Json* list = result ? BybitJson::member(*result, "list") : nullptr;
    const Decimal equity = list ? BybitMappers::equityUsdt(*list) : Decimal();
    _markSuccess();
    co_return equity;
}

QCoro::Task<Json> BybitExchangeClient::_fetchAllPages(std::string path, QueryParams params, int limit) {
    auto alive = _alive;
    Json rows = Json::array();
    std::string cursor;
    for (int page = 1; page <= 10; ++page) {
        QueryParams query = params;
        query.emplace_back("limit", std::to_string(limit));
        query.emplace_back("cursor", cursor);
        auto request = _rest->get(path, query);
        Json answer = co_await std::move(request);
        if (!*alive) throw BybitException::network("клиент закрыт", path);
        const Json* result = BybitJson::member(answer, "result");
        const Json* list = result ? BybitJson::member(*result, "list") : nullptr;
        const auto pageRows = list ? BybitJson::asList(*list) : std::vector<const Json*>{};
        for (const Json* row : pageRows) rows.push_back(*row);
        cursor = result ? BybitJson::str(*result, "nextPageCursor") : std::string();
        if (pageRows.empty() || cursor.empty()) co_return rows;
    }
    throw BybitException("список не поместился в 10 страниц — снимок мог оказаться неполным",
                         BybitErrorKind::business, path);
}

QCoro::Task<Fetched<std::vector<OpenOrder>>> BybitExchangeClient::fetchOpenOrders() {
    auto alive = _alive;
    const PushLedger::Ticket ticket = _orderLedger.send();
    std::optional<BybitException> failure;
    std::vector<OpenOrder> orders;
    try {
        QueryParams params{{"category", kLinear}, {"settleCoin", "USDT"}};
        auto fetching = _fetchAllPages("/v5/order/realtime", params, 50);
        const Json rows = co_await std::move(fetching);
        orders = BybitMappers::activeOrders(rows);
    } catch (const BybitException& e) {
        failure = e;
    }
    if (!*alive) co_return Fetched<std::vector<OpenOrder>>{std::move(orders), false};
    if (failure) {
        _setError(*failure);
        co_return Fetched<std::vector<OpenOrder>>{currentOrders(), false};
    }
    _markSuccess();
    if (!_orderLedger.superseded(ticket)) {
        std::vector<std::pair<std::string, OpenOrder>> polled;
        polled.reserve(orders.size());
        for (auto& o : orders) polled.emplace_back(o.orderId, std::move(o));
        _orders = _orderLedger.overlay(
            ticket, std::move(polled), _orders, [](const auto& e) { return e.first; },
            [](const auto&) { return true; });
        _publishOrders();
    }
    co_return Fetched<std::vector<OpenOrder>>{currentOrders(), true};
}

QCoro::Task<Fetched<std::vector<Position>>> BybitExchangeClient::fetchPositions() {
    auto alive = _alive;
    const PushLedger::Ticket ticket = _positionLedger.send();
    std::optional<BybitException> failure;
    std::vector<Position> positions;
    try {
        QueryParams params{{"category", kLinear}, {"settleCoin", "USDT"}};
        auto fetching = _fetchAllPages("/v5/position/list", params, 200);
        const Json rows = co_await std::move(fetching);
        positions = BybitMappers::positions(rows);
    } catch (const BybitException& e) {
        failure = e;
    }
    if (!*alive) co_return Fetched<std::vector<Position>>{std::move(positions), false};
    if (failure) {
        _setError(*failure);
        co_return Fetched<std::vector<Position>>{currentPositions(), false};
    }
    _markSuccess();
    if (!_positionLedger.superseded(ticket)) {
        std::vector<std::pair<std::string, Position>> polled;
        polled.reserve(positions.size());
        for (auto& p : positions) polled.emplace_back(BybitMappers::positionKey(p.symbol, p.positionIdx), std::move(p));
        _positions = _positionLedger.overlay(
            ticket, std::move(polled), _positions, [](const auto& e) { return e.first; },
            [](const auto&) { return true; });
        _publishPositions();
    }
    co_return Fetched<std::vector<Position>>{currentPositions(), true};
}

QCoro::Task<std::optional<Instrument>> BybitExchangeClient::instrumentInfo(std::string symbol) {
    auto alive = _alive;
    const Timestamp now = _clock.now();
    if (auto it = _instruments.find(symbol); it != _instruments.end() && !(now > it->second.expiresAt)) {
        // A copy: QCoro moves from whatever lvalue is co_returned, which would empty the cache.
        co_return std::optional<Instrument>(it->second.instrument);
    }
    if (auto it = _instrumentLoads.find(symbol); it != _instrumentLoads.end()) {
        auto shared = it->second;
        auto waiting = shared->wait();
        co_return co_await std::move(waiting);
    }
    auto load = std::make_shared<async::Deferred<std::optional<Instrument>>>();
    _instrumentLoads[symbol] = load;

    std::optional<Instrument> found;
    std::optional<BybitException> failure;
    try {
        QueryParams params{{"category", kLinear}, {"symbol", symbol}};
        auto request = _rest->get("/v5/market/instruments-info", params, false);
        const Json answer = co_await std::move(request);
        const Json* result = BybitJson::member(answer, "result");
        const Json* list = result ? BybitJson::member(*result, "list") : nullptr;
        const auto rows = list ? BybitJson::asList(*list) : std::vector<const Json*>{};
        if (!rows.empty()) found = BybitMappers::instrument(*rows.front());
    } catch (const BybitException& e) {
        failure = e;
    } catch (...) {
        if (*alive) {
            auto it = _instrumentLoads.find(symbol);
            if (it != _instrumentLoads.end() && it->second == load) _instrumentLoads.erase(it);
        }
        load->reject(std::current_exception());
        throw;
    }
    if (*alive) {
        const Timestamp done = _clock.now();
        if (failure) {
            logLine("instrumentInfo(" + symbol + ") failed: " + failure->displayMessage());
            found.reset();
        }
        const Duration life = found ? Duration(std::chrono::hours(12)) : Duration(std::chrono::seconds(60));
        _instruments[symbol] = _CachedInstrument{found, done + life};
        auto it = _instrumentLoads.find(symbol);
        if (it != _instrumentLoads.end() && it->second == load) _instrumentLoads.erase(it);
    }
    load->resolve(found);
    co_return found;
}

// ---- pushed rows ----

void BybitExchangeClient::_applyOrderData(const std::vector<const Json*>& rows) {
    bool changed = false;
    _orderLedger.beginPush();
    for (const Json* row : rows) {
        const std::string id = BybitJson::str(*row, "orderId");
        if (id.empty()) continue;
        _orderLedger.touch(id);
        const std::string status = BybitJson::str(*row, "orderStatus");
        if (BybitMappers::isActiveStatus(status)) {
            if (auto order = BybitMappers::order(*row)) {
                storeIn(_orders, id, std::move(*order));
                changed = true;
            }
        } else if (eraseFrom(_orders, id)) {
            changed = true;
        }
    }
    if (changed) _publishOrders();
}

void BybitExchangeClient::_applyPositionData(const std::vector<const Json*>& rows) {
    bool changed = false;
    _positionLedger.beginPush();
    for (const Json* row : rows) {
        const std::string symbol = BybitJson::str(*row, "symbol");
        if (symbol.empty()) continue;
        const std::string key = BybitMappers::positionKey(symbol, BybitJson::integer(*row, "positionIdx"));
        _positionLedger.touch(key);
        if (auto position = BybitMappers::position(*row)) {
            Position* existing = findIn(_positions, key);
            if (!existing || !(*existing == *position)) {
                storeIn(_positions, key, std::move(*position));
                changed = true;
            }
        } else if (eraseFrom(_positions, key)) {
            changed = true;
        }
    }
    if (changed) _publishPositions();
}

// ---- enforcement actions ----

void BybitExchangeClient::_forgetOrder(const std::string& orderId, const std::optional<std::string>& line) {
    if (line) logLine(*line);
    // Known gone now: a snapshot that left earlier must not bring it back.
    _orderLedger.beginPush();
    _orderLedger.touch(orderId);
    if (eraseFrom(_orders, orderId)) _publishOrders();
}

QCoro::Task<std::optional<Json>> BybitExchangeClient::_findOrderRecord(std::string symbol, std::string orderId) {
    QueryParams params{{"category", kLinear}, {"symbol", symbol}, {"orderId", orderId}};
    auto request = _rest->get("/v5/order/realtime", params);
    const Json answer = co_await std::move(request);
    const Json* result = BybitJson::member(answer, "result");
    const Json* list = result ? BybitJson::member(*result, "list") : nullptr;
    const auto rows = list ? BybitJson::asList(*list) : std::vector<const Json*>{};
    if (rows.empty()) co_return std::nullopt;
    co_return *rows.front();
}

bool BybitExchangeClient::_isLong(const std::string& side) {
    std::string lower = side;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return lower == "buy" || lower == "long";
}

QCoro::Task<ActionOutcome> BybitExchangeClient::cancelOrder(std::string orderId, std::string symbol) {
    auto alive = _alive;
    std::optional<BybitException> failure;
    try {
        nlohmann::ordered_json body;
        body["category"] = kLinear;
        body["symbol"] = symbol;
        body["orderId"] = orderId;
        auto request = _rest->post("/v5/order/cancel", body);
        co_await std::move(request);
    } catch (const BybitException& e) {
        failure = e;
    }
    if (!*alive) co_return failure ? ActionOutcome::unknown : ActionOutcome::done;
    if (!failure) {
        _forgetOrder(orderId, std::nullopt);
        _markSuccess();
        co_return ActionOutcome::done;
    }
    if (failure->isOrderGone()) {
        _forgetOrder(orderId, "cancel: ордер уже снят (" + std::to_string(*failure->retCode()) + ")");
        co_return ActionOutcome::done;
    }
    if (failure->isUnanswered()) {
        auto checking = _confirmCancelled(symbol, orderId);
        const ActionOutcome checked = co_await std::move(checking);
        if (!*alive) co_return checked;
        if (checked == ActionOutcome::done) {
            _markSuccess();
            co_return ActionOutcome::done;
        }
        _setError(*failure);
        co_return checked;
    }
    _setError(*failure);
    co_return ActionOutcome::failed;
}

QCoro::Task<ActionOutcome> BybitExchangeClient::_confirmCancelled(std::string symbol, std::string orderId) {
    auto alive = _alive;
    std::optional<Json> record;
    try {
        auto finding = _findOrderRecord(symbol, orderId);
        record = co_await std::move(finding);
    } catch (const BybitException& e) {
        if (*alive) logLine("проверка отмены " + orderId + " не удалась: " + e.displayMessage());
        co_return ActionOutcome::unknown;
    }
    if (!*alive) co_return ActionOutcome::unknown;
    if (!record) {
        _forgetOrder(orderId, "cancel: ордера уже нет");
        co_return ActionOutcome::done;
    }
    const std::string status = BybitJson::str(*record, "orderStatus");
    if (BybitMappers::isActiveStatus(status)) co_return ActionOutcome::failed;
    _forgetOrder(orderId, "cancel: ордер в статусе " + status);
    // An order that executed, wholly or partly, was not prevented by the cancel.
    if (status == "Filled" || status == "PartiallyFilledCanceled") co_return ActionOutcome::failed;
    co_return ActionOutcome::done;
}

QCoro::Task<ActionOutcome> BybitExchangeClient::amendOrderQty(Decimal newQty, std::string orderId,
                                                              std::string symbol) {
    if (!newQty.isPositive()) co_return ActionOutcome::failed;
    if (const OpenOrder* cached = findIn(_orders, orderId); cached && newQty >= cached->qty) {
        _lastError = "amend отклонён: новый размер не меньше текущего";
        logLine("amend " + orderId + " rejected locally: " + newQty.toString() + " >= " + cached->qty.toString());
        co_return ActionOutcome::failed;
    }
    auto alive = _alive;
    std::optional<BybitException> failure;
    try {
        nlohmann::ordered_json body;
        body["category"] = kLinear;
        body["symbol"] = symbol;
        body["orderId"] = orderId;
        body["qty"] = newQty.toString();
        auto request = _rest->post("/v5/order/amend", body);
        co_await std::move(request);
    } catch (const BybitException& e) {
        failure = e;
    }
    if (!*alive) co_return failure ? ActionOutcome::unknown : ActionOutcome::done;
    if (!failure) {
        _markSuccess();
        co_return ActionOutcome::done;
    }
    if (failure->isOrderGone()) {
        _forgetOrder(orderId, "amend: ордера уже нет (" + std::to_string(*failure->retCode()) + ")");
        co_return ActionOutcome::failed;
    }
    if (failure->isUnanswered()) {
        auto checking = _confirmAmended(newQty, orderId, symbol);
        const ActionOutcome checked = co_await std::move(checking);
        if (!*alive) co_return checked;
        if (checked == ActionOutcome::done) {
            _markSuccess();
            co_return ActionOutcome::done;
        }
        _setError(*failure);
        co_return checked;
    }
    _setError(*failure);
    co_return ActionOutcome::failed;
}

QCoro::Task<ActionOutcome> BybitExchangeClient::_confirmAmended(Decimal newQty, std::string orderId,
                                                                std::string symbol) {
    auto alive = _alive;
    std::optional<Json> record;
    try {
        auto finding = _findOrderRecord(symbol, orderId);
        record = co_await std::move(finding);
    } catch (const BybitException& e) {
        if (*alive) logLine("проверка amend " + orderId + " не удалась: " + e.displayMessage());
        co_return ActionOutcome::unknown;
    }
    if (!*alive) co_return ActionOutcome::unknown;
    if (!record) {
        _forgetOrder(orderId, "amend: ордер исчез до подтверждения");
        co_return ActionOutcome::failed;
    }
    const std::string status = BybitJson::str(*record, "orderStatus");
    if (BybitMappers::isActiveStatus(status)) {
        co_return BybitJson::dec(*record, "qty") == newQty ? ActionOutcome::done : ActionOutcome::failed;
    }
    _forgetOrder(orderId, "amend: ордер уже в статусе " + status);
    co_return ActionOutcome::failed;
}

std::pair<std::string, std::string> BybitExchangeClient::_reduceAttempt(int positionIdx, const Decimal& qty,
                                                                        const std::string& symbol) {
    const std::int64_t now = _rest->nowMs();
    for (auto it = _reduceAttempts.begin(); it != _reduceAttempts.end();) {
        if (now - it->second.createdAt > kReducePurgeMs) {
            it = _reduceAttempts.erase(it);
        } else {
            ++it;
        }
    }
    const std::string seed = BybitOrderIds::reduceSeed(positionIdx, qty, symbol);
    int retry = 0;
    if (auto it = _reduceAttempts.find(seed); it != _reduceAttempts.end()) {
        const bool fresh = now - it->second.createdAt <= kReduceWindowMs;
        if (fresh && it->second.pending) return {seed, it->second.orderLinkId};
        retry = fresh ? it->second.retry + 1 : 0;
    }
    _ReduceAttempt attempt{BybitOrderIds::reduceLinkId(now, positionIdx, qty, retry, symbol), now, retry, true};
    _reduceAttempts[seed] = attempt;
    return {seed, attempt.orderLinkId};
}

void BybitExchangeClient::_settleAttempt(const std::string& seed, const std::string& orderLinkId) {
    auto it = _reduceAttempts.find(seed);
    if (it != _reduceAttempts.end() && it->second.orderLinkId == orderLinkId) it->second.pending = false;
}

QCoro::Task<ActionOutcome> BybitExchangeClient::reducePosition(int positionIdx, Decimal qty, std::string side,
                                                               std::string symbol) {
    if (!qty.isPositive()) {
        logLine("reducePosition(" + symbol + "): qty <= 0, пропуск");
        co_return ActionOutcome::failed;
    }
    auto alive = _alive;
    std::optional<Decimal> sizeBefore;
    if (const Position* p = findIn(_positions, BybitMappers::positionKey(symbol, positionIdx))) {
        if (qty > p->size) qty = p->size;
        sizeBefore = p->size;
    }
    const std::string orderSide = _isLong(side) ? "Sell" : "Buy";
    auto syncing = _rest->ensureTimeSynced();
    co_await std::move(syncing);
    if (!*alive) co_return ActionOutcome::unknown;

    const auto [seed, orderLinkId] = _reduceAttempt(positionIdx, qty, symbol);
    std::optional<BybitException> failure;
    try {
        nlohmann::ordered_json body;
        body["category"] = kLinear;
        body["symbol"] = symbol;
        body["side"] = orderSide;
        body["orderType"] = "Market";
        body["qty"] = qty.toString();
        body["reduceOnly"] = true;
        body["positionIdx"] = positionIdx;
        body["orderLinkId"] = orderLinkId;
        auto request = _rest->post("/v5/order/create", body);
        co_await std::move(request);
    } catch (const BybitException& e) {
        failure = e;
    }
    if (!*alive) co_return failure ? ActionOutcome::unknown : ActionOutcome::done;
    if (!failure) {
        _settleAttempt(seed, orderLinkId);
        _markSuccess();
        logLine("reduced " + symbol + " " + side + " by " + qty.toString());
        co_return ActionOutcome::done;
    }
    if (failure->isDuplicateOrder()) {
        _settleAttempt(seed, orderLinkId);
        _markSuccess();
        logLine("reduce " + symbol + ": биржа вернула дубликат " + orderLinkId + " — ордер уже принят");
        co_return ActionOutcome::done;
    }
    if (failure->isUnanswered()) {
        auto checking = _confirmReduced(positionIdx, qty, sizeBefore, symbol);
        const ActionOutcome checked = co_await std::move(checking);
        if (!*alive) co_return checked;
        if (checked == ActionOutcome::done) {
            _settleAttempt(seed, orderLinkId);
            _markSuccess();
            logLine("reduce " + symbol + ": ответ потерян, но позиция уже срезана");
            co_return ActionOutcome::done;
        }
        // The attempt stays pending: a repeat within the window sends the same orderLinkId.
        _setError(*failure);
        co_return checked;
    }
    _settleAttempt(seed, orderLinkId);
    _setError(*failure);
    co_return ActionOutcome::failed;
}

QCoro::Task<ActionOutcome> BybitExchangeClient::_confirmReduced(int positionIdx, Decimal qty,
                                                                std::optional<Decimal> sizeBefore,
                                                                std::string symbol) {
    if (!sizeBefore) {
        logLine("проверка сокращения " + symbol + " невозможна: размер «до» неизвестен");
        co_return ActionOutcome::unknown;
    }
    auto alive = _alive;
    std::vector<Position> fetched;
    try {
        QueryParams params{{"category", kLinear}, {"symbol", symbol}};
        auto fetching = _fetchAllPages("/v5/position/list", params, 200);
        const Json rows = co_await std::move(fetching);
        fetched = BybitMappers::positions(rows);
    } catch (const BybitException& e) {
        if (*alive) logLine("проверка сокращения " + symbol + " не удалась: " + e.displayMessage());
        co_return ActionOutcome::unknown;
    }
    if (!*alive) co_return ActionOutcome::unknown;
    const std::string key = BybitMappers::positionKey(symbol, positionIdx);
    _positionLedger.beginPush();
    _positionLedger.touch(key);
    std::optional<Position> now;
    for (const auto& p : fetched) {
        if (p.symbol == symbol && p.positionIdx == positionIdx) now = p;
    }
    if (now) {
        storeIn(_positions, key, *now);
    } else {
        eraseFrom(_positions, key);
    }
    _publishPositions();
    const Decimal sizeNow = now ? now->size : Decimal();
    co_return sizeNow <= *sizeBefore - qty ? ActionOutcome::done : ActionOutcome::failed;
}

}  // namespace veltrane
