/*
 * Turns Decimal amounts into display text. fixedPoint rounds and pads to a fixed number of
 * decimals; formatMoney adds space-grouped thousands and " $"; formatQty and percentText trim
 * trailing zeros; baseAsset strips a known quote currency from a symbol and upper-cases the rest.
 * fixedPoint first tries a fast path on the value's inline 64-bit unscaled integer and otherwise
 * splits the shortest decimal text.
 */
#include "domain/engine/engine_format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>

namespace veltrane::engine_format {

namespace {

// fixedPoint for an inline value: the digits straight from its 64-bit unscaled integer, without
// the text of toString() cut apart. Every money and percentage in a journal line goes through here.
std::optional<std::string> inlineFixedPoint(const Decimal& rounded, int decimals) {
    const auto unscaled = rounded.inlineUnscaled();
    const int scale = rounded.scale();
    // The fast path needs an inline value whose scale is at most decimals, and a scale of at most
    // 18 so that 10^scale fits in 64 bits.
    if (!unscaled || scale > decimals || scale > 18 || decimals > 32) return std::nullopt;
    const bool negative = *unscaled < 0;
    // Negates in unsigned arithmetic, which also handles the most negative int64.
    const std::uint64_t magnitude = negative ? ~static_cast<std::uint64_t>(*unscaled) + 1u
                                             : static_cast<std::uint64_t>(*unscaled);
    std::uint64_t pow = 1;
    for (int i = 0; i < scale; ++i) pow *= 10;
    // For example, unscaled -12345 with scale 2 and decimals 4 gives magnitude 12345, pow 100,
    // whole 123 and frac 45, so the text is "-123.4500".
    const std::uint64_t whole = magnitude / pow;
    std::uint64_t frac = magnitude % pow;
    char buf[80];
    char* p = buf;
    if (negative) *p++ = '-';
    p = std::to_chars(p, buf + 24, whole).ptr;
    *p++ = '.';
    // Digits are written right to left so leading fraction zeros are kept: frac 5 at scale 2 gives
    // "05".
    for (int i = scale - 1; i >= 0; --i) {
        p[i] = static_cast<char>('0' + frac % 10);
        frac /= 10;
    }
    p += scale;
    for (int i = scale; i < decimals; ++i) *p++ = '0';
    return std::string(buf, p);
}

}  // namespace

std::string fixedPoint(const Decimal& value, int decimals) {
    const Decimal rounded = value.round(decimals);
    if (auto fast = inlineFixedPoint(rounded, decimals)) return std::move(*fast);
    // The digits come from the absolute value; the sign comes from rounded below.
    std::string digits = rounded.abs().toString();  // shortest form, no sign
    std::string whole = digits, frac;
    if (const auto dot = digits.find('.'); dot != std::string::npos) {
        whole = digits.substr(0, dot);
        frac = digits.substr(dot + 1);
    }
    // Pads the fraction with zeros up to decimals, or cuts it to that length.
    frac.resize(static_cast<std::size_t>(decimals), '0');
    std::string out;
    if (rounded.isNegative()) out.push_back('-');
    out += whole;
    out.push_back('.');
    out += frac;
    return out;
}

std::string formatMoney(const Decimal& value) {
    // For example, -1234.5 becomes "-1 234.50 $".
    std::string out = _grouped(fixedPoint(value, 2));
    out += " $";
    return out;
}

Decimal shownQty(const Decimal& qty, const Decimal& step) {
    // A step of 0.001 shows three decimals; a zero or negative step falls back to eight.
    const int decimals = step.isPositive() ? step.fractionDigits() : 8;
    return qty.round(decimals);
}

std::string formatQty(const Decimal& qty, const Decimal& step) { return _trim(shownQty(qty, step).toString()); }

std::string formatQtyWithAsset(const Decimal& qty, const std::string& symbol, const Decimal& step) {
    return formatQty(qty, step) + " " + baseAsset(symbol);
}

std::string baseAsset(std::string_view symbol) {
    // Only the part before the first "-" is considered.
    symbol = symbol.substr(0, symbol.find('-'));
    // Symbols are ASCII: upper-cased by hand, since std::toupper follows the process's locale (a
    // call per character, and one that may change bytes above 127).
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    // The first quote that matches the tail wins. For example, "ethusdt" becomes "ETH", and
    // "ETHBTC" becomes "ETH".
    static constexpr std::array<std::string_view, 6> kQuotes = {"USDT", "USDC", "USD", "EUR", "BTC", "ETH"};
    std::size_t length = symbol.size();
    for (std::string_view q : kQuotes) {
        // A quote at least as long as the symbol is never stripped, so "USDT" alone stays "USDT"
        // rather than becoming empty.
        if (q.size() >= symbol.size()) continue;
        const std::string_view tail = symbol.substr(symbol.size() - q.size());
        if (std::equal(tail.begin(), tail.end(), q.begin(), [&](char a, char b) { return upper(a) == b; })) {
            length = symbol.size() - q.size();
            break;
        }
    }
    std::string text(length, '\0');
    std::transform(symbol.begin(), symbol.begin() + static_cast<std::ptrdiff_t>(length), text.begin(), upper);
    return text;
}

std::string percentText(const Decimal& tolerance) {
    // For example, 0.00125 becomes 0.125 at three decimals, so the text is "0.125%".
    return _trim(fixedPoint(tolerance * Decimal(100), 3)) + "%";
}

std::string _trim(std::string text) {
    if (text.find('.') == std::string::npos) return text;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (text.empty()) return "0";
    return text;
}

std::string _grouped(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 3 + 3);
    if (!text.empty() && text.front() == '-') {
        out.push_back('-');
        text.remove_prefix(1);
    }
    const auto dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    const std::string_view frac = dot == std::string_view::npos ? std::string_view() : text.substr(dot);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A space goes before each group of three digits counted from the right, so "1234567.89"
        // becomes "1 234 567.89".
        if (i > 0 && (whole.size() - i) % 3 == 0) out.push_back(' ');
        out.push_back(whole[i]);
    }
    out.append(frac);
    return out;
}

}  // namespace veltrane::engine_format
