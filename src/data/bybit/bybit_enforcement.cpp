/*
 * Carries out cancel, amend and reduce against the exchange's REST interface and keeps the
 * client's local order and position copies in step. Each action posts through _call. A success
 * updates _orders or _positions and calls _markSuccess, and a definite refusal calls _setError. A
 * lost answer leads to a look-up of the order or position before anything is sent again. Every
 * coroutine copies _alive first and checks it after each await, so it touches no state once the
 * client is gone. Reductions carry an orderLinkId kept in _reduceAttempts so that a repeat reuses
 * it.
 */
#include "data/bybit/bybit_exchange_client.h"

#include "data/bybit/bybit_client_common.h"
#include "data/bybit/bybit_mappers.h"
#include "data/bybit/bybit_order_ids.h"

// The enforcement half of BybitExchangeClient: cancel, amend and reduce, and the checks that
// settle an action whose answer was lost.

namespace veltrane {

using bybit_client::eraseFrom;
using bybit_client::findIn;
using bybit_client::kLinear;
using bybit_client::logLine;
using bybit_client::storeIn;

// ---- enforcement actions ----

void BybitExchangeClient::_forgetOrder(const std::string& orderId, const std::optional<std::string>& line) {
    if (line) logLine(*line);
    // Any own-amend stamp is dropped with the order, so none outlives it.
    _ownAmends.erase(orderId);
    // Known gone now: a snapshot that left earlier must not bring it back.
    _orderLedger.beginPush();
    _orderLedger.touch(orderId);
    // Publishes only when a row was actually removed; forgetting an uncached order only stamps the
    // ledger.
    if (eraseFrom(_orders, orderId)) _publishOrders();
}

void BybitExchangeClient::_noteAmended(const std::string& orderId, const Decimal& newQty,
                                       std::optional<std::int64_t> exchangeTimeMs) {
    // The order as the exchange now holds it. Every publish hands the whole list on, so a stale
    // quantity kept here would reach the guard as if pushed and have it shrink the order again;
    // stamped like a pushed row, so a snapshot that left before the amend does not undo it.
    OpenOrder* cached = findIn(_orders, orderId);
    if (!cached) return;
    // Only a positive exchange time becomes the stamp of the own amend. An amend confirmed by
    // look-up passes none, which clears any earlier stamp.
    if (exchangeTimeMs && *exchangeTimeMs > 0) {
        _ownAmends[orderId] = OwnAmend{*exchangeTimeMs, newQty};
    } else {
        _ownAmends.erase(orderId);
    }
    _orderLedger.beginPush();
    _orderLedger.touch(orderId);
    // An order whose new size does not exceed its filled part is no longer open. For example, qty
    // 5 with 3 filled, amended to 3, leaves 0 to fill, so the row is removed.
    if ((newQty - cached->filled).isPositive()) {
        cached->qty = newQty;
    } else {
        eraseFrom(_orders, orderId);
    }
    _publishOrders();
}

// Returns the first row the real-time order list gives for this id, or none when the list is empty
// or missing. A failing request throws to the caller.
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
    // Lowercases ASCII letters, so "Buy", "BUY" and "long" all count as long; any other side,
    // including an empty one, does not.
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return lower == "buy" || lower == "long";
}

// Awaits the confirming check, then records it: done counts as a success, and anything else keeps
// the original failure as the client's error.
QCoro::Task<ActionOutcome> BybitExchangeClient::_settleLostAnswer(BybitException failure,
                                                                   QCoro::Task<ActionOutcome> confirming) {
    auto alive = _alive;
    const ActionOutcome checked = co_await std::move(confirming);
    if (!*alive) co_return checked;
    if (checked == ActionOutcome::done) {
        _markSuccess();
    } else {
        _setError(failure);
    }
    co_return checked;
}

QCoro::Task<ActionOutcome> BybitExchangeClient::cancelOrder(std::string orderId, std::string symbol) {
    auto alive = _alive;
    nlohmann::ordered_json body;
    body["category"] = kLinear;
    body["symbol"] = symbol;
    body["orderId"] = orderId;
    for (int attempt = 1;; ++attempt) {
        auto calling = _call(_rest->post("/v5/order/cancel", body));
        const CallResult call = co_await std::move(calling);
        const std::optional<BybitException>& failure = call.failure;
        // Once the client is gone, only the call's own result is reported (done if it succeeded,
        // unknown otherwise), and no local state is touched.
        if (!*alive) co_return failure ? ActionOutcome::unknown : ActionOutcome::done;
        if (!failure) {
            _forgetOrder(orderId, std::nullopt);
            _markSuccess();
            co_return ActionOutcome::done;
        }
        // An order already gone is what the cancel wanted, so it counts as done and is dropped
        // locally. No success is marked, because the request itself was refused.
        if (failure->isOrderGone()) {
            _forgetOrder(orderId, "cancel: ордер уже снят (" + std::to_string(*failure->retCode()) + ")");
            co_return ActionOutcome::done;
        }
        // A refusal that reached the exchange is final: there is no look-up and no repeat.
        if (!failure->isUnanswered()) {
            _setError(*failure);
            co_return ActionOutcome::failed;
        }
        // The request may have reached the exchange: ask before sending it again.
        auto confirming = _confirmCancelled(symbol, orderId);
        const LostAnswerCheck check = co_await std::move(confirming);
        if (!*alive) co_return check.outcome;
        if (check.outcome == ActionOutcome::done) {
            _markSuccess();
            co_return ActionOutcome::done;
        }
        // Repeats only while the look-up still sees the order active and attempts remain. A failed
        // look-up returns unknown, and an executed order returns failed.
        if (!check.mayRepeat || attempt >= kActionAttempts) {
            _setError(*failure);
            co_return check.outcome;
        }
        // Waits the REST client's delay for this attempt number, then posts the same body again.
        auto waiting = sleepFor(_clock, BybitRestClient::retryDelay(attempt));
        co_await std::move(waiting);
        if (!*alive) co_return ActionOutcome::unknown;
    }
}

// Decides a cancel whose answer was lost from the order's record. No record means done, an active
// status means failed but repeatable, and a failed look-up means unknown.
QCoro::Task<BybitExchangeClient::LostAnswerCheck> BybitExchangeClient::_confirmCancelled(std::string symbol,
                                                                                         std::string orderId) {
    auto alive = _alive;
    std::optional<Json> record;
    try {
        auto finding = _findOrderRecord(symbol, orderId);
        record = co_await std::move(finding);
    } catch (const BybitException& e) {
        if (*alive) logLine("проверка отмены " + orderId + " не удалась: " + e.displayMessage());
        co_return LostAnswerCheck{ActionOutcome::unknown};
    }
    if (!*alive) co_return LostAnswerCheck{ActionOutcome::unknown};
    if (!record) {
        _forgetOrder(orderId, "cancel: ордера уже нет");
        co_return LostAnswerCheck{ActionOutcome::done};
    }
    const std::string status = BybitJson::str(*record, "orderStatus");
    if (BybitMappers::isActiveStatus(status)) co_return LostAnswerCheck{ActionOutcome::failed, true};
    _forgetOrder(orderId, "cancel: ордер в статусе " + status);
    // An order that executed, wholly or partly, was not prevented by the cancel.
    if (status == "Filled" || status == "PartiallyFilledCanceled") co_return LostAnswerCheck{ActionOutcome::failed};
    co_return LostAnswerCheck{ActionOutcome::done};
}

QCoro::Task<ActionOutcome> BybitExchangeClient::amendOrderQty(Decimal newQty, std::string orderId,
                                                              std::string symbol) {
    // A zero or negative size is refused without a request.
    if (!newQty.isPositive()) co_return ActionOutcome::failed;
    // Only a cached order is checked locally. With a cached qty of 10, an amend to 10 or 12 fails
    // here with the not-smaller message. An uncached order goes to the exchange.
    if (const OpenOrder* cached = findIn(_orders, orderId); cached && newQty >= cached->qty) {
        _lastError = Message(std::string(msg::exchangeAmendNotSmaller));
        logLine("amend " + orderId + " rejected locally: " + newQty.toString() + " >= " + cached->qty.toString());
        co_return ActionOutcome::failed;
    }
    auto alive = _alive;
    nlohmann::ordered_json body;
    body["category"] = kLinear;
    body["symbol"] = symbol;
    body["orderId"] = orderId;
    body["qty"] = newQty.toString();
    for (int attempt = 1;; ++attempt) {
        auto calling = _call(_rest->post("/v5/order/amend", body));
        const CallResult call = co_await std::move(calling);
        const std::optional<BybitException>& failure = call.failure;
        if (!*alive) co_return failure ? ActionOutcome::unknown : ActionOutcome::done;
        if (!failure) {
            // The answer's time stamps the own amend, so a snapshot that left before it cannot
            // bring back the old size.
            _noteAmended(orderId, newQty, BybitJson::integer(call.answer, "time"));
            _markSuccess();
            co_return ActionOutcome::done;
        }
        // Unlike a cancel, an amend of a gone order has failed, because no order remains to carry
        // the new size.
        if (failure->isOrderGone()) {
            _forgetOrder(orderId, "amend: ордера уже нет (" + std::to_string(*failure->retCode()) + ")");
            co_return ActionOutcome::failed;
        }
        // "Unchanged" is also what a repeat of an amend already carried out gets: only the order
        // itself tells whether it has the wanted quantity.
        if (!failure->isUnanswered() && !failure->isNoChange()) {
            _setError(*failure);
            co_return ActionOutcome::failed;
        }
        auto confirming = _confirmAmended(newQty, orderId, symbol);
        const LostAnswerCheck check = co_await std::move(confirming);
        if (!*alive) co_return check.outcome;
        if (check.outcome == ActionOutcome::done) {
            logLine("amend " + orderId + ": ответ потерян или пуст, но размер уже " + newQty.toString());
            // No exchange time is known here, so the own-amend stamp is cleared rather than set.
            _noteAmended(orderId, newQty, std::nullopt);
            _markSuccess();
            co_return ActionOutcome::done;
        }
        // A no-change answer is never sent again, even when the order still shows another size;
        // only a lost answer may be repeated.
        if (!check.mayRepeat || !failure->isUnanswered() || attempt >= kActionAttempts) {
            _setError(*failure);
            co_return check.outcome;
        }
        auto waiting = sleepFor(_clock, BybitRestClient::retryDelay(attempt));
        co_await std::move(waiting);
        if (!*alive) co_return ActionOutcome::unknown;
    }
}

// Compares the order's current record with the wanted size. An active order with exactly newQty is
// done, and an active order with another size is failed but repeatable. A missing or inactive
// order is failed and forgotten, and a failed look-up is unknown.
QCoro::Task<BybitExchangeClient::LostAnswerCheck> BybitExchangeClient::_confirmAmended(Decimal newQty,
                                                                                       std::string orderId,
                                                                                       std::string symbol) {
    auto alive = _alive;
    std::optional<Json> record;
    try {
        auto finding = _findOrderRecord(symbol, orderId);
        record = co_await std::move(finding);
    } catch (const BybitException& e) {
        if (*alive) logLine("проверка amend " + orderId + " не удалась: " + e.displayMessage());
        co_return LostAnswerCheck{ActionOutcome::unknown};
    }
    if (!*alive) co_return LostAnswerCheck{ActionOutcome::unknown};
    if (!record) {
        _forgetOrder(orderId, "amend: ордер исчез до подтверждения");
        co_return LostAnswerCheck{ActionOutcome::failed};
    }
    const std::string status = BybitJson::str(*record, "orderStatus");
    if (BybitMappers::isActiveStatus(status)) {
        if (BybitJson::dec(*record, "qty") == newQty) co_return LostAnswerCheck{ActionOutcome::done};
        co_return LostAnswerCheck{ActionOutcome::failed, true};
    }
    _forgetOrder(orderId, "amend: ордер уже в статусе " + status);
    co_return LostAnswerCheck{ActionOutcome::failed};
}

std::pair<std::string, std::string> BybitExchangeClient::_reduceAttempt(int positionIdx, const Decimal& qty,
                                                                        const std::string& symbol) {
    // One reading of the REST client's time serves the purge, the window check and the new
    // attempt's creation time.
    const std::int64_t now = _rest->nowMs();
    for (auto it = _reduceAttempts.begin(); it != _reduceAttempts.end();) {
        // Entries older than kReducePurgeMs are dropped first, so the map holds only recent
        // attempts.
        if (now - it->second.createdAt > kReducePurgeMs) {
            it = _reduceAttempts.erase(it);
        } else {
            ++it;
        }
    }
    const std::string seed = BybitOrderIds::reduceSeed(positionIdx, qty, symbol);
    int retry = 0;
    if (auto it = _reduceAttempts.find(seed); it != _reduceAttempts.end()) {
        // A fresh attempt that is still pending hands back its own orderLinkId, so a repeated
        // reduce resends the same id. A fresh settled attempt moves to the next retry number, and
        // one outside kReduceWindowMs starts again at 0.
        const bool fresh = now - it->second.createdAt <= kReduceWindowMs;
        if (fresh && it->second.pending) return {seed, it->second.orderLinkId};
        retry = fresh ? it->second.retry + 1 : 0;
    }
    ReduceAttempt attempt{BybitOrderIds::reduceLinkId(now, positionIdx, qty, retry, symbol), now, retry, true};
    // Replaces any earlier attempt under the same seed; the new one stays pending until
    // _settleAttempt.
    _reduceAttempts[seed] = attempt;
    return {seed, attempt.orderLinkId};
}

void BybitExchangeClient::_settleAttempt(const std::string& seed, const std::string& orderLinkId) {
    auto it = _reduceAttempts.find(seed);
    // Clears only the attempt that still carries this orderLinkId, so settling an older id cannot
    // release a newer pending attempt.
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
    // The cached leg caps the size: with size 3 and a request for 5, 3 is sent and 3 becomes the
    // size before. With no cached leg, the qty goes out as asked, and a lost answer then cannot be
    // checked against the position.
    if (const Position* p = findIn(_positions, BybitMappers::positionKey(symbol, positionIdx))) {
        if (qty > p->size) qty = p->size;
        sizeBefore = p->size;
    }
    // Closing a long leg sells; closing anything else buys.
    const std::string orderSide = _isLong(side) ? "Sell" : "Buy";
    // The time sync is awaited before the attempt is taken, so a client that closes meanwhile
    // sends nothing and leaves no pending attempt.
    auto syncing = _rest->ensureTimeSynced();
    co_await std::move(syncing);
    if (!*alive) co_return ActionOutcome::unknown;

    const auto attempt = _reduceAttempt(positionIdx, qty, symbol);
    const std::string seed = attempt.first;
    std::string orderLinkId = attempt.second;
    nlohmann::ordered_json body;
    body["category"] = kLinear;
    body["symbol"] = symbol;
    body["side"] = orderSide;
    body["orderType"] = "Market";
    body["qty"] = qty.toString();
    body["reduceOnly"] = true;
    body["positionIdx"] = positionIdx;
    // Sent at most twice: again only when the look-up by orderLinkId showed that nothing of the
    // first one executed.
    for (bool repeated = false;; repeated = true) {
        // Set on every pass, because a refused first order is replaced by one with a new id.
        body["orderLinkId"] = orderLinkId;
        auto calling = _call(_rest->post("/v5/order/create", body));
        const CallResult call = co_await std::move(calling);
        const std::optional<BybitException>& failure = call.failure;
        if (!*alive) co_return failure ? ActionOutcome::unknown : ActionOutcome::done;
        if (!failure) {
            _settleAttempt(seed, orderLinkId);
            _markSuccess();
            logLine("reduced " + symbol + " " + side + " by " + qty.toString());
            co_return ActionOutcome::done;
        }
        // A duplicate means the exchange already holds an order with this orderLinkId, so the
        // reduce was accepted earlier.
        if (failure->isDuplicateOrder()) {
            _settleAttempt(seed, orderLinkId);
            _markSuccess();
            logLine("reduce " + symbol + ": биржа вернула дубликат " + orderLinkId + " — ордер уже принят");
            co_return ActionOutcome::done;
        }
        if (!failure->isUnanswered()) {
            // A definite refusal settles the attempt, so a later reduce within the window gets a
            // new orderLinkId.
            _settleAttempt(seed, orderLinkId);
            _setError(*failure);
            co_return ActionOutcome::failed;
        }
        // Only the first lost answer is looked up by orderLinkId; a second lost answer goes
        // straight to the position check.
        if (!repeated) {
            // The exchange may have taken the order: ask for it by its orderLinkId before anything
            // is sent again.
            auto checking = _checkPlaced(symbol, orderLinkId);
            const PlacedCheck check = co_await std::move(checking);
            if (!*alive) co_return ActionOutcome::unknown;
            if (check.placed == Placed::executed) {
                _settleAttempt(seed, orderLinkId);
                _markSuccess();
                logLine("reduce " + symbol + ": ответ потерян, но ордер " + orderLinkId + " уже в статусе " +
                        check.status + ", исполнено " + check.executed.toString());
                // The leg as it is now, so the next evaluation does not cut it again before the
                // stream tells.
                try {
                    auto refreshing = _refreshPosition(positionIdx, symbol);
                    co_await std::move(refreshing);
                } catch (const BybitException& e) {
                    if (*alive) logLine("проверка сокращения " + symbol + " не удалась: " + e.displayMessage());
                }
                co_return ActionOutcome::done;
            }
            // Absent keeps the pending attempt and its id. Refused settles it, so within the
            // window _reduceAttempt hands out retry + 1 with a new id.
            if (check.placed == Placed::absent || check.placed == Placed::refused) {
                if (check.placed == Placed::absent) {
                    // Never taken: the same orderLinkId still guards against a double execution.
                    logLine("reduce " + symbol + ": ответ потерян, ордера " + orderLinkId +
                            " на бирже нет — отправляю ещё раз");
                } else {
                    // Taken and ended without execution: its orderLinkId is used up, a new
                    // attempt gets its own.
                    _settleAttempt(seed, orderLinkId);
                    logLine("reduce " + symbol + ": ответ потерян, ордер " + orderLinkId + " в статусе " +
                            check.status + " без исполнения — отправляю заново");
                    orderLinkId = _reduceAttempt(positionIdx, qty, symbol).second;
                }
                // The wait before the second send is always the first retry delay.
                auto waiting = sleepFor(_clock, BybitRestClient::retryDelay(1));
                co_await std::move(waiting);
                if (!*alive) co_return ActionOutcome::unknown;
                continue;
            }
            // Still open with nothing executed, or the look-up failed: the position tells.
        }
        // The position decides: the size before minus qty must be reached, and any failure
        // reported is the original one.
        auto settling = _settleLostAnswer(*failure, _confirmReduced(positionIdx, qty, sizeBefore, symbol));
        const ActionOutcome checked = co_await std::move(settling);
        if (!*alive) co_return checked;
        if (checked == ActionOutcome::done) {
            _settleAttempt(seed, orderLinkId);
            logLine("reduce " + symbol + ": ответ потерян, но позиция уже срезана");
        }
        // Otherwise the attempt stays pending: a repeat within the window sends the same orderLinkId.
        co_return checked;
    }
}

QCoro::Task<std::optional<Json>> BybitExchangeClient::_findOrderByLinkId(std::string symbol,
                                                                         std::string orderLinkId) {
    // Searches the real-time list first, then the history, so an order that has already ended is
    // found too.
    static constexpr const char* kLists[] = {"/v5/order/realtime", "/v5/order/history"};
    auto alive = _alive;
    for (const char* path : kLists) {
        QueryParams params{{"category", kLinear}, {"symbol", symbol}, {"orderLinkId", orderLinkId}};
        auto request = _rest->get(path, params);
        const Json answer = co_await std::move(request);
        if (!*alive) co_return std::nullopt;
        const Json* result = BybitJson::member(answer, "result");
        const Json* list = result ? BybitJson::member(*result, "list") : nullptr;
        const auto rows = list ? BybitJson::asList(*list) : std::vector<const Json*>{};
        // Only a row that carries the id counts: an answer listing other orders proves nothing.
        for (const Json* row : rows) {
            if (BybitJson::str(*row, "orderLinkId") == orderLinkId) co_return *row;
        }
    }
    co_return std::nullopt;
}

// Classifies an order sent with this orderLinkId. A failed look-up is unknown, no row is absent,
// and any executed quantity is executed. An active status with nothing executed is standing, and
// anything else is refused.
QCoro::Task<BybitExchangeClient::PlacedCheck> BybitExchangeClient::_checkPlaced(std::string symbol,
                                                                               std::string orderLinkId) {
    auto alive = _alive;
    std::optional<Json> record;
    try {
        auto finding = _findOrderByLinkId(symbol, orderLinkId);
        record = co_await std::move(finding);
    } catch (const BybitException& e) {
        if (*alive) logLine("проверка ордера " + orderLinkId + " не удалась: " + e.displayMessage());
        co_return PlacedCheck{Placed::unknown, {}, {}};
    }
    if (!*alive) co_return PlacedCheck{Placed::unknown, {}, {}};
    if (!record) co_return PlacedCheck{Placed::absent, {}, {}};
    const std::string status = BybitJson::str(*record, "orderStatus");
    Decimal executed = BybitJson::dec(*record, "cumExecQty");
    // A Filled row that reports no cumulative execution falls back to its qty, so it still counts
    // as executed.
    if (status == "Filled" && !executed.isPositive()) executed = BybitJson::dec(*record, "qty");
    // Cancelled and rejected orders of derivatives may have executed in part.
    if (executed.isPositive()) co_return PlacedCheck{Placed::executed, status, executed};
    if (BybitMappers::isActiveStatus(status)) co_return PlacedCheck{Placed::standing, status, executed};
    co_return PlacedCheck{Placed::refused, status, executed};
}

// Fetches the symbol's positions, replaces or removes the one cached leg under its key, publishes,
// and returns its size, or a default Decimal when the leg is gone. Throws closed when the client
// went away during the fetch.
QCoro::Task<Decimal> BybitExchangeClient::_refreshPosition(int positionIdx, std::string symbol) {
    auto alive = _alive;
    QueryParams params{{"category", kLinear}, {"symbol", symbol}};
    auto fetching = _fetchAllPages("/v5/position/list", params, 200);
    const Json rows = co_await std::move(fetching);
    if (!*alive) throw BybitException::closed("/v5/position/list");
    const std::vector<Position> fetched = BybitMappers::positions(rows);
    const std::string key = BybitMappers::positionKey(symbol, positionIdx);
    // Stamped before the local change, so a snapshot older than this fetch does not overwrite it.
    _positionLedger.beginPush();
    _positionLedger.touch(key);
    std::optional<Position> now;
    for (const auto& p : fetched) {
        // When several rows match, the last one wins.
        if (p.symbol == symbol && p.positionIdx == positionIdx) now = p;
    }
    if (now) {
        storeIn(_positions, key, *now);
    } else {
        eraseFrom(_positions, key);
    }
    _publishPositions();
    co_return now ? Decimal(now->size) : Decimal();
}

QCoro::Task<ActionOutcome> BybitExchangeClient::_confirmReduced(int positionIdx, Decimal qty,
                                                                std::optional<Decimal> sizeBefore,
                                                                std::string symbol) {
    // Without the size before there is nothing to compare, so the outcome is unknown, as it is
    // when the refresh fails.
    if (!sizeBefore) {
        logLine("проверка сокращения " + symbol + " невозможна: размер «до» неизвестен");
        co_return ActionOutcome::unknown;
    }
    auto alive = _alive;
    Decimal sizeNow;
    try {
        auto refreshing = _refreshPosition(positionIdx, symbol);
        sizeNow = co_await std::move(refreshing);
    } catch (const BybitException& e) {
        if (*alive) logLine("проверка сокращения " + symbol + " не удалась: " + e.displayMessage());
        co_return ActionOutcome::unknown;
    }
    if (!*alive) co_return ActionOutcome::unknown;
    // Done when the leg shrank by at least qty. For example, with a size before of 5 and qty 2, a
    // size now of 3 or less is done, while 4 is failed.
    co_return sizeNow <= *sizeBefore - qty ? ActionOutcome::done : ActionOutcome::failed;
}

}  // namespace veltrane
