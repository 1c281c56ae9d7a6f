#include "domain/models/stored_json.h"

#include <charconv>
#include <cstdint>
#include <map>
#include <system_error>
#include <vector>

#include "domain/models/json_depth.h"

namespace veltrane {

namespace {

using json = nlohmann::ordered_json;

// Marks the binary values that stand for unheld numbers (no JSON text can make a binary value).
constexpr std::uint8_t kUnheldSubtype = 'N';

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isJsonBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The length of the JSON number at the start of `text` (-?int frac? exp?), or 0 when it is none.
std::size_t numberLength(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && text[i] == '-') ++i;
    if (i >= n || !isDigit(text[i])) return 0;
    if (text[i] == '0') {
        ++i;
    } else {
        while (i < n && isDigit(text[i])) ++i;
    }
    if (i < n && text[i] == '.') {
        if (i + 1 >= n || !isDigit(text[i + 1])) return 0;
        ++i;
        while (i < n && isDigit(text[i])) ++i;
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
        if (j >= n || !isDigit(text[j])) return 0;
        while (j < n && isDigit(text[j])) ++j;
        i = j;
    }
    return i;
}

// True when the value of a JSON number is beyond the largest double, the case the library
// refuses (a number too close to zero reads as 0 and is left alone).
bool beyondDouble(std::string_view number) {
    double ignored = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), ignored);
    if (ec != std::errc::result_out_of_range) return false;
    // Out of range both ways: large when its first significant digit stands at a positive power
    // of ten. The exponent is read saturated, so no text overflows the sum.
    std::size_t i = number[0] == '-' ? 1 : 0;
    const std::size_t intStart = i;
    while (i < number.size() && isDigit(number[i])) ++i;
    const std::size_t intEnd = i;
    std::size_t fracStart = i, fracEnd = i;
    if (i < number.size() && number[i] == '.') {
        fracStart = ++i;
        while (i < number.size() && isDigit(number[i])) ++i;
        fracEnd = i;
    }
    long long exponent = 0;
    if (i < number.size()) {
        ++i;  // 'e' or 'E'
        const bool negative = number[i] == '-';
        if (number[i] == '+' || number[i] == '-') ++i;
        for (; i < number.size(); ++i) {
            if (exponent < 1'000'000'000'000LL) exponent = exponent * 10 + (number[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    long long lead = 0;
    bool found = false;
    for (std::size_t k = intStart; k < intEnd && !found; ++k) {
        if (number[k] != '0') {
            lead = static_cast<long long>(intEnd - k) - 1;
            found = true;
        }
    }
    for (std::size_t k = fracStart; k < fracEnd && !found; ++k) {
        if (number[k] != '0') {
            lead = -static_cast<long long>(k - fracStart) - 1;
            found = true;
        }
    }
    return found && lead + exponent > 0;
}

// The text with every number beyond a double put in quotes, and those numbers by the place their
// string takes among the document's string values (keys not counted), which is the order in
// which the parser hands string values over.
struct Quoted {
    std::string text;
    std::map<std::size_t, std::string> numbers;
};

Quoted quoteNumbersBeyondDouble(std::string_view text) {
    Quoted out;
    std::size_t stringValues = 0;
    std::size_t copied = 0;  // text[0, copied) is already in out.text
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            std::size_t j = i + 1;
            while (j < text.size() && text[j] != '"') j += text[j] == '\\' ? 2 : 1;
            std::size_t next = j + 1;
            while (next < text.size() && isJsonBlank(text[next])) ++next;
            if (next >= text.size() || text[next] != ':') ++stringValues;
            i = j + 1;
            continue;
        }
        if (c == '-' || isDigit(c)) {
            const std::size_t length = numberLength(text.substr(i));
            const std::string_view number = text.substr(i, length == 0 ? 1 : length);
            if (length > 0 && beyondDouble(number)) {
                out.text.append(text.substr(copied, i - copied));
                out.text += '"';
                out.text.append(number);
                out.text += '"';
                copied = i + length;
                out.numbers.emplace(stringValues++, std::string(number));
            }
            i += number.size();
            continue;
        }
        ++i;
    }
    if (out.numbers.empty()) return out;
    out.text.append(text.substr(copied));
    return out;
}

json unheldNumber(const std::string& text) {
    return json::binary(std::vector<std::uint8_t>(text.begin(), text.end()), kUnheldSubtype);
}

json parse(std::string_view text, bool throws) {
    Quoted quoted = quoteNumbersBeyondDouble(text);
    if (quoted.numbers.empty()) return json::parse(text, nullptr, throws);
    std::size_t stringValue = 0;
    const json::parser_callback_t restore = [&](int, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::value && parsed.is_string()) {
            if (auto it = quoted.numbers.find(stringValue++); it != quoted.numbers.end()) parsed = unheldNumber(it->second);
        }
        return true;
    };
    return json::parse(quoted.text, restore, throws);
}

bool holdsUnheldNumber(const json& value) {
    if (isUnheldNumber(value)) return true;
    if (!value.is_structured()) return false;
    for (const auto& element : value) {
        if (holdsUnheldNumber(element)) return true;
    }
    return false;
}

// Replaces every unheld number by `make(its text)`.
template <typename Make>
void replaceUnheldNumbers(json& value, const Make& make) {
    if (isUnheldNumber(value)) {
        value = make(unheldNumberText(value));
        return;
    }
    if (!value.is_structured()) return;
    for (auto& element : value) replaceUnheldNumbers(element, make);
}

}  // namespace

json parseStoredJson(std::string_view text) {
    if (jsonNestsDeeperThan(text)) return json(json::value_t::discarded);
    return parse(text, false);
}

json parseStoredJsonOrThrow(std::string_view text) { return parse(text, true); }

bool isUnheldNumber(const json& value) {
    return value.is_binary() && value.get_binary().has_subtype() && value.get_binary().subtype() == kUnheldSubtype;
}

std::string unheldNumberText(const json& value) {
    if (!isUnheldNumber(value)) return {};
    const auto& bytes = value.get_binary();
    return std::string(bytes.begin(), bytes.end());
}

std::string dumpStoredJson(const json& doc) {
    if (!holdsUnheldNumber(doc)) return doc.dump();
    // Each number goes out as a placeholder text that appears nowhere else in the document, and
    // the placeholder is then replaced by the number's own text.
    json bare = doc;
    replaceUnheldNumbers(bare, [](const std::string&) { return json(nullptr); });
    const std::string bareText = bare.dump();
    std::string marker;
    for (int attempt = 0;; ++attempt) {
        marker = "~unheld-number-" + std::to_string(attempt) + "~";
        if (bareText.find(marker) == std::string::npos) break;
    }
    std::vector<std::string> numbers;
    json placed = doc;
    replaceUnheldNumbers(placed, [&](const std::string& number) {
        numbers.push_back(number);
        return json(marker + std::to_string(numbers.size() - 1) + "~");
    });
    std::string text = placed.dump();
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        const std::string placeholder = "\"" + marker + std::to_string(k) + "~\"";
        const auto at = text.find(placeholder);
        if (at != std::string::npos) text.replace(at, placeholder.size(), numbers[k]);
    }
    return text;
}

}  // namespace veltrane
