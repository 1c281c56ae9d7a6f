#include "runtime/entry_tracker.h"

#include <gtest/gtest.h>

#include "support/virtual_clock.h"

using namespace veltrane;
using namespace std::chrono_literals;
using veltrane::testing::VirtualClock;

namespace {

Position leg(const char* size, const char* mark = "30000", const char* entry = "29000", int idx = 0,
             const std::string& symbol = "BTCUSDT") {
    Position p;
    p.symbol = symbol;
    p.size = Decimal::fromString(size);
    p.markPrice = Decimal::fromString(mark);
    p.entryPrice = Decimal::fromString(entry);
    p.positionIdx = idx;
    return p;
}

class EntryTrackerTest : public ::testing::Test {
protected:
    VirtualClock clock;
    EntryTracker tracker{clock};

    std::optional<runtime::LegIncrease> only(const std::string& key = "BTCUSDT#0") {
        const auto inc = tracker.increasesAt();
        auto it = inc.find(key);
        if (it == inc.end()) return std::nullopt;
        return it->second;
    }
};

}  // namespace

TEST_F(EntryTrackerTest, LegsPresentAtStartAreNotEntries) {
    tracker.observe({leg("5")});
    EXPECT_TRUE(tracker.increasesAt().empty());
    EXPECT_TRUE(tracker.primed());
}

TEST_F(EntryTrackerTest, IncreasesAccumulateWithinOneBurst) {
    tracker.observe({leg("5")});
    clock.advance(1s);
    const Timestamp burstStart = clock.now();
    tracker.observe({leg("8")});
    auto inc = only();
    ASSERT_TRUE(inc);
    EXPECT_EQ(inc->qty, Decimal(3));
    EXPECT_EQ(inc->since, burstStart);

    clock.advance(1s);
    tracker.observe({leg("10", "31000")});
    inc = only();
    ASSERT_TRUE(inc);
    EXPECT_EQ(inc->qty, Decimal(5));
    EXPECT_EQ(inc->since, burstStart);
    EXPECT_EQ(inc->price, Decimal(31000));  // latest price, not the price at the increase
    EXPECT_EQ(inc->symbol, "BTCUSDT");
    EXPECT_EQ(inc->positionIdx, 0);
}

TEST_F(EntryTrackerTest, BurstIsVisibleForThreeSecondsInclusive) {
    tracker.observe({leg("1")});
    tracker.observe({leg("2")});
    clock.advance(3s);
    EXPECT_TRUE(only()) << "still alive at exactly 3 s";
    clock.advance(1ms);
    EXPECT_FALSE(only()) << "gone at 3.001 s";
}

TEST_F(EntryTrackerTest, IncreaseAfterTheWindowStartsANewBurst) {
    tracker.observe({leg("1")});
    tracker.observe({leg("2")});
    clock.advance(4s);
    tracker.observe({leg("2.5")});
    const auto inc = only();
    ASSERT_TRUE(inc);
    EXPECT_EQ(inc->qty, "0.5"_d);
    EXPECT_EQ(inc->since, clock.now());
}

TEST_F(EntryTrackerTest, ShrinkingLegLeavesTheBurstAlone) {
    tracker.observe({leg("1")});
    tracker.observe({leg("3")});
    clock.advance(1s);
    tracker.observe({leg("2")});
    const auto inc = only();
    ASSERT_TRUE(inc);
    EXPECT_EQ(inc->qty, Decimal(2));
}

TEST_F(EntryTrackerTest, LegThatReappearsIsAFreshEntry) {
    tracker.observe({leg("1"), leg("4", "2000", "0", 0, "ETHUSDT")});
    tracker.observe({leg("4", "2000", "0", 0, "ETHUSDT")});  // BTC closed
    EXPECT_TRUE(tracker.increasesAt().empty());
    clock.advance(10s);
    tracker.observe({leg("0.7"), leg("4", "2000", "0", 0, "ETHUSDT")});
    const auto inc = only();
    ASSERT_TRUE(inc);
    EXPECT_EQ(inc->qty, "0.7"_d);
}

TEST_F(EntryTrackerTest, ConfirmedReductionConsumesTheBurst) {
    tracker.observe({leg("1")});
    tracker.observe({leg("3")});
    tracker.noteReduction("BTCUSDT", 0, "0.5"_d);
    ASSERT_TRUE(only());
    EXPECT_EQ(only()->qty, "1.5"_d);
    tracker.noteReduction("BTCUSDT", 0, "1.5"_d);
    EXPECT_FALSE(only());
    tracker.noteReduction("ETHUSDT", 0, "1"_d);  // unknown leg: ignored
    // A later increase starts a new burst from scratch.
    clock.advance(1s);
    tracker.observe({leg("3.25")});
    EXPECT_EQ(only()->qty, "0.25"_d);
    EXPECT_EQ(only()->since, clock.now());
}

TEST_F(EntryTrackerTest, ZeroMarkPriceFallsBackToEntryPrice) {
    tracker.observe({leg("1", "0", "29000")});
    tracker.observe({leg("2", "0", "29000")});
    EXPECT_EQ(only()->price, Decimal(29000));
    EXPECT_EQ(only()->notional(), Decimal(29000));
}

TEST_F(EntryTrackerTest, HedgeLegsAreTrackedSeparatelyAndZeroSizesIgnored) {
    tracker.observe({leg("1", "30000", "0", 1), leg("1", "30000", "0", 2)});
    tracker.observe({leg("1.5", "30000", "0", 1), leg("1", "30000", "0", 2), leg("0", "30000", "0", 0)});
    const auto inc = tracker.increasesAt();
    ASSERT_EQ(inc.size(), 1u);
    EXPECT_EQ(inc.begin()->first, "BTCUSDT#1");
    EXPECT_EQ(inc.begin()->second.positionIdx, 1);
}

TEST_F(EntryTrackerTest, ResetForgetsLegsAndUnprimes) {
    tracker.observe({leg("1")});
    tracker.observe({leg("2")});
    tracker.reset();
    EXPECT_FALSE(tracker.primed());
    EXPECT_TRUE(tracker.increasesAt().empty());
    tracker.observe({leg("9")});
    EXPECT_TRUE(tracker.increasesAt().empty());
}

TEST(RuntimeLegIncrease, TextUsesLocalDateAndTime) {
    setenv("TZ", "UTC", 1);
    tzset();
    runtime::LegIncrease inc{"ETHUSDT", 2, "1.50"_d, "2000"_d, VirtualClock::defaultStart()};
    EXPECT_EQ(inc.key(), "ETHUSDT#2");
    EXPECT_EQ(inc.toString(), "LegIncrease(ETHUSDT#2 qty=1.5 price=2000 since=2024-03-10 12:00:00.000)");
}
