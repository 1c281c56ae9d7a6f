/*
 * Feeds snapshots of limits, positions, orders, instruments and recent fills into replay::run and
 * checks the actions it prints, one JSON object per stdout line: an amend that shrinks an order, a
 * reduce that cuts a position, or nothing. Quantities are rounded to the qtyStep of the instrument
 * rules in kBtcRules, and messages carry amounts with grouped digits. Bad input must give exit
 * code 2, an empty stdout and an error that starts with the program name, both through run() and
 * through the built executable.
 */
#include <gtest/gtest.h>

#include <sstream>

#include <QProcess>

#include "data/bybit/bybit_json.h"
#include "replay.h"

namespace veltrane {
namespace {

struct Replayed {
    int code;
    std::vector<Json> actions;
    std::string err;
};

// Splits stdout by line and parses each line as one action, so the action count equals the number
// of printed lines, and empty output gives none.
Replayed replay(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    Replayed r{replay::run(in, out, err), {}, err.str()};
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) r.actions.push_back(Json::parse(line));
    return r;
}

// BTCUSDT rules: every computed quantity below lands on the 0.001 qtyStep.
const char* kBtcRules =
    R"({"symbol":"BTCUSDT","status":"Trading","lotSizeFilter":{"maxOrderQty":"1190.000","minOrderQty":"0.001","qtyStep":"0.001"},"priceFilter":{"minPrice":"0.10","tickSize":"0.10"}})";

TEST(VeltraneReplayTest, OrderOverTheEntryLimitIsShrunk) {
    const auto r = replay(std::string(R"({
        "limits": {"maxPositionValue": null, "maxEntryValue": "1000", "basis": "notional", "enabled": true, "entryPolicy": "shrink"},
        "positions": [],
        "orders": [{"orderId": "fd4300ae-7847-404e-b947-b46980a4d140", "orderLinkId": "", "symbol": "BTCUSDT",
                    "price": "30000.00", "qty": "0.050", "side": "Buy", "positionIdx": 0, "orderStatus": "New",
                    "orderType": "Limit", "stopOrderType": "", "triggerPrice": "0.00", "cumExecQty": "0.000",
                    "reduceOnly": false}],
        "instruments": [)") + kBtcRules + "]}");
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(r.actions.size(), 1u);
    // 0.050 at 30000 is 1500, over the 1000 entry limit. 1000 / 30000 = 0.0333, rounded down to
    // the step gives 0.033, worth 990, so the shrunk order stays under the limit.
    EXPECT_EQ(r.actions[0], Json::parse(R"j({"type":"amend","symbol":"BTCUSDT",
        "orderId":"fd4300ae-7847-404e-b947-b46980a4d140","newQty":"0.033",
        "message":"Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — уменьшаю ордер до 990.00 $ (0.033 BTC вместо 0.05 BTC)"})j"));
}

TEST(VeltraneReplayTest, PositionOverItsLimitIsReduced) {
    const auto r = replay(std::string(R"({
        "limits": {"maxPositionValue": "10000", "entryPolicy": "shrink"},
        "positions": [{"symbol": "BTCUSDT", "leverage": "10", "avgPrice": "30000", "positionValue": "12000",
                       "markPrice": "30000", "positionIdx": 0, "side": "Buy", "size": "0.400",
                       "unrealisedPnl": "0", "positionStatus": "Normal"},
                      {"symbol": "ETHUSDT", "positionIdx": 0, "side": "", "size": "0", "positionValue": ""}],
        "orders": [],
        "instruments": [)") + kBtcRules + "]}");
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(r.actions.size(), 1u);
    // The 12000 position exceeds 10000 by 2000. 2000 / 30000 = 0.0667, rounded up to 0.067, is a
    // cut of 2010 that leaves 0.333 BTC worth 9990. The flat ETHUSDT row with empty fields yields
    // no action.
    EXPECT_EQ(r.actions[0], Json::parse(R"j({"type":"reduce","symbol":"BTCUSDT","qty":"0.067",
        "positionSide":"Buy","positionIdx":0,
        "message":"Позиция BTCUSDT 12 000.00 $ больше лимита объёма 10 000.00 $ — сокращаю на 2 010.00 $ (0.067 BTC)"})j"));
}

TEST(VeltraneReplayTest, EntryThatFilledBeforeItCouldBeCaughtIsCut) {
    const auto r = replay(std::string(R"({
        "limits": {"maxEntryValue": 1000},
        "positions": [{"symbol": "BTCUSDT", "avgPrice": "30000", "positionValue": "1500", "markPrice": "30000",
                       "positionIdx": 0, "side": "Buy", "size": "0.05", "leverage": "10"}],
        "orders": [],
        "instruments": [)") + kBtcRules + R"(],
        "increases": [{"symbol": "BTCUSDT", "positionIdx": 0, "qty": "0.05", "price": "30000",
                       "since": "2024-05-01T12:30:45.123Z"}]})");
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(r.actions.size(), 1u);
    // The increase has already filled: 0.05 at 30000 is 1500 against a 1000 entry limit. The 500
    // excess, 0.0167 BTC, rounds up to 0.017, worth 510, and is cut from the position.
    EXPECT_EQ(r.actions[0]["type"], "reduce");
    EXPECT_EQ(r.actions[0]["qty"], "0.017");
    EXPECT_EQ(r.actions[0]["message"],
              "Вход по BTCUSDT 1 500.00 $ больше лимита входа 1 000.00 $ — рыночный ордер перехватить не успели, "
              "сокращаю на 510.00 $ (0.017 BTC)");
}

TEST(VeltraneReplayTest, PartlyFilledOrdersAreJudgedByWhatIsLeft) {
    // A long of 1 BTC half closed by its exit order: what is left of the exit only closes.
    const std::string longHalfClosed =
        R"({"symbol": "BTCUSDT", "avgPrice": "60000", "positionValue": "30000", "markPrice": "60000",
            "positionIdx": 0, "side": "Buy", "size": "0.500", "leverage": "10"})";
    // A 0.5 BTC long at 60000 and a 1 BTC sell with 0.5 filled: the remaining 0.5 only closes the
    // long, so no action follows, though 30000 is over the 10000 entry limit.
    const auto exit = replay(R"({"limits": {"maxEntryValue": "10000"}, "positions": [)" + longHalfClosed +
                             R"(], "orders": [{"orderId": "exit-1", "symbol": "BTCUSDT", "price": "60000.00",
                    "qty": "1.000", "side": "Sell", "positionIdx": 0, "orderStatus": "PartiallyFilled",
                    "orderType": "Limit", "stopOrderType": "", "triggerPrice": "0.00", "cumExecQty": "0.500",
                    "reduceOnly": false}], "instruments": [)" +
                             kBtcRules + "]}");
    ASSERT_EQ(exit.code, 0) << exit.err;
    EXPECT_TRUE(exit.actions.empty()) << exit.actions.front().dump();

    // A buy of 1 BTC half filled into that leg, under a position limit of 50 000: the amended
    // total keeps the filled half and ends the leg at the limit.
    const auto buy = replay(R"({"limits": {"maxPositionValue": "50000"}, "positions": [)" + longHalfClosed +
                            R"(], "orders": [{"orderId": "buy-1", "symbol": "BTCUSDT", "price": "60000.00",
                    "qty": "1.000", "side": "Buy", "positionIdx": 0, "orderStatus": "PartiallyFilled",
                    "orderType": "Limit", "stopOrderType": "", "triggerPrice": "0.00", "cumExecQty": "0.500",
                    "reduceOnly": false}], "instruments": [)" +
                            kBtcRules + "]}");
    ASSERT_EQ(buy.code, 0) << buy.err;
    ASSERT_EQ(buy.actions.size(), 1u);
    // The filled 0.5 is already in the 30000 position, and the remaining 0.5 would take it to
    // 60000. Room under 50000 is 20000, or 0.333 BTC rounded down, so newQty is 0.5 filled + 0.333
    // = 0.833, priced at 49980.
    EXPECT_EQ(buy.actions[0], Json::parse(R"j({"type":"amend","symbol":"BTCUSDT","orderId":"buy-1","newQty":"0.833",
        "message":"Ордер BTCUSDT на 60 000.00 $ поднимет позицию до 60 000.00 $ при лимите объёма 50 000.00 $ — уменьшаю ордер до 49 980.00 $ (0.833 BTC вместо 1 BTC)"})j"));
}

TEST(VeltraneReplayTest, NothingToDoPrintsNothing) {
    // Limits are disabled and the instruments key is absent, which is accepted: exit 0 and an
    // empty stdout.
    const auto r = replay(R"({"limits":{"maxEntryValue":"1000","enabled":false},"positions":[],"orders":[]})");
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.actions.empty());
}

TEST(VeltraneReplayTest, MalformedInputIsRejectedWithExitCodeTwo) {
    // Each input breaks one rule: not JSON or not an object, limits missing or not an object,
    // enabled not a boolean, positions missing, not an array or holding a non-object, instruments
    // not an array, or an increase with a bad qty, no symbol or an unreadable since.
    const char* cases[] = {
        "",
        "not json",
        "[1,2]",
        R"({"positions":[],"orders":[]})",
        R"({"limits":"1000","positions":[],"orders":[]})",
        R"({"limits":{"enabled":"yes"},"positions":[],"orders":[]})",
        R"({"limits":{},"orders":[]})",
        R"({"limits":{},"positions":{},"orders":[]})",
        R"({"limits":{},"positions":[1],"orders":[]})",
        R"({"limits":{},"positions":[],"orders":[],"instruments":"BTCUSDT"})",
        R"({"limits":{},"positions":[],"orders":[],"increases":[{"symbol":"BTCUSDT","qty":"x","price":"1"}]})",
        R"({"limits":{},"positions":[],"orders":[],"increases":[{"qty":"1","price":"1"}]})",
        R"({"limits":{},"positions":[],"orders":[],"increases":[{"symbol":"A","qty":"1","price":"1","since":"yesterday"}]})",
    };
    for (const char* input : cases) {
        SCOPED_TRACE(input);
        const auto r = replay(input);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.actions.empty());
        // rfind with position 0 checks that the error text begins with the program-name prefix.
        EXPECT_EQ(r.err.rfind("veltrane-replay: ", 0), 0u) << r.err;
    }
}

TEST(VeltraneReplayTest, ProgramReadsStandardInputAndExitsWithTwoOnBadInput) {
    QProcess good;
    // Runs the built program as a real process, so reading stdin, writing stdout and setting the
    // exit code are covered beyond replay::run.
    good.start(VELTRANE_REPLAY_EXE, {});
    good.write(R"({"limits":{"maxPositionValue":"10000"},"positions":[{"symbol":"BTCUSDT","positionValue":"12000","markPrice":"30000","positionIdx":0,"side":"Buy","size":"0.4"}],"orders":[],"instruments":[{"symbol":"BTCUSDT","lotSizeFilter":{"qtyStep":"0.001","minOrderQty":"0.001"}}]})");
    good.closeWriteChannel();
    // The 30 s wait only guards against a hung process.
    ASSERT_TRUE(good.waitForFinished(30000));
    EXPECT_EQ(good.exitCode(), 0);
    const auto lines = QString::fromUtf8(good.readAllStandardOutput()).trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1);
    // The same 12000-over-10000 case as above, with an instrument that has no priceFilter; the cut
    // is still 0.067.
    EXPECT_EQ(Json::parse(lines[0].toStdString())["qty"], "0.067");

    QProcess bad;
    bad.start(VELTRANE_REPLAY_EXE, {});
    // A cut-off document must end in a normal exit with code 2, not a crash, with stdout empty and
    // the reason on stderr.
    bad.write("{");
    bad.closeWriteChannel();
    ASSERT_TRUE(bad.waitForFinished(30000));
    EXPECT_EQ(bad.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(bad.exitCode(), 2);
    EXPECT_TRUE(bad.readAllStandardOutput().isEmpty());
    EXPECT_FALSE(bad.readAllStandardError().isEmpty());
}

}  // namespace
}  // namespace veltrane
