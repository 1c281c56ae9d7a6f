#pragma once

#include <string>

#include "domain/models/decimal.h"

namespace veltrane {

// Trading rules of one symbol.
struct Instrument {
    std::string symbol;
    Decimal qtyStep;
    Decimal minOrderQty;
    Decimal tickSize;

    // "Instrument(BTCUSDT, step=0.001, min=0.001, tick=0.1)"
    std::string toString() const;
    friend bool operator==(const Instrument&, const Instrument&) = default;
};

}  // namespace veltrane
