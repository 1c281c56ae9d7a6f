/*
 * Checks how the limit engine handles position legs. Each scenario builds an EngineSnapshot from
 * limits, legs, filled increases and instrument rules, then runs the standard engine. The
 * resulting ReducePositionAction values are compared field by field, including the exact Russian
 * sentence. A second test checks that a leg left alone gives a SkipCode and a message instead of
 * an action. A third checks that a leg reduction comes before an order cancellation. The helpers
 * increase and snap build these inputs from decimal strings.
 */
#include <gtest/gtest.h>

#include "domain/engine/limit_engine.h"
#include "engine_test_util.h"

using namespace veltrane;
using namespace veltrane::testutil;

namespace {

// Short aliases that keep the leg tables on one line; L and S are passed to leg() as the leg's
// side.
constexpr auto L = PositionSide::long_;
constexpr auto S = PositionSide::short_;

// Builds a filled increase from decimal strings with a default timestamp. In every case here,
// symbol and idx match a leg in the same snapshot, so the increase is weighed against that leg.
LegIncrease increase(const std::string& symbol, int idx, const char* qty, const char* price) {
    return LegIncrease{symbol, idx, Decimal::fromString(qty), Decimal::fromString(price), Timestamp{}};
}

// instruments defaults to the BTCUSDT rules, so a case passes an explicit empty list to drop all
// rules. Increases are keyed by inc.key() and instruments by symbol, so emplace keeps the first
// entry when two share a key.
EngineSnapshot snap(RiskLimits l, std::vector<Position> legs, std::vector<LegIncrease> increases = {},
                    std::vector<Instrument> instruments = {rules("BTCUSDT")}) {
    EngineSnapshot s;
    s.limits = std::move(l);
    s.positions = std::move(legs);
    for (auto& inc : increases) s.increases.emplace(inc.key(), inc);
    for (auto& i : instruments) s.instruments.emplace(i.symbol, i);
    return s;
}

// One table row: the name shown by SCOPED_TRACE, the input snapshot and the actions expected, in
// order. An empty expected list means the engine must emit nothing.
struct PositionCase {
    std::string name;
    EngineSnapshot snapshot;
    std::vector<ReducePositionAction> expected;
};

std::vector<PositionCase> positionCases() {
    std::vector<PositionCase> c;
    // Worked cut: 0.4 BTC valued at 12000 gives a price of 30000. The excess 2000 / 30000 = 0.0667
    // is rounded up to 0.067, which at 30000 is 2010, leaving 9990, under the limit.
    c.push_back({"worked example: leg over P",
                 snap(limits("10000", std::nullopt), {leg("BTCUSDT", L, "0.4", "12000")}),
                 {{"BTCUSDT",
                   "Позиция BTCUSDT 12 000.00 $ больше лимита объёма 10 000.00 $ — сокращаю на 2 010.00 $ (0.067 BTC)",
                   "0.067"_d, "Buy", 0}}});
    // Only E is set. The increase 0.05 × 30000 = 1500 exceeds 1000 by 500; 500 / 30000 = 0.0167
    // rounds up to 0.017, and 0.017 × 30000 = 510.
    c.push_back({"worked example: filled entry over E",
                 snap(limits(std::nullopt, "1000"), {leg("BTCUSDT", L, "0.05", "1500")},
                      {increase("BTCUSDT", 0, "0.05", "30000")}),
                 {{"BTCUSDT",
                   "Вход по BTCUSDT 1 500.00 $ больше лимита входа 1 000.00 $ — рыночный ордер перехватить не успели, "
                   "сокращаю на 510.00 $ (0.017 BTC)",
                   "0.017"_d, "Buy", 0}}});
    // The tolerance is 0.5%: 10000 × 1.005 = 10050, so a leg valued exactly there yields no
    // action.
    c.push_back({"exactly at P x 1.005 is tolerated",
                 snap(limits("10000", std::nullopt), {leg("BTCUSDT", L, "0.4", "10050")}), {}});
    // A short leg at 10050.01 is over by 50.01. At a price of 10050.01 / 0.4 = 25125.025 that is
    // 0.00199 BTC, rounded up to 0.002 and worth 50.25. The fourth field follows the leg's side
    // here and in the hedge case: long gives "Buy", short gives "Sell".
    c.push_back({"a cent above the tolerance is cut",
                 snap(limits("10000", std::nullopt), {leg("BTCUSDT", S, "0.4", "10050.01")}),
                 {{"BTCUSDT",
                   "Позиция BTCUSDT 10 050.01 $ больше лимита объёма 10 000.00 $ — сокращаю на 50.25 $ (0.002 BTC)",
                   "0.002"_d, "Sell", 0}}});
    // The second rules argument is the step and the third the minimum lot. The excess 100 at price
    // 10100 is 0.0099 ETH, rounded to the 0.01 step, then raised to the 0.05 lot, worth 505.
    c.push_back({"cut raised to the minimum lot",
                 snap(limits("10000", std::nullopt), {leg("ETHUSDT", L, "1", "10100")}, {},
                      {rules("ETHUSDT", "0.01", "0.05")}),
                 {{"ETHUSDT",
                   "Позиция ETHUSDT 10 100.00 $ больше лимита объёма 10 000.00 $ — сокращаю на 505.00 $ (0.05 ETH, "
                   "минимальный лот)",
                   "0.05"_d, "Buy", 0}}});
    // With a 0.35 minimum lot, cutting 0.067 would leave 0.333, which is under the lot, so the
    // whole 0.4 leg is closed instead.
    c.push_back({"rest below the minimum lot closes the whole leg",
                 snap(limits("10000", std::nullopt), {leg("BTCUSDT", L, "0.4", "12000")}, {},
                      {rules("BTCUSDT", "0.001", "0.35")}),
                 {{"BTCUSDT",
                   "Позиция BTCUSDT 12 000.00 $ больше лимита объёма 10 000.00 $ — остаток был бы меньше минимального "
                   "лота 0.35 BTC, закрываю позицию целиком на 12 000.00 $ (0.4 BTC)",
                   "0.4"_d, "Buy", 0}}});
    // Both limits are broken: the position cut is 0.067 and the entry cut 0.017, as in the two
    // worked examples. The larger position cut wins, and the entry breach becomes a parenthesised
    // suffix.
    c.push_back({"both broken, entry cut not larger: position head with entry suffix",
                 snap(limits("10000", "1000"), {leg("BTCUSDT", L, "0.4", "12000")},
                      {increase("BTCUSDT", 0, "0.05", "30000")}),
                 {{"BTCUSDT",
                   "Позиция BTCUSDT 12 000.00 $ больше лимита объёма 10 000.00 $ (вход тоже больше лимита входа "
                   "1 000.00 $) — сокращаю на 2 010.00 $ (0.067 BTC)",
                   "0.067"_d, "Buy", 0}}});
    // The leg price is 10200 / 0.4 = 25500. The position excess of 200 needs only 0.008, while the
    // 6000 entry exceeds E by 5000, and 5000 / 30000 rounds up to 0.167. That larger cut wins and
    // is valued at the leg price: 0.167 × 25500 = 4258.50.
    c.push_back({"both broken, entry cut larger: entry head with position suffix",
                 snap(limits("10000", "1000"), {leg("BTCUSDT", L, "0.4", "10200")},
                      {increase("BTCUSDT", 0, "0.2", "30000")}),
                 {{"BTCUSDT",
                   "Вход по BTCUSDT 6 000.00 $ больше лимита входа 1 000.00 $ (позиция тоже больше лимита объёма "
                   "10 000.00 $) — рыночный ордер перехватить не успели, сокращаю на 4 258.50 $ (0.167 BTC)",
                   "0.167"_d, "Buy", 0}}});
    // 0.0335 × 30000 = 1005, exactly E × 1.005, so nothing is cut.
    c.push_back({"increase within E x 1.005",
                 snap(limits(std::nullopt, "1000"), {leg("BTCUSDT", L, "0.05", "1500")},
                      {increase("BTCUSDT", 0, "0.0335", "30000")}),
                 {}});
    // The 15000 entry's excess would need 0.467 BTC, more than the 0.02 leg holds. The cut is
    // capped at the leg, the zero remainder is below the 0.001 lot, and the whole leg closes at
    // its 600 value.
    c.push_back({"increase larger than the leg: capped, then the whole leg closes",
                 snap(limits(std::nullopt, "1000"), {leg("BTCUSDT", L, "0.02", "600")},
                      {increase("BTCUSDT", 0, "0.5", "30000")}),
                 {{"BTCUSDT",
                   "Вход по BTCUSDT 15 000.00 $ больше лимита входа 1 000.00 $ — рыночный ордер перехватить не успели, "
                   "остаток был бы меньше минимального лота 0.001 BTC, закрываю позицию целиком на 600.00 $ (0.02 BTC)",
                   "0.02"_d, "Buy", 0}}});
    // With step 0 nothing is rounded: 2000 / 30000 keeps the raw quotient and the money stays
    // exactly 2000. Only the sentence shows the quantity at 8 places.
    c.push_back({"step 0: the cut is not rounded",
                 snap(limits("10000", std::nullopt), {leg("BTCUSDT", L, "0.4", "12000")}, {},
                      {rules("BTCUSDT", "0", "0")}),
                 {{"BTCUSDT",
                   "Позиция BTCUSDT 12 000.00 $ больше лимита объёма 10 000.00 $ — сокращаю на 2 000.00 $ (0.06666667 "
                   "BTC)",
                   "0.066666666666666666"_d, "Buy", 0}}});
    // Two legs of one symbol carry index 1 and 2 as the trailing leg() argument. Each is reduced
    // on its own, and the last field of each action carries that index.
    c.push_back({"hedge mode: both legs examined, each with its own index",
                 snap(limits("10000", std::nullopt),
                      {leg("BTCUSDT", L, "0.4", "12000", 1), leg("BTCUSDT", S, "0.4", "12000", 2)}),
                 {{"BTCUSDT",
                   "Позиция BTCUSDT 12 000.00 $ больше лимита объёма 10 000.00 $ — сокращаю на 2 010.00 $ (0.067 BTC)",
                   "0.067"_d, "Buy", 1},
                  {"BTCUSDT",
                   "Позиция BTCUSDT 12 000.00 $ больше лимита объёма 10 000.00 $ — сокращаю на 2 010.00 $ (0.067 BTC)",
                   "0.067"_d, "Sell", 2}}});
    // A notional of "0" counts as none, so the value falls back to quantity × mark price: 0.4 ×
    // 30000 = 12000, giving the same cut as the first case.
    c.push_back({"no notional: valued at mark price",
                 snap(limits("10000", std::nullopt), {leg("BTCUSDT", L, "0.4", "0", 0, "30000")}),
                 {{"BTCUSDT",
                   "Позиция BTCUSDT 12 000.00 $ больше лимита объёма 10 000.00 $ — сокращаю на 2 010.00 $ (0.067 BTC)",
                   "0.067"_d, "Buy", 0}}});
    // With notional and mark both zero, the entry price is the next fallback.
    c.push_back({"no notional, no mark: valued at entry price",
                 snap(limits("10000", std::nullopt), {leg("BTCUSDT", L, "0.4", "0", 0, "0", "30000")}),
                 {{"BTCUSDT",
                   "Позиция BTCUSDT 12 000.00 $ больше лимита объёма 10 000.00 $ — сокращаю на 2 010.00 $ (0.067 BTC)",
                   "0.067"_d, "Buy", 0}}});
    // A limit of 1 would flag any positive value, so the empty result shows the leg was skipped
    // for lack of a value, not judged within limits.
    c.push_back({"no value at all", snap(limits("1", std::nullopt), {leg("BTCUSDT", L, "0.4", "0")}), {}});
    // The empty instruments list removes the default rules; the leg is over P, yet no reduction is
    // made.
    c.push_back({"no trading rules", snap(limits("10000", std::nullopt), {leg("BTCUSDT", L, "0.4", "12000")}, {}, {}),
                 {}});
    // A zero-priced increase is ignored, and the leg's own 1500 is not compared against E.
    c.push_back({"increase with zero price counts as none",
                 snap(limits(std::nullopt, "1000"), {leg("BTCUSDT", L, "0.05", "1500")},
                      {increase("BTCUSDT", 0, "0.05", "0")}),
                 {}});
    return c;
}

}  // namespace

// Sizes are asserted first so the index loop cannot read past either vector. actionMessage is
// streamed on failure to show the sentence actually produced.
TEST(LimitEnginePositions, ScenariosProduceExactReductions) {
    for (const auto& c : positionCases()) {
        SCOPED_TRACE(c.name);
        const auto actions = standardEngine().evaluate(c.snapshot);
        ASSERT_EQ(actions.size(), c.expected.size());
        for (std::size_t i = 0; i < actions.size(); ++i) {
            ASSERT_TRUE(std::holds_alternative<ReducePositionAction>(actions[i]));
            EXPECT_EQ(std::get<ReducePositionAction>(actions[i]), c.expected[i]) << actionMessage(actions[i]);
        }
    }
}

// Each case must give no action, plus a skip carrying both the expected code and the exact
// sentence.
TEST(LimitEnginePositions, SkipsExplainWhyALegWasLeftAlone) {
    struct Case {
        std::string name;
        EngineSnapshot s;
        SkipCode code;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"no value", snap(limits("1", std::nullopt), {leg("BTCUSDT", L, "0.4", "0")}), SkipCode::badData,
         "Позиция BTCUSDT: нет ни notional, ни цены — пропускаю"},
        {"position within tolerance", snap(limits("10000", std::nullopt), {leg("BTCUSDT", L, "0.4", "10050")}),
         SkipCode::withinTolerance, "Позиция BTCUSDT 10 050.00 $ в пределах допуска 0.5% от лимита 10 000.00 $ — не трогаю"},
        {"entry within tolerance",
         snap(limits(std::nullopt, "1000"), {leg("BTCUSDT", L, "0.05", "1500")}, {increase("BTCUSDT", 0, "0.0335", "30000")}),
         SkipCode::withinTolerance,
         "Вход по BTCUSDT 1 005.00 $ в пределах допуска 0.5% от лимита входа 1 000.00 $ — не трогаю"},
        {"no rules", snap(limits("10000", std::nullopt), {leg("BTCUSDT", L, "0.4", "12000")}, {}, {}),
         SkipCode::noInstrument,
         "Нет торговых правил по BTCUSDT (qtyStep/minOrderQty) — сокращение пропущено, чтобы не отправить ордер, "
         "который биржа отклонит"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Decided d = decideWithSkips(c.s);
        EXPECT_TRUE(d.decision.actions.empty());
        EXPECT_TRUE(d.hasSkip(c.code, c.message));
    }
}

TEST(LimitEnginePositions, ReductionsComeBeforeOrderCuts) {
    // Both limits are set but there is no increase, so only P applies to the leg; o1 is a sell
    // limit order and o2 a buy.
    EngineSnapshot s = snap(limits("10000", "1000"), {leg("BTCUSDT", L, "0.4", "12000")});
    s.openOrders.push_back(order("o1", "BTCUSDT", OrderSide::sell, "0.05", "30000", OrderType::limit, 0));
    s.openOrders.push_back(order("o2", "BTCUSDT", OrderSide::buy, "0.05", "30000"));
    // The buy raises a leg already over P: no room, so it is cancelled; the reduction leads.
    const auto actions = standardEngine().evaluate(s);
    // Exactly two actions means o1 gets none.
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<ReducePositionAction>(actions[0]));
    ASSERT_TRUE(std::holds_alternative<CancelOrderAction>(actions[1]));
    EXPECT_EQ(std::get<CancelOrderAction>(actions[1]).orderId, "o2");
}
