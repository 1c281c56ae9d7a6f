/*
 * Builds client order ids for position reductions from a hash of the symbol, position index,
 * quantity, current minute and retry count. Repeats in the same minute with the same retry number
 * get the same id.
 */
#include "data/bybit/bybit_order_ids.h"

#include "data/bybit/bybit_signature.h"

namespace veltrane::BybitOrderIds {

std::string reduceSeed(int positionIdx, const Decimal& qty, const std::string& symbol) {
    return symbol + "|" + std::to_string(positionIdx) + "|" + qty.toString();
}

std::string reduceLinkId(std::int64_t nowMs, int positionIdx, const Decimal& qty, int retry,
                         const std::string& symbol) {
    // Integer division maps every time within one 60000 ms window to the same minute, so a repeat
    // after the minute turns gets a new id.
    const std::int64_t minute = nowMs / 60000;
    const std::string digest = BybitSignature::sha256Hex(reduceSeed(positionIdx, qty, symbol) + "|" +
                                                        std::to_string(minute) + "|" +
                                                        std::to_string(retry));
    return std::string(kLinkIdPrefix) + "-" + digest.substr(0, kHashLength);
}

}  // namespace veltrane::BybitOrderIds
