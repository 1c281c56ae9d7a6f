/*
 * Turns exchange JSON rows into Position, OpenOrder and Instrument records, and reads account
 * equity, the realised trading change and the exchange clock from whole answers. Each single-row
 * mapper returns nothing when the row lacks the fields that identify it. The list mappers call a
 * single-row mapper on each object element, skipping non-objects and rows that map to nothing.
 * Fields are read through the BybitJson helpers; sides, order types and result types are compared
 * ignoring ASCII case, while status and stop-type lookups are exact.
 */
#include "data/bybit/bybit_mappers.h"

#include <array>

namespace veltrane::BybitMappers {

namespace {

using namespace BybitJson;

// ASCII-only case fold: only A–Z shift by 32, so any other byte must match exactly, and texts of
// different length never match.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

// Matched exactly, case included, so "new" or "Filled" counts as not active.
constexpr std::array<std::string_view, 4> kActiveStatuses{"New", "PartiallyFilled", "Untriggered",
                                                          "Triggered"};
constexpr std::array<std::string_view, 9> kClosingStopTypes{
    "TakeProfit",      "StopLoss",    "TrailingStop", "PartialTakeProfit",      "PartialStopLoss",
    "MmRateClose",     "tpslOrder",   "OcoOrder",     "BidirectionalTpslOrder"};

const Json kEmptyObject = Json::object();

// Returns a shared empty object when the member is absent or not an object, so the field reads
// that follow find nothing instead of needing a null check.
const Json& objectOrEmpty(const Json& row, std::string_view key) {
    const Json* v = member(row, key);
    return v && v->is_object() ? *v : kEmptyObject;
}

}  // namespace

// Built once, on the first call, and returned by reference.
const Decimal& fallbackQtyStep() {
    static const Decimal step = Decimal::fromString("0.001");
    return step;
}

bool isActiveStatus(std::string_view status) {
    for (auto s : kActiveStatuses) {
        if (s == status) return true;
    }
    return false;
}

bool isClosingStopType(std::string_view stopOrderType) {
    for (auto s : kClosingStopTypes) {
        if (s == stopOrderType) return true;
    }
    return false;
}

// For example, ("BTCUSDT", 2) gives "BTCUSDT#2".
std::string positionKey(const std::string& symbol, long long positionIdx) {
    return symbol + "#" + std::to_string(positionIdx);
}

OrderType orderType(std::string_view text) {
    if (equalsIgnoreCase(text, "limit")) return OrderType::limit;
    if (equalsIgnoreCase(text, "market")) return OrderType::market;
    return OrderType::unknown;
}

std::optional<Position> position(const Json& row) {
    const Decimal size = dec(row, "size");
    // A size that is not positive is a flat position and yields no record.
    if (!size.isPositive()) return std::nullopt;
    std::string symbol = str(row, "symbol");
    if (symbol.empty()) return std::nullopt;
    Position p;
    p.symbol = std::move(symbol);
    p.size = size;
    p.positionIdx = static_cast<int>(integer(row, "positionIdx"));
    p.markPrice = dec(row, "markPrice");
    // A readable positionValue is used as it is; otherwise the notional is derived, e.g. size 0.5
    // at mark 60000 gives 30000.
    if (auto value = decOrNull(row, "positionValue")) {
        p.notional = *value;
    } else {
        p.notional = size * p.markPrice;
    }
    const std::string side = str(row, "side");
    if (equalsIgnoreCase(side, "buy")) {
        p.side = PositionSide::long_;
    } else if (equalsIgnoreCase(side, "sell")) {
        p.side = PositionSide::short_;
    } else {
        // Without a readable side, positionIdx 2 is taken as short and any other index as long.
        p.side = p.positionIdx == 2 ? PositionSide::short_ : PositionSide::long_;
    }
    p.entryPrice = decAny(row, {"avgPrice", "entryPrice"});
    p.leverage = dec(row, "leverage", Decimal(1));
    p.unrealisedPnl = decAny(row, {"unrealisedPnl", "unrealizedPnl"});
    return p;
}

std::optional<OpenOrder> order(const Json& row) {
    std::string orderId = str(row, "orderId");
    std::string symbol = str(row, "symbol");
    if (orderId.empty() || symbol.empty()) return std::nullopt;
    OpenOrder o;
    o.orderId = std::move(orderId);
    o.symbol = std::move(symbol);
    // An absent or non-positive price or trigger stays unset, so a zero trigger does not make the
    // order conditional.
    if (auto price = decOrNull(row, "price"); price && price->isPositive()) o.price = *price;
    if (auto trigger = decOrNull(row, "triggerPrice"); trigger && trigger->isPositive()) {
        o.triggerPrice = *trigger;
    }
    std::string stopType = str(row, "stopOrderType");
    // The exchange writes "UNKNOWN" here for plain orders; it is no stop type.
    if (equalsIgnoreCase(stopType, "unknown")) stopType.clear();
    // A positive trigger or a real stop type makes the order conditional, and this overrides
    // orderType below.
    const bool conditional = o.triggerPrice.has_value() || !stopType.empty();
    // The one place the side is read: "Buy" in any case is a buy, anything else a sell.
    o.side = equalsIgnoreCase(str(row, "side"), "buy") ? OrderSide::buy : OrderSide::sell;
    o.qty = dec(row, "qty");
    o.filled = dec(row, "cumExecQty");
    // Closing stop types such as TakeProfit count as reduce-only even when the row's own
    // reduceOnly flag is false.
    o.reduceOnly = boolean(row, "reduceOnly") || isClosingStopType(stopType);
    o.closeOnTrigger = boolean(row, "closeOnTrigger");
    // E.g. a "Limit" row with triggerPrice 65000 maps to conditional; without a trigger or stop
    // type "Limit" maps to limit, and unrecognised text maps to unknown.
    o.type = conditional ? OrderType::conditional : orderType(str(row, "orderType"));
    o.positionIdx = static_cast<int>(integer(row, "positionIdx"));
    return o;
}

std::optional<Instrument> instrument(const Json& row) {
    std::string symbol = str(row, "symbol");
    if (symbol.empty()) return std::nullopt;
    const Json& lot = objectOrEmpty(row, "lotSizeFilter");
    const Json& price = objectOrEmpty(row, "priceFilter");
    Instrument i;
    i.symbol = std::move(symbol);
    i.minOrderQty = dec(lot, "minOrderQty");
    i.qtyStep = decAny(lot, {"qtyStep", "basePrecision"}, Decimal(0));
    // A missing or non-positive step falls back to the minimum order quantity, and when that is
    // not positive either, to 0.001, so qtyStep ends positive.
    if (!i.qtyStep.isPositive()) {
        i.qtyStep = i.minOrderQty.isPositive() ? i.minOrderQty : fallbackQtyStep();
    }
    i.tickSize = dec(price, "tickSize");
    return i;
}

std::vector<Position> positions(const Json& rows) {
    std::vector<Position> out;
    // Anything but an array yields an empty list.
    if (!rows.is_array()) return out;
    out.reserve(rows.size());
    for (const auto& row : rows) {
        if (!row.is_object()) continue;
        if (auto p = position(row)) out.push_back(std::move(*p));
    }
    return out;
}

std::vector<OpenOrder> activeOrders(const Json& rows) {
    std::vector<OpenOrder> out;
    if (!rows.is_array()) return out;
    out.reserve(rows.size());
    for (const auto& row : rows) {
        if (!row.is_object()) continue;
        const Json* status = member(row, "orderStatus");
        // A missing or null status becomes empty text, which is not active, so such rows are
        // dropped.
        const std::string text = status && !status->is_null() ? textOf(*status) : std::string();
        if (!isActiveStatus(text)) continue;
        if (auto o = order(row)) out.push_back(std::move(*o));
    }
    return out;
}

Decimal equityUsdt(const Json& accountRows) {
    // Accounts are taken in order. The first account with a USDT coin row carrying equity or
    // walletBalance decides; otherwise that account's totalEquity does. A later account is reached
    // only when neither is readable.
    for (const Json* account : asList(accountRows)) {
        const Json* coins = member(*account, "coin");
        if (coins) {
            for (const Json* coin : asList(*coins)) {
                std::string name = str(*coin, "coin");
                for (char& c : name) {
                    // Upper-cases the coin name in ASCII so "usdt" also matches.
                    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
                }
                if (name != "USDT") continue;
                // Equity wins over walletBalance; a USDT row with neither lets the scan go on to
                // the account's totalEquity.
                if (auto v = decOrNull(*coin, "equity")) return *v;
                if (auto v = decOrNull(*coin, "walletBalance")) return *v;
            }
        }
        if (auto total = decOrNull(*account, "totalEquity")) return *total;
    }
    return Decimal();
}

bool isTradingResultType(std::string_view type) {
    return equalsIgnoreCase(type, "TRADE") || equalsIgnoreCase(type, "SETTLEMENT") ||
           equalsIgnoreCase(type, "LIQUIDATION");
}

std::optional<Decimal> realisedChange(const Json& rows) {
    Decimal sum;
    for (const Json* row : asList(rows)) {
        if (!isTradingResultType(str(*row, "type"))) continue;
        const auto change = decOrNull(*row, "change");
        // One unreadable change voids the whole sum: changes -1.5 and 2 give 0.5, but -1.5 and a
        // missing change give none.
        if (!change) return std::nullopt;
        sum += *change;
    }
    // Without any trading rows this is the default Decimal.
    return sum;
}

std::optional<std::int64_t> exchangeTimeMs(const Json& answer) {
    if (const Json* result = member(answer, "result")) {
        // timeNano is text, so it is trimmed and parsed; e.g. 5000000000 ns becomes 5000 ms.
        if (const auto nano = parseInteger(trim(str(*result, "timeNano"))); nano && *nano > 0) return *nano / 1000000;
        // Reached only when timeNano is missing, unreadable or not positive.
        if (const auto seconds = integer(*result, "timeSecond", 0); seconds > 0) return seconds * 1000;
    }
    // The top-level "time" is taken as already in milliseconds.
    if (const auto ms = integer(answer, "time", 0); ms > 0) return ms;
    return std::nullopt;
}

}  // namespace veltrane::BybitMappers
