/*
 * Shorthand builders for limit-engine tests. Each amount is written as a string and parsed with
 * Decimal::fromString, and an optional left as nullopt leaves its field unset. standardEngine
 * always builds the engine with 0.005, the 0.5% tolerance the skip messages quote. decideWithSkips
 * runs decide and keeps the skip records it reports beside the decision, so tests can check why an
 * order was left alone.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "domain/engine/limit_engine.h"

namespace veltrane::testutil {

// A nullopt limit keeps RiskLimits' default for that field; the policy defaults to shrink.
inline RiskLimits limits(std::optional<const char*> position, std::optional<const char*> entry,
                         EntryViolationPolicy policy = EntryViolationPolicy::shrink) {
    RiskLimits l;
    if (position) l.maxPositionValue = Decimal::fromString(*position);
    if (entry) l.maxEntryValue = Decimal::fromString(*entry);
    l.entryPolicy = policy;
    return l;
}

// The tests use idx 0 for one-way legs and 1 and 2 for hedge long and short legs; mark and entry
// default to zero.
inline Position leg(const std::string& symbol, PositionSide side, const char* size, const char* notional,
                    int idx = 0, const char* mark = "0", const char* entry = "0") {
    Position p;
    p.symbol = symbol;
    p.side = side;
    p.size = Decimal::fromString(size);
    p.notional = Decimal::fromString(notional);
    p.markPrice = Decimal::fromString(mark);
    p.entryPrice = Decimal::fromString(entry);
    p.positionIdx = idx;
    return p;
}

// A nullopt price leaves price unset, as for a market order with no price; filled defaults to
// nothing executed.
inline OpenOrder order(const std::string& id, const std::string& symbol, OrderSide side, const char* qty,
                       std::optional<const char*> price, OrderType type = OrderType::limit, int idx = 0,
                       const char* filled = "0") {
    OpenOrder o;
    o.orderId = id;
    o.symbol = symbol;
    o.side = side;
    o.qty = Decimal::fromString(qty);
    o.filled = Decimal::fromString(filled);
    if (price) o.price = Decimal::fromString(*price);
    o.type = type;
    o.positionIdx = idx;
    return o;
}

inline Instrument rules(const std::string& symbol, const char* step = "0.001", const char* min = "0.001") {
    // Step and minimum lot default to 0.001; the third decimal is always 0.1 here.
    return Instrument{symbol, Decimal::fromString(step), Decimal::fromString(min), Decimal::fromString("0.1")};
}

inline LimitEngine standardEngine() { return LimitEngine(Decimal::fromString("0.005")); }

struct Decided {
    EngineDecision decision;
    std::vector<EngineSkip> skips;

    // Both the code and the exact message text must match the same skip.
    bool hasSkip(SkipCode code, const std::string& message) const {
        for (const auto& s : skips) {
            if (s.code == code && s.message == message) return true;
        }
        return false;
    }
};

inline Decided decideWithSkips(const EngineSnapshot& s) {
    Decided d;
    // Passing the vector's address has decide append a record for each order it leaves alone.
    d.decision = standardEngine().decide(s, &d.skips);
    return d;
}

}  // namespace veltrane::testutil
