/*
 * Tests the UTC exchange-day count and StreakEngine, which turns an account id, a breach flag, a
 * day, an armed flag and the previous StreakState into a StreakOutcome holding the next state, an
 * optional banner and a changed flag. Most cases chain outcomes by passing each outcome's state
 * into the next step, one day after another. The banner is pinned per day: a repeat call on the
 * same day returns the same banner with nothing changed. Other cases check which message a day
 * picks and how it spreads across accounts, the JSON form of StreakState, and the clamping of
 * out-of-range stored numbers so later steps cannot overflow.
 */
#include "domain/streak/streak_engine.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <vector>

#include "domain/models/stored_json.h"

using namespace veltrane;

namespace {

// One const engine serves every case, so resolve must be callable on a const object and cannot
// carry state from one case to the next.
const StreakEngine engine;
// The reference "today"; every case works in offsets from it, and the JSON case expects it to be
// written as 19800.
constexpr ExchangeDay kDay = 19800;

// Reorders resolve's arguments (id, breached, day, armed, state). It defaults to a clean day on
// account "acc_1", so picks in single-account cases depend only on day and state.
StreakOutcome step(const StreakState& s, ExchangeDay day, bool armed, bool breached = false,
                   const std::string& id = "acc_1") {
    return engine.resolve(id, breached, day, armed, s);
}

}  // namespace

TEST(ExchangeDay, CountsUtcCalendarDays) {
    using namespace std::chrono;
    // The epoch instant is day 0.
    EXPECT_EQ(exchangeDayOf(Timestamp{}), 0);
    const auto day = sys_days{year{2024} / 3 / 10};
    // sys_days counts whole days since 1970-01-01, which is the value exchangeDayOf must match.
    const ExchangeDay d = day.time_since_epoch().count();
    EXPECT_EQ(exchangeDayOf(time_point_cast<microseconds>(day)), d);
    // The last second of the day still belongs to it; adding 24 hours gives the next day.
    EXPECT_EQ(exchangeDayOf(time_point_cast<microseconds>(day + hours{23} + minutes{59} + seconds{59})), d);
    EXPECT_EQ(exchangeDayOf(time_point_cast<microseconds>(day + hours{24})), d + 1);
    // 23:30 at UTC-5 on the 9th is 04:30 UTC on the 10th: it belongs to the 10th.
    EXPECT_EQ(exchangeDayOf(time_point_cast<microseconds>(day - hours{24} + hours{23} + minutes{30} + hours{5})), d);
    // One microsecond before the epoch is day -1, so the count floors rather than truncating
    // toward zero, which would give 0.
    EXPECT_EQ(exchangeDayOf(Timestamp{} - microseconds{1}), -1);
}

TEST(StreakEngine, FirstArmedDayIsTheFirstDayMilestoneAndStaysPinned) {
    const StreakOutcome first = step(StreakState{}, kDay, true);
    ASSERT_TRUE(first.banner);
    EXPECT_EQ(first.state.streakDays, 1);
    EXPECT_EQ(first.state.bestStreak, 1);
    EXPECT_EQ(first.banner->tone, StreakTone::milestone);
    EXPECT_EQ(first.banner->messageId, "msFirstDay");
    EXPECT_TRUE(first.state.shownMilestones.count(1));

    // Same day and same state: the pinned banner comes back unchanged and changed stays false.
    const StreakOutcome again = step(first.state, kDay, true);
    EXPECT_FALSE(again.changed) << "a second update the same day changes nothing";
    EXPECT_EQ(again.banner, first.banner);
}

TEST(StreakEngine, NextDayIsSteadyWithAnotherMessageThanTheLastPick) {
    const StreakOutcome d1 = step(StreakState{}, kDay, true);
    const StreakOutcome d2 = step(d1.state, kDay + 1, true);
    EXPECT_EQ(d2.state.streakDays, 2);
    EXPECT_EQ(d2.banner->tone, StreakTone::steady);
    // rfind(prefix, 0) == 0 checks that the id starts with the prefix, here the "std" steady
    // family.
    EXPECT_EQ(d2.banner->messageId.rfind("std", 0), 0u);
    const StreakOutcome d3 = step(d2.state, kDay + 2, true);
    EXPECT_EQ(d3.banner->tone, StreakTone::milestone);
    EXPECT_EQ(d3.banner->messageId, "msThree");
    const StreakOutcome d4 = step(d3.state, kDay + 3, true);
    // Day 4's steady pick must differ from day 2's. Day 2's id is recorded in lastShownDayById,
    // and day 3's milestone sits between them.
    EXPECT_NE(d4.banner->messageId, d2.banner->messageId) << "a steady message is not repeated within 14 days";
}

TEST(StreakEngine, BreachBreaksTheStreakOnceAndTheNextCleanDayIsRecovery) {
    StreakState s = step(StreakState{}, kDay, true).state;
    s = step(s, kDay + 1, true).state;
    // A breach on a day that was already counted drops streakDays to 0, while bestStreak keeps the
    // 2 already reached.
    const StreakOutcome broken = step(s, kDay + 1, true, true);
    EXPECT_EQ(broken.state.streakDays, 0);
    EXPECT_EQ(broken.state.bestStreak, 2);
    EXPECT_EQ(broken.banner->tone, StreakTone::broken);
    EXPECT_EQ(broken.banner->messageId.rfind("tip", 0), 0u);
    // A second breach on the same day returns the tip pinned earlier that day.
    const StreakOutcome second = step(broken.state, kDay + 1, true, true);
    EXPECT_EQ(second.banner->messageId, broken.banner->messageId) << "the same tip all day";

    // The first clean day after the breach restarts the count at 1 with the recovery tone and a
    // "rec" id.
    const StreakOutcome next = step(second.state, kDay + 2, true);
    EXPECT_EQ(next.state.streakDays, 1);
    EXPECT_EQ(next.banner->tone, StreakTone::recovery) << "not the first-day milestone";
    EXPECT_EQ(next.banner->messageId.rfind("rec", 0), 0u);
}

TEST(StreakEngine, NotArmedShowsPausedOnlyWithAStreak) {
    StreakState s;
    s.streakDays = 3;
    s.bestStreak = 3;
    // Not armed with a running streak: a paused banner with an empty message id, and the state is
    // left alone.
    const StreakOutcome paused = step(s, kDay, false);
    ASSERT_TRUE(paused.banner);
    EXPECT_EQ(paused.banner->tone, StreakTone::paused);
    EXPECT_EQ(paused.banner->messageId, "");
    EXPECT_FALSE(paused.changed);
    // Not armed with no streak gives no banner at all.
    EXPECT_FALSE(step(StreakState{}, kDay, false).banner);
}

TEST(StreakEngine, GapsOfFourteenDaysContinueAndFifteenRestart) {
    StreakState s;
    s.streakDays = 5;
    s.bestStreak = 9;
    s.lastCountedDay = kDay;
    // Gap of 14 days after lastCountedDay continues (5 becomes 6); 15 days restarts at 1 and
    // leaves the higher bestStreak of 9 untouched.
    EXPECT_EQ(step(s, kDay + 14, true).state.streakDays, 6);
    const StreakOutcome restarted = step(s, kDay + 15, true);
    EXPECT_EQ(restarted.state.streakDays, 1);
    EXPECT_EQ(restarted.state.bestStreak, 9);
}

TEST(StreakEngine, EachMilestoneIsShownOncePerAccount) {
    StreakState s;
    s.streakDays = 6;
    s.lastCountedDay = kDay - 1;
    // Going from 6 to 7 crosses the week milestone.
    const StreakOutcome week = step(s, kDay, true);
    EXPECT_EQ(week.banner->messageId, "msWeek");
    // After a breach the count is rebuilt to 6. Reaching 7 again shows steady because 7 is already
    // in shownMilestones. The breach on kDay+10 lies before the last counted day, so this is no
    // recovery day.
    StreakState again = week.state;
    again.streakDays = 6;
    again.lastCountedDay = kDay + 19;
    again.lastBreachDay = kDay + 10;
    const StreakOutcome second = step(again, kDay + 20, true);
    EXPECT_EQ(second.state.streakDays, 7);
    EXPECT_EQ(second.banner->tone, StreakTone::steady);
}

TEST(StreakEngine, AllTipsRecentlyShownPicksTheLeastRecentExceptTheLastPick) {
    StreakState s;
    const char* tips[] = {"tipStepAway", "tipWalk",           "tipDontRaise", "tipWriteDown",
                          "tipWaterFood", "tipCalmSize",      "tipDataNotVerdict", "tipNoRevenge",
                          "tipSleep",    "tipSayAloud",       "tipPhoneAway", "tipThirdTime"};
    // Tips are stamped kDay-20 through kDay-9, oldest first, so every tip counts as recent.
    for (int i = 0; i < 12; ++i) s.lastShownDayById[tips[i]] = kDay - 20 + i;  // all within 30 days
    s.lastPickedId = "tipStepAway";  // the oldest, but just picked
    // Unarmed but breached still yields a tip. tipStepAway is the oldest but was the last pick, so
    // the next oldest, tipWalk at kDay-19, wins.
    const StreakOutcome o = step(s, kDay, false, true);
    EXPECT_EQ(o.banner->messageId, "tipWalk");
}

TEST(StreakEngine, MessagesAreFixedPerAccountAndDayAndSpreadAcrossAccounts) {
    StreakState s;
    s.streakDays = 4;
    s.lastCountedDay = kDay - 1;
    std::set<std::string> seen;
    // Twenty account ids, each resolved twice on the same day: the pick must repeat per id, and
    // more than one distinct pick must appear across ids.
    for (int i = 0; i < 20; ++i) {
        const std::string id = "acc_" + std::to_string(i);
        const auto a = step(s, kDay, true, false, id);
        const auto b = step(s, kDay, true, false, id);
        EXPECT_EQ(a.banner->messageId, b.banner->messageId);
        seen.insert(a.banner->messageId);
    }
    EXPECT_GT(seen.size(), 1u);
    // spread starts from the seed and does h = h*31 + unit for each unit, keeping the low 31 bits.
    // Examples: "" with 5 gives 5; "a" with 0 gives 97; "ab" with 1 gives (1*31+97)*31+98 = 4066.
    EXPECT_EQ(StreakEngine::spread("", 5), 5);
    EXPECT_EQ(StreakEngine::spread("a", 0), 97);
    EXPECT_EQ(StreakEngine::spread("ab", 1), ((1 * 31 + 97) * 31 + 98) & 2147483647);
    // UTF-16 code units, not bytes: "é" is one unit 0xE9.
    EXPECT_EQ(StreakEngine::spread("é", 0), 0xE9);
}

TEST(StreakState, JsonRoundTripAndLenientReading) {
    StreakState s;
    s.streakDays = 3;
    s.bestStreak = 7;
    s.lastCountedDay = kDay;
    s.shownMilestones = {7, 1, 3};
    s.lastShownDayById = {{"stdHolding", kDay - 1}};
    s.lastPickedId = "stdHolding";
    s.pinnedDay = kDay;
    s.pinnedId = "msThree";
    s.pinnedTone = StreakTone::milestone;
    const auto json = s.toJson();
    // Keys come out in a fixed order, shownMilestones sorted as a set, and the unset lastBreachDay
    // is left out.
    EXPECT_EQ(json.dump(),
              R"({"streakDays":3,"bestStreak":7,"lastCountedDay":19800,"shownMilestones":[1,3,7],"lastShownDayById":{"stdHolding":19799},"lastPickedId":"stdHolding","pinnedDay":19800,"pinnedId":"msThree","pinnedTone":"milestone"})");
    EXPECT_EQ(StreakState::fromJson(json), s);

    // The odd input mixes fractions, strings where numbers belong, a nonexistent tone and no
    // bestStreak.
    const auto odd = nlohmann::ordered_json::parse(
        R"({"streakDays":2.9,"lastBreachDay":"x","shownMilestones":[1,"a",3.7],"lastShownDayById":{"a":1,"b":"c"},"pinnedTone":"sunny","pinnedDay":19800,"pinnedId":"stdHolding"})");
    const StreakState r = StreakState::fromJson(odd);
    // 2.9 truncates to 2, the missing bestStreak reads as 0, and the string lastBreachDay reads as
    // absent. Non-numbers are dropped from the list and map, 3.7 becomes 3, and "sunny" gives no
    // tone.
    EXPECT_EQ(r.streakDays, 2);
    EXPECT_EQ(r.bestStreak, 0);
    EXPECT_FALSE(r.lastBreachDay);
    EXPECT_EQ(r.shownMilestones, (std::set<int>{1, 3}));
    EXPECT_EQ(r.lastShownDayById.size(), 1u);
    EXPECT_FALSE(r.pinnedTone);
    // Without a valid pinned tone the pin is invalid, so a new message is picked.
    const StreakOutcome o = step(r, kDay, true);
    // The pin on kDay with no tone is not honoured, so a fresh pick happens and changed is true.
    EXPECT_TRUE(o.changed);
    EXPECT_EQ(o.state.pinnedTone, StreakTone::steady);  // day 3 counts, but its milestone was shown already
}

TEST(StreakState, StoredNumbersOutOfRangeAreClampedOnReading) {
    using Days = std::map<std::string, ExchangeDay>;
    // One stored text together with the fields expected after reading it.
    struct Case {
        std::string text;
        int streakDays;
        int bestStreak;
        std::optional<ExchangeDay> lastCountedDay;
        std::optional<ExchangeDay> lastBreachDay;
        std::set<int> shownMilestones;
        Days lastShownDayById;
    };
    const std::vector<Case> cases = {
        {R"({"streakDays":2147483647,"bestStreak":2147483648})", kLongestStreak, kLongestStreak, {}, {}, {}, {}},
        {R"({"streakDays":18446744073709551615,"bestStreak":1e300})", kLongestStreak, kLongestStreak, {}, {}, {}, {}},
        {R"({"streakDays":1e400,"bestStreak":-1e400})", kLongestStreak, 0, {}, {}, {}, {}},
        {R"({"streakDays":-5,"bestStreak":-9223372036854775808})", 0, 0, {}, {}, {}, {}},
        {R"({"streakDays":3.99,"bestStreak":-0.5})", 3, 0, {}, {}, {}, {}},
        {R"({"lastCountedDay":1e300,"lastBreachDay":-1e300})", 0, 0, kLastExchangeDay, kFirstExchangeDay, {}, {}},
        {R"({"lastCountedDay":9223372036854775807,"lastBreachDay":-9223372036854775808})", 0, 0, kLastExchangeDay,
         kFirstExchangeDay, {}, {}},
        {R"({"lastCountedDay":18446744073709551615,"lastBreachDay":-1e999})", 0, 0, kLastExchangeDay,
         kFirstExchangeDay, {}, {}},
        {R"({"lastCountedDay":19800.7,"lastBreachDay":-19800.7})", 0, 0, 19800, -19800, {}, {}},
        {R"({"shownMilestones":[2147483648,-1,1e300,7.5,1e400]})", 0, 0, {}, {}, {0, 7, kLongestStreak}, {}},
        {R"({"lastShownDayById":{"a":1e300,"b":-1e400,"c":19799.9,"d":-9223372036854775808}})", 0, 0, {}, {}, {},
         Days{{"a", kLastExchangeDay}, {"b", kFirstExchangeDay}, {"c", 19799}, {"d", kFirstExchangeDay}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // parseStoredJson must accept values such as 1e400 and -1e999 and still return an object.
        const auto json = parseStoredJson(c.text);
        ASSERT_TRUE(json.is_object());
        const StreakState s = StreakState::fromJson(json);
        EXPECT_EQ(s.streakDays, c.streakDays);
        EXPECT_EQ(s.bestStreak, c.bestStreak);
        EXPECT_EQ(s.lastCountedDay, c.lastCountedDay);
        EXPECT_EQ(s.lastBreachDay, c.lastBreachDay);
        EXPECT_EQ(s.shownMilestones, c.shownMilestones);
        EXPECT_EQ(s.lastShownDayById, c.lastShownDayById);
        // The rules then run on the state without overflow, whatever day it is.
        for (ExchangeDay today : {kDay, kFirstExchangeDay, kLastExchangeDay}) {
            const StreakOutcome o = step(s, today, true);
            EXPECT_GE(o.state.streakDays, 0);
            EXPECT_LE(o.state.streakDays, kLongestStreak);
            EXPECT_GE(o.state.bestStreak, o.state.streakDays);
        }
    }
}

TEST(StreakEngine, ACleanDayNeverCountsPastTheLongestStreak) {
    // Stored counts just below, at and beyond the cap, up to int max, where a plain +1 would
    // overflow. A clean next day leaves every one at kLongestStreak and still records the day.
    for (int stored : {kLongestStreak - 1, kLongestStreak, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(stored);
        StreakState s;
        s.streakDays = stored;
        s.bestStreak = stored;
        s.lastCountedDay = kDay - 1;
        const StreakOutcome o = step(s, kDay, true);
        EXPECT_EQ(o.state.streakDays, kLongestStreak);
        EXPECT_EQ(o.state.lastCountedDay, kDay);
    }
}
