#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <boost/multiprecision/cpp_int.hpp>

namespace veltrane {

// Exact decimal amount: value = unscaled × 10^-scale, scale >= 0.
//
// Amounts whose unscaled integer fits in 64 bits live inline and never touch the heap; larger
// ones (long products, 18-place quotients multiplied again) move to an arbitrary-precision
// integer shared between copies. Every operation is exact except division, whose quotient is
// truncated toward zero at 18 places when it does not terminate.
class Decimal {
public:
    using BigInt = boost::multiprecision::cpp_int;

    // Places kept when a quotient has no finite decimal expansion.
    static constexpr int kDivisionScale = 18;
    // Largest exponent magnitude accepted by parse(); keeps hostile text like "1e999999999"
    // from turning into a gigabyte-sized integer.
    static constexpr int kMaxExponent = 10000;
    // Most digits a parsed text may carry (leading zeros of the whole part not counted). Prices
    // and sizes from the exchange have about twenty; a hostile text of many thousand digits
    // would otherwise make every later division and rounding slow on the interface's thread.
    static constexpr int kMaxDigits = 80;

    // Why parse() refused a text.
    enum class ParseError { notANumber, tooManyDigits, exponentTooLarge };

    Decimal() noexcept = default;
    Decimal(int v) noexcept : _small(v) {}  // NOLINT(google-explicit-constructor)
    Decimal(long v) noexcept : _small(v) {}  // NOLINT(google-explicit-constructor)
    Decimal(long long v) noexcept : _small(v) {}  // NOLINT(google-explicit-constructor)

    // unscaled × 10^-scale
    static Decimal fromUnscaled(std::int64_t unscaled, int scale);
    static Decimal fromUnscaled(const BigInt& unscaled, int scale);

    // Optional sign, digits, optional fraction, optional exponent ("e"/"E"). Anything else
    // (blanks included) is not a number, and so is a text beyond kMaxDigits or kMaxExponent.
    static std::optional<Decimal> parse(std::string_view text);
    // As parse(), telling why a text was refused.
    static std::optional<Decimal> parse(std::string_view text, ParseError& error);
    // A short English description of the refusal, for diagnostics.
    static const char* describe(ParseError error);
    // As parse(), for literals known to be valid; throws std::invalid_argument otherwise.
    static Decimal fromString(std::string_view text);
    // A JSON number given as a double: its shortest round-trip text, read exactly.
    static Decimal fromDouble(double value);

    // Shortest exact text: no exponent, no trailing fractional zeros, "-" for negatives.
    std::string toString() const;
    // Display only: the nearest binary double.
    double toDouble() const;

    // Inline for the usual 64-bit value: the guard asks for signs and compares on every item of
    // every decision.
    int signum() const noexcept {
        if (!_big) return (_small > 0) - (_small < 0);
        return _bigSignum();
    }
    bool isZero() const noexcept { return signum() == 0; }
    bool isNegative() const noexcept { return signum() < 0; }
    bool isPositive() const noexcept { return signum() > 0; }
    bool isInteger() const;
    int scale() const noexcept { return _scale; }
    // Digits after the point in the shortest exact form (0 for whole numbers).
    int fractionDigits() const;

    Decimal operator-() const;
    Decimal abs() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // Exact when the quotient terminates, else truncated toward zero at 18 places.
    // Division by zero throws std::domain_error.
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    Decimal& operator*=(const Decimal& o) { return *this = *this * o; }

    // floor(this ÷ step) × step and ceiling(this ÷ step) × step with the exact quotient.
    // step must be above 0 (std::domain_error otherwise).
    Decimal floorToStep(const Decimal& step) const;
    Decimal ceilToStep(const Decimal& step) const;
    // Whole-number floor/ceiling of the exact quotient a ÷ b (b != 0).
    static BigInt floorDiv(const Decimal& a, const Decimal& b);
    static BigInt ceilDiv(const Decimal& a, const Decimal& b);
    // Rounded to `places` decimals (places >= 0), half away from zero.
    Decimal round(int places) const;
    // Truncated toward zero to `places` decimals.
    Decimal truncate(int places) const;
    // Same value with trailing fractional zeros dropped.
    Decimal normalized() const;

    friend bool operator==(const Decimal& a, const Decimal& b) { return compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
        const int c = compare(a, b);
        return c < 0 ? std::strong_ordering::less
                     : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
    }
    static int compare(const Decimal& a, const Decimal& b) {
        if (!a._big && !b._big && a._scale == b._scale) return (a._small > b._small) - (a._small < b._small);
        return _compareAligned(a, b);
    }

    // True when the value is held inline (no heap); exposed for tests and benchmarks.
    bool isInline() const noexcept { return !_big; }
    // The unscaled integer of an inline value (none when it lives on the heap), for formatters
    // that would otherwise go through toString().
    std::optional<std::int64_t> inlineUnscaled() const noexcept {
        if (_big) return std::nullopt;
        return _small;
    }
    BigInt unscaled() const;

    std::size_t hash() const;

private:
    friend struct DecimalWide;
    static Decimal _fromBig(BigInt unscaled, int scale);
    int _bigSignum() const noexcept;
    static int _compareAligned(const Decimal& a, const Decimal& b);

    std::int64_t _small = 0;
    std::int32_t _scale = 0;
    std::shared_ptr<const BigInt> _big;  // set only when the unscaled value leaves 64 bits
};

std::ostream& operator<<(std::ostream& os, const Decimal& d);

inline Decimal operator""_d(const char* text, std::size_t n) {
    return Decimal::fromString(std::string_view(text, n));
}

}  // namespace veltrane

template <>
struct std::hash<veltrane::Decimal> {
    std::size_t operator()(const veltrane::Decimal& d) const noexcept { return d.hash(); }
};
