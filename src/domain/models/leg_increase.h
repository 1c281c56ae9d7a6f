#pragma once

#include <string>

#include "domain/models/decimal.h"
#include "domain/models/timestamp.h"

namespace veltrane {

// A recent increase of one position leg: produced by the runtime's entry tracker, read by the
// engine's entry check.
struct LegIncrease {
    std::string symbol;
    int positionIdx = 0;
    Decimal qty;    // quantity added in the current burst
    Decimal price;  // price used to value it
    Timestamp since;

    std::string key() const;
    Decimal notional() const { return qty * price; }
    // "LegIncrease(BTCUSDT#0 +0.05 по 30000 с 2024-05-01T12:30:45.123)"
    std::string toString() const;
    // The tracker's diagnostic form, fields named and the time as local date and time:
    // "LegIncrease(BTCUSDT#0 qty=0.05 price=30000 since=2024-05-01 12:30:45.123)"
    std::string toLocalString() const;
    friend bool operator==(const LegIncrease&, const LegIncrease&) = default;
};

}  // namespace veltrane
