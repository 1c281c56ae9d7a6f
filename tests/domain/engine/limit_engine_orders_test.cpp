/*
 * Runs LimitEngine over tables of snapshots and checks the single order action each must yield, or
 * that none is yielded, down to the Russian journal text. The first table covers the entry limit E
 * and the position limit P on one-way and hedge legs, the price used (own price, the leg's mark
 * for market orders, the trigger for conditional ones), shrink against cancel, filled parts, the
 * minimum lot, missing rules, a zero step, reduce-only, and empty orders. The second table treats
 * filled quantity as already part of the leg. Further tests check switched-off limits, skip
 * reasons, that broken orders do not stop the rest, that the input snapshot is not changed, and
 * that orders decided beside a position cut are measured against the leg the cut leaves.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "domain/engine/limit_engine.h"
#include "domain/messages/message_catalogue.h"
#include "engine_test_util.h"

using namespace veltrane;
using namespace veltrane::testutil;

namespace {

constexpr auto L = PositionSide::long_;
constexpr auto S = PositionSide::short_;

// One order-check scenario: the snapshot, and the single action expected (or none).
struct OrderCase {
    std::string name;
    EngineSnapshot snapshot;
    // nullopt means no order action may come out once position reductions are removed.
    std::optional<EnforcementAction> expected;
};

// Instruments are keyed by symbol; the default gives BTCUSDT step and minimum 0.001, and passing
// {} leaves no rules at all.
EngineSnapshot snap(RiskLimits l, std::vector<Position> legs, std::vector<OpenOrder> orders,
                    std::vector<Instrument> instruments = {rules("BTCUSDT")}) {
    EngineSnapshot s;
    s.limits = std::move(l);
    s.positions = std::move(legs);
    s.openOrders = std::move(orders);
    for (auto& i : instruments) s.instruments.emplace(i.symbol, i);
    return s;
}

constexpr OrderSide kBuy = OrderSide::buy;
constexpr OrderSide kSell = OrderSide::sell;

std::vector<OrderCase> orderCases() {
    // Worked example: 0.05 × 30 000 = 1 500 is over E = 1 000; 1 000 / 30 000 = 0.0333… floored to
    // step 0.001 gives 0.033, worth 990.
    std::vector<OrderCase> c;
    // The worked example: an entry over E is shrunk to what fits, floored to the step.
    c.push_back({"worked example, shrink",
                 snap(limits(std::nullopt, "1000"), {}, {order("o1", "BTCUSDT", kBuy, "0.05", "30000")}),
                 AmendOrderAction{"BTCUSDT",
                                  "Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — уменьшаю ордер "
                                  "до 990.00 $ (0.033 BTC вместо 0.05 BTC)",
                                  "o1", "0.033"_d}});
    // Under cancel the same breach removes the whole order, and the message names its full 0.05
    // BTC.
    c.push_back({"same order under cancel",
                 snap(limits(std::nullopt, "1000", EntryViolationPolicy::cancel), {},
                      {order("o1", "BTCUSDT", kBuy, "0.05", "30000")}),
                 CancelOrderAction{"BTCUSDT",
                                   "Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — снимаю ордер "
                                   "(0.05 BTC)",
                                   "o1"}});
    // 0.0335 × 30 000 = 1 005, exactly 1 000 × 1.005, so the tolerance bound itself still counts
    // as inside.
    c.push_back({"exactly at E x 1.005 is tolerated",
                 snap(limits(std::nullopt, "1000"), {}, {order("o1", "BTCUSDT", kBuy, "0.0335", "30000")}),
                 std::nullopt});
    // 0.0336 × 30 000 = 1 008 is over 1 005; the message prints the old quantity at the step's
    // places as 0.034, and the cut is still to 0.033.
    c.push_back({"just above the tolerance is cut",
                 snap(limits(std::nullopt, "1000"), {}, {order("o1", "BTCUSDT", kBuy, "0.0336", "30000")}),
                 AmendOrderAction{"BTCUSDT",
                                  "Ордер BTCUSDT на 1 008.00 $ больше лимита входа 1 000.00 $ — уменьшаю ордер "
                                  "до 990.00 $ (0.033 BTC вместо 0.034 BTC)",
                                  "o1", "0.033"_d}});
    {
        // One-way: a sell of 3 against a long of 2 closes 2 first; under cancel the closing part stays.
        OrderCase oc{"one-way closing part kept under cancel",
                     snap(limits(std::nullopt, "50", EntryViolationPolicy::cancel),
                          {leg("SOLUSDT", L, "2", "200")}, {order("o1", "SOLUSDT", kSell, "3", "100")},
                          {rules("SOLUSDT", "1", "1")}),
                     AmendOrderAction{"SOLUSDT",
                                      "Ордер SOLUSDT на 100.00 $ больше лимита входа 50.00 $ — уменьшаю ордер до "
                                      "0.00 $ (2 SOL вместо 3 SOL)",
                                      "o1", "2"_d}};
        // Only the opening part, 1 SOL × 100 = 100, is checked against E = 50; under cancel the
        // order is amended to 2, keeping the closing part, so the message gives 0.00 $ as what is
        // left open.
        c.push_back(std::move(oc));
    }
    // A sell of exactly the long's 2 has no opening part, so nothing is done even with E = 50.
    c.push_back({"one-way sell that only closes the long leg",
                 snap(limits(std::nullopt, "50"), {leg("SOLUSDT", L, "2", "200")},
                      {order("o1", "SOLUSDT", kSell, "2", "100")}, {rules("SOLUSDT", "1", "1")}),
                 std::nullopt});
    // In hedge mode a sell on idx 1 only reduces the long leg, so even E = 10 leaves it alone.
    c.push_back({"hedge sell on the long leg only closes",
                 snap(limits(std::nullopt, "10"), {leg("BTCUSDT", L, "1", "30000", 1)},
                      {order("o1", "BTCUSDT", kSell, "1", "30000", OrderType::limit, 1)}),
                 std::nullopt});
    // The long leg idx 1 is absent, so it counts from zero; the short leg on idx 2 plays no part.
    // 1 500 is over P 1 000, and the cut is to 0.033 (990).
    c.push_back({"hedge buy on an absent long leg opens from zero",
                 snap(limits("1000", std::nullopt), {leg("BTCUSDT", S, "1", "30000", 2)},
                      {order("o1", "BTCUSDT", kBuy, "0.05", "30000", OrderType::limit, 1)}),
                 AmendOrderAction{"BTCUSDT",
                                  "Ордер BTCUSDT на 1 500.00 $ откроет позицию сверх лимита объёма 1 000.00 $ — "
                                  "уменьшаю ордер до 990.00 $ (0.033 BTC вместо 0.05 BTC)",
                                  "o1", "0.033"_d}});
    // 600 + 1 500 = 2 100 is over P 1 000; the room of 400 / 30 000 = 0.01333… floors to 0.013,
    // worth 390; the 150 000 short on idx 2 is ignored.
    c.push_back({"hedge buy raising its own leg over P",
                 snap(limits("1000", std::nullopt),
                      {leg("BTCUSDT", L, "0.02", "600", 1), leg("BTCUSDT", S, "5", "150000", 2)},
                      {order("o1", "BTCUSDT", kBuy, "0.05", "30000", OrderType::limit, 1)}),
                 AmendOrderAction{"BTCUSDT",
                                  "Ордер BTCUSDT на 1 500.00 $ поднимет позицию до 2 100.00 $ при лимите объёма "
                                  "1 000.00 $ — уменьшаю ордер до 390.00 $ (0.013 BTC вместо 0.05 BTC)",
                                  "o1", "0.013"_d}});
    // With no price of its own and no leg to take a mark from, the order cannot be valued and is
    // skipped.
    c.push_back({"market order without any position has no price",
                 snap(limits(std::nullopt, "10"), {}, {order("o1", "BTCUSDT", kBuy, "1", std::nullopt, OrderType::market)}),
                 std::nullopt});
    // The leg's notional is zero and the order's own price is 10, yet the value is 0.05 × 30 000 =
    // 1 500, taken from the leg's mark.
    c.push_back({"market order is valued at the leg's mark price, not its own price",
                 snap(limits(std::nullopt, "1000"), {leg("BTCUSDT", L, "0.01", "0", 0, "30000")},
                      {order("o1", "BTCUSDT", kBuy, "0.05", "10", OrderType::market)}),
                 AmendOrderAction{"BTCUSDT",
                                  "Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — уменьшаю ордер "
                                  "до 990.00 $ (0.033 BTC вместо 0.05 BTC)",
                                  "o1", "0.033"_d}});
    {
        OpenOrder conditional = order("o1", "BTCUSDT", kBuy, "0.05", std::nullopt, OrderType::conditional);
        // Without a price, the trigger is what values the conditional order: 0.05 × 30 000 = 1
        // 500.
        conditional.triggerPrice = "30000"_d;
        c.push_back({"conditional order valued at its trigger",
                     snap(limits(std::nullopt, "1000"), {}, {conditional}),
                     AmendOrderAction{"BTCUSDT",
                                      "Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — уменьшаю "
                                      "ордер до 990.00 $ (0.033 BTC вместо 0.05 BTC)",
                                      "o1", "0.033"_d}});
    }
    // The leg 1 500 plus the order 1 500 = 3 000 is over P 2 000; the room 500 is below E 1 000,
    // so it wins: 500 / 30 000 = 0.01666… floors to 0.016, worth 480, and the message cites P.
    c.push_back({"both breaches, room below E: cut to the room",
                 snap(limits("2000", "1000"), {leg("BTCUSDT", L, "0.05", "1500")},
                      {order("o1", "BTCUSDT", kBuy, "0.05", "30000")}),
                 AmendOrderAction{"BTCUSDT",
                                  "Ордер BTCUSDT на 1 500.00 $ поднимет позицию до 3 000.00 $ при лимите объёма "
                                  "2 000.00 $ — уменьшаю ордер до 480.00 $ (0.016 BTC вместо 0.05 BTC)",
                                  "o1", "0.016"_d}});
    // 4 000 + 1 500 = 5 500 is over P 5 000, but the room of 1 000 is not below E = 1 000, so the
    // cut follows E and the message cites E.
    c.push_back({"both breaches, room not below E: cut to E",
                 snap(limits("5000", "1000"), {leg("BTCUSDT", L, "0.1", "4000")},
                      {order("o1", "BTCUSDT", kBuy, "0.05", "30000")}),
                 AmendOrderAction{"BTCUSDT",
                                  "Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — уменьшаю ордер "
                                  "до 990.00 $ (0.033 BTC вместо 0.05 BTC)",
                                  "o1", "0.033"_d}});
    // Over P but within the tolerance, the leg is not cut, and no room is left beside it.
    c.push_back({"leg already over P: no room, cancelled under shrink",
                 snap(limits("1000", std::nullopt), {leg("BTCUSDT", L, "0.04", "1004")},
                      {order("o1", "BTCUSDT", kBuy, "0.01", "30000")}),
                 CancelOrderAction{"BTCUSDT",
                                   "Ордер BTCUSDT на 300.00 $ поднимет позицию до 1 304.00 $ при лимите объёма "
                                   "1 000.00 $ — разрешённый размер меньше минимального лота 0.001 BTC, снимаю "
                                   "ордер (0.01 BTC)",
                                   "o1"}});
    // E allows 0.033 in total, which is not above the 0.04 already filled, so no amend is possible
    // and only the unfilled 0.01 is cancelled.
    c.push_back({"allowed total at or below the filled part",
                 snap(limits(std::nullopt, "1000"), {},
                      {order("o1", "BTCUSDT", kBuy, "0.05", "30000", OrderType::limit, 0, "0.04")}),
                 CancelOrderAction{"BTCUSDT",
                                   "Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — уже исполнено "
                                   "0.04 BTC, уменьшить нельзя, снимаю неисполненный остаток (0.01 BTC)",
                                   "o1"}});
    // 10 / 30 000 = 0.00033… floors to 0, below the 0.001 minimum lot, so the order is cancelled
    // instead of amended.
    c.push_back({"allowed size under the minimum lot",
                 snap(limits(std::nullopt, "10"), {}, {order("o1", "BTCUSDT", kBuy, "0.05", "30000")}),
                 CancelOrderAction{"BTCUSDT",
                                   "Ордер BTCUSDT на 1 500.00 $ больше лимита входа 10.00 $ — разрешённый размер "
                                   "меньше минимального лота 0.001 BTC, снимаю ордер (0.05 BTC)",
                                   "o1"}});
    // Without rules for BTCUSDT there is no step or minimum to cut to, so the order is skipped.
    c.push_back({"no trading rules: nothing sent",
                 snap(limits(std::nullopt, "10"), {}, {order("o1", "BTCUSDT", kBuy, "0.05", "30000")}, {}),
                 std::nullopt});
    // With step 0 nothing is floored: the new total is 1 000 / 30 000 at full Decimal precision,
    // worth exactly 1 000, while the message shows eight places.
    c.push_back({"step 0: the quotient itself",
                 snap(limits(std::nullopt, "1000"), {}, {order("o1", "BTCUSDT", kBuy, "0.05", "30000")},
                      {rules("BTCUSDT", "0", "0")}),
                 AmendOrderAction{"BTCUSDT",
                                  "Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — уменьшаю ордер "
                                  "до 1 000.00 $ (0.03333333 BTC вместо 0.05 BTC)",
                                  "o1", "0.033333333333333333"_d}});
    {
        OpenOrder ro = order("o1", "BTCUSDT", kBuy, "1000", "30000");
        ro.reduceOnly = true;
        // Limits of 1 against a 1 000 BTC order still give no action, because reduce-only orders
        // are skipped first.
        c.push_back({"reduce-only is never touched, however large",
                     snap(limits("1", "1"), {leg("BTCUSDT", S, "1000", "30000000")}, {ro}), std::nullopt});
    }
    // Nothing is left to fill, so there is nothing to judge.
    c.push_back({"fully filled order is left alone",
                 snap(limits(std::nullopt, "10"), {},
                      {order("o1", "BTCUSDT", kBuy, "0.05", "30000", OrderType::limit, 0, "0.05")}),
                 std::nullopt});
    // A zero quantity has nothing to value, so it is left alone under E = 10.
    c.push_back({"zero quantity order is left alone",
                 snap(limits(std::nullopt, "10"), {}, {order("o1", "BTCUSDT", kBuy, "0", "30000")}), std::nullopt});
    return c;
}

// Orders with a filled part are judged by what is still to fill: the fills already changed the
// legs. All at 60 000, step and minimum 0.001.
std::vector<OrderCase> partlyFilledCases() {
    // Every order here is "o1" at 60 000; idx picks the hedge leg.
    const auto btc = [](OrderSide side, const char* qty, const char* filled, int idx = 0) {
        return order("o1", "BTCUSDT", side, qty, "60000", OrderType::limit, idx, filled);
    };
    std::vector<OrderCase> c;
    // An exit of a long that was 1 BTC: the fills already shrank the leg by what they closed.
    for (const auto& [qty, filled, legSize, legValue] :
         std::vector<std::tuple<const char*, const char*, const char*, const char*>>{
             {"1", "0", "1", "60000"}, {"1", "0.5", "0.5", "30000"}, {"1", "0.999", "0.001", "60"}}) {
        // In each row the unfilled rest (qty minus filled) equals the leg's size, so the rest only
        // closes and nothing is done.
        c.push_back({std::string("closing order, filled ") + filled + " of " + qty,
                     snap(limits(std::nullopt, "10000"), {leg("BTCUSDT", L, legSize, legValue)},
                          {btc(kSell, qty, filled)}),
                     std::nullopt});
    }
    // A sell of 1.5 against that long, 0.5 filled: the rest closes the 0.5 left and opens 0.5 short.
    c.push_back({"closing order that opens beyond the shrunk leg",
                 snap(limits(std::nullopt, "10000"), {leg("BTCUSDT", L, "0.5", "30000")}, {btc(kSell, "1.5", "0.5")}),
                 AmendOrderAction{"BTCUSDT",
                                  "Ордер BTCUSDT на 30 000.00 $ больше лимита входа 10 000.00 $ — уменьшаю ордер "
                                  "до 9 960.00 $ (1.166 BTC вместо 1.5 BTC)",
                                  "o1", "1.166"_d}});
    // In the shrink case above, the new total is 0.5 filled + 0.5 closing + 10 000 / 60 000 =
    // 0.1666… floored to 0.166 opening (9 960), so 1.166. Under cancel the opening part goes and
    // the total 1 keeps the filled and closing parts.
    c.push_back({"closing part of a partly filled order kept under cancel",
                 snap(limits(std::nullopt, "10000", EntryViolationPolicy::cancel), {leg("BTCUSDT", L, "0.5", "30000")},
                      {btc(kSell, "1.5", "0.5")}),
                 AmendOrderAction{"BTCUSDT",
                                  "Ордер BTCUSDT на 30 000.00 $ больше лимита входа 10 000.00 $ — уменьшаю ордер "
                                  "до 0.00 $ (1 BTC вместо 1.5 BTC)",
                                  "o1", "1"_d}});
    // A buy of 1 that grew the leg by its fills, under P = 50 000: whatever has filled, the amended
    // total ends the leg at the ceiling (0.833 BTC = 49 980 $).
    for (const auto& [filled, legValue] :
         std::vector<std::pair<const char*, const char*>>{{"0.5", "30000"}, {"0.8", "48000"}}) {
        // The rest keeps the leg at 1 BTC = 60 000 over P 50 000; 50 000 / 60 000 floors to 0.833,
        // and since the leg already holds the fills the new total is filled + (0.833 − leg), so
        // 0.833 in both rows.
        c.push_back({std::string("buy filled ") + filled + " under the position limit",
                     snap(limits("50000", std::nullopt), {leg("BTCUSDT", L, filled, legValue)}, {btc(kBuy, "1", filled)}),
                     AmendOrderAction{"BTCUSDT",
                                      "Ордер BTCUSDT на 60 000.00 $ поднимет позицию до 60 000.00 $ при лимите "
                                      "объёма 50 000.00 $ — уменьшаю ордер до 49 980.00 $ (0.833 BTC вместо 1 BTC)",
                                      "o1", "0.833"_d}});
    }
    // The fills took the leg past the ceiling: the same pass cuts it back to 49 980 $, and the rest
    // is measured against that.
    c.push_back({"buy whose fills already passed the position limit",
                 snap(limits("50000", std::nullopt), {leg("BTCUSDT", L, "0.84", "50400")}, {btc(kBuy, "1", "0.84")}),
                 CancelOrderAction{"BTCUSDT",
                                   "Ордер BTCUSDT на 60 000.00 $ поднимет позицию после сокращения до 59 580.00 $ "
                                   "при лимите объёма "
                                   "50 000.00 $ — уже исполнено 0.84 BTC, уменьшить нельзя, снимаю неисполненный "
                                   "остаток (0.16 BTC)",
                                   "o1"}});
    // 30 000 + 0.5 × 60 000 = 60 000 equals P exactly, so nothing is done.
    c.push_back({"buy whose rest fits under the position limit",
                 snap(limits("60000", std::nullopt), {leg("BTCUSDT", L, "0.5", "30000")}, {btc(kBuy, "1", "0.5")}),
                 std::nullopt});
    // The entry is the whole order as placed, filled part included.
    c.push_back({"partly filled buy over the entry limit",
                 snap(limits(std::nullopt, "10000"), {leg("BTCUSDT", L, "0.1", "6000")}, {btc(kBuy, "0.5", "0.1")}),
                 AmendOrderAction{"BTCUSDT",
                                  "Ордер BTCUSDT на 30 000.00 $ больше лимита входа 10 000.00 $ — уменьшаю ордер "
                                  "до 9 960.00 $ (0.166 BTC вместо 0.5 BTC)",
                                  "o1", "0.166"_d}});
    // The entry is the whole 0.5 × 60 000 = 30 000 over E 10 000; under shrink it is cut to 0.166
    // in total (9 960); under cancel the message names only the unfilled 0.4 BTC.
    c.push_back({"partly filled buy over the entry limit under cancel",
                 snap(limits(std::nullopt, "10000", EntryViolationPolicy::cancel), {leg("BTCUSDT", L, "0.1", "6000")},
                      {btc(kBuy, "0.5", "0.1")}),
                 CancelOrderAction{"BTCUSDT",
                                   "Ордер BTCUSDT на 30 000.00 $ больше лимита входа 10 000.00 $ — снимаю ордер "
                                   "(0.4 BTC)",
                                   "o1"}});
    // Both ceilings: the room under P (4 000) is smaller than what E leaves after the filled 6 000.
    c.push_back({"partly filled buy over both limits, room smaller",
                 snap(limits("10000", "20000"), {leg("BTCUSDT", L, "0.1", "6000")}, {btc(kBuy, "0.5", "0.1")}),
                 AmendOrderAction{"BTCUSDT",
                                  "Ордер BTCUSDT на 30 000.00 $ поднимет позицию до 30 000.00 $ при лимите объёма "
                                  "10 000.00 $ — уменьшаю ордер до 9 960.00 $ (0.166 BTC вместо 0.5 BTC)",
                                  "o1", "0.166"_d}});
    // ... and here E leaves 4 000 after the filled part while the room under P is 9 000.
    c.push_back({"partly filled buy over both limits, entry rest smaller",
                 snap(limits("15000", "10000"), {leg("BTCUSDT", L, "0.1", "6000")}, {btc(kBuy, "0.5", "0.1")}),
                 AmendOrderAction{"BTCUSDT",
                                  "Ордер BTCUSDT на 30 000.00 $ больше лимита входа 10 000.00 $ — уменьшаю ордер "
                                  "до 9 960.00 $ (0.166 BTC вместо 0.5 BTC)",
                                  "o1", "0.166"_d}});
    // Hedge mode: a leg is never closed by the other side's order, and each order adds to its own leg.
    c.push_back({"hedge sell on the long leg, partly filled, only closes",
                 snap(limits("1", "1"), {leg("BTCUSDT", L, "0.5", "30000", 1)}, {btc(kSell, "1", "0.5", 1)}),
                 std::nullopt});
    // The short on idx 2 does not count; the long on idx 1 gives the same numbers as the one-way
    // case: 0.833 in total.
    c.push_back({"hedge buy partly filled under the position limit",
                 snap(limits("50000", std::nullopt),
                      {leg("BTCUSDT", S, "5", "300000", 2), leg("BTCUSDT", L, "0.5", "30000", 1)},
                      {btc(kBuy, "1", "0.5", 1)}),
                 AmendOrderAction{"BTCUSDT",
                                  "Ордер BTCUSDT на 60 000.00 $ поднимет позицию до 60 000.00 $ при лимите объёма "
                                  "50 000.00 $ — уменьшаю ордер до 49 980.00 $ (0.833 BTC вместо 1 BTC)",
                                  "o1", "0.833"_d}});
    // The sell goes to the short leg on idx 2 and so opens more short; the long on idx 1 is not
    // closed by it, and the whole 30 000 entry is cut to 0.166.
    c.push_back({"hedge sell opening the short leg beside a large long",
                 snap(limits(std::nullopt, "10000"),
                      {leg("BTCUSDT", L, "2", "120000", 1), leg("BTCUSDT", S, "0.1", "6000", 2)},
                      {btc(kSell, "0.5", "0.1", 2)}),
                 AmendOrderAction{"BTCUSDT",
                                  "Ордер BTCUSDT на 30 000.00 $ больше лимита входа 10 000.00 $ — уменьшаю ордер "
                                  "до 9 960.00 $ (0.166 BTC вместо 0.5 BTC)",
                                  "o1", "0.166"_d}});
    return c;
}

// Only the order actions count here; position reductions are covered on their own.
void expectExactOrderActions(const std::vector<OrderCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto actions = standardEngine().evaluate(c.snapshot);
        // Reductions are dropped so that a snapshot with a leg over P still yields exactly one
        // action to compare.
        std::erase_if(actions, [](const EnforcementAction& a) { return std::holds_alternative<ReducePositionAction>(a); });
        if (!c.expected) {
            // gtest builds the streamed text only when the check fails, so front() is reached only
            // when actions is not empty.
            EXPECT_TRUE(actions.empty()) << actionMessage(actions.front());
            continue;
        }
        // A size mismatch returns from the whole helper, so the table's later cases go unchecked
        // in that run.
        ASSERT_EQ(actions.size(), 1u);
        EXPECT_EQ(actions.front(), *c.expected) << actionMessage(actions.front());
    }
}

}  // namespace

TEST(LimitEngineOrders, ScenariosProduceExactActions) { expectExactOrderActions(orderCases()); }

TEST(LimitEngineOrders, PartlyFilledOrdersAreJudgedByWhatIsLeft) {
    expectExactOrderActions(partlyFilledCases());
}

// Four ways of switching the check off: enabled false, both limits unset, both zero, and a
// negative P with E unset.
TEST(LimitEngineOrders, DisabledOrUnsetLimitsDecideNothing) {
    const auto orders = std::vector<OpenOrder>{order("o1", "BTCUSDT", kBuy, "100", "30000")};
    RiskLimits off = limits("1", "1");
    off.enabled = false;
    for (const RiskLimits& l : {off, limits(std::nullopt, std::nullopt), limits("0", "0"), limits("-1", std::nullopt)}) {
        // Even a 150 000 leg and a 100 BTC order give no action, and no skip either.
        const Decided d = decideWithSkips(snap(l, {leg("BTCUSDT", L, "5", "150000")}, orders));
        EXPECT_TRUE(d.decision.actions.empty());
        EXPECT_TRUE(d.skips.empty());  // no check ran at all
    }
}

// Each case leaves the order alone and must record exactly one known reason; the tolerance message
// quotes the value 1 005.00.
TEST(LimitEngineOrders, SkipsExplainWhyAnOrderWasLeftAlone) {
    struct Case {
        std::string name;
        EngineSnapshot s;
        SkipCode code;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"within tolerance", snap(limits(std::nullopt, "1000"), {}, {order("o1", "BTCUSDT", kBuy, "0.0335", "30000")}),
         SkipCode::withinTolerance, "Ордер o1 по BTCUSDT 1 005.00 $ в пределах допуска 0.5% от лимита — не трогаю"},
        {"only closes", snap(limits(std::nullopt, "50"), {leg("SOLUSDT", L, "2", "200")},
                             {order("o1", "SOLUSDT", kSell, "2", "100")}),
         SkipCode::reducesExposure, "Ордер o1 по SOLUSDT уменьшает позицию — не трогаю"},
        {"partly filled exit only closes what is left",
         snap(limits(std::nullopt, "10000"), {leg("BTCUSDT", L, "0.5", "30000")},
              {order("o2", "BTCUSDT", kSell, "1", "60000", OrderType::limit, 0, "0.5")}),
         SkipCode::reducesExposure, "Ордер o2 по BTCUSDT уменьшает позицию — не трогаю"},
        {"no price", snap(limits(std::nullopt, "10"), {}, {order("o1", "BTCUSDT", kBuy, "1", std::nullopt, OrderType::market)}),
         SkipCode::noPrice,
         "Ордер o1 по BTCUSDT: не знаю цену (рыночный ордер без позиции и без последней цены) — пропускаю"},
        {"no rules", snap(limits(std::nullopt, "10"), {}, {order("o1", "BTCUSDT", kBuy, "0.05", "30000")}, {}),
         SkipCode::noInstrument, "Нет торговых правил по BTCUSDT (qtyStep/minOrderQty) — ордер o1 пропущен"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case passes through decideWithSkips, which is the only path that reports skips.
        const Decided d = decideWithSkips(c.s);
        EXPECT_TRUE(d.decision.actions.empty());
        EXPECT_TRUE(d.hasSkip(c.code, c.message));
    }
}

TEST(LimitEngineOrders, BadOrdersDoNotStopTheOthers) {
    // A broken order in between (no price, zero qty) must not hide the breach after it.
    const auto s = snap(limits(std::nullopt, "1000"), {},
                        {order("bad1", "BTCUSDT", kBuy, "1", std::nullopt, OrderType::market),
                         order("bad2", "BTCUSDT", kBuy, "-1", "30000"),
                         order("good", "BTCUSDT", kBuy, "0.05", "30000"),
                         order("other", "ETHUSDT", kBuy, "10", "2000")});
    // Of the four orders only "good" breaches E with rules present: 0.05 × 30 000 = 1 500 over 1
    // 000.
    const auto actions = standardEngine().evaluate(s);
    ASSERT_EQ(actions.size(), 1u);  // ETHUSDT has no rules, so only the BTC order is cut
    EXPECT_EQ(std::get<AmendOrderAction>(actions[0]).orderId, "good");
}

TEST(LimitEngineOrders, InputIsLeftUnchanged) {
    // The leg 12 000 is over P 1 000, so the pass works out both a cut and an order decision, each
    // of which reads the legs.
    const auto s = snap(limits("1000", "1000"), {leg("BTCUSDT", L, "0.4", "12000")},
                        {order("o1", "BTCUSDT", kBuy, "0.05", "30000")});
    const EngineSnapshot copy = s;
    (void)standardEngine().decide(s);
    // Field-by-field equality of positions and orders after decide, against the copy taken before.
    EXPECT_EQ(s.positions, copy.positions);
    EXPECT_EQ(s.openOrders, copy.openOrders);
}

namespace {

// Orders decided in the same pass as a cut are measured against the leg as the cut leaves it.
TEST(LimitEngineOrders, OrdersBesideACutAreJudgedAgainstTheLegTheCutLeaves) {
    struct Case {
        const char* name;
        EngineSnapshot snapshot;
        // Codes are message constants from the catalogue, compared to the order action's message
        // data.
        std::string orderCode;     // the order's action, "" for none
        std::string cause;         // its head's cause
        std::string resulting;     // the leg the head says the order would make, when it names one
        std::optional<Decimal> newQty;  // an amend's new total
    };
    // A 1 BTC long at mark 31 600. Under P 20 000 the cut leaves 20 000 / 31 600 = 0.6329… floored
    // to 0.632 BTC = 19 971.20, so the buy of 0.1 × 30 000 = 3 000 makes 22 971.20; under P 2 000
    // it leaves 0.063 BTC.
    const Position longLeg = leg("BTCUSDT", L, "1", "31600", 0, "31600");
    // The sell of 0.8 closes the cut leg's 0.063 and opens 0.737; shrink keeps 0.063 of opening,
    // so 0.126 in total. On ETH, 15 000 + 3 × 3 000 = 24 000 is over P; the room 5 000 / 3 000 =
    // 1.666… floors to step 0.01 as 1.66.
    std::vector<Case> cases;
    // Measured before the cut, the buy would raise 31 600 to 34 600; after it, 19 971.20 to 22 971.20.
    cases.push_back({"a buy on the cut leg",
                     snap(limits("20000", std::nullopt), {longLeg}, {order("o1", "BTCUSDT", kBuy, "0.1", "30000")}),
                     std::string(msg::orderCancelledBelowMinLot), "raisesCutPosition", "22971.2", std::nullopt});
    // Before the cut the sell only closed part of the long leg; the cut leaves 0.063 BTC, so the
    // sell now opens a short of 0.737 BTC over the limit and is shrunk to what fits.
    cases.push_back({"a sell that the cut turns into an opening one",
                     snap(limits("2000", std::nullopt), {longLeg}, {order("o1", "BTCUSDT", kSell, "0.8", "31600")}),
                     std::string(msg::orderShrunk), "opensPosition", "", Decimal::fromString("0.126")});
    // The cut closes the leg whole: a buy opens a new leg from nothing.
    cases.push_back({"a buy after the leg is closed whole",
                     snap(limits("2000", std::nullopt), {leg("BTCUSDT", L, "0.07", "2212", 0, "31600")},
                          {order("o1", "BTCUSDT", kBuy, "0.1", "31600")}, {rules("BTCUSDT", "0.001", "0.05")}),
                     std::string(msg::orderShrunk), "opensPosition", "", Decimal::fromString("0.063")});
    // A leg the pass does not cut is measured as it stands.
    cases.push_back({"an order on another leg",
                     snap(limits("20000", std::nullopt), {longLeg, leg("ETHUSDT", L, "5", "15000", 0, "3000")},
                          {order("o1", "ETHUSDT", kBuy, "3", "3000")}, {rules("BTCUSDT"), rules("ETHUSDT", "0.01", "0.01")}),
                     std::string(msg::orderShrunk), "raisesPosition", "24000", Decimal::fromString("1.66")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Decided d = decideWithSkips(c.snapshot);
        ASSERT_GE(d.decision.actions.size(), 1u);
        // The cut must come first among the actions, ahead of any order action.
        ASSERT_TRUE(std::holds_alternative<ReducePositionAction>(d.decision.actions.front()));
        const EnforcementAction* orderAction = nullptr;
        // The last action that is not a reduction is taken as the order's action.
        for (const EnforcementAction& a : d.decision.actions) {
            if (!std::holds_alternative<ReducePositionAction>(a)) orderAction = &a;
        }
        ASSERT_TRUE(orderAction) << "no order action";
        // The structured data behind the journal text: a code plus named text and number fields.
        const Message& data = actionMessageData(*orderAction);
        EXPECT_EQ(data.code, c.orderCode);
        // A missing cause compares as the empty string.
        EXPECT_EQ(data.text("cause").value_or(""), c.cause);
        if (!c.resulting.empty()) {
            EXPECT_EQ(data.number("resulting"), Decimal::fromString(c.resulting));
        }
        if (c.newQty) {
            ASSERT_TRUE(std::holds_alternative<AmendOrderAction>(*orderAction));
            EXPECT_EQ(std::get<AmendOrderAction>(*orderAction).newQty, *c.newQty);
        }
    }
    // The journal says which leg the order was measured against.
    const Decided d = decideWithSkips(cases.front().snapshot);
    // Room 20 000 − 19 971.20 = 28.80 buys 28.80 / 30 000 = 0.00096 BTC, below the 0.001 lot, so
    // the buy is cancelled, and the text says "after the cut".
    EXPECT_EQ(actionMessage(d.decision.actions.back()),
              "Ордер BTCUSDT на 3 000.00 $ поднимет позицию после сокращения до 22 971.20 $ при лимите объёма "
              "20 000.00 $ — разрешённый размер меньше минимального лота 0.001 BTC, снимаю ордер (0.1 BTC)");
}

}  // namespace
