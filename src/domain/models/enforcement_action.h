#pragma once

#include <string>
#include <variant>
#include <vector>

#include "domain/models/decimal.h"
#include "domain/models/enums.h"

namespace veltrane {

struct CancelOrderAction {
    std::string symbol;
    std::string message;
    std::string orderId;
    friend bool operator==(const CancelOrderAction&, const CancelOrderAction&) = default;
};

// Sets the order's total quantity (the filled part included) to newQty.
struct AmendOrderAction {
    std::string symbol;
    std::string message;
    std::string orderId;
    Decimal newQty;
    friend bool operator==(const AmendOrderAction&, const AmendOrderAction&) = default;
};

// Closes qty of a leg with a reduce-only market order. positionSide is the side of the position
// itself in the exchange's text ("Buy" for a long leg, "Sell" for a short one).
struct ReducePositionAction {
    std::string symbol;
    std::string message;
    Decimal qty;
    std::string positionSide;
    int positionIdx = 0;
    friend bool operator==(const ReducePositionAction&, const ReducePositionAction&) = default;
};

using EnforcementAction = std::variant<CancelOrderAction, AmendOrderAction, ReducePositionAction>;

inline const std::string& actionSymbol(const EnforcementAction& a) {
    return std::visit([](const auto& x) -> const std::string& { return x.symbol; }, a);
}
inline const std::string& actionMessage(const EnforcementAction& a) {
    return std::visit([](const auto& x) -> const std::string& { return x.message; }, a);
}

// Ordered actions: position reductions first, then order cuts.
struct EngineDecision {
    std::vector<EnforcementAction> actions;
    static const EngineDecision& empty();
};

// Why the engine left an item alone; diagnostic only.
struct EngineSkip {
    std::string symbol;
    std::string message;
    SkipCode code;
    // "EngineSkip(noPrice BTCUSDT: …)"
    std::string toString() const;
};

}  // namespace veltrane

#include <ostream>

namespace veltrane {

// Diagnostic text of an action (test failure output, debug logs).
inline std::ostream& operator<<(std::ostream& os, const EnforcementAction& a) {
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, CancelOrderAction>) {
                os << "Cancel(" << x.orderId;
            } else if constexpr (std::is_same_v<T, AmendOrderAction>) {
                os << "Amend(" << x.orderId << " newQty=" << x.newQty.toString();
            } else {
                os << "Reduce(" << x.positionSide << " #" << x.positionIdx << " qty=" << x.qty.toString();
            }
            os << " " << x.symbol << ": " << x.message << ")";
        },
        a);
    return os;
}
inline void PrintTo(const CancelOrderAction& a, std::ostream* os) { *os << EnforcementAction(a); }
inline void PrintTo(const AmendOrderAction& a, std::ostream* os) { *os << EnforcementAction(a); }
inline void PrintTo(const ReducePositionAction& a, std::ostream* os) { *os << EnforcementAction(a); }

}  // namespace veltrane
