/*
 * Declares the small enums shared by the domain models and gives each one a table of names, so a
 * value converts to its stored or diagnostic text and back. Both enumName and enumFromName treat
 * an enumerator's underlying value as its index in that table. Each table must therefore list
 * exactly one name per enumerator, in declaration order. isBreachKind picks out the journal kinds
 * that count toward a breach day.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace veltrane {

enum class LimitBasis { notional };
enum class EntryViolationPolicy { shrink, cancel };
enum class PositionSide { long_, short_ };
enum class OrderSide { buy, sell };
enum class OrderType { limit, market, conditional, unknown };
enum class SkipCode { reducesExposure, noPrice, withinTolerance, noInstrument, badData };
enum class ReasonCode {
    orderOverEntryLimit,
    orderWouldOverfillPosition,
    orderWouldOpenOverLimit,
    orderBelowMinQty,
    orderAlreadyFilled,
};
enum class EnforcementKind {
    positionReduced,
    orderShrunk,
    orderCancelled,
    limitHitNoAction,
    outcomeUnknown,
    entryFilledFirst,
    accountChanged,
    error,
};
enum class ActionOutcome { done, failed, unknown };

// Each enum's stored/diagnostic names, in declaration order.
template <typename E>
struct EnumNames;

// The array's size comes from the number of names passed, and nothing checks it against the enum's
// count of enumerators.
#define VELTRANE_ENUM_NAMES(E, ...)                                          \
    template <>                                                              \
    struct EnumNames<E> {                                                    \
        static constexpr auto names = std::to_array<std::string_view>({__VA_ARGS__}); \
    }

VELTRANE_ENUM_NAMES(LimitBasis, "notional");
VELTRANE_ENUM_NAMES(EntryViolationPolicy, "shrink", "cancel");
VELTRANE_ENUM_NAMES(PositionSide, "long", "short");
// As the exchange spells them.
VELTRANE_ENUM_NAMES(OrderSide, "Buy", "Sell");
VELTRANE_ENUM_NAMES(OrderType, "limit", "market", "conditional", "unknown");
VELTRANE_ENUM_NAMES(SkipCode, "reducesExposure", "noPrice", "withinTolerance", "noInstrument",
                    "badData");
VELTRANE_ENUM_NAMES(ReasonCode, "orderOverEntryLimit", "orderWouldOverfillPosition",
                    "orderWouldOpenOverLimit", "orderBelowMinQty", "orderAlreadyFilled");
VELTRANE_ENUM_NAMES(EnforcementKind, "positionReduced", "orderShrunk", "orderCancelled",
                    "limitHitNoAction", "outcomeUnknown", "entryFilledFirst", "accountChanged",
                    "error");
VELTRANE_ENUM_NAMES(ActionOutcome, "done", "failed", "unknown");

#undef VELTRANE_ENUM_NAMES

template <typename E>
constexpr std::string_view enumName(E value) {
    // The value must be one of the declared enumerators. For example, enumName(OrderSide::sell)
    // reads names[1], which is "Sell".
    return EnumNames<E>::names[static_cast<std::size_t>(value)];
}

// The value whose name equals `name` exactly (case matters), or none.
template <typename E>
constexpr std::optional<E> enumFromName(std::string_view name) {
    // A linear scan where the first exact match wins. enumFromName<OrderSide>("Sell") gives
    // OrderSide::sell, while "sell" gives none.
    const auto& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

// Kinds that mark their day as a breach day for the discipline streak.
constexpr bool isBreachKind(EnforcementKind k) {
    // outcomeUnknown, accountChanged and error fall to the default and are not breaches. A kind
    // added later is also false unless it is listed here.
    switch (k) {
        case EnforcementKind::positionReduced:
        case EnforcementKind::orderShrunk:
        case EnforcementKind::orderCancelled:
        case EnforcementKind::limitHitNoAction:
        case EnforcementKind::entryFilledFirst:
            return true;
        default:
            return false;
    }
}

}  // namespace veltrane
