/*
 * Checks engine_format's text helpers against fixed tables. formatMoney rounds half away from zero
 * to two places, groups the integer digits in threes and ends with " $". fixedPoint must print the
 * same digits whether a Decimal sits inside or outside the 64-bit range. formatQty takes its
 * decimal places from the step. baseAsset cuts a quote suffix from a symbol. The small helpers
 * _trim, _grouped and percentText are pinned down as well. Each row runs in a loop, and the input
 * is attached to any failure.
 */
#include "domain/engine/engine_format.h"

#include <gtest/gtest.h>

using namespace veltrane;
using namespace veltrane::engine_format;

// -0.004 rounds to zero and prints with no minus sign, and 999.999 rounds up into a new thousands
// group: "1 000.00 $".
TEST(EngineFormat, FormatMoneyRoundsHalfAwayAndGroups) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"1234.5", "1 234.50 $"},   {"0", "0.00 $"},           {"-1234.567", "-1 234.57 $"},
        {"10.005", "10.01 $"},      {"-10.005", "-10.01 $"},   {"-0.004", "0.00 $"},
        {"999.999", "1 000.00 $"},  {"1234567.891", "1 234 567.89 $"}, {"100", "100.00 $"},
    };
    for (const auto& [v, text] : cases) {
        // Decimal::fromString parses the text, so values beyond double precision, such as
        // 1234567.891, keep every digit.
        EXPECT_EQ(formatMoney(Decimal::fromString(v)), text) << v;
    }
}

// Inline values are written from their 64-bit integer, heap values from their text: both ways
// must give the same digits at the edges (leading zeros of the fraction, the extremes of 64 bits,
// values that only fit on the heap, a scale above the places asked for).
TEST(EngineFormat, FixedPointAtTheEdgesOfInlineValues) {
    struct Case {
        const char* value;
        int decimals;
        const char* text;
    };
    // "1.5" at 0 decimals rounds to "2." and keeps the point; -92233720368547758.08 and
    // 92233720368547758.075 carry the 64-bit extremes' digits at scale 2 and 3; "1e-19" lies below
    // 18 places and rounds to all zeros.
    const std::vector<Case> cases = {
        {"0.05", 2, "0.05"},
        {"-0.05", 2, "-0.05"},
        {"0.001", 3, "0.001"},
        {"7", 3, "7.000"},
        {"1.5", 0, "2."},
        {"0.10", 4, "0.1000"},
        {"-9223372036854775808", 2, "-9223372036854775808.00"},
        {"9223372036854775807", 1, "9223372036854775807.0"},
        {"-92233720368547758.08", 2, "-92233720368547758.08"},
        {"92233720368547758.075", 2, "92233720368547758.08"},
        {"123456789012345678901234567890.125", 2, "123456789012345678901234567890.13"},
        {"0.000000000000000001", 18, "0.000000000000000001"},
        {"1e-19", 18, "0.000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " at " + std::to_string(c.decimals));
        EXPECT_EQ(fixedPoint(Decimal::fromString(c.value), c.decimals), c.text);
    }
}

TEST(EngineFormat, FormatQtyUsesTheStepsDecimals) {
    struct Case {
        const char* qty;
        const char* step;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"0.0105", "0.001", "0.011"}, {"1.20", "0.1", "1.2"},           {"2", "0.01", "2"},
        {"1234.5", "0.1", "1234.5"},  {"0.123456789", "0", "0.12345679"}, {"0.126", "0.010", "0.13"},
        {"17", "10", "17"},           {"0.5", "1", "1"},                   {"-0.0005", "0.001", "-0.001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.qty) + " step " + c.step);
        EXPECT_EQ(formatQty(Decimal::fromString(c.qty), Decimal::fromString(c.step)), c.text);
    }
    // The asset text after the quantity is baseAsset of the symbol, BTC here.
    EXPECT_EQ(formatQtyWithAsset("0.067"_d, "BTCUSDT", "0.001"_d), "0.067 BTC");
}

// Lower case is upper-cased; a dash cuts the symbol ("BTC-PERP", "ETH-USDT"); "USDCUSDT" keeps
// USDC as its base; a symbol that is only a quote, an unknown one, or an empty one comes back
// whole.
TEST(EngineFormat, BaseAssetCutsTheFirstShorterQuoteSuffix) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"btcusdt", "BTC"}, {"1000PEPEUSDT", "1000PEPE"}, {"ETHBTC", "ETH"}, {"BTCUSD", "BTC"},
        {"USDCUSDT", "USDC"}, {"BTC-PERP", "BTC"}, {"USDT", "USDT"}, {"", ""}, {"XYZ", "XYZ"},
        {"ETH-USDT", "ETH"},
    };
    for (const auto& [symbol, base] : cases) {
        EXPECT_EQ(baseAsset(symbol), base) << symbol;
    }
}

// _trim drops trailing fraction zeros and a bare point, and an empty integer part becomes "0";
// _grouped groups only the integer part and keeps the sign outside the groups; percentText
// multiplies by 100 and trims, so 0.005 gives "0.5%".
TEST(EngineFormat, TrimGroupedAndPercent) {
    EXPECT_EQ(_trim("1.500"), "1.5");
    EXPECT_EQ(_trim("2.000"), "2");
    EXPECT_EQ(_trim("100"), "100");
    EXPECT_EQ(_trim("0.000"), "0");
    EXPECT_EQ(_trim(".000"), "0");
    EXPECT_EQ(_grouped("1234567.89"), "1 234 567.89");
    EXPECT_EQ(_grouped("-1000"), "-1 000");
    EXPECT_EQ(_grouped("999.50"), "999.50");
    EXPECT_EQ(_grouped("1000"), "1 000");
    EXPECT_EQ(percentText("0.005"_d), "0.5%");
    EXPECT_EQ(percentText("0.0125"_d), "1.25%");
    EXPECT_EQ(percentText("0.1"_d), "10%");
}
