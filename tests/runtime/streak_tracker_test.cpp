/*
 * Checks how StreakTracker counts clean armed days per account and keeps them in a settings store.
 * A virtual clock fixes today, armedView gives a view that counts, and storeStreakOfFour seeds a
 * stored state so that a clean today makes five. Each test seeds the store before it builds the
 * tracker, because the first update continues from the stored state. The cases cover when a day
 * counts, which journalled events break a run, and how unreadable or out-of-range stored numbers
 * are read.
 */
#include "runtime/streak_tracker.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>

#include "support/fake_stores.h"
#include "support/virtual_clock.h"
#include "support/await_task.h"

using namespace veltrane;
using namespace std::chrono_literals;

namespace {

// A view that counts as armed. The not-armed test removes one condition at a time (pause,
// connection error, limits disabled, no credentials), so this view relies on the default being
// unpaused with limits enabled.
AccountView armedView() {
    AccountView v;
    v.id = "acc_1";
    v.hasCredentials = true;
    v.connection = ConnectionState::connected;
    return v;
}

// Four days held up to yesterday, as stored.
void storeStreakOfFour(veltrane::testing::MemorySettingsStore& store, const Clock& clock) {
    StreakState stored;
    stored.streakDays = 4;
    stored.bestStreak = 4;
    // Yesterday is the last counted day, so today's first armed update continues the run to five
    // instead of restarting at one.
    stored.lastCountedDay = exchangeDayOf(clock.now()) - 1;
    store.values["streak.acc_1"] = stored.toJson().dump();
}

}  // namespace

TEST(StreakTracker, ArmedDayCountsAndIsStoredUnderItsKey) {
    veltrane::testing::VirtualClock clock;
    veltrane::testing::MemorySettingsStore store;
    StreakTracker tracker(store, clock);
    const auto banner = tracker.update(armedView());
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->streakDays, 1);
    // streakKeyFor("acc_1") must give the same literal key that the other tests seed and count
    // writes under.
    ASSERT_TRUE(store.values.count(streakKeyFor("acc_1")));
    EXPECT_EQ(store.writesOf("streak.acc_1"), 1);
    // A second update on the same day leaves the state unchanged, so the write count stays at one.
    tracker.update(armedView());
    EXPECT_EQ(store.writesOf("streak.acc_1"), 1) << "unchanged state is not written again";
}

TEST(StreakTracker, NotArmedWhenPausedDisconnectedDisabledOrWithoutKeys) {
    veltrane::testing::VirtualClock clock;
    veltrane::testing::MemorySettingsStore store;
    StreakTracker tracker(store, clock);
    std::vector<AccountView> views(4, armedView());
    views[0].pausedBy = AccountPauseReason::noCredentials;
    views[1].connection = ConnectionState::error;
    views[2].limits.enabled = false;
    views[3].hasCredentials = false;
    // Each variant yields no banner, and nothing reaches the store.
    for (const auto& v : views) EXPECT_FALSE(tracker.update(v));
    EXPECT_TRUE(store.writes.empty());
}

TEST(StreakTracker, BreachEventOfTodayBreaksAndEarlierDaysDoNot) {
    veltrane::testing::VirtualClock clock;
    veltrane::testing::MemorySettingsStore store;
    storeStreakOfFour(store, clock);
    StreakTracker tracker(store, clock);

    AccountView v = armedView();
    // Yesterday's shrunk order belongs to an earlier day, and today's error is not a breach kind,
    // so neither breaks the run: four stored plus today gives 5.
    v.events = {EnforcementEvent{clock.now() - 24h, "acc_1", "BTCUSDT", EnforcementKind::orderShrunk, "m", true},
                EnforcementEvent{clock.now(), "acc_1", "", EnforcementKind::error, "not a breach", false}};
    auto banner = tracker.update(v);
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->streakDays, 5);

    // A position reduction journalled today breaks the run even though its success flag is false;
    // the 5 already reached stays as the best.
    v.events.insert(v.events.begin(),
                    EnforcementEvent{clock.now(), "acc_1", "BTCUSDT", EnforcementKind::positionReduced, "m", false});
    banner = tracker.update(v);
    EXPECT_EQ(banner->tone, StreakTone::broken);
    EXPECT_EQ(banner->streakDays, 0);
    EXPECT_EQ(banner->bestStreak, 5);
}

TEST(StreakTracker, UnreadableStoredStateStartsAfreshAndForgetRemovesIt) {
    veltrane::testing::VirtualClock clock;
    veltrane::testing::MemorySettingsStore store;
    // This is not JSON, so the tracker starts from nothing and today counts as day one.
    store.values["streak.acc_1"] = "{not json";
    StreakTracker tracker(store, clock);
    EXPECT_EQ(tracker.update(armedView())->streakDays, 1);
    // forget is a task, so the test waits for it before looking at the store.
    AWAIT_TASK(tracker.forget("acc_1"));
    EXPECT_FALSE(store.values.count("streak.acc_1"));
}

TEST(StreakTracker, StoredNumbersOutOfRangeAreClampedAndCostNoOtherField) {
    veltrane::testing::VirtualClock clock;
    const ExchangeDay today = exchangeDayOf(clock.now());
    const std::string yesterday = std::to_string(today - 1);
    struct Case {
        std::string stored;
        int streakDays;  // shown after today's clean day
        int bestStreak;
    };
    // Each stored text is read on a fresh store and tracker, and the expected pair is what a clean
    // today shows. A last counted day of 1e300 still lets four continue to five, while -1e300
    // restarts at one. In the last case, -3 days gives 1 after today and a best of 2.5 comes back
    // as 2.
    const std::vector<Case> cases = {
        // At the top already: a clean day keeps it there instead of wrapping to a negative count.
        {R"({"streakDays":2147483647,"bestStreak":2147483647,"lastCountedDay":)" + yesterday + "}", kLongestStreak,
         kLongestStreak},
        // A last counted day far in the future or past: clamped, today still counts.
        {R"({"streakDays":4,"bestStreak":9,"lastCountedDay":1e300})", 5, 9},
        {R"({"streakDays":4,"bestStreak":9,"lastCountedDay":-1e300})", 1, 9},
        // Beyond a double: the other fields of the state stand.
        {R"({"streakDays":4,"bestStreak":9,"lastCountedDay":)" + yesterday + R"(,"lastBreachDay":1e400})", 5, 9},
        {R"({"streakDays":-3,"bestStreak":2.5,"lastCountedDay":)" + yesterday + "}", 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        veltrane::testing::MemorySettingsStore store;
        store.values["streak.acc_1"] = c.stored;
        StreakTracker tracker(store, clock);
        const auto banner = tracker.update(armedView());
        ASSERT_TRUE(banner);
        EXPECT_EQ(banner->streakDays, c.streakDays);
        // Best is checked as at least today's run, since a raised streak can pass the stored best;
        // in the first case both end at kLongestStreak.
        EXPECT_EQ(banner->bestStreak, std::max(c.bestStreak, c.streakDays));
        const auto written = nlohmann::ordered_json::parse(store.values.at("streak.acc_1"));
        EXPECT_EQ(written["streakDays"], c.streakDays);
        // Every case writes today as lastCountedDay, however far off the stored day was.
        EXPECT_EQ(written["lastCountedDay"], today);
    }
}

// A day lost to the daily loss limit is journalled as a limit hit and breaks the streak; a break
// the trader took is no breach.
TEST(StreakTracker, ADayLostToTheDailyLossLimitBreaksTheStreakAndABreakDoesNot) {
    struct Case {
        const char* reason;
        EnforcementKind kind;  // as the day's watch journals the restriction
        bool breaks;
    };
    // The reason rides in the message data, and the journalled kind decides the outcome:
    // limitHitNoAction drops a run of four to 0, while the error kind lets today count to 5.
    const Case cases[] = {{"dailyLoss", EnforcementKind::limitHitNoAction, true}, {"break", EnforcementKind::error, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        veltrane::testing::VirtualClock clock;
        veltrane::testing::MemorySettingsStore store;
        storeStreakOfFour(store, clock);
        StreakTracker tracker(store, clock);

        AccountView v = armedView();
        EnforcementEvent started{clock.now(), "acc_1", "", c.kind, "restricted", true};
        started.messageData = Message("restriction.started").withText("reason", c.reason);
        v.events = {started};
        const auto banner = tracker.update(v);
        ASSERT_TRUE(banner);
        EXPECT_EQ(banner->tone == StreakTone::broken, c.breaks);
        EXPECT_EQ(banner->streakDays, c.breaks ? 0 : 5);
    }
}
