/*
 * Checks the daily restriction rules. Days are bounded by UTC midnights, and the day's
 * profit-and-loss figure is measured as a share of the daily loss limit. The step function takes a
 * DayState with the time, limits, figure and positions, and returns a new state, the limits to use
 * and a list of events. Further tests cover taking a break, whether a limits change applies now or
 * waits until the reset after a restriction, when an account or its keys may be removed, what
 * enforcement cancels and cuts, and the lenient stored JSON form. Tests feed each returned state
 * into the next call, because warnings, pending limits and restrictions live only in that state.
 */
#include <gtest/gtest.h>

#include "domain/restriction/day_restriction.h"

using namespace veltrane;
using namespace veltrane::day;
using namespace std::chrono;
using json = nlohmann::ordered_json;

namespace {

// Parses an ISO-8601 instant for test data. A bad string fails the test at once but still returns,
// so the test goes on.
Timestamp at(const std::string& iso) {
    Timestamp t;
    EXPECT_TRUE(parseIso8601(iso, t)) << iso;
    return t;
}

// Default limits apart from the daily loss limit.
RiskLimits withDailyLoss(const char* limit) {
    RiskLimits l;
    l.maxDailyLoss = Decimal::fromString(limit);
    return l;
}

// A position with only symbol, size, index and side set; the index goes into the leg key, as in
// BTCUSDT#1.
Position leg(const char* symbol, const char* size, int idx = 0, PositionSide side = PositionSide::long_) {
    Position p;
    p.symbol = symbol;
    p.size = Decimal::fromString(size);
    p.positionIdx = idx;
    p.side = side;
    return p;
}

// An order on BTCUSDT. The enforcement test below treats an order with reduceOnly or
// closeOnTrigger set as an exit and keeps it, and cancels the rest as entries.
OpenOrder order(const char* id, bool reduceOnly, bool closeOnTrigger = false, const char* qty = "1", const char* filled = "0") {
    OpenOrder o;
    o.orderId = id;
    o.symbol = "BTCUSDT";
    o.qty = Decimal::fromString(qty);
    o.filled = Decimal::fromString(filled);
    o.reduceOnly = reduceOnly;
    o.closeOnTrigger = closeOnTrigger;
    return o;
}

// Keeps only the kinds, in order, so a test can compare the sequence of events that step produced.
std::vector<DayEvent::Kind> kinds(const StepResult& r) {
    std::vector<DayEvent::Kind> out;
    for (const auto& e : r.events) out.push_back(e.kind);
    return out;
}

using K = DayEvent::Kind;

}  // namespace

TEST(DayClock, BoundariesAreUtcMidnights) {
    // dayStart floors to the UTC midnight at or before the instant, and nextReset is the midnight
    // strictly after it. resetAtOrAfter returns the instant itself when it already is a midnight.
    EXPECT_EQ(dayStart(at("2026-03-04T17:20:00Z")), at("2026-03-04T00:00:00Z"));
    EXPECT_EQ(nextReset(at("2026-03-04T17:20:00Z")), at("2026-03-05T00:00:00Z"));
    // The reset instant belongs to the new day.
    EXPECT_EQ(dayStart(at("2026-03-05T00:00:00Z")), at("2026-03-05T00:00:00Z"));
    EXPECT_EQ(nextReset(at("2026-03-05T00:00:00Z")), at("2026-03-06T00:00:00Z"));
    EXPECT_EQ(resetAtOrAfter(at("2026-03-05T00:00:00Z")), at("2026-03-05T00:00:00Z"));
    EXPECT_EQ(resetAtOrAfter(at("2026-03-04T23:59:59.999999Z")), at("2026-03-05T00:00:00Z"));
    // Before 1970 too (floor, not truncation toward zero).
    EXPECT_EQ(dayStart(at("1969-12-31T12:00:00Z")), at("1969-12-31T00:00:00Z"));
}

TEST(DayFigure, TodayIsRealisedPlusUnrealisedAndUnknownWhenEitherIs) {
    // The figure is the sum of its two parts, -300 + -250 = -550, and it is empty when either part
    // is unknown.
    EXPECT_EQ(todayFigure("-300"_d, "-250"_d), "-550"_d);
    EXPECT_FALSE(todayFigure(std::nullopt, "-250"_d));
    EXPECT_FALSE(todayFigure("-300"_d, std::nullopt));
    Position a = leg("BTCUSDT", "1"), b = leg("ETHUSDT", "2");
    a.unrealisedPnl = "-100.25"_d;
    b.unrealisedPnl = "40.05"_d;
    // unrealisedOf sums the legs' unrealised PnL: -100.25 + 40.05 = -60.2.
    EXPECT_EQ(unrealisedOf({a, b}), "-60.2"_d);
}

TEST(DayFigure, LossShareOfTheLimit) {
    struct Case {
        std::optional<Decimal> today;
        const char* limit;
        std::optional<Decimal> share;
    };
    const std::vector<Case> cases = {
        {"-312.40"_d, "500", "0.6248"_d},
        {"120"_d, "500", "0"_d},  // a winning day uses none of it
        {"-500"_d, "500", "1"_d},
        {std::nullopt, "500", std::nullopt},
        {"-100"_d, "0", std::nullopt},  // 0 is off
    };
    // The share is the loss divided by the limit, so 312.40 / 500 = 0.6248. A gain gives 0. An
    // unknown figure, a limit of 0, or no limit at all (the next line) gives an empty result.
    for (const auto& c : cases) EXPECT_EQ(lossShare(c.today, withDailyLoss(c.limit)), c.share);
    EXPECT_FALSE(lossShare("-100"_d, RiskLimits{}));
}

TEST(DayStep, RestrictsFromExactlyMinusTheLimitAndNeverOnAnUnknownFigure) {
    struct Case {
        const char* name;
        std::optional<Decimal> today;
        bool restricted;
        std::vector<K> events;
    };
    // The limit is inclusive, so -500 restricts. -499.99 does not restrict but is past 80 per cent
    // of 500, so it warns. An unknown figure produces neither event, so a missing figure cannot
    // start a restriction.
    const std::vector<Case> cases = {
        {"a cent short of the limit", "-499.99"_d, false, {K::warning}},
        {"exactly minus the limit", "-500"_d, true, {K::restricted}},
        {"beyond it", "-500.01"_d, true, {K::restricted}},
        {"unknown", std::nullopt, false, {}},
        {"winning", "+20"_d, false, {}},
    };
    const Timestamp now = at("2026-03-04T14:05:12Z");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = step({}, {.now = now, .limits = withDailyLoss("500"), .today = c.today, .positions = std::vector<Position>{}});
        EXPECT_EQ(isRestricted(r.state, now), c.restricted);
        EXPECT_EQ(kinds(r), c.events);
        if (c.restricted) {
            EXPECT_EQ(r.state.restriction->reason, Reason::dailyLoss);
            EXPECT_EQ(r.state.restriction->start, now);
            // The restriction runs from now to the next UTC midnight. Its event carries that end
            // and the figure that caused it.
            EXPECT_EQ(r.state.restriction->end, at("2026-03-05T00:00:00Z"));
            EXPECT_EQ(r.events[0].until, at("2026-03-05T00:00:00Z"));
            EXPECT_EQ(r.events[0].today, c.today);
        }
    }
    // No limit: no restriction however bad the day.
    const auto none = step({}, {.now = now, .limits = RiskLimits{}, .today = "-100000"_d});
    EXPECT_FALSE(none.state.restriction);
    EXPECT_TRUE(none.events.empty());
}

TEST(DayStep, EndsAtTheResetInstantAndAnUnknownFigureChangesNothing) {
    DayState restricted;
    restricted.restriction = Restriction{Reason::dailyLoss, at("2026-03-04T10:00:00Z"), at("2026-03-05T00:00:00Z"), std::map<std::string, Decimal>{}};
    struct Case {
        const char* name;
        Timestamp now;
        std::optional<Decimal> today;
        bool stillRestricted;
    };
    // Once the state is restricted, only the clock ends it. Before midnight, a recovered or
    // unknown figure leaves the stored restriction exactly as it was and emits nothing. From the
    // reset instant on, it ends with one ended event that names its reason.
    const std::vector<Case> cases = {
        {"unknown before the reset", at("2026-03-04T18:00:00Z"), std::nullopt, true},
        {"recovered before the reset", at("2026-03-04T18:00:00Z"), "+900"_d, true},
        {"a microsecond before", at("2026-03-04T23:59:59.999999Z"), "+900"_d, true},
        {"the reset instant", at("2026-03-05T00:00:00Z"), std::nullopt, false},
        {"after the reset", at("2026-03-05T00:00:01Z"), "-10"_d, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = step(restricted, {.now = c.now, .limits = withDailyLoss("500"), .today = c.today});
        EXPECT_EQ(isRestricted(r.state, c.now), c.stillRestricted);
        if (c.stillRestricted) {
            EXPECT_EQ(r.state.restriction, restricted.restriction);
            EXPECT_TRUE(r.events.empty());
        } else {
            ASSERT_EQ(kinds(r), std::vector<K>{K::ended});
            EXPECT_EQ(r.events[0].reason, Reason::dailyLoss);
        }
    }
}

TEST(DayStep, ANewDayLosingAgainRestrictsAgainUntilItsOwnReset) {
    DayState st;
    st.restriction = Restriction{Reason::dailyLoss, at("2026-03-04T10:00:00Z"), at("2026-03-05T00:00:00Z"), std::map<std::string, Decimal>{}};
    // At the reset the old restriction ends first. Then the new day's -600 crosses 500, so the
    // events come in that order and the new restriction runs to the following midnight.
    const auto r = step(st, {.now = at("2026-03-05T00:00:00Z"), .limits = withDailyLoss("500"), .today = "-600"_d});
    EXPECT_EQ(kinds(r), (std::vector<K>{K::ended, K::restricted}));
    EXPECT_EQ(r.state.restriction->end, at("2026-03-06T00:00:00Z"));
}

TEST(DayBreak, EndsAfterItsLengthButNeverAfterTheReset) {
    struct Case {
        BreakLength length;
        const char* now;
        const char* end;
    };
    // A break ends at now plus its length, capped at the next reset. Four hours from 22:00 would
    // be 02:00 the next day, so that break ends at 00:00.
    const std::vector<Case> cases = {
        {BreakLength::oneHour, "2026-03-04T10:00:00Z", "2026-03-04T11:00:00Z"},
        {BreakLength::fourHours, "2026-03-04T10:00:00Z", "2026-03-04T14:00:00Z"},
        {BreakLength::fourHours, "2026-03-04T22:00:00Z", "2026-03-05T00:00:00Z"},
        {BreakLength::untilReset, "2026-03-04T10:00:00Z", "2026-03-05T00:00:00Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        EXPECT_EQ(breakEnd(c.length, at(c.now)), at(c.end));
        // takeBreak records each leg's size by leg key at the moment of asking. That map is the
        // base that enforcement cuts legs back to.
        const auto r = takeBreak({}, c.length, at(c.now), std::vector<Position>{leg("BTCUSDT", "0.5")}, RiskLimits{});
        ASSERT_EQ(kinds(r), std::vector<K>{K::restricted});
        EXPECT_EQ(r.state.restriction->reason, Reason::takeBreak);
        EXPECT_EQ(r.state.restriction->end, at(c.end));
        EXPECT_EQ(r.state.restriction->legSizes, (std::map<std::string, Decimal>{{"BTCUSDT#0", "0.5"_d}}));
    }
}

TEST(DayBreak, ABreakEndingBeforeTheResetEndsThenAndALossDuringItHoldsTillTheReset) {
    const auto taken = takeBreak({}, BreakLength::oneHour, at("2026-03-04T10:00:00Z"), std::vector<Position>{}, withDailyLoss("500"));
    // The break ends exactly at its end time, and a loss within the limit does not prolong it.
    const auto over = step(taken.state, {.now = at("2026-03-04T11:00:00Z"), .limits = withDailyLoss("500"), .today = "-10"_d});
    EXPECT_EQ(kinds(over), std::vector<K>{K::ended});
    EXPECT_EQ(over.events[0].reason, Reason::takeBreak);

    // Crossing the daily limit during a break turns the break into a daily-loss restriction to the
    // reset. This is reported as one extended event, not as a second restricted one.
    const auto lost = step(taken.state, {.now = at("2026-03-04T10:30:00Z"), .limits = withDailyLoss("500"), .today = "-500"_d});
    EXPECT_EQ(kinds(lost), std::vector<K>{K::extended});
    EXPECT_EQ(lost.state.restriction->reason, Reason::dailyLoss);
    EXPECT_EQ(lost.state.restriction->end, at("2026-03-05T00:00:00Z"));
    // The base stays the sizes at the break's start.
    EXPECT_EQ(lost.state.restriction->start, at("2026-03-04T10:00:00Z"));
}

TEST(DayBreak, CannotBeEndedOrShortenedOnlyLengthened) {
    DayState st;
    st.restriction = Restriction{Reason::dailyLoss, at("2026-03-04T10:00:00Z"), at("2026-03-05T00:00:00Z"), std::map<std::string, Decimal>{}};
    // A one-hour break asked for under a restriction that lasts until midnight would shorten it,
    // so nothing changes and no event is emitted.
    const auto shorter = takeBreak(st, BreakLength::oneHour, at("2026-03-04T12:00:00Z"), std::nullopt, RiskLimits{});
    EXPECT_TRUE(shorter.events.empty());
    EXPECT_EQ(shorter.state.restriction, st.restriction);

    const auto first = takeBreak({}, BreakLength::oneHour, at("2026-03-04T12:00:00Z"), std::nullopt, RiskLimits{});
    // A longer break moves the end, measured from the new request (12:30 plus four hours is
    // 16:30), while the start stays 12:00.
    const auto longer = takeBreak(first.state, BreakLength::fourHours, at("2026-03-04T12:30:00Z"), std::nullopt, RiskLimits{});
    EXPECT_EQ(kinds(longer), std::vector<K>{K::extended});
    EXPECT_EQ(longer.state.restriction->end, at("2026-03-04T16:30:00Z"));
    EXPECT_EQ(longer.state.restriction->start, at("2026-03-04T12:00:00Z"));
}

TEST(DayStep, StartUpAfterTheProgramWasClosed) {
    const RiskLimits limits = withDailyLoss("500");
    const std::vector<Position> legs = {leg("BTCUSDT", "0.2")};
    DayState stored;
    stored.restriction = Restriction{Reason::takeBreak, at("2026-03-04T09:00:00Z"), at("2026-03-04T13:00:00Z"), std::nullopt};
    struct Case {
        const char* name;
        DayState state;
        Timestamp now;
        std::optional<Decimal> today;
        std::vector<K> events;
        bool restricted;
    };
    const std::vector<Case> cases = {
        // The day's log since 00:00 shows the crossing that happened while closed.
        {"crossed while closed", {}, at("2026-03-04T15:00:00Z"), "-720"_d, {K::restricted}, true},
        {"crossed while closed, figure not known yet", {}, at("2026-03-04T15:00:00Z"), std::nullopt, {}, false},
        {"stored break still running", stored, at("2026-03-04T12:00:00Z"), std::nullopt, {}, true},
        {"stored break ended while closed", stored, at("2026-03-04T15:00:00Z"), "-10"_d, {K::ended}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh state at 15:00 with -720 restricts on the first step, but with no figure yet
        // nothing happens. A stored break is judged against now and ends if its end has passed.
        const auto r = step(c.state, {.now = c.now, .limits = limits, .today = c.today, .positions = legs});
        EXPECT_EQ(kinds(r), c.events);
        EXPECT_EQ(isRestricted(r.state, c.now), c.restricted);
        // A restriction that knew no legs takes the first picture as its base.
        if (c.restricted) EXPECT_EQ(r.state.restriction->legSizes, (std::map<std::string, Decimal>{{"BTCUSDT#0", "0.2"_d}}));
    }
}

TEST(DayStep, WarnsAtHalfAndEightyPerCentOnceEachPerDay) {
    const RiskLimits limits = withDailyLoss("500");
    struct Look {
        const char* now;
        std::optional<Decimal> today;
        std::vector<int> warnings;
    };
    // The highest percent warned is remembered for the current day. 50 is said at -250 and not
    // again, even after a recovery to -100 and a fall to -260. 80 is first said at -400. On a new
    // day -450 is past both thresholds, and only 80 is said.
    const std::vector<Look> looks = {
        {"2026-03-04T08:00:00Z", "-249.99"_d, {}},
        {"2026-03-04T08:01:00Z", "-250"_d, {50}},
        {"2026-03-04T08:02:00Z", "-300"_d, {}},
        {"2026-03-04T08:03:00Z", "-100"_d, {}},
        {"2026-03-04T08:04:00Z", "-260"_d, {}},  // back over half: already said today
        {"2026-03-04T08:05:00Z", std::nullopt, {}},
        {"2026-03-04T08:06:00Z", "-400"_d, {80}},
        {"2026-03-04T08:07:00Z", "-450"_d, {}},
        {"2026-03-05T01:00:00Z", "-450"_d, {80}},  // a new day: only the highest is said
        {"2026-03-05T02:00:00Z", "-260"_d, {}},
    };
    DayState st;
    for (const auto& look : looks) {
        SCOPED_TRACE(look.now);
        const auto r = step(st, {.now = at(look.now), .limits = limits, .today = look.today});
        std::vector<int> said;
        for (const auto& e : r.events) {
            if (e.kind == K::warning) said.push_back(e.percent);
        }
        EXPECT_EQ(said, look.warnings);
        // The state is carried from look to look; it holds the day and the percent already warned.
        st = r.state;
    }
}

TEST(DayLimits, WhileRestrictedTighteningTakesEffectAndLooseningWaits) {
    RiskLimits current;
    current.maxPositionValue = "10000"_d;
    current.maxEntryValue = "1000"_d;
    current.maxDailyLoss = "500"_d;
    DayState restricted;
    restricted.restriction = Restriction{Reason::takeBreak, at("2026-03-04T10:00:00Z"), at("2026-03-04T11:00:00Z"), std::nullopt};
    const Timestamp now = at("2026-03-04T10:30:00Z");

    struct Case {
        const char* name;
        RiskLimits::Changes change;
        bool loosens;
        RiskLimits applied;
    };
    // A change loosens if any part raises or removes a limit, sets it to 0 or turns protection
    // off. While restricted, the tighter parts apply at once and the whole wanted set is kept as
    // pending. In the mixed row only the entry limit of 500 is applied now.
    const std::vector<Case> cases = {
        {"tighter daily loss", {.maxDailyLoss = "300"_d}, false, current.copyWith({.maxDailyLoss = "300"_d})},
        {"tighter position", {.maxPositionValue = "8000"_d}, false, current.copyWith({.maxPositionValue = "8000"_d})},
        {"looser daily loss", {.maxDailyLoss = "800"_d}, true, current},
        {"daily loss off", {.clearDailyLoss = true}, true, current},
        {"daily loss 0", {.maxDailyLoss = "0"_d}, true, current},
        {"looser entry", {.maxEntryValue = "2000"_d}, true, current},
        {"protection off", {.enabled = false}, true, current},
        {"position removed", {.clearPositionLimit = true}, true, current},
        // The tighter half applies now, the wish as a whole waits.
        {"tighter entry, looser position", {.maxPositionValue = "20000"_d, .maxEntryValue = "500"_d}, true,
         current.copyWith({.maxEntryValue = "500"_d})},
        {"unchanged", {}, false, current},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RiskLimits wanted = current.copyWith(c.change);
        // decideLimits returns the limits to use now, whether a loosening was refused, the pending
        // set and the updated state.
        const auto d = decideLimits(restricted, current, wanted, now);
        EXPECT_EQ(d.applied, c.applied);
        EXPECT_EQ(d.refusedLoosening, c.loosens);
        EXPECT_EQ(d.pending.has_value(), c.loosens);
        if (c.loosens) {
            EXPECT_EQ(*d.pending, wanted);
            // The break ends at 11:00; the change waits for the reset after it.
            EXPECT_EQ(d.state.pendingNotBefore, at("2026-03-05T00:00:00Z"));
        }
        // Outside a restriction every change is taken as asked.
        const auto free = decideLimits({}, current, wanted, now);
        EXPECT_EQ(free.applied, wanted);
        EXPECT_FALSE(free.refusedLoosening);
    }
}

TEST(DayLimits, APendingLooseningAppliesAtTheFirstResetAfterTheRestrictionEnds) {
    RiskLimits current = withDailyLoss("500");
    const RiskLimits looser = withDailyLoss("900");
    // The break runs from 10:00 to 11:00. A loosening asked for at 10:10 is refused and kept
    // pending, not before the next midnight.
    auto taken = takeBreak({}, BreakLength::oneHour, at("2026-03-04T10:00:00Z"), std::nullopt, current);
    const auto d = decideLimits(taken.state, current, looser, at("2026-03-04T10:10:00Z"));
    ASSERT_TRUE(d.refusedLoosening);

    // The break is over at 11:00, the change still waits: asking again is refused the same way.
    const auto afterBreak = step(d.state, {.now = at("2026-03-04T12:00:00Z"), .limits = d.applied, .today = "-10"_d});
    EXPECT_EQ(kinds(afterBreak), std::vector<K>{K::ended});
    // Until its time comes, step keeps returning the limits in force, not the pending ones.
    EXPECT_EQ(afterBreak.limits, current);
    EXPECT_TRUE(decideLimits(afterBreak.state, current, looser, at("2026-03-04T12:00:00Z")).refusedLoosening);

    // At the reset the pending limits replace the current ones, one pendingApplied event is
    // emitted, and the pending slot is cleared.
    const auto atReset = step(afterBreak.state, {.now = at("2026-03-05T00:00:00Z"), .limits = current, .today = std::nullopt});
    EXPECT_EQ(kinds(atReset), std::vector<K>{K::pendingApplied});
    EXPECT_EQ(atReset.limits, looser);
    EXPECT_FALSE(atReset.state.pendingLimits);
    // Now free again.
    EXPECT_FALSE(decideLimits(atReset.state, looser, current.copyWith({.clearDailyLoss = true}), at("2026-03-05T00:01:00Z")).refusedLoosening);
}

TEST(DayLimits, TheNewDayIsJudgedByThePendingLimitAppliedAtItsReset) {
    const RiskLimits current = withDailyLoss("500");
    DayState st;
    st.restriction = Restriction{Reason::dailyLoss, at("2026-03-04T10:00:00Z"), at("2026-03-05T00:00:00Z"), std::nullopt};
    const auto d = decideLimits(st, current, withDailyLoss("900"), at("2026-03-04T10:10:00Z"));
    ASSERT_TRUE(d.refusedLoosening);
    // At the reset the restriction ends and the change applies before the figure is looked at:
    // -500 is then past half of 900, not past the old 500.
    const auto r = step(d.state, {.now = at("2026-03-05T00:00:00Z"), .limits = current, .today = "-500"_d});
    // -500 / 900 is about 0.56, past half but short of 80 per cent. So the list ends with a
    // warning and no new restriction.
    EXPECT_EQ(kinds(r), (std::vector<K>{K::ended, K::pendingApplied, K::warning}));
    EXPECT_EQ(r.limits, withDailyLoss("900"));
    EXPECT_FALSE(r.state.restriction);
}

TEST(DayLimits, RemovalIsRefusedOnlyWhileRestricted) {
    DayState st;
    st.restriction = Restriction{Reason::takeBreak, at("2026-03-04T10:00:00Z"), at("2026-03-04T11:00:00Z"), std::nullopt};
    // Removal is allowed from the restriction's end instant on, the same boundary that
    // isRestricted uses, and is allowed when there is no restriction.
    EXPECT_FALSE(mayRemoveAccount(st, at("2026-03-04T10:59:59Z")));
    EXPECT_FALSE(mayRemoveKeys(st, at("2026-03-04T10:59:59Z")));
    EXPECT_TRUE(mayRemoveAccount(st, at("2026-03-04T11:00:00Z")));
    EXPECT_TRUE(mayRemoveKeys(st, at("2026-03-04T11:00:00Z")));
    EXPECT_TRUE(mayRemoveAccount({}, at("2026-03-04T10:30:00Z")));
}

TEST(DayEnforcement, CancelsEntriesKeepsExitsAndCutsGrownLegsBackToTheirSize) {
    Restriction r{Reason::dailyLoss, at("2026-03-04T10:00:00Z"), at("2026-03-05T00:00:00Z"),
                  std::map<std::string, Decimal>{{"BTCUSDT#1", "0.5"_d}, {"ETHUSDT#0", "2"_d}}};
    const std::map<std::string, Instrument> rules = {
        {"BTCUSDT", {"BTCUSDT", "0.001"_d, "0.001"_d, "0.1"_d}},
        {"ETHUSDT", {"ETHUSDT", "0.01"_d, "0.01"_d, "0.01"_d}},
        {"SOLUSDT", {"SOLUSDT", "0.1"_d, "1"_d, "0.01"_d}},
    };
    const std::vector<OpenOrder> orders = {
        order("entry", false, false, "0.3", "0.1"),
        order("take-profit", true),
        order("stop-close", false, true),
    };
    const std::vector<Position> legs = {
        leg("BTCUSDT", "0.7345", 1),                              // grew: back to 0.5, whole steps
        leg("BTCUSDT", "0.4", 2, PositionSide::short_),          // opened after: back to 0
        leg("ETHUSDT", "1.5"),                                    // smaller than at restriction: left
        leg("SOLUSDT", "0.5"),                                    // a cut below one lot waits
        leg("XRPUSDT", "10"),                                     // no rules known
    };
    // The entry is cancelled, with its unfilled rest 0.3 - 0.1 = 0.2, and both exits stay. A grown
    // leg is cut down to its base in whole steps: 0.7345 - 0.5 = 0.2345, floored to steps of
    // 0.001, gives 0.234. A leg with no base is cut to zero. A smaller leg is left alone. SOL's
    // 0.5 cut is below its minimum of 1 and is not made. XRP has no instrument rules and is listed
    // instead.
    const auto e = enforcement(r, legs, orders, rules);
    ASSERT_EQ(e.cancels.size(), 1u);
    EXPECT_EQ(e.cancels[0].orderId, "entry");
    EXPECT_EQ(e.cancels[0].rest, "0.2"_d);
    ASSERT_EQ(e.cuts.size(), 2u);
    EXPECT_EQ(e.cuts[0].positionIdx, 1);
    EXPECT_EQ(e.cuts[0].qty, "0.234"_d);
    EXPECT_EQ(e.cuts[0].base, "0.5"_d);
    EXPECT_EQ(e.cuts[1].positionIdx, 2);
    EXPECT_EQ(e.cuts[1].qty, "0.4"_d);
    EXPECT_EQ(e.cuts[1].side, PositionSide::short_);
    EXPECT_EQ(e.legsWithoutRules, std::vector<std::string>{"XRPUSDT"});

    // Without the sizes at the moment of restriction no leg is touched; entries still go.
    r.legSizes.reset();
    const auto blind = enforcement(r, legs, orders, rules);
    EXPECT_TRUE(blind.cuts.empty());
    EXPECT_EQ(blind.cancels.size(), 1u);
}

TEST(DayStoredForm, RoundTripsAndReadsLeniently) {
    DayState st;
    st.restriction = Restriction{Reason::takeBreak, at("2026-03-04T10:00:00Z"), at("2026-03-04T14:00:00Z"),
                                 std::map<std::string, Decimal>{{"BTCUSDT#0", "0.25"_d}}};
    st.pendingLimits = withDailyLoss("900");
    st.pendingNotBefore = at("2026-03-05T00:00:00Z");
    st.warnedDay = at("2026-03-04T00:00:00Z");
    st.warnedPercent = 50;
    // The stored form survives a round trip through text, and a default state writes an empty
    // object.
    EXPECT_EQ(DayState::fromJson(json::parse(st.toJson().dump())), st);
    EXPECT_EQ(DayState{}.toJson(), json::object());

    struct Case {
        const char* name;
        const char* stored;
        bool readable;
    };
    // A restriction is unreadable without an end, with a reason it does not know, or with a leg
    // size that is not a number. It is accepted with no legSizes at all. The stored reason for a
    // break is spelled "break".
    const std::vector<Case> cases = {
        {"no end", R"({"reason":"break","start":"2026-03-04T10:00:00.000Z"})", false},
        {"unknown reason", R"({"reason":"mood","start":"2026-03-04T10:00:00.000Z","end":"2026-03-04T11:00:00.000Z"})", false},
        {"a size that is no number", R"({"reason":"break","start":"2026-03-04T10:00:00.000Z","end":"2026-03-04T11:00:00.000Z","legSizes":{"BTCUSDT#0":"lots"}})", false},
        {"no sizes", R"({"reason":"dailyLoss","start":"2026-03-04T10:00:00.000Z","end":"2026-03-05T00:00:00.000Z"})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Restriction::fromJson(json::parse(c.stored)).has_value(), c.readable);
    }
    // Fields of the wrong type are dropped one by one, so a numeric restriction and a text
    // warnedPercent read back as a default state.
    EXPECT_EQ(DayState::fromJson(json::parse(R"({"restriction":5,"warnedPercent":"x"})")), DayState{});
}

TEST(DayStoredForm, TheDailyLossLimitIsAnOptionalLimitReadLikeTheOthers) {
    std::vector<UnreadableLimit> unreadable;
    // The optional list collects the keys whose values could not be read, and a readable file
    // leaves it empty.
    const auto read = RiskLimits::fromJson(json::parse(R"({"maxPositionValue":"1000","maxDailyLoss":"500.5"})"), &unreadable);
    EXPECT_EQ(read.maxDailyLoss, "500.5"_d);
    EXPECT_TRUE(unreadable.empty());
    EXPECT_FALSE(RiskLimits::fromJson(json::parse(R"({"maxPositionValue":"1000"})")).maxDailyLoss);
    // An unreadable daily limit is left absent and reported by its key rather than thrown.
    const auto bad = RiskLimits::fromJson(json::parse(R"({"maxDailyLoss":"five hundred"})"), &unreadable);
    EXPECT_FALSE(bad.maxDailyLoss);
    ASSERT_EQ(unreadable.size(), 1u);
    EXPECT_EQ(unreadable[0].key, "maxDailyLoss");
    // Absent stays absent when written: older files are written as they were.
    EXPECT_FALSE(RiskLimits{}.toJson().contains("maxDailyLoss"));
    // A set daily limit is written and read back unchanged.
    EXPECT_EQ(RiskLimits::fromJson(withDailyLoss("500").toJson()), withDailyLoss("500"));
}
