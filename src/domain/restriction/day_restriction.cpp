/*
 * Pure rules for a trading day's loss limit and for voluntary breaks. They compute today's figure
 * and loss share, start, extend and end restrictions, queue limit loosenings until a reset, and
 * list what enforcement must cancel or cut. step is the central transition: callers pass it the
 * previous DayState and a StepInput, then keep the returned state, events and effective limits.
 * takeBreak and decideLimits work on the same state, and takeBreak runs step first. Days are cut
 * with floor<days>, so resets fall on day boundaries of the Timestamp clock.
 */
#include "domain/restriction/day_restriction.h"

#include <algorithm>

namespace veltrane::day {

namespace {

using json = nlohmann::ordered_json;
using namespace std::chrono;

// Indexed by the enum's value, so each table must follow its enumerators' order; the lookups below
// scan exactly 2 and 3 entries.
constexpr std::string_view kReasonNames[] = {"dailyLoss", "break"};
constexpr std::string_view kBreakNames[] = {"1h", "4h", "untilReset"};

std::optional<Timestamp> readTime(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return std::nullopt;
    Timestamp t;
    if (!parseIso8601(it->get<std::string>(), t)) return std::nullopt;
    return t;
}

// A limit's effective value: none when off (absent, 0 or below).
std::optional<Decimal> effective(const std::optional<Decimal>& v) {
    if (v && v->isPositive()) return v;
    return std::nullopt;
}

// Off counts as the loosest value. Going from 300 to off or to 500 loosens, going from off to 300
// or from 300 to 200 tightens, and an equal value does neither.
bool looser(const std::optional<Decimal>& current, const std::optional<Decimal>& wanted) {
    const auto c = effective(current), w = effective(wanted);
    return c && (!w || *w > *c);
}
bool tighter(const std::optional<Decimal>& current, const std::optional<Decimal>& wanted) {
    const auto c = effective(current), w = effective(wanted);
    return w && (!c || *w < *c);
}

// Keys come from legKey of symbol and position index; flat legs are left out, so later they have a
// base of 0.
std::map<std::string, Decimal> sizesOf(const std::vector<Position>& positions) {
    std::map<std::string, Decimal> sizes;
    for (const Position& p : positions) {
        if (p.size.isPositive()) sizes[legKey(p.symbol, p.positionIdx)] = p.size;
    }
    return sizes;
}

// While a restriction runs, a queued loosening waits for the first reset after its end.
void holdPending(DayState& st) {
    // The hold time only ever moves later. A restriction ending mid-day holds the change until the
    // next day start, and one ending exactly at a day start holds it until that instant.
    if (!st.pendingLimits || !st.restriction) return;
    const Timestamp from = resetAtOrAfter(st.restriction->end);
    if (!st.pendingNotBefore || *st.pendingNotBefore < from) st.pendingNotBefore = from;
}

}  // namespace

std::string_view reasonName(Reason reason) { return kReasonNames[static_cast<int>(reason)]; }

std::optional<Reason> reasonFromName(std::string_view name) {
    for (int i = 0; i < 2; ++i) {
        if (kReasonNames[i] == name) return static_cast<Reason>(i);
    }
    return std::nullopt;
}

std::string_view breakLengthName(BreakLength length) { return kBreakNames[static_cast<int>(length)]; }

std::optional<BreakLength> breakLengthFromName(std::string_view name) {
    for (int i = 0; i < 3; ++i) {
        if (kBreakNames[i] == name) return static_cast<BreakLength>(i);
    }
    return std::nullopt;
}

Timestamp dayStart(Timestamp t) { return time_point_cast<microseconds>(floor<days>(t)); }
Timestamp nextReset(Timestamp t) { return dayStart(t) + days{1}; }
// An exact day start is kept as is, so a restriction ending at a reset lets a pending change apply
// at that reset, not one day later.
Timestamp resetAtOrAfter(Timestamp t) { return dayStart(t) == t ? t : nextReset(t); }

// None when either part is unknown, so a failed read never looks like a flat day.
std::optional<Decimal> todayFigure(const std::optional<Decimal>& realised, const std::optional<Decimal>& unrealised) {
    if (!realised || !unrealised) return std::nullopt;
    return *realised + *unrealised;
}

Decimal unrealisedOf(const std::vector<Position>& positions) {
    Decimal sum;
    for (const Position& p : positions) sum += p.unrealisedPnl;
    return sum;
}

// For example, today -150 with a limit of 300 gives 0.5; a gain or a flat day gives 0, and no
// figure or no limit gives none.
std::optional<Decimal> lossShare(const std::optional<Decimal>& today, const RiskLimits& limits) {
    if (!today || !limits.hasDailyLossLimit()) return std::nullopt;
    if (!today->isNegative()) return Decimal();
    return (-*today) / *limits.maxDailyLoss;
}

// A break never crosses the reset: started at 22:30, a four-hour break ends at the next day start,
// not at 02:30.
Timestamp breakEnd(BreakLength length, Timestamp now) {
    const Timestamp reset = nextReset(now);
    switch (length) {
        case BreakLength::oneHour:
            return std::min(now + hours{1}, reset);
        case BreakLength::fourHours:
            return std::min(now + hours{4}, reset);
        case BreakLength::untilReset:
            break;
    }
    return reset;
}

json Restriction::toJson() const {
    json j = json::object();
    j["reason"] = std::string(reasonName(reason));
    j["start"] = toIso8601Utc(start);
    j["end"] = toIso8601Utc(end);
    if (legSizes) {
        json legs = json::object();
        for (const auto& [key, size] : *legSizes) legs[key] = size.toString();
        j["legSizes"] = std::move(legs);
    }
    return j;
}

// When reason, start, end or any leg size is unreadable, the whole restriction is none; absent
// legSizes leave the sizes unknown, for step to fill in.
std::optional<Restriction> Restriction::fromJson(const json& j) {
    if (!j.is_object()) return std::nullopt;
    Restriction r;
    auto reason = j.find("reason");
    if (reason == j.end() || !reason->is_string()) return std::nullopt;
    const auto named = reasonFromName(reason->get<std::string>());
    const auto start = readTime(j, "start");
    const auto end = readTime(j, "end");
    // Without its end a restriction cannot be held to; one that cannot be read is not guessed at.
    if (!named || !start || !end) return std::nullopt;
    r.reason = *named;
    r.start = *start;
    r.end = *end;
    if (auto legs = j.find("legSizes"); legs != j.end() && legs->is_object()) {
        std::map<std::string, Decimal> sizes;
        for (const auto& [key, value] : legs->items()) {
            if (!value.is_string()) return std::nullopt;
            const auto size = Decimal::parse(value.get<std::string>());
            // A size that cannot be read would make the leg's base 0: refuse the whole picture
            // rather than close a leg for it.
            if (!size) return std::nullopt;
            sizes[key] = *size;
        }
        r.legSizes = std::move(sizes);
    }
    return r;
}

json DayState::toJson() const {
    json j = json::object();
    if (restriction) j["restriction"] = restriction->toJson();
    if (pendingLimits) j["pendingLimits"] = pendingLimits->toJson();
    if (pendingNotBefore) j["pendingNotBefore"] = toIso8601Utc(*pendingNotBefore);
    if (warnedDay) {
        j["warnedDay"] = toIso8601Utc(*warnedDay);
        j["warnedPercent"] = warnedPercent;
    }
    return j;
}

// Each part is read on its own, so one bad part does not discard the rest; pendingLimits that fail
// to parse are dropped, and warnedPercent is clamped to 0–80.
DayState DayState::fromJson(const json& j) {
    DayState st;
    if (!j.is_object()) return st;
    if (auto it = j.find("restriction"); it != j.end()) st.restriction = Restriction::fromJson(*it);
    if (auto it = j.find("pendingLimits"); it != j.end() && it->is_object()) {
        try {
            st.pendingLimits = RiskLimits::fromJson(*it);
        } catch (const FormatError&) {
            st.pendingLimits.reset();
        }
    }
    st.pendingNotBefore = readTime(j, "pendingNotBefore");
    // A pending change without its time waits for the next reset.
    if (st.pendingLimits && !st.pendingNotBefore && st.restriction) st.pendingNotBefore = resetAtOrAfter(st.restriction->end);
    st.warnedDay = readTime(j, "warnedDay");
    if (auto it = j.find("warnedPercent"); it != j.end() && it->is_number_integer()) {
        st.warnedPercent = std::clamp(it->get<int>(), 0, 80);
    }
    return st;
}

bool isRestricted(const DayState& state, Timestamp now) {
    return state.restriction && state.restriction->activeAt(now);
}

// Both removal checks pass only while no restriction is active.
bool mayRemoveAccount(const DayState& state, Timestamp now) { return !isRestricted(state, now); }
bool mayRemoveKeys(const DayState& state, Timestamp now) { return !isRestricted(state, now); }

// Order matters: an expired restriction ends first, so a pending change can apply in the same
// step, and the loss share is then measured against the resulting limits.
StepResult step(const DayState& state, const StepInput& in) {
    StepResult out{state, {}, in.limits};
    DayState& st = out.state;

    if (st.restriction && !st.restriction->activeAt(in.now)) {
        out.events.push_back({.kind = DayEvent::Kind::ended, .reason = st.restriction->reason});
        st.restriction.reset();
    }
    // A restriction that began while positions were unknown takes, as its base, the sizes from the
    // first step that has them.
    if (st.restriction && !st.restriction->legSizes && in.positions) st.restriction->legSizes = sizesOf(*in.positions);

    holdPending(st);
    // Applies only with no restriction and once the hold time has passed; a change with no hold
    // time applies at once.
    if (st.pendingLimits && !st.restriction && (!st.pendingNotBefore || in.now >= *st.pendingNotBefore)) {
        out.limits = *st.pendingLimits;
        st.pendingLimits.reset();
        st.pendingNotBefore.reset();
        out.events.push_back({.kind = DayEvent::Kind::pendingApplied});
    }

    // The warnings given count for their own day only; the state changes only when one is given,
    // so an account without a loss stores nothing.
    const Timestamp today = dayStart(in.now);
    // Warnings from an earlier day count as 0, so the 50 and 80 warnings can be given again each
    // day.
    const int warned = st.warnedDay == today ? st.warnedPercent : 0;
    const auto share = lossShare(in.today, out.limits);
    if (!share) return out;

    // At or past the limit, the day's level is raised to 80 without a warning event, so no 50 or
    // 80 warning follows the restriction that same day.
    if (*share >= Decimal(1)) {
        if (warned < 80) {  // the restriction says more than any warning
            st.warnedDay = today;
            st.warnedPercent = 80;
        }
        const Timestamp reset = nextReset(in.now);
        if (!st.restriction) {
            Restriction r{Reason::dailyLoss, in.now, reset, std::nullopt};
            if (in.positions) r.legSizes = sizesOf(*in.positions);
            st.restriction = std::move(r);
            out.events.push_back(
                {.kind = DayEvent::Kind::restricted, .reason = Reason::dailyLoss, .until = reset, .today = in.today});
        } else if (st.restriction->reason != Reason::dailyLoss || st.restriction->end < reset) {
            // A break running when the day's loss reaches the limit: the day is lost, the break
            // only ends with it. The sizes at the break's start stay the base.
            st.restriction->reason = Reason::dailyLoss;
            // max keeps a break that already ends after the reset; a loss restriction that already
            // runs to the reset gets no event.
            st.restriction->end = std::max(st.restriction->end, reset);
            out.events.push_back({.kind = DayEvent::Kind::extended,
                                  .reason = Reason::dailyLoss,
                                  .until = st.restriction->end,
                                  .today = in.today});
        }
        // A restriction begun or extended here pushes any queued loosening past its end.
        holdPending(st);
        return out;
    }
    // For example, a share of 0.62 gives 50, 0.85 gives 80 and 0.3 gives 0; an event comes only
    // for a level above the one already given today.
    const int level = *share >= Decimal::fromString("0.8") ? 80 : *share >= Decimal::fromString("0.5") ? 50 : 0;
    if (level > warned) {
        st.warnedDay = today;
        st.warnedPercent = level;
        out.events.push_back({.kind = DayEvent::Kind::warning, .percent = level, .today = in.today});
    }
    return out;
}

StepResult takeBreak(const DayState& state, BreakLength length, Timestamp now,
                     const std::optional<std::vector<Position>>& positions, const RiskLimits& limits) {
    // Whatever was due before the press (an end, a pending change) happens first.
    StepResult out = step(state, {.now = now, .limits = limits, .today = std::nullopt, .positions = positions});
    DayState& st = out.state;
    const Timestamp end = breakEnd(length, now);
    // With today none, the step above skipped the loss checks. A running restriction is only
    // lengthened, keeping its reason and base sizes, and a break shorter than what remains changes
    // nothing.
    if (!st.restriction) {
        Restriction r{Reason::takeBreak, now, end, std::nullopt};
        if (positions) r.legSizes = sizesOf(*positions);
        st.restriction = std::move(r);
        out.events.push_back({.kind = DayEvent::Kind::restricted, .reason = Reason::takeBreak, .until = end});
    } else if (st.restriction->end < end) {
        st.restriction->end = end;
        out.events.push_back({.kind = DayEvent::Kind::extended, .reason = st.restriction->reason, .until = end});
    }
    holdPending(st);
    return out;
}

LimitsDecision decideLimits(const DayState& state, const RiskLimits& current, const RiskLimits& wanted, Timestamp now) {
    LimitsDecision out{wanted, std::nullopt, false, state};
    // Locked while restricted, and while a loosening asked for then still waits for its reset:
    // the gap between a break's end and the reset is no way around the queue.
    const bool waiting = state.pendingLimits && state.pendingNotBefore && now < *state.pendingNotBefore;
    // Outside any restriction and hold, the wish applies whole and clears the queue.
    if (!isRestricted(state, now) && !waiting) {
        out.state.pendingLimits.reset();
        out.state.pendingNotBefore.reset();
        return out;
    }
    RiskLimits applied = current;
    bool loosens = false;
    // Per field, a tightening applies at once and a loosening only marks the wish to be queued.
    // With a current loss limit of 300, a wish of 200 applies 200, while a wish of 500 keeps 300
    // and queues the whole wish.
    auto take = [&](std::optional<Decimal> RiskLimits::*field) {
        if (looser(current.*field, wanted.*field)) loosens = true;
        if (tighter(current.*field, wanted.*field)) applied.*field = wanted.*field;
    };
    take(&RiskLimits::maxPositionValue);
    take(&RiskLimits::maxEntryValue);
    take(&RiskLimits::maxDailyLoss);
    if (current.enabled && !wanted.enabled) loosens = true;
    if (!current.enabled && wanted.enabled) applied.enabled = true;
    out.applied = applied;
    if (loosens) {
        out.refusedLoosening = true;
        out.pending = wanted;
        out.state.pendingLimits = wanted;
        // Inside a restriction the hold follows its end; in the gap after a break an existing hold
        // time is kept, or else the next reset is used.
        if (state.restriction && state.restriction->activeAt(now)) {
            holdPending(out.state);
        } else if (!out.state.pendingNotBefore) {
            out.state.pendingNotBefore = nextReset(now);
        }
    } else {
        // A wish that loosens nothing replaces the one that waited.
        out.state.pendingLimits.reset();
        out.state.pendingNotBefore.reset();
    }
    return out;
}

Enforcement enforcement(const Restriction& restriction, const std::vector<Position>& positions,
                        const std::vector<OpenOrder>& orders, const std::map<std::string, Instrument>& instruments) {
    // Cancels each order that is neither reduce-only nor close-on-trigger, with its unfilled rest
    // floored at 0, then cuts each leg that has grown past its base size.
    Enforcement out;
    for (const OpenOrder& o : orders) {
        if (o.reduceOnly || o.closeOnTrigger) continue;
        out.cancels.push_back({o.orderId, o.symbol, std::max(o.qty - o.filled, Decimal())});
    }
    // Without the sizes at the moment of restriction no leg has a base: none is touched.
    if (!restriction.legSizes) return out;
    for (const Position& p : positions) {
        const auto it = restriction.legSizes->find(legKey(p.symbol, p.positionIdx));
        // A leg missing from the map had no size when the restriction began, so all of it counts
        // as above its base.
        const Decimal base = it == restriction.legSizes->end() ? Decimal() : it->second;
        if (!(p.size > base)) continue;
        const auto rules = instruments.find(p.symbol);
        // Without a positive quantity step the excess cannot be rounded, so the leg is reported by
        // symbol instead of cut.
        if (rules == instruments.end() || !rules->second.qtyStep.isPositive()) {
            out.legsWithoutRules.push_back(p.symbol);
            continue;
        }
        // Floors the excess to the lot: a size of 1.37 over a base of 1.0 with step 0.1 gives 0.3;
        // a result below the minimum order quantity is skipped and the leg is left as it is.
        const Decimal qty = (p.size - base).floorToStep(rules->second.qtyStep);
        if (!qty.isPositive() || qty < rules->second.minOrderQty) continue;
        out.cuts.push_back({p.symbol, p.positionIdx, p.side, p.size, base, qty});
    }
    return out;
}

}  // namespace veltrane::day
