#pragma once

#include <string>

#include "domain/models/decimal.h"
#include "domain/models/enums.h"

namespace veltrane {

// One leg of an open position.
struct Position {
    std::string symbol;
    PositionSide side = PositionSide::long_;
    Decimal size;          // absolute quantity
    Decimal entryPrice;    // 0 when the exchange gives none
    Decimal markPrice;     // 0 when the exchange gives none
    Decimal notional;      // USDT value of the leg
    Decimal leverage = 1;  // 1 when the exchange gives none
    Decimal unrealisedPnl;
    int positionIdx = 0;  // 0 one-way; 1 long leg, 2 short leg in hedge mode

    // "Position(BTCUSDT long size=0.4 notional=12000 x10)"
    std::string toString() const;
    friend bool operator==(const Position&, const Position&) = default;
};

// The text identifying one position leg: symbol + "#" + positionIdx.
std::string legKey(const std::string& symbol, int positionIdx);

}  // namespace veltrane
