/*
 * Builds the one-line text forms of the domain records for logs and messages, and the key that
 * names one leg of a position. Each form is assembled field by field from the record's own
 * toString or enum name. A leg increase prints its time either ISO style with a "T" or as local
 * date and time with a blank. One shared empty engine decision is handed out by reference.
 */
#include <string>

#include "domain/models/enforcement_action.h"
#include "domain/models/instrument.h"
#include "domain/models/leg_increase.h"
#include "domain/models/open_order.h"
#include "domain/models/position.h"

namespace veltrane {

// One text key per symbol and position index, e.g. "BTCUSDT" and 1 give "BTCUSDT#1", so increases
// on the same leg share a key.
std::string legKey(const std::string& symbol, int positionIdx) {
    return symbol + "#" + std::to_string(positionIdx);
}

std::string Position::toString() const {
    return "Position(" + symbol + " " + std::string(enumName(side)) + " size=" + size.toString() +
           " notional=" + notional.toString() + " x" + leverage.toString() + ")";
}

std::string OpenOrder::toString() const {
    return "OpenOrder(" + orderId + " " + symbol + " " + std::string(enumName(side)) + " qty=" + qty.toString() +
           " filled=" + filled.toString() + " reduceOnly=" + (reduceOnly ? "true" : "false") + ")";
}

std::string Instrument::toString() const {
    return "Instrument(" + symbol + ", step=" + qtyStep.toString() + ", min=" +
           minOrderQty.toString() + ", tick=" + tickSize.toString() + ")";
}

std::string LegIncrease::key() const { return legKey(symbol, positionIdx); }

std::string LegIncrease::toString() const {
    return "LegIncrease(" + key() + " +" + qty.toString() + " по " + price.toString() + " с " +
           toIso8601Local(since) + ")";
}

std::string LegIncrease::toLocalString() const {
    return "LegIncrease(" + key() + " qty=" + qty.toString() + " price=" + price.toString() +
           " since=" + toLocalDateTimeText(since) + ")";
}

// Built once on first call; the returned reference stays valid until the program ends.
const EngineDecision& EngineDecision::empty() {
    static const EngineDecision kEmpty;
    return kEmpty;
}

std::string EngineSkip::toString() const {
    return "EngineSkip(" + std::string(enumName(code)) + " " + symbol + ": " + message + ")";
}

}  // namespace veltrane
