// Outside text that used to crash, stall or silently switch the guard off: long decimals,
// division overflow, deep JSON nesting, stored limits that are not numbers, stored numbers too
// large for a double.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "domain/models/decimal.h"
#include "domain/models/json_depth.h"
#include "domain/models/risk_limits.h"
#include "domain/models/stored_json.h"
#include "domain/models/timestamp.h"

namespace veltrane {
namespace {

using json = nlohmann::ordered_json;

Decimal D(const char* s) { return Decimal::fromString(s); }

TEST(DecimalLimits, TextBeyondEightyDigitsIsRefusedWithItsReason) {
    const std::string eighty(80, '7');
    struct Case {
        std::string text;
        bool accepted;
        Decimal::ParseError error;
    };
    const std::vector<Case> cases = {
        {eighty, true, {}},
        {"-" + eighty.substr(0, 40) + "." + eighty.substr(40), true, {}},
        {std::string(5000, '0') + eighty, true, {}},  // leading zeros of the whole part are free
        {eighty + "1", false, Decimal::ParseError::tooManyDigits},
        {"0." + std::string(80, '0') + "1", false, Decimal::ParseError::tooManyDigits},
        {"1" + std::string(200000, '0'), false, Decimal::ParseError::tooManyDigits},
        {"0." + std::string(200000, '5'), false, Decimal::ParseError::tooManyDigits},
        {"1e10001", false, Decimal::ParseError::exponentTooLarge},
        {"1e10000", true, {}},
        {"1,5", false, Decimal::ParseError::notANumber},
        {"1e99999x", false, Decimal::ParseError::notANumber},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 30) + " (" + std::to_string(c.text.size()) + " chars)");
        Decimal::ParseError error = Decimal::ParseError::notANumber;
        const auto d = Decimal::parse(c.text, error);
        EXPECT_EQ(d.has_value(), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(error, c.error) << Decimal::describe(error);
        }
    }
    EXPECT_STREQ(Decimal::describe(Decimal::ParseError::tooManyDigits), "more than 80 digits");
}

TEST(DecimalLimits, SmallestIntegerDividedByMinusOneGivesItsMagnitude) {
    const Decimal min(std::numeric_limits<long long>::min());
    EXPECT_EQ((min / Decimal(-1)).toString(), "9223372036854775808");
    EXPECT_EQ((min / Decimal(1)).toString(), "-9223372036854775808");
    EXPECT_EQ((D("-922337203685477580.8") / D("-0.1")).toString(), "9223372036854775808");
    EXPECT_EQ((min / Decimal(-2)).toString(), "4611686018427387904");
}

TEST(DecimalLimits, QuotientsWithHugeDenominatorsStayExact) {
    // Denominators of thousands of digits: terminating ones are found exact, the others are
    // truncated at 18 places (their factors are counted without going one at a time).
    const Decimal tiny = D("1e-10000");
    EXPECT_EQ(D("3") / D("1e10000"), D("3e-10000"));
    EXPECT_EQ(D("1") / tiny, D("1e10000"));
    EXPECT_EQ((D("1") / D("2e10000")) * D("2e10000"), D("1"));
    EXPECT_EQ((D("1") / D("3e10000")).toString(), "0");  // below 18 places
    EXPECT_EQ((D("1e10000") / D("3e10000")).toString(), "0.333333333333333333");
    // 5^40 and 2^60 · 5^30 divide powers of ten; 3 · 5^40 does not.
    const Decimal five40 = D("9094947017729282379150390625");
    EXPECT_EQ((D("1") / five40).toString(), "0.0000000000000000000000000001099511627776");
    EXPECT_EQ((D("1") / (five40 * D("3"))).toString(), "0");
    EXPECT_EQ((D("1e30") / (five40 * D("3"))).toString(), "36.650387592533333333");
    const Decimal mixed = D("1152921504606846976") * D("931322574615478515625");  // 2^60 · 5^30
    EXPECT_EQ(D("1") / mixed * mixed, D("1"));
    // Trailing zeros of a long product go in one normalisation, also for thousands of them.
    const Decimal product = D("1e5000") * D("1.0e-5000");
    EXPECT_EQ(product.toString(), "1");
    EXPECT_EQ(product.fractionDigits(), 0);
    EXPECT_EQ((D("12345e3000") * D("1e-3002")).toString(), "123.45");
    EXPECT_EQ((D("-12345e3000") * D("1e-3006")).toString(), "-0.012345");
}

TEST(TimestampRange, FarYearsInAJournalLineReadAndWriteWithoutOverflow) {
    // Past 2262 a time in nanoseconds no longer fits 64 bits; times here never go through one.
    for (const std::string text : {"7510-01-01T10:00:00.123456Z", "9999-12-31T23:59:59.999Z", "0001-01-01T00:00:00.000Z"}) {
        SCOPED_TRACE(text);
        Timestamp t;
        ASSERT_TRUE(parseIso8601(text, t));
        EXPECT_EQ(toIso8601Utc(t), text);
    }
    Timestamp local;
    ASSERT_TRUE(parseIso8601("7510-01-01T10:00:00.123456", local));
    EXPECT_EQ(toIso8601Local(local), "7510-01-01T10:00:00.123456");
}

TEST(JsonDepth, CountsNestingOutsideStringsOnly) {
    struct Case {
        std::string text;
        int limit;
        bool deeper;
    };
    const std::vector<Case> cases = {
        {"{}", 1, false},
        {"[[1]]", 1, true},
        {"[[1]]", 2, false},
        {R"({"a":[{"b":[]}]})", 4, false},
        {R"({"a":[{"b":[]}]})", 3, true},
        {R"(["[[[[[[", "\"[[[[["])", 1, false},
        {R"(["\\", [[]]])", 2, true},
        {"]]]]]][[", 2, false},
        {std::string(100000, '[') + std::string(100000, ']'), kMaxJsonDepth, true},
        {std::string(64, '[') + std::string(64, ']'), kMaxJsonDepth, false},
        {std::string(65, '{'), kMaxJsonDepth, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(jsonNestsDeeperThan(c.text, c.limit), c.deeper);
    }
}

TEST(RiskLimitsReading, ValuesThatAreNotNumbersAreNamedNeverSilent) {
    struct Case {
        std::string text;
        std::optional<Decimal> pos;
        std::vector<UnreadableLimit> unreadable;
    };
    const std::vector<Case> cases = {
        {R"({"maxPositionValue":"ten thousand"})", std::nullopt, {{"maxPositionValue", R"("ten thousand")"}}},
        {R"({"maxPositionValue":"NaN"})", std::nullopt, {{"maxPositionValue", R"("NaN")"}}},
        {R"({"maxPositionValue":"10,000"})", std::nullopt, {{"maxPositionValue", R"("10,000")"}}},
        {R"({"maxPositionValue":true,"maxEntryValue":[]})", std::nullopt,
         {{"maxPositionValue", "true"}, {"maxEntryValue", "[]"}}},
        {R"({"maxPositionValue":{"v":1}})", std::nullopt, {{"maxPositionValue", R"({"v":1})"}}},
        {R"({"maxPositionValue":""})", std::nullopt, {{"maxPositionValue", R"("")"}}},
        {R"({"maxPositionValue":" 1500"})", std::nullopt, {{"maxPositionValue", R"(" 1500")"}}},
        {R"({"maxPositionValue":"123456789012345678901234567890123456789012345678901234567890123456789012345678901"})",
         std::nullopt, {{"maxPositionValue", R"("123456789012345678901234567890123456789…)"}}},
        // Numbers beyond a double are named by their stored text, never read as a limit.
        {R"({"maxPositionValue":1e400,"maxEntryValue":-1E+400})", std::nullopt,
         {{"maxPositionValue", "1e400"}, {"maxEntryValue", "-1E+400"}}},
        {R"({"maxPositionValue":)" + std::string(200000, '9') + "}", std::nullopt,
         {{"maxPositionValue", std::string(40, '9') + "…"}}},
        // Numbers keep their meaning, null stays "no limit": nothing to report.
        {R"({"maxPositionValue":null})", std::nullopt, {}},
        {R"({})", std::nullopt, {}},
        {R"({"maxPositionValue":"1500"})", D("1500"), {}},
        {R"({"maxPositionValue":1.5e3})", D("1500"), {}},
        {R"({"maxPositionValue":"-5"})", D("-5"), {}},
        {R"({"maxPositionValue":0})", D("0"), {}},
        // A positive limit too small to show (it would read "0.00 $") is named, never enforced.
        {R"({"maxPositionValue":"0.0000000000001"})", std::nullopt, {{"maxPositionValue", R"("0.0000000000001")"}}},
        {R"({"maxPositionValue":0.009})", std::nullopt, {{"maxPositionValue", "0.009"}}},
        {R"({"maxPositionValue":"0.01"})", D("0.01"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        std::vector<UnreadableLimit> unreadable;
        const RiskLimits l = RiskLimits::fromJson(parseStoredJson(c.text), &unreadable);
        EXPECT_EQ(l.maxPositionValue, c.pos);
        EXPECT_EQ(unreadable, c.unreadable);
        EXPECT_TRUE(l.enabled);
    }
}

TEST(StoredJson, ANumberBeyondADoubleCostsOnlyItsOwnValueAndIsWrittenBackAsStored) {
    const std::string digits(200000, '7');
    struct Case {
        std::string text;
        std::vector<std::string> unheld;  // in document order
        std::string written = {};         // when not the text itself
    };
    const std::vector<Case> cases = {
        {"1e400", {"1e400"}},
        {R"([{"id":"a","limits":{"maxPositionValue":1e400,"label":"1e400"}},{"id":"b","n":-2.5E+999}])",
         {"1e400", "-2.5E+999"}},
        {"[" + digits + R"(,"x",{"k":")" + digits + R"("}])", {digits}},
        // String values before, between and after, keys that look like numbers, escapes.
        {R"({"s":"a\"b","1e400":1e401,"t":["u",9e999,"v\\"],"w":1e402})", {"1e401", "9e999", "1e402"}},
        // Marker-like text in the document itself never swallows a number.
        {R"(["~unheld-number-0~0~",1e400,"~unheld-number-1~"])", {"1e400"}},
        // What a double holds stays a number.
        {R"([1e308,1.7976931348623157e308,-1.7976931348623157e308,1e-400,18446744073709551616])", {},
         "[1e+308,1.7976931348623157e+308,-1.7976931348623157e+308,0.0,1.8446744073709552e+19]"},
        {"[1.797693134862316e308]", {"1.797693134862316e308"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        const json doc = parseStoredJson(c.text);
        ASSERT_FALSE(doc.is_discarded());
        std::vector<std::string> found;
        std::vector<const json*> pending{&doc};
        while (!pending.empty()) {
            const json* v = pending.back();
            pending.pop_back();
            if (isUnheldNumber(*v)) found.push_back(unheldNumberText(*v));
            if (v->is_structured()) {
                for (auto it = v->rbegin(); it != v->rend(); ++it) pending.push_back(&*it);
            }
        }
        EXPECT_EQ(found, c.unheld);
        EXPECT_EQ(json::parse(c.text, nullptr, false).is_discarded(), !c.unheld.empty())
            << "quoted exactly where the JSON library refuses";
        // Written back compact, each number as it was stored (a held one as the library writes it).
        EXPECT_EQ(dumpStoredJson(doc), c.written.empty() ? c.text : c.written);
    }
    // Quoting never mends a text that is no JSON, nor lets one nest deeper than allowed.
    const std::vector<std::string> broken = {R"({"a":1e400)", "[1e400 1]", R"({"a" 1e400})", "1e400x", "[01e400]",
                                             "[1e400,]", R"(["1e400)",
                                             std::string(65, '[') + "1e400" + std::string(65, ']')};
    for (const std::string& text : broken) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(parseStoredJson(text).is_discarded());
    }
}

}  // namespace
}  // namespace veltrane
