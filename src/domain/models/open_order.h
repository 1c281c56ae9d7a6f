#pragma once

#include <optional>
#include <string>

#include "domain/models/decimal.h"
#include "domain/models/enums.h"

namespace veltrane {

// One working order.
struct OpenOrder {
    std::string orderId;
    std::string symbol;
    // Read once from the exchange's text, whatever its case (the exchange mapper); everything after
    // compares this.
    OrderSide side = OrderSide::buy;
    Decimal qty;       // total quantity, the filled part included
    Decimal filled;
    std::optional<Decimal> price;  // none when absent or 0 and below
    bool reduceOnly = false;
    OrderType type = OrderType::unknown;
    int positionIdx = 0;
    std::optional<Decimal> triggerPrice;  // none when absent or 0 and below
    // Closes the position when it triggers (the exchange's closeOnTrigger): never an entry.
    bool closeOnTrigger = false;

    bool isBuy() const { return side == OrderSide::buy; }
    // "OpenOrder(id BTCUSDT Buy qty=0.05 filled=0 reduceOnly=false)"
    std::string toString() const;
    friend bool operator==(const OpenOrder&, const OpenOrder&) = default;
};

}  // namespace veltrane
