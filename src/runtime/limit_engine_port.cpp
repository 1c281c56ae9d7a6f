/*
 * Builds a leg increase's leg key from its symbol and position index, and a readable text of it
 * with quantity, price and start time.
 */
#include "runtime/limit_engine_port.h"

namespace veltrane::runtime {

std::string LegIncrease::key() const { return legKey(symbol, positionIdx); }

std::string LegIncrease::toString() const {
    return "LegIncrease(" + key() + " qty=" + qty.toString() + " price=" + price.toString() +
           " since=" + toLocalDateTimeText(since) + ")";
}

}  // namespace veltrane::runtime
