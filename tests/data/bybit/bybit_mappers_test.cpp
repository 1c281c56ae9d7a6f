/*
 * Checks BybitMappers, which turns exchange answer rows into the program's types: positions, open
 * orders, instruments, USDT equity, realised change from transaction logs, and exchange time. The
 * rows come both from stored answers loaded by fixture() and from hand-written edge rows.
 * Single-row mappers return an optional that is empty when the row is unusable, and the list
 * mappers skip rows that don't qualify. Figures are compared through the _d literal, so they are
 * exact decimals.
 */
#include <gtest/gtest.h>

#include "data/bybit/bybit_mappers.h"
#include "data/bybit/fixture_files.h"

namespace veltrane {
namespace {

using testing::fixture;

// A one-way position carries positionIdx 0; every price and amount is read from the fixture's text
// values.
TEST(BybitMappersTest, OneWayPositionFromDocumentedAnswer) {
    const auto positions = BybitMappers::positions(fixture("position_list_oneway.json")["result"]["list"]);
    ASSERT_EQ(positions.size(), 1u);
    const Position& p = positions[0];
    EXPECT_EQ(p.symbol, "XRPUSDT");
    EXPECT_EQ(p.side, PositionSide::long_);
    EXPECT_EQ(p.size, "100"_d);
    EXPECT_EQ(p.entryPrice, "0.3615"_d);
    EXPECT_EQ(p.markPrice, "0.3432"_d);
    EXPECT_EQ(p.notional, "36.15"_d);
    EXPECT_EQ(p.leverage, "10"_d);
    EXPECT_EQ(p.unrealisedPnl, "-1.83"_d);
    EXPECT_EQ(p.positionIdx, 0);
}

// The hedge answer holds two legs: the zero-size leg is dropped and the remaining one is short
// with positionIdx 2. The flat fixture must map to no positions.
TEST(BybitMappersTest, HedgeAnswerDropsTheFlatLegAndKeepsTheShortOne) {
    const auto positions = BybitMappers::positions(fixture("position_list_hedge.json")["result"]["list"]);
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_EQ(positions[0].side, PositionSide::short_);
    EXPECT_EQ(positions[0].positionIdx, 2);
    EXPECT_EQ(positions[0].size, "0.003"_d);
    EXPECT_TRUE(BybitMappers::positions(fixture("position_list_flat.json")["list"]).empty());
}

// A row is dropped when its symbol is empty or its size is zero, empty or negative.
TEST(BybitMappersTest, PositionRowEdgeCases) {
    auto map = [](const char* text) { return BybitMappers::position(Json::parse(text)); };
    EXPECT_FALSE(map(R"({"symbol":"BTCUSDT","size":"0"})"));
    EXPECT_FALSE(map(R"({"symbol":"BTCUSDT","size":""})"));
    EXPECT_FALSE(map(R"({"symbol":"","size":"1"})"));
    EXPECT_FALSE(map(R"({"symbol":"BTCUSDT","size":"-1"})"));

    // With empty side text, positionIdx decides: 2 is short and 1 is long. A "SELL" side read
    // without case overrides positionIdx 1.
    auto shortLeg = map(R"({"symbol":"BTCUSDT","size":"1","side":"","positionIdx":2})");
    ASSERT_TRUE(shortLeg);
    EXPECT_EQ(shortLeg->side, PositionSide::short_);
    auto longLeg = map(R"({"symbol":"BTCUSDT","size":"1","side":"","positionIdx":1})");
    EXPECT_EQ(longLeg->side, PositionSide::long_);
    EXPECT_EQ(map(R"({"symbol":"X","size":"1","side":"SELL","positionIdx":1})")->side,
              PositionSide::short_);

    // Without positionValue, the notional is size times markPrice (0.5 x 30000.1 = 15000.05) and
    // leverage defaults to 1. An explicit positionValue of 0 is kept as zero rather than derived.
    auto derived = map(R"({"symbol":"BTCUSDT","size":"0.5","markPrice":"30000.1"})");
    EXPECT_EQ(derived->notional, "15000.05"_d);
    EXPECT_EQ(derived->leverage, "1"_d);
    auto zeroValue = map(R"({"symbol":"BTCUSDT","size":"0.5","markPrice":"30000","positionValue":0})");
    EXPECT_EQ(zeroValue->notional, Decimal());
    // The unrealizedPnl spelling is read as well as unrealisedPnl.
    auto american = map(R"({"symbol":"BTCUSDT","size":"1","unrealizedPnl":"-3.25","entryPrice":"100"})");
    EXPECT_EQ(american->unrealisedPnl, "-3.25"_d);
    EXPECT_EQ(american->entryPrice, "100"_d);
}

// Stream pushes carry their rows under "data" and go through the same positions mapper. A flat
// hedge push maps to nothing.
TEST(BybitMappersTest, StreamPositionRowsUseEntryPrice) {
    const Json push = fixture("ws_position_push_oneway.json");
    const auto positions = BybitMappers::positions(push["data"]);
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_TRUE(positions[0].entryPrice.isPositive());
    EXPECT_TRUE(BybitMappers::positions(fixture("ws_position_push_hedge_flat.json")["data"]).empty());
}

// Only rows with an active status become orders, in the order of the answer. The order type comes
// from orderType together with stopOrderType: a stop-loss row becomes conditional with its trigger
// price.
TEST(BybitMappersTest, ActiveOrdersFromMixedAnswer) {
    const auto orders = BybitMappers::activeOrders(fixture("order_realtime_mixed.json")["result"]["list"]);
    ASSERT_EQ(orders.size(), 3u);  // the Filled row is not an open order

    const OpenOrder& limit = orders[0];
    EXPECT_EQ(limit.orderId, "ord-limit-1");
    EXPECT_EQ(limit.type, OrderType::limit);
    EXPECT_EQ(limit.qty, "0.05"_d);
    EXPECT_EQ(limit.filled, "0.01"_d);
    EXPECT_EQ(limit.price, "60000"_d);
    EXPECT_FALSE(limit.triggerPrice);  // "0.00" is no trigger
    EXPECT_FALSE(limit.reduceOnly);
    EXPECT_EQ(limit.side, OrderSide::buy);

    const OpenOrder& market = orders[1];
    EXPECT_EQ(market.type, OrderType::market);
    EXPECT_FALSE(market.price);  // price 0 means none

    const OpenOrder& stop = orders[2];
    EXPECT_EQ(stop.type, OrderType::conditional);
    EXPECT_TRUE(stop.reduceOnly);  // a stop-loss only closes, whatever its flag says
    EXPECT_EQ(stop.triggerPrice, "58000"_d);
}

// "UNKNOWN" counts as no stop type, so the type comes from orderType alone; positionIdx and qty
// are copied from the row.
TEST(BybitMappersTest, DocumentedLimitOrderWithUnknownStopTypeIsAPlainLimit) {
    // The exchange writes "UNKNOWN" in stopOrderType for ordinary orders.
    const auto orders = BybitMappers::activeOrders(fixture("order_realtime_limit.json")["result"]["list"]);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].type, OrderType::limit);
    EXPECT_EQ(orders[0].positionIdx, 1);
    EXPECT_EQ(orders[0].qty, "0.1"_d);
}

// Rows without orderId or symbol are dropped. orderType is matched without case ("LIMIT" is a
// limit), and a name such as "Iceberg" gives unknown.
TEST(BybitMappersTest, OrderRowEdgeCases) {
    auto map = [](const char* text) { return BybitMappers::order(Json::parse(text)); };
    EXPECT_FALSE(map(R"({"orderId":"","symbol":"BTCUSDT"})"));
    EXPECT_FALSE(map(R"({"orderId":"1","symbol":""})"));
    auto plain = map(R"({"orderId":"1","symbol":"X","triggerPrice":"0","stopOrderType":"","orderType":"LIMIT","price":"5"})");
    EXPECT_EQ(plain->type, OrderType::limit);
    EXPECT_FALSE(plain->triggerPrice);
    auto odd = map(R"({"orderId":"1","symbol":"X","orderType":"Iceberg"})");
    EXPECT_EQ(odd->type, OrderType::unknown);
    // A nonzero triggerPrice alone makes an order conditional but not reduce-only. A StopLoss stop
    // type forces reduceOnly even when the flag is false.
    auto triggered = map(R"({"orderId":"1","symbol":"X","orderType":"Limit","triggerPrice":"10","stopOrderType":""})");
    EXPECT_EQ(triggered->type, OrderType::conditional);
    EXPECT_FALSE(triggered->reduceOnly);
    auto stop = map(R"({"orderId":"1","symbol":"X","orderType":"Limit","stopOrderType":"StopLoss","reduceOnly":false})");
    EXPECT_EQ(stop->type, OrderType::conditional);
    EXPECT_TRUE(stop->reduceOnly);
    // A negative price counts as no price, a numeric qty is read like text, and reduceOnly given
    // as the text "true" is read as true.
    auto negative = map(R"({"orderId":"1","symbol":"X","price":"-5","qty":2,"reduceOnly":"true"})");
    EXPECT_FALSE(negative->price);
    EXPECT_EQ(negative->qty, "2"_d);
    EXPECT_TRUE(negative->reduceOnly);
}

// The side is read here and nowhere else: "Buy" in any case is a buy, so a "buy" order is valued
// and drawn as one; anything else is a sell, as before it was never a buy.
TEST(BybitMappersTest, OrderSideReadWithoutCase) {
    const struct {
        const char* side;  // the row's JSON value
        OrderSide expected;
    } cases[] = {
        {R"("Buy")", OrderSide::buy},   {R"("BUY")", OrderSide::buy},    {R"("buy")", OrderSide::buy},
        {R"("Sell")", OrderSide::sell}, {R"("sell")", OrderSide::sell},  {R"("")", OrderSide::sell},
        {R"("Buyer")", OrderSide::sell}, {R"("b")", OrderSide::sell},    {"null", OrderSide::sell},
    };
    // The raw JSON side value is spliced into the row, so null and empty text reach the mapper
    // exactly as written; every row still maps, since only orderId and symbol are required.
    for (const auto& c : cases) {
        const auto o =
            BybitMappers::order(Json::parse(std::string(R"({"orderId":"1","symbol":"X","side":)") + c.side + "}"));
        ASSERT_TRUE(o) << c.side;
        EXPECT_EQ(o->side, c.expected) << c.side;
    }
}

// activeOrders keeps only object rows whose orderStatus is active text. A missing or numeric
// status is not active, and input that is not an array gives nothing.
TEST(BybitMappersTest, OrderStatusMayBeMissingOrNonText) {
    const Json rows = Json::parse(R"([
        {"orderId":"a","symbol":"X","orderStatus":"Triggered"},
        {"orderId":"b","symbol":"X"},
        {"orderId":"c","symbol":"X","orderStatus":5},
        "not an object",
        {"orderId":"d","symbol":"X","orderStatus":"Cancelled"}
    ])");
    const auto orders = BybitMappers::activeOrders(rows);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].orderId, "a");
    EXPECT_TRUE(BybitMappers::activeOrders(Json::parse(R"({"list":1})")).empty());
}

// When qtyStep is missing or zero, the step falls back to basePrecision or minOrderQty, and to
// 0.001 when neither is given. minOrderQty defaults to 0, and tickSize stays zero without a usable
// priceFilter.
TEST(BybitMappersTest, InstrumentFromDocumentedAnswerAndStepFallbacks) {
    auto btc = BybitMappers::instrument(fixture("instruments_info_btcusdt.json")["result"]["list"][0]);
    ASSERT_TRUE(btc);
    EXPECT_EQ(*btc, (Instrument{"BTCUSDT", "0.001"_d, "0.001"_d, "0.1"_d}));

    // Filters that are text or arrays instead of objects are treated as absent. An empty symbol
    // drops the instrument.
    struct Case { const char* row; const char* step; const char* min; };
    const Case cases[] = {
        {R"({"symbol":"A","lotSizeFilter":{"basePrecision":"0.01"}})", "0.01", "0"},
        {R"({"symbol":"A","lotSizeFilter":{"minOrderQty":"5"}})", "5", "5"},
        {R"({"symbol":"A","lotSizeFilter":{"qtyStep":"0","minOrderQty":"0"}})", "0.001", "0"},
        {R"({"symbol":"A"})", "0.001", "0"},
        {R"({"symbol":"A","lotSizeFilter":"broken","priceFilter":[]})", "0.001", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        auto i = BybitMappers::instrument(Json::parse(c.row));
        ASSERT_TRUE(i);
        EXPECT_EQ(i->qtyStep, Decimal::fromString(c.step));
        EXPECT_EQ(i->minOrderQty, Decimal::fromString(c.min));
        EXPECT_EQ(i->tickSize, Decimal());
    }
    EXPECT_FALSE(BybitMappers::instrument(Json::parse(R"({"symbol":""})")));
}

// equityUsdt reads the USDT coin's equity from the account list. The fixtures cover an empty coin
// equity and a total-only account, which still give a figure, and an account without equity, which
// gives 0.
TEST(BybitMappersTest, EquityFromWalletAnswers) {
    struct Case { const char* file; const char* want; };
    const Case cases[] = {
        {"wallet_balance_usdt.json", "1439.61537267"},
        {"wallet_balance_usdt_empty_equity.json", "100.5"},
        {"wallet_balance_total_only.json", "250"},
        {"wallet_balance_no_equity.json", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(BybitMappers::equityUsdt(fixture(c.file)["result"]["list"]), Decimal::fromString(c.want));
    }
    // A non-array input gives zero. Coin names match without case, so "usdt" in the second account
    // row counts.
    EXPECT_EQ(BybitMappers::equityUsdt(Json::parse(R"({"coin":"USDT"})")), Decimal());
    // A second account row is read when the first yields nothing.
    EXPECT_EQ(BybitMappers::equityUsdt(Json::parse(
                  R"([{"coin":[{"coin":"BTC","equity":"1"}]},{"coin":[{"coin":"usdt","equity":"7.5"}]}])")),
              "7.5"_d);
}

// positionKey joins the symbol and positionIdx with '#'. isActiveStatus is an exact,
// case-sensitive match on four statuses, so "new" is not active, and neither is a longer name that
// starts with an active one.
TEST(BybitMappersTest, KeysAndStatuses) {
    EXPECT_EQ(BybitMappers::positionKey("BTCUSDT", 2), "BTCUSDT#2");
    for (const char* s : {"New", "PartiallyFilled", "Untriggered", "Triggered"}) {
        EXPECT_TRUE(BybitMappers::isActiveStatus(s)) << s;
    }
    for (const char* s : {"Filled", "Cancelled", "new", "", "PartiallyFilledCanceled", "Rejected"}) {
        EXPECT_FALSE(BybitMappers::isActiveStatus(s)) << s;
    }
}

// The day's result counts trades, funding settlements and liquidations; transfers and bonuses
// are money moved, not won or lost.
TEST(BybitMappersTest, RealisedChangeOfTheDocumentedTransactionLogs) {
    const auto page1 = testing::fixture("transaction_log_page1.json")["result"];
    const auto page2 = testing::fixture("transaction_log_page2.json")["result"];
    // The page cursor is kept in its percent-encoded form, as the answer gives it.
    EXPECT_EQ(page1["nextPageCursor"], "21963%3A1%2C14954%3A1");
    EXPECT_EQ(BybitMappers::realisedChange(page1["list"]), "-120.5242"_d);  // trade + funding, not the transfer in
    EXPECT_EQ(BybitMappers::realisedChange(page2["list"]), "-180.3088"_d);  // liquidation, not bonus nor transfer out
    // Both pages mapped together must equal the sum of the pages: -120.5242 + -180.3088 =
    // -300.833.
    Json both = Json::array();
    for (const auto& row : page1["list"]) both.push_back(row);
    for (const auto& row : page2["list"]) both.push_back(row);
    EXPECT_EQ(BybitMappers::realisedChange(both), "-300.833"_d);
    // The classic contract log goes through the same rules.
    const auto classic = testing::fixture("contract_transaction_log.json")["result"]["list"];
    EXPECT_EQ(BybitMappers::realisedChange(classic), "11.9748"_d);
}

// Types are matched without case (trade, Settlement), so -1.5 + 0.25 = -1.25. Transfer, bonus, fee
// refund and interest rows add nothing, and an empty list gives 0 rather than no value. A numeric
// change counts like a text one.
TEST(BybitMappersTest, RealisedChangeRowCases) {
    struct Case {
        const char* rows;
        std::optional<Decimal> want;
    };
    const Case cases[] = {
        {R"([])", "0"_d},
        {R"([{"type":"trade","change":"-1.5"},{"type":"Settlement","change":"0.25"}])", "-1.25"_d},
        {R"([{"type":"TRANSFER_IN","change":"100"},{"type":"BONUS","change":"5"},{"type":"FEE_REFUND","change":"1"},{"type":"INTEREST","change":"1"},{"type":"TRANSFER_OUT","change":"-50"}])", "0"_d},
        // A counted row whose change cannot be read makes the day unknown, never a smaller loss.
        {R"([{"type":"TRADE","change":"-100"},{"type":"LIQUIDATION","change":""}])", std::nullopt},
        {R"([{"type":"TRADE","change":"lots"}])", std::nullopt},
        // An unreadable row that does not count does not spoil the figure.
        {R"([{"type":"TRADE","change":"-2"},{"type":"BONUS","change":"?"}])", "-2"_d},
        {R"([{"type":"TRADE","change":-3.5}])", "-3.5"_d},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        EXPECT_EQ(BybitMappers::realisedChange(Json::parse(c.rows)), c.want);
    }
}

// timeSecond alone is taken as seconds times 1000 (1688639403 -> 1688639403000). An empty result
// falls back to the envelope's time in ms. An unreadable timeSecond with no envelope time gives no
// value.
TEST(BybitMappersTest, ExchangeTimeFromTheTimeAnswer) {
    EXPECT_EQ(BybitMappers::exchangeTimeMs(testing::fixture("market_time.json")), 1688639403423);
    EXPECT_EQ(BybitMappers::exchangeTimeMs(Json::parse(R"({"result":{"timeSecond":"1688639403"}})")), 1688639403000);
    EXPECT_EQ(BybitMappers::exchangeTimeMs(Json::parse(R"({"result":{},"time":1688639403111})")), 1688639403111);
    EXPECT_FALSE(BybitMappers::exchangeTimeMs(Json::parse(R"({"result":{"timeSecond":"soon"}})")));
}

// closeOnTrigger is copied from the row and defaults to false. Unlike a StopLoss, a "Stop" stop
// type with closeOnTrigger set leaves reduceOnly false.
TEST(BybitMappersTest, OrdersCarryCloseOnTrigger) {
    const auto o = BybitMappers::order(Json::parse(
        R"({"orderId":"1","symbol":"BTCUSDT","side":"Sell","qty":"1","reduceOnly":false,"closeOnTrigger":true,"stopOrderType":"Stop","triggerPrice":"100"})"));
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->closeOnTrigger);
    EXPECT_FALSE(o->reduceOnly);
    EXPECT_FALSE(BybitMappers::order(Json::parse(R"({"orderId":"1","symbol":"BTCUSDT","qty":"1"})"))->closeOnTrigger);
}

}  // namespace
}  // namespace veltrane
