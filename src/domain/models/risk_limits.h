#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "domain/models/decimal.h"
#include "domain/models/enums.h"

namespace veltrane {

// Stored data that breaks a rule the reader cannot bend (for example "enabled" holding text).
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A stored limit that is present but neither null nor a readable number ("ten thousand", "NaN",
// "10,000", true, [], or a JSON number beyond a double such as 1e400, which parseStoredJson keeps
// apart): it reads as no limit, and the reader names it so the loss is never silent.
struct UnreadableLimit {
    std::string key;    // "maxPositionValue", "maxEntryValue" or "maxDailyLoss"
    std::string value;  // the stored value as JSON text, cut to a few dozen characters

    friend bool operator==(const UnreadableLimit&, const UnreadableLimit&) = default;
};

// One account's ceilings and its daily loss limit. A stored value of 0 or below stays in the
// record but counts as no limit.
struct RiskLimits {
    std::optional<Decimal> maxPositionValue;
    std::optional<Decimal> maxEntryValue;
    LimitBasis basis = LimitBasis::notional;
    bool enabled = true;
    EntryViolationPolicy entryPolicy = EntryViolationPolicy::shrink;
    // USDT the day may lose (realised since 00:00 UTC plus unrealised) before the account is
    // restricted to exits until the day resets. Absent: off. Works whether or not the ceilings
    // are enabled: switching protection off while restricted is a loosening like any other.
    std::optional<Decimal> maxDailyLoss;

    // The smallest positive limit accepted: every amount the journal shows has two decimals, so
    // a smaller one would read as "0.00 $" while it cancels every entry. A stored limit below it
    // is unreadable, as a text would be.
    static const Decimal& smallestLimit();

    bool hasPositionLimit() const { return maxPositionValue && maxPositionValue->isPositive(); }
    bool hasEntryLimit() const { return maxEntryValue && maxEntryValue->isPositive(); }
    bool isConfigured() const { return enabled && (hasPositionLimit() || hasEntryLimit()); }
    bool hasDailyLossLimit() const { return maxDailyLoss && maxDailyLoss->isPositive(); }

    struct Changes {
        std::optional<Decimal> maxPositionValue;
        std::optional<Decimal> maxEntryValue;
        std::optional<bool> enabled;
        bool clearPositionLimit = false;
        bool clearEntryLimit = false;
        std::optional<Decimal> maxDailyLoss;
        bool clearDailyLoss = false;
    };
    // Policy and basis always carry over: the policy only ever comes from the stored record.
    RiskLimits copyWith(const Changes& c) const;

    // {"maxPositionValue", "maxEntryValue", "basis", "enabled", "entryPolicy"} in this order, then
    // "maxDailyLoss" only when set, so records without one are written as before.
    nlohmann::ordered_json toJson() const;
    // Lenient; throws FormatError when "enabled" is neither absent, null nor a JSON boolean.
    // A limit that is present but neither null nor a readable number reads as none and, when
    // `unreadable` is given, is listed there.
    static RiskLimits fromJson(const nlohmann::ordered_json& json, std::vector<UnreadableLimit>* unreadable = nullptr);

    friend bool operator==(const RiskLimits&, const RiskLimits&) = default;
};

}  // namespace veltrane
