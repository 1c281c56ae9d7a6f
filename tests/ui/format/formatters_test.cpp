/*
 * Checks the text formatters of the interface against fixed inputs. It covers money and signed
 * amounts with two decimals and U+202F grouping, quantities and leverage without trailing zeros,
 * percentages, local dates and times, and account labels. It also covers the parsing and filtering
 * of limit input. Tables of input and expected text drive most tests, and LocalZone sets the
 * process time zone for the date cases.
 */
#include <gtest/gtest.h>

#include "qstring_printer.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "ui/format/formatters.h"

namespace veltrane::ui {
namespace {

using namespace std::chrono;

// Amount texts below are written with "_" where the formatter must put U+202F.
QString thin(const char* text) { return QString::fromUtf8(text).replace(u'_', QChar(u'\u202F')); }

TEST(FormattersTest, Money) {
    // Trace: 999.999 rounds half away from zero to 1000.00 and only then gains a group gap, so
    // rounding comes before grouping. The last row loses its final digits because the value passes
    // through a double on the way to the screen.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"0", "0.00"},
        {"999.999", "1_000.00"},
        {"1234567.891", "1_234_567.89"},
        {"-1234.5", "-1_234.50"},
        {"100", "100.00"},
        {"999.994", "999.99"},
        {"1000000", "1_000_000.00"},
        {"-0.5", "-0.50"},
        {"0.125", "0.13"},  // half away from zero
        {"2.675", "2.68"},  // rounded as written, not as the binary value just below it
        {"-0.004", "-0.00"},
        {"123456789012.345", "123_456_789_012.35"},
        // Display goes through a double: digits beyond its precision are not shown.
        {"12345678901234567.891", "12_345_678_901_234_568.00"},
    };
    for (const auto& [amount, expected] : cases) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(formatMoney(Decimal::fromString(amount)), thin(expected));
    }
    // The gap is the narrow no-break space, never a blank a line may break at, nor a comma.
    EXPECT_EQ(formatMoney("1000"_d).at(1), QChar(0x202F));
}

TEST(FormattersTest, Signed) {
    // A plus sign marks amounts above zero even when they round to 0.00 (0.004 gives +0.00); exact
    // zero has no sign and amounts below zero keep the minus (-0.004 gives -0.00).
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"-5", "-5.00"}, {"0", "0.00"}, {"0.004", "+0.00"}, {"-0.004", "-0.00"}, {"1234.5", "+1_234.50"},
        {"-98765.432", "-98_765.43"},
    };
    for (const auto& [amount, expected] : cases) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(formatSigned(Decimal::fromString(amount)), thin(expected));
    }
}

TEST(FormattersTest, QuantityAndLeverage) {
    // Quantities print every significant digit in plain notation. Trailing zeros go (100.500 gives
    // 100.5), exponents are expanded (1.5e3 gives 1500, 1e-20 gives twenty decimals) and no
    // grouping gap is added.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"100.500", "100.5"}, {"0.00000001", "0.00000001"}, {"0.0100", "0.01"}, {"5.000", "5"},
        {"120", "120"},       {"-2.50", "-2.5"},            {"1e-20", "0.00000000000000000001"},
        {"1.5e3", "1500"},
    };
    for (const auto& [amount, expected] : cases) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(formatQty(Decimal::fromString(amount)), expected);
    }
    // Leverage is the quantity text with x in front: 12.50 gives x12.5.
    EXPECT_EQ(formatLeverage("10"_d), "x10");
    EXPECT_EQ(formatLeverage("12.50"_d), "x12.5");
}

TEST(FormattersTest, Percent) {
    // Below a ratio of 1 one decimal is shown; from 1 on, whole percent. The choice goes by the
    // ratio, not the rounded text, so 0.9999 reads 100.0% and 1.005 reads 100%. Halves round up
    // (0.0125 gives 1.3%, 1.235 gives 124%); -0.0001 rounds to 0.0% with no minus while -0.25
    // keeps it.
    const std::vector<std::pair<double, const char*>> cases = {
        {0.0, "0.0%"},     {0.853, "85.3%"}, {1.5, "150%"},   {0.9999, "100.0%"},
        {1.0, "100%"},     {0.99949, "99.9%"}, {1.005, "100%"}, {1.234, "123%"},
        {0.0125, "1.3%"},  {1.235, "124%"},  {-0.0001, "0.0%"}, {-0.25, "-25.0%"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN%"},
    };
    for (const auto& [ratio, expected] : cases) {
        SCOPED_TRACE(ratio);
        EXPECT_EQ(formatPercent(ratio), expected);
    }
}

// Runs a test body in a fixed local time zone and restores the previous one afterwards.
class LocalZone {
public:
    // Saves the current TZ, if any, then sets the new one; tzset makes the C library reread TZ so
    // local-time conversion uses it at once.
    explicit LocalZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) _old = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    // Restores the saved TZ, or removes TZ when none was set, so later tests see the process's
    // original zone.
    ~LocalZone() {
        if (_old) setenv("TZ", _old->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was unset, which lets the destructor tell an unset variable from one set to an
    // empty value.
    std::optional<std::string> _old;
};

// Builds a UTC instant from civil fields: the date becomes sys_days and the time parts are added
// as durations. For example, utc(2024, 12, 31, 23, 30, 0) is half an hour before the new year in
// UTC.
Timestamp utc(int y, unsigned mo, unsigned d, int h, int mi, int s, int micros = 0) {
    return Timestamp{sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s} +
                     microseconds{micros}};
}

TEST(FormattersTest, DatesAndTimesAreLocal) {
    struct Case {
        const char* zone;
        Timestamp at;
        const char* expected;
    };
    // Zones are POSIX TZ strings, whose offset sign is inverted: EET-2 means UTC+2 and EST5 means
    // UTC-5.
    const Case cases[] = {
        // Two hours east of UTC: the last half hour of the year is already the next year.
        {"EET-2", utc(2024, 12, 31, 23, 30, 0), "01.01.2025 01:30:00"},
        {"UTC0", utc(2024, 12, 31, 23, 30, 0), "31.12.2024 23:30:00"},
        // Five hours west of UTC.
        {"EST5", utc(2025, 1, 1, 2, 0, 0), "31.12.2024 21:00:00"},
        // Fractions of a second never round up into the next second.
        {"UTC0", utc(2025, 3, 9, 7, 5, 59, 999999), "09.03.2025 07:05:59"},
        {"UTC0", utc(1969, 12, 31, 23, 59, 59, 500000), "31.12.1969 23:59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.expected);
        // Built inside the loop, so each case has its own zone and the previous one is restored
        // before the next case.
        LocalZone zone(c.zone);
        const QString expected = QString::fromLatin1(c.expected);
        // Before 1970 the instant is negative: 23:59:59.5 must still read 23:59:59, so fractions
        // are dropped toward the past, not toward zero, which would give 00:00:00 on the next day.
        EXPECT_EQ(formatDateTime(c.at), expected);
        // The date and time formatters are checked as the two halves of the full text: the first
        // ten characters and everything after the space at index 10.
        EXPECT_EQ(formatDate(c.at), expected.left(10));
        EXPECT_EQ(formatTime(c.at), expected.mid(11));
    }
}

TEST(FormattersTest, DisplayLabel) {
    // Runs of spaces, tabs and newlines collapse to one space and the ends are trimmed; all-blank
    // input gives an empty label.
    EXPECT_EQ(displayLabel("  Main\t  account "), "Main account");
    EXPECT_EQ(displayLabel("Bybit\n\nsub 2"), "Bybit sub 2");
    EXPECT_EQ(displayLabel(" \t "), "");
    EXPECT_EQ(displayLabel("solo"), "solo");
}

TEST(FormattersTest, LimitToInput) {
    // No limit gives an empty field; a set limit appears without trailing zeros or grouping, so
    // 1500.00 becomes 1500.
    EXPECT_EQ(limitToInput(std::nullopt), "");
    EXPECT_EQ(limitToInput("1500.00"_d), "1500");
    EXPECT_EQ(limitToInput("0.5"_d), "0.5");
}

TEST(FormattersTest, ParseLimitInput) {
    // Accepted text is read as a positive decimal. The one separator may be a comma or a point,
    // spaces of any kind are dropped, an exponent and a plus sign are allowed, and full precision
    // is kept. Zero, negatives, a separator without digits on both sides, two separators, a huge
    // exponent and non-ASCII digits give no value.
    const std::vector<std::pair<QString, std::optional<const char*>>> cases = {
        {"1,5", "1.5"},
        {"1 000", "1000"},
        {" 12 500,5 ", "12500.5"},
        {"1e3", "1000"},
        {"1E+3", "1000"},
        {"+7", "7"},
        {thin("1_000.25"), "1000.25"},                          // pasted from a money text
        {QString::fromUtf8("\u00a0250\t"), "250"},              // no-break space and tab
        {"12345678901234567890.123456789", "12345678901234567890.123456789"},
        {"0.1000", "0.1"},
        {"0", std::nullopt},
        {"-5", std::nullopt},
        {"-0", std::nullopt},
        {"0.000", std::nullopt},
        {"abc", std::nullopt},
        {".", std::nullopt},
        {",", std::nullopt},
        {".5", std::nullopt},
        {"5.", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,5.2", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"1e", std::nullopt},
        {"12$", std::nullopt},
        {"1e99999999", std::nullopt},
        {QString::fromUtf8("١٢"), std::nullopt},  // digits of another script are not ASCII digits
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text.toStdString());
        const std::optional<Decimal> parsed = parseLimitInput(text);
        if (!expected) {
            // The streamed text is only built when the assertion fails, that is when a value was
            // parsed, so the dereference prints the unexpected value.
            EXPECT_FALSE(parsed) << parsed->toString();
            continue;
        }
        ASSERT_TRUE(parsed);
        // The canonical text drops trailing zeros: 0.1000 compares as 0.1.
        EXPECT_EQ(parsed->toString(), *expected);
    }
}

TEST(FormattersTest, SingleSeparatorFormatter) {
    struct Case {
        const char* name;
        TextFieldValue before;
        TextFieldValue after;
        bool accepted;
    };
    // The edit is kept when the new text has at most one separator, point or comma counted
    // together; otherwise the value from before the edit comes back.
    const Case cases[] = {
        {"a comma after a point is refused", {"12.5", 4}, {"12.5,", 5}, false},
        {"a comma inside is refused", {"12.5", 2}, {"12,.5", 3}, false},
        {"the first separator passes", {"12", 2}, {"12,", 3}, true},
        {"a paste with two points is refused", {"1", 1}, {"11.2.3", 6}, false},
        {"digits pass", {"", 0}, {"5", 1}, true},
        {"removing a separator passes", {"12.5", 3}, {"125", 2}, true},
        {"replacing the only separator passes", {"12.5", 3}, {"12,5", 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A refusal returns before, not an empty value, so the field keeps what it had.
        EXPECT_EQ(singleSeparatorFormatter(c.before, c.after), c.accepted ? c.after : c.before);
    }
}

}  // namespace
}  // namespace veltrane::ui
