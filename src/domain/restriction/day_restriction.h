#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "domain/models/decimal.h"
#include "domain/models/instrument.h"
#include "domain/models/open_order.h"
#include "domain/models/position.h"
#include "domain/models/risk_limits.h"
#include "domain/models/timestamp.h"

// "Restricted until the day resets": an account whose day lost its daily loss limit, or whose user
// took a break, may only leave positions until the restriction ends. Pure rules: the day's
// boundaries, the figure, when a restriction starts and ends, what may be changed meanwhile and
// what has to be done to the orders and legs. Every instant here is the exchange's clock.
namespace veltrane::day {

enum class Reason { dailyLoss, takeBreak };
std::string_view reasonName(Reason reason);  // "dailyLoss", "break"
std::optional<Reason> reasonFromName(std::string_view name);

// The last 00:00 UTC at or before `t`, and the next one after it.
Timestamp dayStart(Timestamp t);
Timestamp nextReset(Timestamp t);
// `t` itself when it is a 00:00 UTC, else the next one.
Timestamp resetAtOrAfter(Timestamp t);

// today = realised since 00:00 UTC + unrealised now; unknown when either part is.
std::optional<Decimal> todayFigure(const std::optional<Decimal>& realised, const std::optional<Decimal>& unrealised);
// The positions' unrealised P&L summed.
Decimal unrealisedOf(const std::vector<Position>& positions);

// How far the day's loss went into the limit: 0 when the day is not losing, 1 at the limit,
// more beyond it. None without a limit or without a figure. Display and thresholds only.
std::optional<Decimal> lossShare(const std::optional<Decimal>& today, const RiskLimits& limits);

enum class BreakLength { oneHour, fourHours, untilReset };
std::string_view breakLengthName(BreakLength length);  // "1h", "4h", "untilReset"
std::optional<BreakLength> breakLengthFromName(std::string_view name);
// When a break taken at `now` ends: never after the next reset.
Timestamp breakEnd(BreakLength length, Timestamp now);

// One restriction, as it is stored with the account.
struct Restriction {
    Reason reason = Reason::dailyLoss;
    Timestamp start;
    Timestamp end;
    // Each leg's size at the moment of restriction (by leg key, legs not listed were flat); none
    // until a picture of the positions was known, then the first one seen.
    std::optional<std::map<std::string, Decimal>> legSizes;

    bool activeAt(Timestamp t) const { return t < end; }

    nlohmann::ordered_json toJson() const;
    // Lenient: none when the value is not a restriction this version can read.
    static std::optional<Restriction> fromJson(const nlohmann::ordered_json& json);

    friend bool operator==(const Restriction&, const Restriction&) = default;
};

// Everything the rules keep for one account between two steps.
struct DayState {
    std::optional<Restriction> restriction;
    // A loosening asked for while restricted, applied at the first reset after the restriction ends.
    std::optional<RiskLimits> pendingLimits;
    std::optional<Timestamp> pendingNotBefore;
    // The day the loss warnings were given for, and the highest given (0, 50, 80).
    std::optional<Timestamp> warnedDay;
    int warnedPercent = 0;

    nlohmann::ordered_json toJson() const;
    static DayState fromJson(const nlohmann::ordered_json& json);

    friend bool operator==(const DayState&, const DayState&) = default;
};

// What a step decided, in order.
struct DayEvent {
    enum class Kind { restricted, extended, ended, warning, pendingApplied };
    Kind kind;
    Reason reason = Reason::dailyLoss;
    Timestamp until{};             // restricted, extended
    int percent = 0;               // warning: 50 or 80
    std::optional<Decimal> today;  // restricted by loss, warning
    friend bool operator==(const DayEvent&, const DayEvent&) = default;
};

struct StepInput {
    Timestamp now;
    RiskLimits limits;
    std::optional<Decimal> today;  // none: unknown
    // The legs now, when the picture is known.
    std::optional<std::vector<Position>> positions;
};

struct StepResult {
    DayState state;
    std::vector<DayEvent> events;
    // The limits in force after the step (pending ones applied when their time came).
    RiskLimits limits;
};

// One look at the account: ends a restriction whose time is over, applies a pending loosening
// whose reset came, warns at 50 % and 80 % once a day, restricts (or extends a break) when the
// day's loss reaches the limit. An unknown figure never starts, lifts or shortens anything.
StepResult step(const DayState& state, const StepInput& input);

// The user pressed "Take a break": restricted until the break's end, or a running restriction
// kept with the later of the two ends (a break never shortens one).
StepResult takeBreak(const DayState& state, BreakLength length, Timestamp now,
                     const std::optional<std::vector<Position>>& positions, const RiskLimits& limits);

// A change of limits: outside a restriction it is taken as it is. While restricted (and while a
// loosening asked for then still waits), each tighter value takes effect at once, and when
// anything loosens, the whole wish waits as pending.
struct LimitsDecision {
    RiskLimits applied;
    std::optional<RiskLimits> pending;
    bool refusedLoosening = false;
    DayState state;  // with the pending wish and its time
};
LimitsDecision decideLimits(const DayState& state, const RiskLimits& current, const RiskLimits& wanted, Timestamp now);

// What a restriction forbids outright while it runs.
bool mayRemoveAccount(const DayState& state, Timestamp now);
bool mayRemoveKeys(const DayState& state, Timestamp now);
bool isRestricted(const DayState& state, Timestamp now);

// What holding a restriction asks of the account now.
struct CancelEntry {
    std::string orderId;
    std::string symbol;
    Decimal rest;  // what was still open
};
struct CutLeg {
    std::string symbol;
    int positionIdx = 0;
    PositionSide side = PositionSide::long_;
    Decimal size;  // now
    Decimal base;  // at the moment of restriction
    Decimal qty;   // the cut: whole steps, never taking the leg below `base`
};
struct Enforcement {
    std::vector<CutLeg> cuts;
    std::vector<CancelEntry> cancels;
    // Legs over their size whose rules are unknown: left for a later look.
    std::vector<std::string> legsWithoutRules;
};
// Every order that is neither reduce-only nor close-on-trigger is cancelled; a leg grown past its
// size at the moment of restriction is cut back to it (a cut smaller than one lot waits).
Enforcement enforcement(const Restriction& restriction, const std::vector<Position>& positions,
                        const std::vector<OpenOrder>& orders, const std::map<std::string, Instrument>& instruments);

}  // namespace veltrane::day
