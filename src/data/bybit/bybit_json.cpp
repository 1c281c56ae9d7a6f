/*
 * Reads values out of the exchange's loose JSON without throwing. Each typed reader (str, integer,
 * decOrNull with its wrappers dec and decAny, boolean) looks its key up through member, takes
 * native JSON types directly, and otherwise trims and parses the text that textOf gives. Missing,
 * null or blank values give the caller's fallback, or none from decOrNull.
 */
#include "data/bybit/bybit_json.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace veltrane::BybitJson {

namespace {

const Json kNull;

// The same six characters std::isspace accepts in the C locale, with no dependence on the current
// locale.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string lower(std::string s) {
    for (char& c : s) {
        // ASCII only: 'A'..'Z' move by 32 to 'a'..'z'; every other byte stays as it is.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return s;
}

}  // namespace

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

const Json* member(const Json& map, std::string_view key) {
    if (!map.is_object()) return nullptr;
    auto it = map.find(key);
    if (it == map.end()) return nullptr;
    return &*it;
}

std::string textOf(const Json& value) {
    switch (value.type()) {
        case Json::value_t::string:
            return value.get_ref<const std::string&>();
        case Json::value_t::number_float: {
            const double d = value.get<double>();
            if (!std::isfinite(d)) return value.dump();
            char buf[64];
            // With no format argument, to_chars writes the shortest text that reads back to the
            // same double, e.g. 0.1 gives "0.1".
            auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
            if (ec != std::errc()) return value.dump();
            return std::string(buf, end);
        }
        default:
            return value.dump();
    }
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::size_t i = 0;
    bool negative = false;
    // The sign is taken by hand because from_chars into an unsigned type accepts neither '+' nor
    // '-'. A lone sign gives none below, and no whitespace is skipped here.
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        i = 1;
    }
    if (i >= text.size()) return std::nullopt;
    std::uint64_t magnitude = 0;
    const auto* first = text.data() + i;
    const auto* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, magnitude);
    // Trailing characters reject the text, e.g. "12a" stops at 'a'.
    if (ec != std::errc() || ptr != last) return std::nullopt;
    const auto limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (negative) {
        if (magnitude > limit + 1) return std::nullopt;
        // 9223372036854775808 fits only as a negative, so it maps straight to the minimum instead
        // of being negated, which would overflow.
        return magnitude == limit + 1 ? std::numeric_limits<std::int64_t>::min()
                                      : -static_cast<std::int64_t>(magnitude);
    }
    if (magnitude > limit) return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
}

std::string str(const Json& map, std::string_view key, const std::string& fallback) {
    const Json* v = member(map, key);
    if (!v || v->is_null()) return fallback;
    if (v->is_string()) {
        const auto& s = v->get_ref<const std::string&>();
        // An empty text counts as missing.
        return s.empty() ? fallback : s;
    }
    return textOf(*v);
}

std::int64_t integer(const Json& map, std::string_view key, std::int64_t fallback) {
    const Json* v = member(map, key);
    if (!v || v->is_null()) return fallback;
    if (v->is_number_integer()) {
        if (v->is_number_unsigned()) {
            const auto u = v->get<std::uint64_t>();
            // An unsigned value above the int64 maximum gives the fallback instead of wrapping.
            if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return fallback;
            return static_cast<std::int64_t>(u);
        }
        return v->get<std::int64_t>();
    }
    if (v->is_number_float()) {
        const double d = std::trunc(v->get<double>());
        // Truncation is toward zero (2.9 gives 2, -2.9 gives -2). The ±9.2e18 bound sits below the
        // int64 limit, so the cast cannot overflow.
        if (!std::isfinite(d) || d >= 9.2e18 || d <= -9.2e18) return fallback;
        return static_cast<std::int64_t>(d);
    }
    const std::string text = textOf(*v);
    auto t = trim(text);
    if (t.empty()) return fallback;
    return parseInteger(t).value_or(fallback);
}

std::optional<Decimal> decOrNull(const Json& map, std::string_view key) {
    const Json* v = member(map, key);
    if (!v || v->is_null()) return std::nullopt;
    if (v->is_number_integer()) {
        // Unsigned values go through text because they may not fit in long long.
        if (v->is_number_unsigned()) return Decimal::parse(std::to_string(v->get<std::uint64_t>()));
        return Decimal(static_cast<long long>(v->get<std::int64_t>()));
    }
    if (v->is_number_float()) {
        const double d = v->get<double>();
        if (!std::isfinite(d)) return std::nullopt;
        return Decimal::fromDouble(d);
    }
    if (v->is_string()) {
        auto t = trim(v->get_ref<const std::string&>());
        if (t.empty()) return std::nullopt;
        return Decimal::parse(t);
    }
    const std::string text = textOf(*v);
    auto t = trim(text);
    if (t.empty()) return std::nullopt;
    return Decimal::parse(t);
}

Decimal dec(const Json& map, std::string_view key, const std::optional<Decimal>& fallback) {
    if (auto d = decOrNull(map, key)) return *d;
    return fallback.value_or(Decimal());
}

Decimal decAny(const Json& map, std::initializer_list<std::string_view> keys,
               const std::optional<Decimal>& fallback) {
    for (auto key : keys) {
        // A key whose value is missing, null or blank is passed over, e.g. {"a":"", "b":"5"} with
        // keys a, b gives 5.
        if (auto d = decOrNull(map, key)) return *d;
    }
    return fallback.value_or(Decimal());
}

bool boolean(const Json& map, std::string_view key, bool fallback) {
    const Json* v = member(map, key);
    if (!v || v->is_null()) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    const std::string text = lower(textOf(*v));
    if (text.empty()) return fallback;
    // A float 1.0 prints as "1" and so reads true; "yes" reads false.
    return text == "true" || text == "1";
}

std::vector<const Json*> asList(const Json& value) {
    std::vector<const Json*> rows;
    if (!value.is_array()) return rows;
    rows.reserve(value.size());
    for (const auto& e : value) {
        // Non-object elements are dropped. The pointers point into `value` and stay valid only
        // while it lives unchanged.
        if (e.is_object()) rows.push_back(&e);
    }
    return rows;
}

}  // namespace veltrane::BybitJson
