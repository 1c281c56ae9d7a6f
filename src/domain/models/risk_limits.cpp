#include "domain/models/risk_limits.h"

#include "domain/models/stored_json.h"

namespace veltrane {

RiskLimits RiskLimits::copyWith(const Changes& c) const {
    RiskLimits r = *this;
    if (c.maxPositionValue) r.maxPositionValue = c.maxPositionValue;
    if (c.clearPositionLimit) r.maxPositionValue.reset();
    if (c.maxEntryValue) r.maxEntryValue = c.maxEntryValue;
    if (c.clearEntryLimit) r.maxEntryValue.reset();
    if (c.enabled) r.enabled = *c.enabled;
    if (c.maxDailyLoss) r.maxDailyLoss = c.maxDailyLoss;
    if (c.clearDailyLoss) r.maxDailyLoss.reset();
    return r;
}

nlohmann::ordered_json RiskLimits::toJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["maxPositionValue"] = maxPositionValue ? nlohmann::ordered_json(maxPositionValue->toString())
                                             : nlohmann::ordered_json(nullptr);
    j["maxEntryValue"] = maxEntryValue ? nlohmann::ordered_json(maxEntryValue->toString())
                                       : nlohmann::ordered_json(nullptr);
    j["basis"] = std::string(enumName(basis));
    j["enabled"] = enabled;
    j["entryPolicy"] = std::string(enumName(entryPolicy));
    if (maxDailyLoss) j["maxDailyLoss"] = maxDailyLoss->toString();
    return j;
}

namespace {

constexpr std::size_t kShownValueLength = 40;

// A stored value as a message names it: its JSON text (a number too large to read as it was
// stored), cut to a few dozen characters.
std::string shownValue(const nlohmann::ordered_json& value) {
    std::string shown = isUnheldNumber(value) ? unheldNumberText(value)
                                              : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (shown.size() > kShownValueLength) {
        // Cut on a character boundary, then mark the cut.
        std::size_t cut = kShownValueLength;
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
        shown = shown.substr(0, cut) + "…";
    }
    return shown;
}

std::optional<Decimal> readLimit(const nlohmann::ordered_json& json, const char* key,
                                 std::vector<UnreadableLimit>* unreadable) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return std::nullopt;
    // Numbers and texts are read through their text, so "1500" and 1500 both give 1500. Other
    // JSON values (true, [], {}) are never numbers.
    std::optional<Decimal> value;
    if (it->is_string()) {
        value = Decimal::parse(it->get_ref<const std::string&>());
    } else if (it->is_number()) {
        value = Decimal::parse(it->dump());
    }
    // A positive value below the smallest limit would be shown and journalled as 0.00.
    if (value && value->isPositive() && *value < RiskLimits::smallestLimit()) value.reset();
    if (!value && unreadable) unreadable->push_back({key, shownValue(*it)});
    return value;
}

}  // namespace

const Decimal& RiskLimits::smallestLimit() {
    static const Decimal value = Decimal::fromString("0.01");
    return value;
}

RiskLimits RiskLimits::fromJson(const nlohmann::ordered_json& json, std::vector<UnreadableLimit>* unreadable) {
    RiskLimits r;
    if (!json.is_object()) return r;
    r.maxPositionValue = readLimit(json, "maxPositionValue", unreadable);
    r.maxEntryValue = readLimit(json, "maxEntryValue", unreadable);
    r.maxDailyLoss = readLimit(json, "maxDailyLoss", unreadable);
    auto en = json.find("enabled");
    if (en != json.end() && !en->is_null()) {
        if (!en->is_boolean()) {
            throw FormatError("RiskLimits: \"enabled\" must be a boolean, got " + shownValue(*en));
        }
        r.enabled = en->get<bool>();
    }
    auto pol = json.find("entryPolicy");
    if (pol != json.end() && pol->is_string()) {
        r.entryPolicy = enumFromName<EntryViolationPolicy>(pol->get<std::string>())
                            .value_or(EntryViolationPolicy::shrink);
    }
    return r;
}

}  // namespace veltrane
