#pragma once

#include <string>

#include "domain/models/decimal.h"
#include "domain/models/timestamp.h"

namespace veltrane {

// A recent increase of one leg as the engine sees it.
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
};

}  // namespace veltrane
