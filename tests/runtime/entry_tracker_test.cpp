/*
 * Tests EntryTracker, which compares successive position snapshots leg by leg, a leg being a
 * symbol plus positionIdx keyed like "BTCUSDT#0", and reports size increases as bursts. A burst
 * records the quantity added, the time it started and the latest price. It stays visible up to
 * three seconds inclusive and is read back through increasesAt(). The first snapshot only primes
 * the tracker, and reset() unprimes it. A change of side counts as a new entry of the whole new
 * size, and a confirmed reduction consumes the burst. The last test passes the tracker's record
 * straight to LimitEngine to check the resulting cut.
 */
#include "runtime/entry_tracker.h"

#include <gtest/gtest.h>

#include <map>

#include "domain/engine/limit_engine.h"
#include "support/virtual_clock.h"

using namespace veltrane;
using namespace std::chrono_literals;
using veltrane::testing::VirtualClock;

namespace {

// Leg with default mark 30000, entry 29000, index 0 and symbol BTCUSDT; its side is left unset.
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

    // Reads one leg's burst as of the clock's current time, so a burst past its window comes back
    // as nullopt.
    std::optional<LegIncrease> only(const std::string& key = "BTCUSDT#0") {
        const auto inc = tracker.increasesAt();
        auto it = inc.find(key);
        if (it == inc.end()) return std::nullopt;
        return it->second;
    }
};

}  // namespace

TEST_F(EntryTrackerTest, LegsPresentAtStartAreNotEntries) {
    // The first snapshot only primes: an existing 5 is not an entry.
    tracker.observe({leg("5")});
    EXPECT_TRUE(tracker.increasesAt().empty());
    EXPECT_TRUE(tracker.primed());
}

TEST_F(EntryTrackerTest, IncreasesAccumulateWithinOneBurst) {
    tracker.observe({leg("5")});
    clock.advance(1s);
    const Timestamp burstStart = clock.now();
    // 5 to 8 one second later starts a burst of 3 at this moment.
    tracker.observe({leg("8")});
    auto inc = only();
    ASSERT_TRUE(inc);
    EXPECT_EQ(inc->qty, Decimal(3));
    EXPECT_EQ(inc->since, burstStart);

    clock.advance(1s);
    // 8 to 10 within the window gives 3 + 2 = 5. The start time is unchanged and the price follows
    // the new mark.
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
    // The burst of 1 starts at the second observe, since the first only primed.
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
    // At 4 s the old burst has expired, so 2 to 2.5 starts a fresh burst of 0.5.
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
    // 3 to 2 is a shrink; the burst keeps its full 2, since only noteReduction lowers it.
    tracker.observe({leg("2")});
    const auto inc = only();
    ASSERT_TRUE(inc);
    EXPECT_EQ(inc->qty, Decimal(2));
}

TEST_F(EntryTrackerTest, LegThatReappearsIsAFreshEntry) {
    tracker.observe({leg("1"), leg("4", "2000", "0", 0, "ETHUSDT")});
    // BTC is missing from this snapshot, so its leg counts as closed.
    tracker.observe({leg("4", "2000", "0", 0, "ETHUSDT")});  // BTC closed
    EXPECT_TRUE(tracker.increasesAt().empty());
    clock.advance(10s);
    // BTC back at 0.7 counts whole as a new entry; ETH is unchanged and reports nothing.
    tracker.observe({leg("0.7"), leg("4", "2000", "0", 0, "ETHUSDT")});
    const auto inc = only();
    ASSERT_TRUE(inc);
    EXPECT_EQ(inc->qty, "0.7"_d);
}

TEST_F(EntryTrackerTest, ConfirmedReductionConsumesTheBurst) {
    tracker.observe({leg("1")});
    tracker.observe({leg("3")});
    // The burst of 2 minus 0.5 leaves 1.5; a second reduction of 1.5 brings it to zero and removes
    // it.
    tracker.noteReduction("BTCUSDT", 0, "0.5"_d);
    ASSERT_TRUE(only());
    EXPECT_EQ(only()->qty, "1.5"_d);
    tracker.noteReduction("BTCUSDT", 0, "1.5"_d);
    EXPECT_FALSE(only());
    tracker.noteReduction("ETHUSDT", 0, "1"_d);  // unknown leg: ignored
    // A later increase starts a new burst from scratch.
    clock.advance(1s);
    // The observed size is still 3 after the reductions, so 3.25 adds only 0.25, starting now.
    tracker.observe({leg("3.25")});
    EXPECT_EQ(only()->qty, "0.25"_d);
    EXPECT_EQ(only()->since, clock.now());
}

TEST_F(EntryTrackerTest, ZeroMarkPriceFallsBackToEntryPrice) {
    tracker.observe({leg("1", "0", "29000")});
    tracker.observe({leg("2", "0", "29000")});
    // A mark of 0 falls back to the entry price, and notional is quantity times price: 1 × 29000.
    EXPECT_EQ(only()->price, Decimal(29000));
    EXPECT_EQ(only()->notional(), Decimal(29000));
}

TEST_F(EntryTrackerTest, HedgeLegsAreTrackedSeparatelyAndZeroSizesIgnored) {
    tracker.observe({leg("1", "30000", "0", 1), leg("1", "30000", "0", 2)});
    // Index 1 grows 1 to 1.5; index 2 is unchanged; the zero-size index 0 is skipped instead of
    // counted as a new leg.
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
    // After reset the next snapshot primes again, so 9 is not an entry.
    tracker.observe({leg("9")});
    EXPECT_TRUE(tracker.increasesAt().empty());
}

namespace {

// Leg with a side and a notional of size × mark; the mark defaults to 60000.
Position sided(PositionSide side, const char* size, const char* mark = "60000", int idx = 0) {
    Position p = leg(size, mark, "59000", idx);
    p.side = side;
    p.notional = p.size * p.markPrice;
    return p;
}

constexpr auto kLong = PositionSide::long_;
constexpr auto kShort = PositionSide::short_;

// One leg's story: snapshots one second apart (an empty one is flat), then what is reported.
struct FlipCase {
    std::string name;
    std::vector<std::vector<Position>> snapshots;
    // Ordered map, so whole maps compare directly against what the tracker reports.
    std::map<std::string, Decimal> expected;  // leg key -> quantity of the live burst
};

// In each case the first snapshot primes. The flat cases show that reopening after being flat
// replaces the old burst instead of adding to it (0.4, not 1 + 0.4).
std::vector<FlipCase> flipCases() {
    return {
        {"long 1 to short 3 in one fill", {{sided(kLong, "1")}, {sided(kShort, "3")}}, {{"BTCUSDT#0", "3"_d}}},
        {"long 1 to short 0.5 in one fill", {{sided(kLong, "1")}, {sided(kShort, "0.5")}}, {{"BTCUSDT#0", "0.5"_d}}},
        {"short 2 to long 5", {{sided(kShort, "2")}, {sided(kLong, "5")}}, {{"BTCUSDT#0", "5"_d}}},
        {"short 2 to long 1", {{sided(kShort, "2")}, {sided(kLong, "1")}}, {{"BTCUSDT#0", "1"_d}}},
        {"a flip ends the old side's burst",
         {{sided(kLong, "1")}, {sided(kLong, "2")}, {sided(kShort, "0.5")}},
         {{"BTCUSDT#0", "0.5"_d}}},
        {"growth after a flip adds to the new burst",
         {{sided(kLong, "1")}, {sided(kShort, "3")}, {sided(kShort, "4")}},
         {{"BTCUSDT#0", "4"_d}}},
        {"flat and back on the same side within the window",
         {{sided(kLong, "1")}, {sided(kLong, "2")}, {}, {sided(kLong, "0.4")}},
         {{"BTCUSDT#0", "0.4"_d}}},
        {"flat and back on the other side within the window",
         {{sided(kLong, "1")}, {sided(kLong, "2")}, {}, {sided(kShort, "0.4")}},
         {{"BTCUSDT#0", "0.4"_d}}},
        // Hedge legs keep their side; closing one and opening the other are two legs.
        {"hedge: the long leg closes and the short leg opens",
         {{sided(kLong, "1", "60000", 1)}, {sided(kShort, "3", "60000", 2)}},
         {{"BTCUSDT#2", "3"_d}}},
        {"hedge: the long leg shrinks while the short leg grows",
         {{sided(kLong, "1", "60000", 1), sided(kShort, "1", "60000", 2)},
          {sided(kLong, "0.5", "60000", 1), sided(kShort, "1.5", "60000", 2)}},
         {{"BTCUSDT#2", "0.5"_d}}},
    };
}

}  // namespace

TEST(EntryTrackerFlips, AChangeOfSideIsANewEntryOfTheWholeNewSize) {
    // Each case gets a fresh clock and tracker, and snapshots arrive one second apart.
    for (const auto& c : flipCases()) {
        SCOPED_TRACE(c.name);
        VirtualClock clock;
        EntryTracker tracker{clock};
        for (const auto& snapshot : c.snapshots) {
            clock.advance(1s);
            tracker.observe(snapshot);
        }
        const auto increases = tracker.increasesAt();
        std::map<std::string, Decimal> got;
        for (const auto& [key, inc] : increases) got.emplace(key, inc.qty);
        EXPECT_EQ(got, c.expected);
        // Every reported burst carries the flipped leg's mark, 60000.
        for (const auto& [key, inc] : increases) EXPECT_EQ(inc.price, Decimal(60000)) << key;
    }
}

TEST(EntryTrackerFlips, FlipStartsItsBurstAtTheFlip) {
    VirtualClock clock;
    EntryTracker tracker{clock};
    tracker.observe({sided(kLong, "1")});
    tracker.observe({sided(kLong, "2")});  // a long burst of 1 starts here
    clock.advance(2s);
    // The flip two seconds later replaces the long burst with one of the whole 3, starting now at
    // the new mark 61000.
    tracker.observe({sided(kShort, "3", "61000")});
    const auto inc = tracker.increasesAt().at("BTCUSDT#0");
    EXPECT_EQ(inc.since, clock.now());
    EXPECT_EQ(inc.price, Decimal(61000));
    clock.advance(3s);
    // Three seconds after the flip the burst is still visible, so its window counts from the flip
    // and not from the earlier long burst.
    EXPECT_FALSE(tracker.increasesAt().empty()) << "the short entry lives its own 3 s";
}

// The tracker's record goes to the engine as it is: a flip over the entry limit is cut back by
// the burst rule, the whole new leg counted.
TEST(EntryTrackerFlips, FlipOverTheEntryLimitIsCutBack) {
    struct Case {
        const char* newSize;
        const char* cut;
        std::string message;
    };
    // Flipping long 1 to short 3 at 60000 is a 180000 entry, and the cut of 2.834 is worth 170040;
    // short 0.5 is 30000, and 0.334 is worth 20040.
    const std::vector<Case> cases = {
        {"3", "2.834",
         "Вход по BTCUSDT 180 000.00 $ больше лимита входа 10 000.00 $ — рыночный ордер перехватить не успели, "
         "сокращаю на 170 040.00 $ (2.834 BTC)"},
        {"0.5", "0.334",
         "Вход по BTCUSDT 30 000.00 $ больше лимита входа 10 000.00 $ — рыночный ордер перехватить не успели, "
         "сокращаю на 20 040.00 $ (0.334 BTC)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.newSize);
        VirtualClock clock;
        EntryTracker tracker{clock};
        tracker.observe({sided(kLong, "1")});
        clock.advance(1s);
        // Only one snapshot after priming, so the whole short size is the burst.
        const Position flipped = sided(kShort, c.newSize);
        tracker.observe({flipped});

        EngineSnapshot s;
        s.limits.maxEntryValue = "10000"_d;
        s.positions = {flipped};
        s.instruments.emplace("BTCUSDT", Instrument{"BTCUSDT", "0.001"_d, "0.001"_d, "0.1"_d});
        // Copies every live burst into the engine snapshot unchanged.
        for (const auto& [key, inc] : tracker.increasesAt()) s.increases.emplace(key, inc);
        const auto actions = LimitEngine(Decimal::fromString("0.005")).evaluate(s);
        ASSERT_EQ(actions.size(), 1u);
        const auto& r = std::get<ReducePositionAction>(actions[0]);
        EXPECT_EQ(r.qty, Decimal::fromString(c.cut));
        // The reduction on the short leg is reported with the side "Sell".
        EXPECT_EQ(r.positionSide, "Sell");
        EXPECT_EQ(actionMessage(actions[0]), c.message);
    }
}
