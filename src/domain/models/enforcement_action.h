#pragma once

#include <string>
#include <variant>
#include <vector>

#include "domain/messages/message.h"
#include "domain/messages/russian_text.h"
#include "domain/models/decimal.h"
#include "domain/models/enums.h"

namespace veltrane {

// What an action says is its `messageData` (the id and values the interface renders in its own
// language); its Russian sentence is rendered from the data only when asked, by actionMessage(): the
// guard evaluates far more often than it journals, and rendering every decision's sentences cost
// a third of an evaluation. `message` holds a sentence given as text by a source that has no data
// (test engines, older ports); it stays empty for the engine's own actions. Actions compare by what
// they do and by their sentence.

struct CancelOrderAction;
struct AmendOrderAction;
struct ReducePositionAction;

namespace detail {
template <class A>
std::string sentenceOf(const A& a) {
    return a.message.empty() && !a.messageData.empty() ? russianText(a.messageData) : a.message;
}
}  // namespace detail

struct CancelOrderAction {
    std::string symbol;
    std::string message;
    std::string orderId;
    Message messageData;
    friend bool operator==(const CancelOrderAction& a, const CancelOrderAction& b) {
        return a.symbol == b.symbol && detail::sentenceOf(a) == detail::sentenceOf(b) && a.orderId == b.orderId;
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
        return a.symbol == b.symbol && detail::sentenceOf(a) == detail::sentenceOf(b) && a.orderId == b.orderId && a.newQty == b.newQty;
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
        return a.symbol == b.symbol && detail::sentenceOf(a) == detail::sentenceOf(b) && a.qty == b.qty && a.positionSide == b.positionSide &&
               a.positionIdx == b.positionIdx;
    }
};

using EnforcementAction = std::variant<CancelOrderAction, AmendOrderAction, ReducePositionAction>;

inline const std::string& actionSymbol(const EnforcementAction& a) {
    return std::visit([](const auto& x) -> const std::string& { return x.symbol; }, a);
}
// The action's Russian sentence: its text when it was given one, else rendered from its data.
inline std::string actionMessage(const EnforcementAction& a) {
    return std::visit([](const auto& x) { return detail::sentenceOf(x); }, a);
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
            os << " " << x.symbol << ": " << detail::sentenceOf(x) << ")";
        },
        a);
    return os;
}
inline void PrintTo(const CancelOrderAction& a, std::ostream* os) { *os << EnforcementAction(a); }
inline void PrintTo(const AmendOrderAction& a, std::ostream* os) { *os << EnforcementAction(a); }
inline void PrintTo(const ReducePositionAction& a, std::ostream* os) { *os << EnforcementAction(a); }

}  // namespace veltrane
