#pragma once

#include <string>
#include <variant>
#include <vector>

#include "domain/messages/message.h"
#include "domain/models/decimal.h"
#include "domain/models/enums.h"

namespace veltrane {

// Each action's `message` is the Russian sentence rendered from its `messageData` (the id and
// values the interface renders in its own language). Actions compare by what they do and by the
// sentence, which follows from the data.

struct CancelOrderAction {
    std::string symbol;
    std::string message;
    std::string orderId;
    Message messageData;
    friend bool operator==(const CancelOrderAction& a, const CancelOrderAction& b) {
        return a.symbol == b.symbol && a.message == b.message && a.orderId == b.orderId;
    }
};

// Sets the order's total quantity (the filled part included) to newQty.
struct AmendOrderAction {
    std::string symbol;
    std::string message;
    std::string orderId;
    Decimal newQty;
    Message messageData;
    friend bool operator==(const AmendOrderAction& a, const AmendOrderAction& b) {
        return a.symbol == b.symbol && a.message == b.message && a.orderId == b.orderId && a.newQty == b.newQty;
    }
};

// Closes qty of a leg with a reduce-only market order. positionSide is the side of the position
// itself in the exchange's text ("Buy" for a long leg, "Sell" for a short one).
struct ReducePositionAction {
    std::string symbol;
    std::string message;
    Decimal qty;
    std::string positionSide;
    int positionIdx = 0;
    Message messageData;
    friend bool operator==(const ReducePositionAction& a, const ReducePositionAction& b) {
        return a.symbol == b.symbol && a.message == b.message && a.qty == b.qty && a.positionSide == b.positionSide &&
               a.positionIdx == b.positionIdx;
    }
};

using EnforcementAction = std::variant<CancelOrderAction, AmendOrderAction, ReducePositionAction>;

inline const std::string& actionSymbol(const EnforcementAction& a) {
    return std::visit([](const auto& x) -> const std::string& { return x.symbol; }, a);
}
inline const std::string& actionMessage(const EnforcementAction& a) {
    return std::visit([](const auto& x) -> const std::string& { return x.message; }, a);
}
inline const Message& actionMessageData(const EnforcementAction& a) {
    return std::visit([](const auto& x) -> const Message& { return x.messageData; }, a);
}

// Ordered actions: position reductions first, then order cuts.
struct EngineDecision {
    std::vector<EnforcementAction> actions;
    static const EngineDecision& empty();
};

// Why the engine left an item alone; diagnostic only.
struct EngineSkip {
    std::string symbol;
    std::string message;  // rendered from messageData
    SkipCode code;
    Message messageData;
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
