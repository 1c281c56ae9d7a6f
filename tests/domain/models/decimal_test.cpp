/*
 * Checks Decimal's parsing, shortest text form, comparison and hashing, exact arithmetic, division
 * that truncates at 18 places, step flooring and ceiling, half-away rounding, conversion to and
 * from double, and the switch between inline and big storage. Most tests compare toString output,
 * which drops trailing fraction zeros and leading whole zeros. One test scales the same operands
 * by 10^20 and by 10^40 and requires identical digits, so the 128-bit and big-integer paths must
 * agree.
 */
#include "domain/models/decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using veltrane::Decimal;
using namespace veltrane;

namespace {

// Shorthand for literals: fromString throws std::invalid_argument on text that parse refuses, so a
// typo in a test literal shows up as an exception rather than as a wrong value.
Decimal D(const char* s) { return Decimal::fromString(s); }

}  // namespace

TEST(DecimalParse, AcceptsSignDigitsFractionExponent) {
    struct Case {
        const char* text;
        const char* shortest;
    };
    // Each case pairs an input with its shortest form. Signs and exponents are applied and
    // negative zero prints as "0"; for example "-12.5e+2" is 12.5 × 100 = 1250 with the sign kept,
    // giving "-1250".
    const std::vector<Case> cases = {
        {"0", "0"},
        {"-0", "0"},
        {"+5", "5"},
        {"1500", "1500"},
        {"2000.50", "2000.5"},
        {"0.0010", "0.001"},
        {"-2.25", "-2.25"},
        {"1e3", "1000"},
        {"1.5E-7", "0.00000015"},
        {"-12.5e+2", "-1250"},
        {"000123.4500", "123.45"},
        {"123456789012345678901234567890.123456789", "123456789012345678901234567890.123456789"},
        {"9223372036854775807", "9223372036854775807"},
        {"9223372036854775808", "9223372036854775808"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"0.000000000000000000000001", "0.000000000000000000000001"},
        // Past 18 digits with leading zeros: must stay decimal, never read as octal.
        {"0.033333333333333333", "0.033333333333333333"},
        {"-00000000000000000000123456789012345678901.5", "-123456789012345678901.5"},
        {"0.0000000000000000000", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto d = Decimal::parse(c.text);
        // This is ASSERT rather than EXPECT because the next line dereferences d.
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->toString(), c.shortest);
    }
}

TEST(DecimalParse, RejectsEverythingElse) {
    // Covers whitespace at either end, a point with no digit on one side, doubled or mixed signs,
    // an exponent with no digits, a hex prefix, special float words, more than one point, a
    // fractional exponent, non-ASCII digits and an exponent too large to accept.
    for (const char* text : {"", " 1", "1 ", "abc", "1,5", "1.", ".5", "--1", "+-1", "1e", "1e+",
                             "0x10", "NaN", "Infinity", "1.2.3", "1e5.5", "١٢", "1e99999"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Decimal::parse(text).has_value());
    }
    EXPECT_THROW(Decimal::fromString("x"), std::invalid_argument);
}

TEST(DecimalCompare, ByValueAcrossScalesAndSizes) {
    EXPECT_EQ(D("10"), D("10.0"));
    // Equal values with different scales must also hash equal.
    EXPECT_EQ(D("10").hash(), D("10.000").hash());
    // The two values differ only at the 23rd fraction digit.
    EXPECT_LT(D("0.1"), D("0.10000000000000000000001"));
    EXPECT_GT(D("-0.1"), D("-0.2"));
    EXPECT_LT(D("-100000000000000000000000"), D("1"));
    EXPECT_EQ(D("123456789012345678901234567890") / D("10"), D("12345678901234567890123456789"));
    // Scales far apart leave the 128-bit fast path.
    EXPECT_LT(D("1e-30"), D("0.000000000000000000000000000002"));
    // 5e-40 + 5e-40 = 10e-40, which must compare equal to 1e-39.
    EXPECT_EQ(D("5e-40") + D("5e-40"), D("1e-39"));
}

TEST(DecimalArithmetic, ExactSumsDifferencesProducts) {
    EXPECT_EQ((D("0.1") + D("0.2")).toString(), "0.3");
    EXPECT_EQ((D("1.005") - D("0.005")).toString(), "1");
    EXPECT_EQ((D("0.4") * D("2000")).toString(), "800");
    EXPECT_EQ((D("-1.5") * D("1.5")).toString(), "-2.25");
    // Past 64 bits and back.
    const Decimal big = D("9223372036854775807") * D("9223372036854775807");
    // (2^63 − 1)^2 needs more than 64 bits, so it cannot be inline; dividing it back returns to
    // inline storage, so the storage shape follows the value alone.
    EXPECT_FALSE(big.isInline());
    EXPECT_EQ(big.toString(), "85070591730234615847396907784232501249");
    const Decimal back = big / D("9223372036854775807");
    EXPECT_TRUE(back.isInline());
    EXPECT_EQ(back, D("9223372036854775807"));
    // 2^63 − 1 plus 1 is one past the signed 64-bit maximum, and negating −2^63 gives the same
    // magnitude, which no int64 can hold.
    EXPECT_EQ((D("9223372036854775807") + D("1")).toString(), "9223372036854775808");
    EXPECT_EQ((-D("-9223372036854775808")).toString(), "9223372036854775808");
}

TEST(DecimalDivision, ExactWhenTerminatingElseTruncatedAt18) {
    struct Case {
        const char* a;
        const char* b;
        const char* q;
    };
    // A terminating quotient is exact; any other is cut toward zero after 18 fraction digits. For
    // example, 1000 / 30000 = 1/30 keeps 18 digits. The divisor 2^40 has only factors of 2, so all
    // 40 places are kept.
    const std::vector<Case> cases = {
        {"1000", "30000", "0.033333333333333333"},
        {"800", "12000", "0.066666666666666666"},
        {"-800", "12000", "-0.066666666666666666"},  // toward zero, not floor
        {"2", "3", "0.666666666666666666"},
        {"1", "8", "0.125"},
        {"1", "1024", "0.0009765625"},
        {"1", "1099511627776", "0.0000000000009094947017729282379150390625"},  // 2^-40, exact
        {"12000", "0.4", "30000"},
        {"0.0001", "0.01", "0.01"},
        {"7", "-2", "-3.5"},
        {"0", "7", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ((D(c.a) / D(c.b)).toString(), c.q);
    }
    // A zero written with a scale is still zero and throws.
    EXPECT_THROW(D("1") / D("0.000"), std::domain_error);
}

// Values up to 124 bits are worked in 128-bit integers, larger ones as big integers. The same
// operands scaled by 10^20 (still 128-bit) and by 10^40 (big) must give the same digits in
// division, comparison, sums and steps, across signs, scales, terminating and truncated
// quotients and values near the 64-bit edge.
TEST(DecimalWideArithmetic, MatchesTheBigIntegerPath) {
    const Decimal wide = D("100000000000000000000");
    // 10^20 × 10^20 = 10^40.
    const Decimal big = wide * wide;
    std::vector<std::pair<Decimal, Decimal>> pairs = {
        {D("9223372036854775807"), D("3")},
        {D("-9223372036854775808"), D("7")},
        {D("-9223372036854775808"), D("-1")},
        {D("9.223372036854775807"), D("0.000000000000000001")},
        {D("1"), D("1152921504606846976")},  // 2^60: exact with 60 places
        {D("1"), D("0.000000000000000003")},
        {D("27500"), D("30123.4")},
        {D("0.08123"), D("0.000000007")},
        {D("123456789012.345678"), D("-0.5")},
    };
    // A fixed seed makes every run draw the same pairs, so a failure can be repeated; next is a
    // xorshift with shifts 13, 7 and 17.
    std::uint64_t seed = 0x9E3779B97F4A7C15ULL;
    auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    for (int i = 0; i < 2000; ++i) {
        // Shifting right by a random 0 to 62 bits spreads the magnitudes from a single bit up to
        // the full 64-bit width.
        const auto a = static_cast<std::int64_t>(next() >> (next() % 63));
        auto b = static_cast<std::int64_t>(next() >> (next() % 63));
        // Zero divisors are replaced by 1 so that each division is defined.
        if (b == 0) b = 1;
        // Signs alternate by i mod 2 and i mod 3, and scales range over 0 to 18.
        pairs.emplace_back(Decimal::fromUnscaled(i % 2 ? a : -a, static_cast<int>(next() % 19)),
                           Decimal::fromUnscaled(i % 3 ? b : -b, static_cast<int>(next() % 19)));
    }
    for (const auto& [a, b] : pairs) {
        SCOPED_TRACE(a.toString() + " , " + b.toString());
        // Scaling both operands by the same power of ten changes neither the quotient nor the
        // ordering, so each result must match across all three sizes.
        const Decimal aw = a * wide, bw = b * wide, ag = a * big, bg = b * big;
        // Confirms that the 10^40 variant really took the big-integer path.
        ASSERT_FALSE(bg.isInline());
        EXPECT_EQ((a / b).toString(), (ag / bg).toString());
        EXPECT_EQ((aw / bw).toString(), (ag / bg).toString());
        EXPECT_EQ(Decimal::compare(a, b), Decimal::compare(ag, bg));
        EXPECT_EQ(Decimal::compare(aw, bw), Decimal::compare(ag, bg));
        // The 64-bit operands themselves: sums and differences that stay inline or leave it.
        EXPECT_EQ(((a + b) * big).toString(), (ag + bg).toString());
        EXPECT_EQ(((a - b) * big).toString(), (ag - bg).toString());
        EXPECT_EQ(Decimal::compare(a - b, b - a), Decimal::compare(ag - bg, bg - ag));
        EXPECT_EQ(((aw + bw) * wide).toString(), (ag + bg).toString());
        EXPECT_EQ(((aw - bw) * wide).toString(), (ag - bg).toString());
        // b is never zero, so abs gives a positive step.
        const Decimal stepW = bw.abs(), stepG = bg.abs();
        // aw and ag differ by a factor of 10^20, so the wide result is multiplied by wide before
        // comparing.
        EXPECT_EQ((aw.floorToStep(stepW) * wide).toString(), ag.floorToStep(stepG).toString());
        EXPECT_EQ((aw.ceilToStep(stepW) * wide).toString(), ag.ceilToStep(stepG).toString());
    }
}

TEST(DecimalSteps, FloorAndCeilingToStep) {
    struct Case {
        const char* v;
        const char* step;
        const char* floor;
        const char* ceil;
    };
    // Floor moves toward minus infinity and ceiling toward plus infinity. For example, −0.0015 is
    // −1.5 steps of 0.001, so its floor is −2 steps (−0.002) and its ceiling is −1 step (−0.001).
    const std::vector<Case> cases = {
        {"0.033333333333333333", "0.001", "0.033", "0.034"},
        {"0.066666666666666666", "0.001", "0.066", "0.067"},
        {"0.067", "0.001", "0.067", "0.067"},
        {"5", "2", "4", "6"},
        {"-0.0015", "0.001", "-0.002", "-0.001"},
        {"1.25", "0.5", "1", "1.5"},
        {"0.3", "0.010", "0.3", "0.3"},
        {"123456789012345678901.5", "0.1", "123456789012345678901.5", "123456789012345678901.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.v) + " step " + c.step);
        EXPECT_EQ(D(c.v).floorToStep(D(c.step)), D(c.floor));
        EXPECT_EQ(D(c.v).ceilToStep(D(c.step)), D(c.ceil));
    }
    // A zero step has no multiples and throws.
    EXPECT_THROW(D("1").floorToStep(D("0")), std::domain_error);
}

TEST(DecimalRound, HalfAwayFromZero) {
    struct Case {
        const char* v;
        int places;
        const char* r;
    };
    // Ties move away from zero: −0.125 becomes −0.13. Below a tie the value drops toward zero:
    // −0.004 is 0.4 hundredths and becomes 0, printed without a sign.
    const std::vector<Case> cases = {
        {"0.125", 2, "0.13"}, {"-0.125", 2, "-0.13"}, {"0.124999", 2, "0.12"},
        {"10.005", 2, "10.01"}, {"-10.005", 2, "-10.01"}, {"-0.004", 2, "0"},
        {"2.5", 0, "3"},       {"-2.5", 0, "-3"},       {"1.2", 5, "1.2"},
        {"0.0000000000000000000000005", 24, "0.000000000000000000000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.v) + " to " + std::to_string(c.places));
        EXPECT_EQ(D(c.v).round(c.places).toString(), c.r);
    }
}

TEST(DecimalConversions, JsonNumbersAndDisplayDoubles) {
    // The expected text is the short decimal for the double rather than the full expansion of its
    // binary value.
    EXPECT_EQ(Decimal::fromDouble(0.1).toString(), "0.1");
    EXPECT_EQ(Decimal::fromDouble(30000.0).toString(), "30000");
    EXPECT_EQ(Decimal::fromDouble(1e-7).toString(), "0.0000001");
    EXPECT_EQ(Decimal::fromDouble(-2.25).toString(), "-2.25");
    EXPECT_EQ(Decimal::fromDouble(1.5e20).toString(), "150000000000000000000");
    EXPECT_THROW(Decimal::fromDouble(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_DOUBLE_EQ(D("1234.5").toDouble(), 1234.5);
    EXPECT_DOUBLE_EQ(D("-0.1").toDouble(), -0.1);
}

TEST(DecimalShape, FractionDigitsAndInlineStorage) {
    // Trailing zeros are not counted ("0.010" gives 2), while an exponent adds places ("1e-3"
    // gives 3).
    EXPECT_EQ(D("0.010").fractionDigits(), 2);
    EXPECT_EQ(D("10").fractionDigits(), 0);
    EXPECT_EQ(D("1e-3").fractionDigits(), 3);
    EXPECT_TRUE(D("30000.12").isInline());
    // 0.05 × 30000 = 1500 stays inline.
    EXPECT_TRUE((D("0.05") * D("30000")).isInline());
    // 10^20 is above the signed 64-bit maximum of about 9.22 × 10^18, so it is stored big.
    EXPECT_FALSE(D("100000000000000000000").isInline());
}
