/*
 * Adapts the exchange's REST and private stream clients to ExchangeClient. It keeps current
 * positions and open orders in maps, filled from paged REST polls and from pushed stream rows, and
 * emits them along with the connection state. The constructor routes the stream's callbacks back
 * into this object. connect sets credentials, syncs time, tests the key and loads a snapshot, and
 * only then opens the stream. Each map has a PushLedger: a poll takes a ticket before asking and
 * lays its rows over the map only if the ticket is not superseded, while pushes begin on the
 * ledger and touch every key they handle. Coroutines keep a copy of the shared _alive flag and
 * stop after an await once it turns false.
 */
#include "data/bybit/bybit_exchange_client.h"

#include "data/bybit/bybit_client_common.h"
#include "data/bybit/bybit_mappers.h"
#include "domain/messages/key_messages.h"
#include "domain/ports/api_key_refused.h"

namespace veltrane {

Q_LOGGING_CATEGORY(lcBybitClient, "veltrane.bybit.client")

using bybit_client::eraseFrom;
using bybit_client::findIn;
using bybit_client::kLinear;
using bybit_client::logLine;
using bybit_client::storeIn;

BybitExchangeClient::BybitExchangeClient(Clock& clock, BybitSettings settings,
                                         BybitSocketFactory socketFactory, QObject* parent)
    : ExchangeClient(parent), _clock(clock) {
    // _rest must exist before _ws is built, because the stream's clock lambda captures its raw
    // pointer.
    _rest = std::make_unique<BybitRestClient>(clock, settings.endpoints, settings.requestTimeout);
    BybitStreamHandlers handlers;
    handlers.onPositionRows = [this](const std::vector<const Json*>& rows) { applyPositionRows(rows); };
    handlers.onOrderRows = [this](const std::vector<const Json*>& rows) { applyOrderRows(rows); };
    handlers.onState = [this](ConnectionState s) { _onWsState(s); };
    handlers.onError = [this](const BybitException& e) { _onWsError(e); };
    handlers.onSubscribed = [this] { _onWsSubscribed(); };
    BybitRestClient* rest = _rest.get();
    _ws = std::make_unique<BybitPrivateWsClient>(
        clock, [rest] { return rest->nowMs(); }, settings.endpoints, settings.stream,
        std::move(handlers), std::move(socketFactory));
}

BybitExchangeClient::~BybitExchangeClient() {
    // Disposing first stops the stream and REST clients while this object is still whole. Clearing
    // *_alive then tells every suspended coroutine holding the flag to leave members alone when it
    // resumes.
    dispose();
    *_alive = false;
}

// ---- state ----

void BybitExchangeClient::_setState(ConnectionState s) {
    // Equal states are dropped, so repeated reports emit nothing. After dispose the state still
    // changes, but no signal is sent.
    if (s == _state) return;
    _state = s;
    if (!_disposed) Q_EMIT connectionStateChanges(s);
}

void BybitExchangeClient::_setError(const BybitException& e) {
    // The display data, not the raw reason, is kept, so 403 answers and retCode refusals show
    // their own sentences.
    _lastError = e.displayData();
    qCWarning(lcBybitClient).noquote() << QString::fromStdString("error: " + e.toString());
    _setState(ConnectionState::error);
}

void BybitExchangeClient::_markSuccess() {
    _lastError.reset();
    // While the stream is engaged, a REST success claims connected only if the stream is connected
    // as well. Before connect and after disconnect, a success alone is enough.
    if (!_streamEngaged || _ws->state() == ConnectionState::connected) {
        _setState(ConnectionState::connected);
    }
}

QCoro::Task<BybitExchangeClient::CallResult> BybitExchangeClient::_call(QCoro::Task<Json> request) {
    CallResult result;
    try {
        result.answer = co_await std::move(request);
    } catch (const BybitException& e) {
        // Only BybitException is turned into data; any other exception still leaves the task.
        result.failure = e;
    }
    co_return result;
}

bool BybitExchangeClient::_failed(const CallResult& result) {
    if (!result.failure) return false;
    _setError(*result.failure);
    return true;
}

void BybitExchangeClient::_onWsState(ConnectionState s) {
    if (s == ConnectionState::connected) _lastError.reset();
    _setState(s);
}

void BybitExchangeClient::_onWsError(const BybitException& e) {
    // Errors on other stream paths are only recorded and logged. The state is left to the stream's
    // own state reports.
    if (e.path() != "ws/auth") {
        _lastError = e.displayData();
        logLine("ws error: " + e.displayMessage());
        return;
    }
    // A refused stream login is retried by the stream. The exchange gives the same refusal for
    // an expired `expires` as for a bad key, so the key is blamed only when logins keep being
    // refused and REST with the same key is refused as well.
    _lastError = e.reason();
    logLine("ws error: " + e.message() + " (вход повторяется)");
    // _keyCheckRunning keeps repeated refusals from starting overlapping checks while one is still
    // running.
    if (_ws->authRefusalsInRow() >= kStreamRefusalsBeforeKeyCheck && !_keyCheckRunning) {
        async::startDetached(_checkKeyAfterStreamRefusals(e), "stream key check");
    }
}

QCoro::Task<void> BybitExchangeClient::_checkKeyAfterStreamRefusals(BybitException refusal) {
    auto alive = _alive;
    _keyCheckRunning = true;
    QueryParams params{{"accountType", "UNIFIED"}};
    auto calling = _call(_rest->get("/v5/account/wallet-balance", params));
    const CallResult result = co_await std::move(calling);
    // If the object is gone, _keyCheckRunning is not touched. The state moves to error only on an
    // auth-kind REST failure while the stream is still not connected; success, transient failures
    // or a reconnected stream leave it as it is.
    if (!*alive) co_return;
    _keyCheckRunning = false;
    if (_disposed || _ws->state() == ConnectionState::connected) co_return;
    if (result.failure && result.failure->kind() == BybitErrorKind::auth) {
        logLine("ключ отклонён и потоком, и REST: " + refusal.message());
        _setError(*result.failure);
    }
}

// Each subscription, including after a reconnect, re-reads both maps from REST.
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

// Always the whole list, never a difference. Nothing is emitted after dispose.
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
    // Cached instruments, pending loads and the checked equity belong to the previous key, so they
    // are dropped.
    _instruments.clear();
    _instrumentLoads.clear();
    _checkedEquity.reset();
    // Set before the key test so that testConnection's _markSuccess cannot report connected; the
    // state stays connecting until the stream connects.
    _streamEngaged = true;
    _setState(ConnectionState::connecting);
    logLine("connect key=" + maskApiKey(credentials.apiKey) + " demo=" + (credentials.demo ? "true" : "false"));

    auto syncing = _rest->syncTime();
    co_await std::move(syncing);
    // Each await may outlive this object or follow a dispose, so both are checked before going on.
    if (!*alive || _disposed) co_return;

    auto testing = testConnection();
    const bool ok = co_await std::move(testing);
    if (!*alive || _disposed) co_return;
    if (!ok) {
        // A failed test has already stored its display data in _lastError through _setError. The
        // fixed key-check message is used only if none was stored.
        throw BybitException(_lastError.value_or(Message(std::string(msg::exchangeKeyCheckFailed))), BybitErrorKind::transient,
                             "/v5/account/wallet-balance");
    }

    auto refreshing = _refreshSnapshot();
    co_await std::move(refreshing);
    if (!*alive || _disposed) co_return;

    // The stream opens last, and its own state changes reach _setState through _onWsState.
    auto opening = _ws->connect(credentials);
    co_await std::move(opening);
}

// Positions are fetched before orders. Each poll handles its own failure through _failed and does
// not throw.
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
    // Only an engaged stream is stopped. Credentials, maps, ledgers and own-amend records are then
    // cleared, and empty lists are published so listeners drop old rows.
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
    _ownAmends.clear();
    _publishPositions();
    _publishOrders();
    _setState(ConnectionState::disconnected);
}

void BybitExchangeClient::dispose() {
    // Calling it again does nothing. Afterwards publishes and state signals are suppressed, and
    // connect returns at once.
    if (_disposed) return;
    _disposed = true;
    _ws->dispose();
    _rest->dispose();
}

QCoro::Task<bool> BybitExchangeClient::testConnection() {
    auto alive = _alive;
    QueryParams params{{"accountType", "UNIFIED"}};
    auto calling = _call(_rest->get("/v5/account/wallet-balance", params));
    const CallResult result = co_await std::move(calling);
    if (!*alive) co_return false;
    if (_failed(result)) co_return false;
    // The check asks for the whole wallet: its answer is the equity as a poll would read it.
    const Json* answer = BybitJson::member(result.answer, "result");
    const Json* list = answer ? BybitJson::member(*answer, "list") : nullptr;
    if (list) _checkedEquity = BybitMappers::equityUsdt(*list);
    _markSuccess();
    co_return true;
}

QCoro::Task<std::optional<std::string>> BybitExchangeClient::fetchAccountIdentity() {
    auto alive = _alive;
    auto calling = _call(_rest->get("/v5/user/query-api"));
    const CallResult call = co_await std::move(calling);
    if (!*alive) co_return std::nullopt;
    // Identity is asked for on the side: a failure is logged, the connection's state stays.
    if (call.failure) {
        logLine("account identity: " + call.failure->displayMessage());
        co_return std::nullopt;
    }
    const Json* result = BybitJson::member(call.answer, "result");
    // The key is judged only when both its read-only mark and its permission lists are there: the
    // demo service may answer without them, which is no fault of the key.
    const Json* permissions = result ? BybitJson::member(*result, "permissions") : nullptr;
    const Json* readOnly = result ? BybitJson::member(*result, "readOnly") : nullptr;
    // A null readOnly counts as absent, as does a permissions value that is not an object.
    if (permissions && permissions->is_object() && readOnly && !readOnly->is_null()) {
        if (BybitJson::boolean(*result, "readOnly")) throw ApiKeyRefused(Message(std::string(msg::keysReadOnly)));
        bool canOrder = false;
        bool canPosition = false;
        if (const Json* contract = BybitJson::member(*permissions, "ContractTrade"); contract && contract->is_array()) {
            for (const Json& p : *contract) {
                if (!p.is_string()) continue;
                canOrder = canOrder || p.get<std::string>() == "Order";
                canPosition = canPosition || p.get<std::string>() == "Position";
            }
        }
        // Cancels and amends need Orders, the cuts Positions; the names are the exchange's.
        std::string missing;
        if (!canOrder) missing = "Orders";
        // Example: a key listing only "Order" under ContractTrade gives "Positions", and one
        // listing neither gives "Orders, Positions".
        if (!canPosition) missing += missing.empty() ? "Positions" : ", Positions";
        if (!missing.empty()) {
            throw ApiKeyRefused(Message(std::string(msg::keysPermissionsMissing)).withText("permission", missing));
        }
    }
    const std::string userId =
        result ? std::string(BybitJson::trim(BybitJson::str(*result, "userID"))) : std::string();
    // A userID of "0" is treated like a missing one.
    if (userId.empty() || userId == "0") {
        logLine("account identity: в ответе нет userID");
        co_return std::nullopt;
    }
    const auto& creds = _rest->credentials();
    // With no credentials set the account counts as demo, so the result reads "demo:" or "real:"
    // followed by the userID.
    const bool demo = !creds || creds->demo;
    co_return std::string(demo ? "demo" : "real") + ":" + userId;
}

QCoro::Task<Decimal> BybitExchangeClient::fetchEquity() {
    auto alive = _alive;
    QueryParams params{{"accountType", "UNIFIED"}, {"coin", "USDT"}};
    auto calling = _call(_rest->get("/v5/account/wallet-balance", params));
    const CallResult call = co_await std::move(calling);
    if (!*alive) co_return Decimal();
    // A failure moves the state to error and returns a default Decimal.
    if (_failed(call)) co_return Decimal();
    const Json* result = BybitJson::member(call.answer, "result");
    const Json* list = result ? BybitJson::member(*result, "list") : nullptr;
    const Decimal equity = list ? BybitMappers::equityUsdt(*list) : Decimal();
    _markSuccess();
    co_return equity;
}

// The cursor is empty on the first page. Paging stops on an empty page or a missing
// nextPageCursor. Example: with limit 50 and 120 rows, the third answer carries 20 rows and no
// cursor, so rows are returned after three requests. REST errors propagate to the caller.
QCoro::Task<Json> BybitExchangeClient::_fetchAllPages(std::string path, QueryParams params, int limit, int maxPages) {
    auto alive = _alive;
    Json rows = Json::array();
    std::string cursor;
    for (int page = 1; page <= maxPages; ++page) {
        QueryParams query = params;
        query.emplace_back("limit", std::to_string(limit));
        query.emplace_back("cursor", cursor);
        auto request = _rest->get(path, query);
        Json answer = co_await std::move(request);
        // After destruction, throwing closed ends the caller's chain instead of carrying on.
        if (!*alive) throw BybitException::closed(path);
        const Json* result = BybitJson::member(answer, "result");
        const Json* list = result ? BybitJson::member(*result, "list") : nullptr;
        const auto pageRows = list ? BybitJson::asList(*list) : std::vector<const Json*>{};
        for (const Json* row : pageRows) rows.push_back(*row);
        cursor = result ? BybitJson::str(*result, "nextPageCursor") : std::string();
        if (pageRows.empty() || cursor.empty()) co_return rows;
    }
    // Reached only when every one of maxPages answers had rows and a next cursor.
    throw BybitException(Message(std::string(msg::exchangeTooManyPages)).withInteger("pages", maxPages),
                         BybitErrorKind::business, path);
}

QCoro::Task<std::optional<Timestamp>> BybitExchangeClient::fetchExchangeTime() {
    auto alive = _alive;
    auto calling = _call(_rest->get("/v5/market/time", {}, false));
    const CallResult call = co_await std::move(calling);
    // Failures and unreadable answers give nullopt without touching the connection state.
    if (!*alive || call.failure) co_return std::nullopt;
    const auto ms = BybitMappers::exchangeTimeMs(call.answer);
    if (!ms) co_return std::nullopt;
    co_return Timestamp(std::chrono::milliseconds(*ms));
}

QCoro::Task<std::optional<bool>> BybitExchangeClient::_isClassicAccount() {
    // Only a successful answer is cached; a failed one is asked again on the next call.
    if (_classic) co_return std::optional<bool>(*_classic);
    auto alive = _alive;
    auto calling = _call(_rest->get("/v5/user/query-api"));
    const CallResult call = co_await std::move(calling);
    if (!*alive || call.failure) co_return std::nullopt;
    const Json* result = BybitJson::member(call.answer, "result");
    if (!result) co_return std::nullopt;
    // Unified when either flag says so; classic only when the answer says so outright: an answer
    // without the flags is read as the unified account every new key leads to.
    const bool flagged = BybitJson::member(*result, "uta") || BybitJson::member(*result, "unified");
    // Example: uta is 0 and unified is missing, so flagged is true and unified false, which reads
    // as classic. With both flags missing the account reads as unified.
    const bool unified = BybitJson::integer(*result, "uta", 0) == 1 || BybitJson::integer(*result, "unified", 0) == 1;
    _classic = flagged && !unified;
    co_return std::optional<bool>(*_classic);
}

QCoro::Task<std::optional<Decimal>> BybitExchangeClient::fetchRealisedSince(Timestamp since) {
    auto alive = _alive;
    auto asking = _isClassicAccount();
    const std::optional<bool> classic = co_await std::move(asking);
    if (!*alive || !classic) co_return std::nullopt;
    const std::string startMs =
        std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(since.time_since_epoch()).count());
    // Classic accounts use the contract log without accountType or category; unified ones filter
    // by the linear category.
    QueryParams params = *classic ? QueryParams{{"currency", "USDT"}, {"startTime", startMs}}
                                  : QueryParams{{"accountType", "UNIFIED"}, {"category", kLinear},
                                                {"currency", "USDT"}, {"startTime", startMs}};
    const std::string path = *classic ? "/v5/account/contract-transaction-log" : "/v5/account/transaction-log";
    // A busy day can run to many pages; one that does not end within 40 is not a figure.
    auto calling = _call(_fetchAllPages(path, std::move(params), 50, 40));
    const CallResult call = co_await std::move(calling);
    if (!*alive) co_return std::nullopt;
    if (call.failure) {
        logLine("day's result: " + call.failure->displayMessage());
        co_return std::nullopt;
    }
    co_return BybitMappers::realisedChange(call.answer);
}

QCoro::Task<Fetched<std::vector<OpenOrder>>> BybitExchangeClient::fetchOpenOrders() {
    auto alive = _alive;
    // The ticket is taken before the request, so pushes that arrive while it waits can supersede
    // it.
    const PushLedger::Ticket ticket = _orderLedger.send();
    QueryParams params{{"category", kLinear}, {"settleCoin", "USDT"}};
    auto calling = _call(_fetchAllPages("/v5/order/realtime", params, 50));
    const CallResult call = co_await std::move(calling);
    if (!*alive) co_return Fetched<std::vector<OpenOrder>>{{}, false};
    // On failure the current map is returned, flagged as not fetched.
    if (_failed(call)) co_return Fetched<std::vector<OpenOrder>>{currentOrders(), false};
    std::vector<OpenOrder> orders = BybitMappers::activeOrders(call.answer);
    _markSuccess();
    if (!_orderLedger.superseded(ticket)) {
        std::vector<std::pair<std::string, OpenOrder>> polled;
        polled.reserve(orders.size());
        for (auto& o : orders) polled.emplace_back(o.orderId, std::move(o));
        // Keyed by orderId, the same key applyOrderRows uses. The second lambda accepts every
        // polled entry.
        _orders = _orderLedger.overlay(
            ticket, std::move(polled), _orders, [](const auto& e) { return e.first; },
            [](const auto&) { return true; });
        _publishOrders();
    }
    // A superseded poll drops its rows but still reports success with the map as the pushes left
    // it.
    co_return Fetched<std::vector<OpenOrder>>{currentOrders(), true};
}

QCoro::Task<Fetched<std::vector<Position>>> BybitExchangeClient::fetchPositions() {
    auto alive = _alive;
    const PushLedger::Ticket ticket = _positionLedger.send();
    QueryParams params{{"category", kLinear}, {"settleCoin", "USDT"}};
    auto calling = _call(_fetchAllPages("/v5/position/list", params, 200));
    const CallResult call = co_await std::move(calling);
    if (!*alive) co_return Fetched<std::vector<Position>>{{}, false};
    if (_failed(call)) co_return Fetched<std::vector<Position>>{currentPositions(), false};
    std::vector<Position> positions = BybitMappers::positions(call.answer);
    _markSuccess();
    if (!_positionLedger.superseded(ticket)) {
        std::vector<std::pair<std::string, Position>> polled;
        polled.reserve(positions.size());
        // positionKey(symbol, positionIdx) matches the key applyPositionRows builds, so polls and
        // pushes replace the same entries.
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
    // An entry stays valid until the clock passes expiresAt, including the exact moment of expiry.
    if (auto it = _instruments.find(symbol); it != _instruments.end() && !(now > it->second.expiresAt)) {
        // A copy: QCoro moves from whatever lvalue is co_returned, which would empty the cache.
        co_return std::optional<Instrument>(it->second.instrument);
    }
    // Concurrent callers for one symbol wait on the load in progress instead of sending their own
    // requests.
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
        // Only the first row is read; an empty list caches "no instrument".
        if (!rows.empty()) found = BybitMappers::instrument(*rows.front());
    } catch (const BybitException& e) {
        failure = e;
    } catch (...) {
        if (*alive) {
            auto it = _instrumentLoads.find(symbol);
            if (it != _instrumentLoads.end() && it->second == load) _instrumentLoads.erase(it);
        }
        // Non-exchange exceptions reach waiters and the caller and are not cached.
        load->reject(std::current_exception());
        throw;
    }
    if (*alive) {
        const Timestamp done = _clock.now();
        if (failure) {
            // An exchange failure is logged and cached like a missing instrument, so it is asked
            // again after 60 seconds.
            logLine("instrumentInfo(" + symbol + ") failed: " + failure->displayMessage());
            found.reset();
        }
        // 12 hours for a found instrument, 60 seconds for none.
        const Duration life = found ? Duration(std::chrono::hours(12)) : Duration(std::chrono::seconds(60));
        _instruments[symbol] = CachedInstrument{found, done + life};
        auto it = _instrumentLoads.find(symbol);
        // The entry is removed only if it is still this load: a connect may have cleared the map
        // and started a newer load.
        if (it != _instrumentLoads.end() && it->second == load) _instrumentLoads.erase(it);
    }
    // Resolved even after destruction, so that waiters wake.
    load->resolve(found);
    co_return found;
}

// ---- pushed rows ----

void BybitExchangeClient::applyOrderRows(const std::vector<const Json*>& rows) {
    bool changed = false;
    _orderLedger.beginPush();
    for (const Json* row : rows) {
        const std::string id = BybitJson::str(*row, "orderId");
        if (id.empty()) continue;
        const std::string status = BybitJson::str(*row, "orderStatus");
        // Example: our amend to qty 2 was answered at 1000 ms. A pushed active row stamped 990
        // with qty 1 is skipped and the record kept. A row stamped 1005, or with no stamp, is
        // applied and the record removed.
        if (auto own = _ownAmends.find(id); own != _ownAmends.end()) {
            const std::int64_t stamped = BybitJson::integer(*row, "updatedTime");
            const bool before = stamped > 0 && stamped < own->second.answeredAtMs;
            if (before && BybitMappers::isActiveStatus(status) && BybitJson::dec(*row, "qty") != own->second.qty) {
                logLine("order " + id + ": pushed row from before our amend passed over (size " +
                        BybitJson::str(*row, "qty") + ")");
                continue;
            }
            _ownAmends.erase(own);
        }
        _orderLedger.touch(id);
        // A row that is not active, or that does not map to an order, removes or leaves out the
        // order. Only real changes lead to a publish.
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

void BybitExchangeClient::applyPositionRows(const std::vector<const Json*>& rows) {
    bool changed = false;
    _positionLedger.beginPush();
    for (const Json* row : rows) {
        const std::string symbol = BybitJson::str(*row, "symbol");
        // Rows without a symbol are skipped before the ledger sees them.
        if (symbol.empty()) continue;
        const std::string key = BybitMappers::positionKey(symbol, BybitJson::integer(*row, "positionIdx"));
        _positionLedger.touch(key);
        if (auto position = BybitMappers::position(*row)) {
            Position* existing = findIn(_positions, key);
            // An equal position is not counted as a change, so an unchanged push emits nothing. A
            // row that maps to no position removes the key.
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

}  // namespace veltrane
