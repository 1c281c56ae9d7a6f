#include "domain/models/decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>
#include <ostream>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace veltrane {

namespace {

using BigInt = Decimal::BigInt;
__extension__ typedef __int128 i128;
__extension__ typedef unsigned __int128 u128;

constexpr std::array<std::int64_t, 19> kPow10 = [] {
    std::array<std::int64_t, 19> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

constexpr i128 kI64Min = std::numeric_limits<std::int64_t>::min();
constexpr i128 kI64Max = std::numeric_limits<std::int64_t>::max();

bool fitsI64(i128 v) { return v >= kI64Min && v <= kI64Max; }

BigInt bigFrom128(i128 v) {
    const bool neg = v < 0;
    // -(min i128) overflows, but our values never reach it (products of two int64).
    u128 u = neg ? static_cast<u128>(-v) : static_cast<u128>(v);
    BigInt r = static_cast<std::uint64_t>(u >> 64);
    r <<= 64;
    r += static_cast<std::uint64_t>(u);
    return neg ? BigInt(-r) : r;
}

BigInt pow10Big(int n) {
    if (n < static_cast<int>(kPow10.size())) return BigInt(kPow10[static_cast<std::size_t>(n)]);
    BigInt r = 1;
    BigInt base = 10;
    unsigned e = static_cast<unsigned>(n);
    while (e) {
        if (e & 1u) r *= base;
        e >>= 1u;
        if (e) base *= base;
    }
    return r;
}

bool fitsBigI64(const BigInt& v) {
    static const BigInt lo = std::numeric_limits<std::int64_t>::min();
    static const BigInt hi = std::numeric_limits<std::int64_t>::max();
    return v >= lo && v <= hi;
}

int bigSign(const BigInt& v) { return v.sign(); }

// Aligned unscaled values of a and b on their common (larger) scale.
struct AlignedBig {
    BigInt a, b;
    int scale;
};

}  // namespace

// Values beyond 64 bits that still fit in 128 (a product of two prices, a quotient multiplied
// again) are common in the guard's sums; worked in 128 bits they need no allocation.
struct DecimalWide {
    // Below 2^124, so that two aligned values add without overflow.
    static constexpr int kBits = 124;

    static std::optional<i128> unscaled(const Decimal& d) {
        if (!d._big) return d._small;
        const BigInt& b = *d._big;
        // The limbs hold the magnitude, least significant first; the sign is kept apart.
        const auto& backend = b.backend();
        static_assert(sizeof(*backend.limbs()) == 8);
        if (backend.size() > 2) return std::nullopt;
        u128 m = 0;
        for (std::size_t i = backend.size(); i-- > 0;) m = (m << 64) | static_cast<u128>(backend.limbs()[i]);
        if (m >> kBits != 0) return std::nullopt;
        const auto v = static_cast<i128>(m);
        return b.sign() < 0 ? -v : v;
    }

    // x · 10^k within kBits, or none.
    static std::optional<i128> scaled(i128 x, int k) {
        static constexpr i128 kLimit = i128(1) << kBits;
        i128 power = 1;
        for (int i = 0; i < k; ++i) {
            power *= 10;
            if (power >= kLimit) return std::nullopt;
        }
        i128 r;
        if (__builtin_mul_overflow(x, power, &r) || r >= kLimit || r <= -kLimit) return std::nullopt;
        return r;
    }

    struct Aligned {
        i128 a, b;
        int scale;
    };
    // a and b as whole numbers on their common (larger) scale.
    static std::optional<Aligned> align(const Decimal& a, const Decimal& b) {
        const auto x = unscaled(a);
        const auto y = unscaled(b);
        if (!x || !y) return std::nullopt;
        const int sc = std::max(a._scale, b._scale);
        const auto xs = scaled(*x, sc - a._scale);
        const auto ys = scaled(*y, sc - b._scale);
        if (!xs || !ys) return std::nullopt;
        return Aligned{*xs, *ys, sc};
    }

    static Decimal make(i128 v, int scale) {
        if (fitsI64(v)) return inlineOf(static_cast<std::int64_t>(v), scale);
        return Decimal::_fromBig(bigFrom128(v), scale);
    }

    // A value known to fit, on a scale known not to be negative.
    static Decimal inlineOf(std::int64_t v, int scale) {
        Decimal d;
        d._small = v;
        d._scale = scale;
        return d;
    }

    // Two inline values as whole numbers on their common scale, when their scales differ by less
    // than 19 (one step of the power table, so the product stays within 128 bits); none otherwise.
    static std::optional<std::pair<i128, i128>> alignInline(const Decimal& a, const Decimal& b) {
        if (a._big || b._big) return std::nullopt;
        const int diff = a._scale - b._scale;
        if (diff <= -19 || diff >= 19) return std::nullopt;
        i128 x = a._small, y = b._small;
        if (diff > 0) {
            y *= kPow10[static_cast<std::size_t>(diff)];
        } else if (diff < 0) {
            x *= kPow10[static_cast<std::size_t>(-diff)];
        }
        return std::make_pair(x, y);
    }

    // a + b, or a − b when `minus`, for two inline values: the usual case (a price times a size,
    // less a ceiling) is worked without a negated copy or a call per step. None otherwise.
    static std::optional<Decimal> inlineSum(const Decimal& a, const Decimal& b, bool minus) {
        if (!a._big && !b._big && a._scale == b._scale) {
            std::int64_t r;
            const bool overflow = minus ? __builtin_sub_overflow(a._small, b._small, &r)
                                        : __builtin_add_overflow(a._small, b._small, &r);
            if (!overflow) return inlineOf(r, a._scale);
        }
        const auto xy = alignInline(a, b);
        if (!xy) return std::nullopt;
        const auto [x, y] = *xy;
        return make(minus ? x - y : x + y, std::max(a._scale, b._scale));
    }
};

Decimal Decimal::fromUnscaled(std::int64_t unscaled, int scale) {
    if (scale < 0) {
        if (-scale < static_cast<int>(kPow10.size())) {
            i128 v = static_cast<i128>(unscaled) * kPow10[static_cast<std::size_t>(-scale)];
            if (fitsI64(v)) return fromUnscaled(static_cast<std::int64_t>(v), 0);
        }
        return _fromBig(BigInt(unscaled) * pow10Big(-scale), 0);
    }
    Decimal d;
    d._small = unscaled;
    d._scale = scale;
    return d;
}

Decimal Decimal::fromUnscaled(const BigInt& unscaled, int scale) {
    if (scale < 0) return _fromBig(unscaled * pow10Big(-scale), 0);
    return _fromBig(unscaled, scale);
}

Decimal Decimal::_fromBig(BigInt unscaled, int scale) {
    Decimal d;
    d._scale = scale;
    if (fitsBigI64(unscaled)) {
        d._small = static_cast<std::int64_t>(unscaled);
    } else {
        d._big = std::make_shared<const BigInt>(std::move(unscaled));
    }
    return d;
}

BigInt Decimal::unscaled() const { return _big ? *_big : BigInt(_small); }

std::optional<Decimal> Decimal::parse(std::string_view s) {
    ParseError ignored = ParseError::notANumber;
    return parse(s, ignored);
}

const char* Decimal::describe(ParseError error) {
    switch (error) {
        case ParseError::tooManyDigits:
            return "more than 80 digits";
        case ParseError::exponentTooLarge:
            return "exponent beyond 10000";
        case ParseError::notANumber:
            break;
    }
    return "not a number";
}

std::optional<Decimal> Decimal::parse(std::string_view s, ParseError& error) {
    error = ParseError::notANumber;
    std::size_t i = 0;
    const std::size_t n = s.size();
    bool neg = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        neg = s[i] == '-';
        ++i;
    }
    const std::size_t intStart = i;
    while (i < n && s[i] >= '0' && s[i] <= '9') ++i;
    const std::size_t intEnd = i;
    if (intEnd == intStart) return std::nullopt;
    std::size_t fracStart = i, fracEnd = i;
    if (i < n && s[i] == '.') {
        ++i;
        fracStart = i;
        while (i < n && s[i] >= '0' && s[i] <= '9') ++i;
        fracEnd = i;
        if (fracEnd == fracStart) return std::nullopt;
    }
    long exponent = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNeg = false;
        if (i < n && (s[i] == '+' || s[i] == '-')) {
            expNeg = s[i] == '-';
            ++i;
        }
        const std::size_t expStart = i;
        while (i < n && s[i] >= '0' && s[i] <= '9') {
            if (exponent <= kMaxExponent) exponent = exponent * 10 + (s[i] - '0');
            ++i;
        }
        if (i == expStart) return std::nullopt;
        if (i != n) return std::nullopt;
        if (exponent > kMaxExponent) {
            error = ParseError::exponentTooLarge;
            return std::nullopt;
        }
        if (expNeg) exponent = -exponent;
    }
    if (i != n) return std::nullopt;

    // Skip leading zeros of the whole part so that long zero runs stay inline.
    std::size_t firstSig = intStart;
    while (firstSig + 1 < intEnd && s[firstSig] == '0') ++firstSig;
    const std::size_t fracLen = fracEnd - fracStart;
    const std::size_t digitCount = (intEnd - firstSig) + fracLen;
    if (digitCount > static_cast<std::size_t>(kMaxDigits)) {
        error = ParseError::tooManyDigits;
        return std::nullopt;
    }
    long scale = static_cast<long>(fracLen) - exponent;

    Decimal result;
    if (digitCount <= 18) {
        std::int64_t v = 0;
        for (std::size_t k = firstSig; k < intEnd; ++k) v = v * 10 + (s[k] - '0');
        for (std::size_t k = fracStart; k < fracEnd; ++k) v = v * 10 + (s[k] - '0');
        result = fromUnscaled(neg ? -v : v, static_cast<int>(scale));
    } else {
        std::string digits;
        digits.reserve(digitCount + 1);
        digits.append(s.substr(firstSig, intEnd - firstSig));
        digits.append(s.substr(fracStart, fracLen));
        // A leading zero would make the big-integer reader take the text as octal.
        const auto nz = digits.find_first_not_of('0');
        digits.erase(0, nz == std::string::npos ? digits.size() - 1 : nz);
        BigInt v(digits);
        result = fromUnscaled(neg ? BigInt(-v) : v, static_cast<int>(scale));
    }
    return result;
}

Decimal Decimal::fromString(std::string_view text) {
    auto d = parse(text);
    if (!d) throw std::invalid_argument("not a decimal number: " + std::string(text));
    return *d;
}

Decimal Decimal::fromDouble(double value) {
    if (!std::isfinite(value)) throw std::invalid_argument("not a finite number");
    std::array<char, 64> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    if (ec != std::errc()) throw std::invalid_argument("number has no decimal text");
    return fromString(std::string_view(buf.data(), static_cast<std::size_t>(end - buf.data())));
}

int Decimal::_bigSignum() const noexcept { return bigSign(*_big); }

Decimal Decimal::normalized() const {
    if (!_big) {
        std::int64_t v = _small;
        int sc = _scale;
        if (v == 0) return Decimal();
        while (sc > 0 && v % 10 == 0) {
            v /= 10;
            --sc;
        }
        return fromUnscaled(v, sc);
    }
    BigInt v = *_big;
    int sc = _scale;
    // At most min(scale, twos in v) zeros can go. They are taken off in halving powers of ten
    // (each tried once), so a long run costs a few divisions rather than one per digit.
    int limit = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(sc),
                                                       boost::multiprecision::lsb(boost::multiprecision::abs(v))));
    int step = 1;
    while (step <= limit / 2) step *= 2;
    for (; step >= 1 && limit > 0; step /= 2) {
        if (step > limit) continue;
        BigInt q, r;
        boost::multiprecision::divide_qr(v, pow10Big(step), q, r);
        if (r != 0) continue;
        v = std::move(q);
        sc -= step;
        limit -= step;
    }
    return _fromBig(std::move(v), sc);
}

bool Decimal::isInteger() const { return normalized()._scale == 0; }

int Decimal::fractionDigits() const { return normalized()._scale; }

std::string Decimal::toString() const {
    const Decimal n = normalized();
    std::string digits;
    bool neg = false;
    if (!n._big) {
        std::int64_t v = n._small;
        neg = v < 0;
        // Magnitude of INT64_MIN does not fit; go through unsigned.
        std::uint64_t u = neg ? (~static_cast<std::uint64_t>(v) + 1u) : static_cast<std::uint64_t>(v);
        digits = std::to_string(u);
    } else {
        neg = n._big->sign() < 0;
        digits = (neg ? BigInt(-*n._big) : *n._big).str();
    }
    const auto sc = static_cast<std::size_t>(n._scale);
    std::string out;
    if (neg) out.push_back('-');
    if (sc == 0) {
        out += digits;
    } else if (digits.size() > sc) {
        out.append(digits, 0, digits.size() - sc);
        out.push_back('.');
        out.append(digits, digits.size() - sc, sc);
    } else {
        out += "0.";
        out.append(sc - digits.size(), '0');
        out += digits;
    }
    return out;
}

double Decimal::toDouble() const {
    // strtod of the exact text gives the correctly rounded double.
    return std::strtod(toString().c_str(), nullptr);
}

Decimal Decimal::operator-() const {
    if (!_big && _small != std::numeric_limits<std::int64_t>::min()) return fromUnscaled(-_small, _scale);
    return _fromBig(-unscaled(), _scale);
}

Decimal Decimal::abs() const { return isNegative() ? -*this : *this; }

namespace {

AlignedBig alignBig(const Decimal& a, const Decimal& b) {
    const int sc = std::max(a.scale(), b.scale());
    return {a.unscaled() * pow10Big(sc - a.scale()), b.unscaled() * pow10Big(sc - b.scale()), sc};
}

}  // namespace

int Decimal::_compareAligned(const Decimal& a, const Decimal& b) {
    const int sa = a.signum(), sb = b.signum();
    if (sa != sb) return sa < sb ? -1 : 1;
    // Same-scale inline pairs never get here: compare() answers them in the header.
    if (const auto xy = DecimalWide::alignInline(a, b)) return (xy->first > xy->second) - (xy->first < xy->second);
    if (const auto w = DecimalWide::align(a, b)) return (w->a > w->b) - (w->a < w->b);
    const AlignedBig al = alignBig(a, b);
    return al.a.compare(al.b) < 0 ? -1 : (al.a == al.b ? 0 : 1);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    if (auto r = DecimalWide::inlineSum(a, b, false)) return std::move(*r);
    if (const auto w = DecimalWide::align(a, b)) return DecimalWide::make(w->a + w->b, w->scale);
    AlignedBig al = alignBig(a, b);
    return Decimal::_fromBig(al.a + al.b, al.scale);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    if (auto r = DecimalWide::inlineSum(a, b, true)) return std::move(*r);
    return a + (-b);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    if (!a._big && !b._big) {
        const i128 r = static_cast<i128>(a._small) * b._small;
        const int sc = a._scale + b._scale;
        if (fitsI64(r)) return Decimal::fromUnscaled(static_cast<std::int64_t>(r), sc);
        return Decimal::_fromBig(bigFrom128(r), sc);
    }
    return Decimal::_fromBig(a.unscaled() * b.unscaled(), a._scale + b._scale);
}

namespace {

// a ÷ b as the fraction num/den of whole numbers.
void asFraction(const Decimal& a, const Decimal& b, BigInt& num, BigInt& den) {
    // a = A/10^sa, b = B/10^sb  =>  a/b = A·10^sb / (B·10^sa); cancel the common power of ten.
    const int common = std::min(a.scale(), b.scale());
    num = a.unscaled() * pow10Big(b.scale() - common);
    den = b.unscaled() * pow10Big(a.scale() - common);
}

// a ÷ b with the same rule as the big-integer path below, worked in 128 bits: most quotients the
// guard takes (a value over a price, a room over a price) fit there, and the big-integer path
// allocates for every step. None when anything would leave 128 bits, so the caller falls back.
u128 gcd128(u128 x, u128 y) {
    while (y != 0) {
        if ((x >> 64) == 0 && (y >> 64) == 0) return std::gcd(static_cast<std::uint64_t>(x), static_cast<std::uint64_t>(y));
        const u128 t = x % y;
        x = y;
        y = t;
    }
    return x;
}

std::optional<Decimal> quotient128(i128 a, int aScale, i128 b, int bScale) {
    const int common = std::min(aScale, bScale);
    const bool negative = (a < 0) != (b < 0);
    // Both stay below 2^124, so their magnitudes and the scaled ones below are exact.
    const auto num = DecimalWide::scaled(a < 0 ? -a : a, bScale - common);
    const auto den = DecimalWide::scaled(b < 0 ? -b : b, aScale - common);
    if (!num || !den) return std::nullopt;
    const u128 x = gcd128(static_cast<u128>(*num), static_cast<u128>(*den));
    const u128 n = static_cast<u128>(*num) / x;
    const u128 d = static_cast<u128>(*den) / x;

    auto make = [&](u128 magnitude, int scale) -> std::optional<Decimal> {
        if (magnitude >> 126 != 0) return std::nullopt;
        const auto v = static_cast<i128>(magnitude);
        return DecimalWide::make(negative ? -v : v, scale);
    };

    // The quotient terminates exactly when the reduced denominator is 2^x·5^y.
    const auto low = static_cast<std::uint64_t>(d);
    const int twos = low != 0 ? __builtin_ctzll(low) : 64 + __builtin_ctzll(static_cast<std::uint64_t>(d >> 64));
    u128 rest = d >> twos;
    int fives = 0;
    while (rest % 5 == 0) {
        rest /= 5;
        ++fives;
    }
    u128 product = 0;
    if (rest == 1) {
        const int places = std::max(twos, fives);
        // 10^38 is the largest power of ten in 128 bits.
        if (places > 38) return std::nullopt;
        u128 power = 1;
        for (int i = 0; i < places; ++i) power *= 10;
        if (__builtin_mul_overflow(n, power / d, &product)) return std::nullopt;
        return make(product, places);
    }
    // Truncated toward zero at the division's places, as the big-integer division does.
    if (__builtin_mul_overflow(n, static_cast<u128>(kPow10[Decimal::kDivisionScale]), &product)) return std::nullopt;
    return make(product / d, Decimal::kDivisionScale);
}

}  // namespace

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.isZero()) throw std::domain_error("division by zero");
    if (a.isZero()) return Decimal();

    // Fast path: both inline and the divisor divides exactly after scaling.
    if (!a._big && !b._big && b._small != 0) {
        const int sc = a._scale - b._scale;
        // INT64_MIN / -1 overflows, and on x86 so does its remainder (a trap): that pair takes
        // the big-integer path below, before any % is taken.
        const bool overflows = a._small == std::numeric_limits<std::int64_t>::min() && b._small == -1;
        if (sc >= 0 && !overflows && a._small % b._small == 0) {
            return Decimal::fromUnscaled(a._small / b._small, sc);
        }
    }

    const auto wa = DecimalWide::unscaled(a);
    const auto wb = wa ? DecimalWide::unscaled(b) : std::nullopt;
    if (wa && wb) {
        if (auto q = quotient128(*wa, a._scale, *wb, b._scale)) return *q;
    }

    BigInt num, den;
    asFraction(a, b, num, den);
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const BigInt g = boost::multiprecision::gcd(num, den);
    BigInt n = num / g;
    BigInt d = den / g;
    // The quotient terminates exactly when the reduced denominator is 2^x·5^y. The factors are
    // counted in a few whole-number steps, never one at a time (that is quadratic in the digits).
    const auto twos = static_cast<int>(boost::multiprecision::lsb(d));
    const BigInt rest = d >> twos;
    int fives = -1;
    if (rest == 1) {
        fives = 0;
    } else {
        // 5^y has msb(5^y) = floor(y·log2 5): y is the quotient below or one beside it.
        const auto bits = static_cast<double>(boost::multiprecision::msb(rest));
        const auto guess = static_cast<int>(bits / 2.321928094887362);
        for (int y = std::max(1, guess - 1); y <= guess + 1 && fives < 0; ++y) {
            if (boost::multiprecision::pow(BigInt(5), static_cast<unsigned>(y)) == rest) fives = y;
        }
    }
    if (fives >= 0) {
        const int places = std::max(twos, fives);
        const BigInt factor = pow10Big(places) / d;
        return Decimal::_fromBig(n * factor, places);
    }
    // cpp_int division truncates toward zero, which is the rule for non-terminating quotients.
    return Decimal::_fromBig((n * pow10Big(Decimal::kDivisionScale)) / d, Decimal::kDivisionScale);
}

BigInt Decimal::floorDiv(const Decimal& a, const Decimal& b) {
    if (b.isZero()) throw std::domain_error("division by zero");
    BigInt num, den;
    asFraction(a, b, num, den);
    BigInt q, r;
    boost::multiprecision::divide_qr(num, den, q, r);
    if (r != 0 && ((r.sign() < 0) != (den.sign() < 0))) q -= 1;
    return q;
}

BigInt Decimal::ceilDiv(const Decimal& a, const Decimal& b) {
    if (b.isZero()) throw std::domain_error("division by zero");
    BigInt num, den;
    asFraction(a, b, num, den);
    BigInt q, r;
    boost::multiprecision::divide_qr(num, den, q, r);
    if (r != 0 && ((r.sign() < 0) == (den.sign() < 0))) q += 1;
    return q;
}

Decimal Decimal::floorToStep(const Decimal& step) const {
    if (!step.isPositive()) throw std::domain_error("step must be above 0");
    if (!_big && !step._big && _scale == step._scale) {
        // Same scale: plain integer floor division, no allocation.
        std::int64_t q = _small / step._small;
        if ((_small % step._small != 0) && (_small < 0)) --q;
        return Decimal::fromUnscaled(q, 0) * step;
    }
    if (const auto w = DecimalWide::align(*this, step)) {
        i128 q = w->a / w->b;
        if (w->a % w->b != 0 && w->a < 0) --q;
        return DecimalWide::make(q, 0) * step;
    }
    return Decimal::_fromBig(floorDiv(*this, step), 0) * step;
}

Decimal Decimal::ceilToStep(const Decimal& step) const {
    if (!step.isPositive()) throw std::domain_error("step must be above 0");
    if (!_big && !step._big && _scale == step._scale) {
        std::int64_t q = _small / step._small;
        if ((_small % step._small != 0) && (_small > 0)) ++q;
        return Decimal::fromUnscaled(q, 0) * step;
    }
    if (const auto w = DecimalWide::align(*this, step)) {
        i128 q = w->a / w->b;
        if (w->a % w->b != 0 && w->a > 0) ++q;
        return DecimalWide::make(q, 0) * step;
    }
    return Decimal::_fromBig(ceilDiv(*this, step), 0) * step;
}

Decimal Decimal::round(int places) const {
    if (places < 0) throw std::invalid_argument("places must not be negative");
    if (_scale <= places) return *this;
    const int drop = _scale - places;
    if (!_big && drop < static_cast<int>(kPow10.size())) {
        const std::int64_t div = kPow10[static_cast<std::size_t>(drop)];
        std::int64_t q = _small / div;
        const std::int64_t r = _small % div;
        const std::uint64_t absR = r < 0 ? static_cast<std::uint64_t>(-r) : static_cast<std::uint64_t>(r);
        if (absR * 2 >= static_cast<std::uint64_t>(div)) q += (_small < 0 ? -1 : 1);
        return fromUnscaled(q, places);
    }
    const BigInt div = pow10Big(drop);
    BigInt q, r;
    boost::multiprecision::divide_qr(unscaled(), div, q, r);
    if (boost::multiprecision::abs(r) * 2 >= div) q += (r.sign() < 0 ? -1 : 1);
    return _fromBig(std::move(q), places);
}

Decimal Decimal::truncate(int places) const {
    if (places < 0) throw std::invalid_argument("places must not be negative");
    if (_scale <= places) return *this;
    const int drop = _scale - places;
    if (!_big && drop < static_cast<int>(kPow10.size())) {
        return fromUnscaled(_small / kPow10[static_cast<std::size_t>(drop)], places);
    }
    return _fromBig(unscaled() / pow10Big(drop), places);
}

std::size_t Decimal::hash() const {
    const Decimal n = normalized();
    std::size_t h = std::hash<int>()(n._scale);
    if (!n._big) return h ^ (std::hash<std::int64_t>()(n._small) * 0x9e3779b97f4a7c15ull);
    return h ^ std::hash<std::string>()(n._big->str());
}

std::ostream& operator<<(std::ostream& os, const Decimal& d) { return os << d.toString(); }

}  // namespace veltrane
