/*
 * Tests LimitEngineAdapter. It takes a runtime::AccountSnapshot, looks up instrument rules for its
 * symbols through the snapshot's instrumentLookup, and returns the LimitEngine's actions. The
 * helpers build positions, buy limit orders, and a scripted lookup. The lookup records each symbol
 * asked, counts overlapping calls, and throws or returns nothing for chosen symbols. The tests
 * check that lookup failures stay local to their symbol, that each symbol is asked once and in
 * order, and that tracked increases reach the engine.
 */
#include "composition/engine_adapter.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>

#include "support/virtual_clock.h"
#include "support/await_task.h"

using namespace veltrane;

namespace {

Position leg(const std::string& symbol, const char* size, const char* notional) {
    Position p;
    p.symbol = symbol;
    p.size = Decimal::fromString(size);
    p.notional = Decimal::fromString(notional);
    return p;
}

OpenOrder buy(const std::string& id, const std::string& symbol, const char* qty, const char* price) {
    OpenOrder o;
    o.orderId = id;
    o.symbol = symbol;
    o.side = OrderSide::buy;
    o.qty = Decimal::fromString(qty);
    o.price = Decimal::fromString(price);
    o.type = OrderType::limit;
    return o;
}

// asked records the lookup order. inFlight and maxInFlight show whether two lookups ever ran at
// the same time.
struct LookupLog {
    std::vector<std::string> asked;
    int inFlight = 0;
    int maxInFlight = 0;
};

// Each lookup takes a second of virtual time when a clock is given, so overlapping lookups show.
runtime::InstrumentLookup lookup(LookupLog& log, std::vector<std::string> failing, std::vector<std::string> missing,
                                 Clock* clock = nullptr) {
    // log is captured by reference and clock through a pointer, so both must outlive the lookup
    // and every task it starts.
    return [&log, failing, missing, clock](std::string symbol) -> QCoro::Task<std::optional<Instrument>> {
        log.asked.push_back(symbol);
        ++log.inFlight;
        log.maxInFlight = std::max(log.maxInFlight, log.inFlight);
        if (clock) co_await sleepFor(*clock, std::chrono::seconds(1));
        --log.inFlight;
        if (std::find(failing.begin(), failing.end(), symbol) != failing.end()) {
            throw std::runtime_error("rules unavailable");
        }
        if (std::find(missing.begin(), missing.end(), symbol) != missing.end()) co_return std::nullopt;
        // A found symbol gets the same rules every time, with 0.001 steps for quantity.
        co_return Instrument{symbol, "0.001"_d, "0.001"_d, "0.1"_d};
    };
}

LimitEngineAdapter makeAdapter() {
    return LimitEngineAdapter(std::make_shared<const LimitEngine>("0.005"_d));
}

}  // namespace

// ETH's lookup throws and XRP's finds nothing. Only BTC, at 0.05 × 30000 = 1500 against the 1000
// entry limit, yields an amend. Unchecked, ETH at 3000 and XRP at 2500 would also be over, so
// their absence shows a failed or empty lookup drops just that symbol's order.
TEST(LimitEngineAdapter, FailedLookupSilencesOnlyThatSymbol) {
    LookupLog log;
    runtime::AccountSnapshot s;
    s.limits.maxEntryValue = "1000"_d;
    s.openOrders = {buy("e1", "ETHUSDT", "1", "3000"), buy("b1", "BTCUSDT", "0.05", "30000"),
                    buy("x1", "XRPUSDT", "5000", "0.5")};
    s.instrumentLookup = lookup(log, {"ETHUSDT"}, {"XRPUSDT"});
    auto adapter = makeAdapter();
    const auto actions = AWAIT_TASK(adapter.evaluate(s));
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(std::get<AmendOrderAction>(actions[0]).orderId, "b1");
    EXPECT_EQ(log.asked, (std::vector<std::string>{"ETHUSDT", "BTCUSDT", "XRPUSDT"}));
}

TEST(LimitEngineAdapter, LooksUpEachSymbolOncePositionsFirst) {
    LookupLog log;
    runtime::AccountSnapshot s;
    s.limits.maxPositionValue = "10000"_d;
    s.positions = {leg("SOLUSDT", "1", "100"), leg("BTCUSDT", "0.4", "12000"), leg("SOLUSDT", "2", "200")};
    s.openOrders = {buy("a", "ETHUSDT", "1", "10"), buy("b", "BTCUSDT", "0.001", "10")};
    veltrane::testing::VirtualClock clock;
    s.instrumentLookup = lookup(log, {}, {}, &clock);
    auto adapter = makeAdapter();
    auto task = adapter.evaluate(s);
    // Each lookup sleeps one virtual second, so the clock is moved a second at a time until the
    // task is ready. Ten steps bound the wait.
    for (int i = 0; i < 10 && !task.isReady(); ++i) clock.advance(std::chrono::seconds(1));
    ASSERT_TRUE(task.isReady());
    const auto actions = AWAIT_TASK(std::move(task));
    // SOL is listed twice and BTC appears in both lists, yet each symbol is asked once, positions
    // before orders. A maxInFlight of 1 shows the lookups ran one after another.
    EXPECT_EQ(log.asked, (std::vector<std::string>{"SOLUSDT", "BTCUSDT", "ETHUSDT"}));
    EXPECT_EQ(log.maxInFlight, 1);
    // The BTC leg is over P, so it is reduced; the small buy beside it is measured against the
    // 9 990 $ the cut leaves, and fits.
    ASSERT_EQ(actions.size(), 1u);
    // 12000 / 0.4 gives 30000 per BTC. Cutting 0.067 leaves 0.333 × 30000 within the limit, while
    // a 0.066 cut would leave 0.334 × 30000 = 10020, still over 10000.
    EXPECT_EQ(std::get<ReducePositionAction>(actions[0]).qty, "0.067"_d);
}

TEST(LimitEngineAdapter, CopiesTrackerIncreasesIntoTheEngine) {
    LookupLog log;
    runtime::AccountSnapshot s;
    s.limits.maxEntryValue = "1000"_d;
    s.positions = {leg("BTCUSDT", "0.05", "1500")};
    // The increase under key "BTCUSDT#0" records 0.05 bought at 30000 on position index 0. The
    // engine learns of the 1500 entry only if the adapter copies it over.
    s.increases.emplace("BTCUSDT#0", LegIncrease{"BTCUSDT", 0, "0.05"_d, "30000"_d,
                                                 veltrane::testing::VirtualClock::defaultStart()});
    s.instrumentLookup = lookup(log, {}, {});
    auto adapter = makeAdapter();
    const auto actions = AWAIT_TASK(adapter.evaluate(s));
    ASSERT_EQ(actions.size(), 1u);
    const auto& r = std::get<ReducePositionAction>(actions[0]);
    // The excess is 1500 − 1000 = 500. At 30000 per BTC, 0.016 would cut only 480, so the 0.001
    // step rounds up to 0.017, which is 510.
    EXPECT_EQ(r.qty, "0.017"_d);
    EXPECT_EQ(actionMessage(actions[0]),
              "Вход по BTCUSDT 1 500.00 $ больше лимита входа 1 000.00 $ — рыночный ордер перехватить не успели, "
              "сокращаю на 510.00 $ (0.017 BTC)");
}
