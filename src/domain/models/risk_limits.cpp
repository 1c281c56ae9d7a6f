#include "domain/models/risk_limits.h"

namespace veltrane {

RiskLimits RiskLimits::copyWith(const Changes& c) const {
    RiskLimits r = *this;
    if (c.maxPositionValue) r.maxPositionValue = c.maxPositionValue;
    if (c.clearPositionLimit) r.maxPositionValue.reset();
    if (c.maxEntryValue) r.maxEntryValue = c.maxEntryValue;
    if (c.clearEntryLimit) r.maxEntryValue.reset();
    if (c.enabled) r.enabled = *c.enabled;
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
    return j;
}

namespace {

std::optional<Decimal> readLimit(const nlohmann::ordered_json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return std::nullopt;
    // Any JSON value is read through its text, so "1500" and 1500 both give 1500.
    const std::string text = it->is_string() ? it->get<std::string>() : it->dump();
    return Decimal::parse(text);
}

}  // namespace

RiskLimits RiskLimits::fromJson(const nlohmann::ordered_json& json) {
    RiskLimits r;
    if (!json.is_object()) return r;
    r.maxPositionValue = readLimit(json, "maxPositionValue");
    r.maxEntryValue = readLimit(json, "maxEntryValue");
    auto en = json.find("enabled");
    if (en != json.end() && !en->is_null()) {
        if (!en->is_boolean()) {
            throw FormatError("RiskLimits: \"enabled\" must be a boolean, got " + en->dump());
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
