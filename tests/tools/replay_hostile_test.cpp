// veltrane-replay given limits the program would not read, and nesting without end.
#include <gtest/gtest.h>

#include <sstream>

#include "replay.h"

namespace veltrane {
namespace {

struct Replayed {
    int code;
    std::string out;
    std::string err;
};

// Runs the replay in process on a string and keeps the exit code and both streams whole, so tests
// can check exact error text and that stdout stays empty.
Replayed replay(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int code = replay::run(in, out, err);
    return {code, out.str(), err.str()};
}

// A position over a 10 000 ceiling: with the ceiling read, the engine acts.
std::string withPositionLimit(const std::string& value) {
    // The position is 0.4 BTC at 30000, worth 12000, so any ceiling read as 10000 makes the engine
    // print an action; only the ceiling's value changes between cases.
    return R"({"limits": {"maxPositionValue": )" + value + R"(},
        "positions": [{"symbol": "BTCUSDT", "positionIdx": 0, "side": "Buy", "size": "0.4",
                       "markPrice": "30000", "positionValue": "12000"}],
        "orders": [],
        "instruments": [{"symbol": "BTCUSDT", "lotSizeFilter": {"minOrderQty": "0.001", "qtyStep": "0.001"},
                         "priceFilter": {"tickSize": "0.10"}}]})";
}

TEST(VeltraneReplayHostileTest, LimitsTheProgramWouldNotReadExitWithTwoAndSayWhich) {
    // Each case pairs a rejected ceiling with a fragment its error must contain: the first pins
    // the whole message, and the rest only the part that names the value or the rule it breaks.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"("abc")", R"(veltrane-replay: "limits"."maxPositionValue" не число: "abc" (без лимита — null))"},
        {R"("NaN")", R"("NaN")"},
        {R"("10,000")", R"("10,000")"},
        {"true", "не число: true"},
        {"[]", "не число: []"},
        {R"("-5")", R"("limits"."maxPositionValue" ниже нуля: -5)"},
        {"-5", "ниже нуля: -5"},
        {"\"1" + std::string(100, '0') + "\"", "не число: \"1000"},
    };
    for (const auto& [value, said] : cases) {
        SCOPED_TRACE(value);
        const auto r = replay(withPositionLimit(value));
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
    }
    // What the program reads as a limit is replayed as before.
    for (const std::string value : {R"("10000")", "10000", "1e4", "null", "0"}) {
        SCOPED_TRACE(value);
        // String, number and exponent forms of 10000 all put the 12000 position over its limit, so
        // an action is printed; null and 0 print nothing.
        const auto r = replay(withPositionLimit(value));
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out.empty(), value == "null" || value == "0");
    }
}

TEST(VeltraneReplayHostileTest, DeeplyNestedInputIsRefusedNotACrash) {
    // 100000 levels, far past the 64-level cap. The same refusal is expected whether the nesting
    // is the whole document, an unknown key or the limit's own value, so depth is refused before
    // any field is read.
    const std::string nested = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& input : {nested,
                                     R"({"limits": {}, "positions": [], "orders": [], "extra": )" + nested + "}",
                                     withPositionLimit(nested)}) {
        const auto r = replay(input);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, "veltrane-replay: вложенность JSON глубже 64 уровней\n");
    }
}

}  // namespace
}  // namespace veltrane
