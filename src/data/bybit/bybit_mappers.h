#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/bybit/bybit_json.h"
#include "domain/models/decimal.h"
#include "domain/models/instrument.h"
#include "domain/models/open_order.h"
#include "domain/models/position.h"

namespace veltrane {

// Exchange rows to domain records. The REST snapshots, the confirmation queries and the pushed
// stream rows all go through here, so a row means the same whichever way it arrived.
namespace BybitMappers {

// "New", "PartiallyFilled", "Untriggered", "Triggered".
bool isActiveStatus(std::string_view status);
// Stop order types that can only close a position.
bool isClosingStopType(std::string_view stopOrderType);

// symbol + "#" + positionIdx; positions are keyed by this text everywhere in the adapter.
std::string positionKey(const std::string& symbol, long long positionIdx);

OrderType orderType(std::string_view text);

// One row to one record, or none when the row does not count (flat position, missing ids).
std::optional<Position> position(const Json& row);
std::optional<OpenOrder> order(const Json& row);
std::optional<Instrument> instrument(const Json& row);

// The JSON objects of an array, mapped; rows that map to nothing are dropped.
std::vector<Position> positions(const Json& rows);
// Only rows whose "orderStatus" is active.
std::vector<OpenOrder> activeOrders(const Json& rows);

// USDT equity of a wallet-balance "list": the USDT coin row's equity (or wallet balance), else
// the account's total equity, else 0.
Decimal equityUsdt(const Json& accountRows);

// Transaction-log rows that are the day's trading result: trades (cash flow and fee), funding
// settlements and liquidations. Transfers, bonuses, interest and the rest are money moved, not
// won or lost.
bool isTradingResultType(std::string_view type);
// The sum of "change" over such rows; none when one of them has no readable change (a figure
// missing a row would look better than the day was).
std::optional<Decimal> realisedChange(const Json& rows);
// The exchange's clock from a "/v5/market/time" answer (timeNano, else timeSecond, else "time");
// none without any.
std::optional<std::int64_t> exchangeTimeMs(const Json& answer);

// Step used when an instrument gives neither a step nor a minimum: 0.001.
const Decimal& fallbackQtyStep();

}  // namespace BybitMappers

}  // namespace veltrane
