#include "ui/screens/card/protection_rules.h"

#include <algorithm>

namespace veltrane::ui {

LimitImpact impactOf(const AccountView& view, const RiskLimits& limits) {
    LimitImpact impact;
    if (!limits.enabled) return impact;
    if (limits.hasPositionLimit()) {
        const Decimal& limit = *limits.maxPositionValue;
        for (const Position& p : view.positions) {
            const Decimal value = view.valueOf(p);
            if (value > limit) {
                ++impact.positionsCut;
                impact.excessValue += value - limit;
            }
        }
    }
    if (limits.hasEntryLimit()) {
        const Decimal& limit = *limits.maxEntryValue;
        for (const OpenOrder& order : view.openOrders) {
            if (order.reduceOnly) continue;
            if (view.orderValueOf(order) > limit) ++impact.ordersOverLimit;
        }
    }
    return impact;
}

bool sameLimit(const std::optional<Decimal>& a, const std::optional<Decimal>& b) {
    if (!a || !b) return !a && !b;
    return *a == *b;
}

bool limitsDiffer(const RiskLimits& draft, const RiskLimits& applied) {
    return !sameLimit(draft.maxPositionValue, applied.maxPositionValue) ||
           !sameLimit(draft.maxEntryValue, applied.maxEntryValue) || draft.enabled != applied.enabled ||
           draft.entryPolicy != applied.entryPolicy;
}

LimitMeaning limitMeaningOf(const RiskLimits& draft) {
    std::optional<Decimal> chosen = draft.maxPositionValue ? draft.maxPositionValue : draft.maxEntryValue;
    const Decimal example = chosen && chosen->isPositive() ? *chosen : Decimal(100);
    return {example, example / Decimal(20)};
}

namespace {

bool allowedInLimit(QChar c) { return (c >= u'0' && c <= u'9') || c == u'.' || c == u','; }

}  // namespace

TextFieldValue limitInputFilter(const TextFieldValue& oldValue, const TextFieldValue& newValue) {
    TextFieldValue kept;
    const int cursor = std::clamp(newValue.cursor, 0, static_cast<int>(newValue.text.size()));
    kept.cursor = 0;
    for (int i = 0; i < newValue.text.size(); ++i) {
        const QChar c = newValue.text.at(i);
        if (!allowedInLimit(c)) continue;
        kept.text.append(c);
        if (i < cursor) ++kept.cursor;
    }
    const TextFieldValue single = singleSeparatorFormatter(oldValue, kept);
    if (single.text.size() > kLimitInputMaxLength && single.text.size() > oldValue.text.size()) return oldValue;
    return single;
}

std::optional<QString> limitFieldTextFor(const std::optional<Decimal>& value, std::optional<Decimal>& reported,
                                         bool hasFocus, bool changed, const QString& currentText) {
    if (sameLimit(value, reported)) return std::nullopt;
    if (hasFocus && changed) return std::nullopt;
    reported = value;
    // Text that already reads as the value (for example "1,5" for 1.5) stays as the user typed it.
    if (!hasFocus && sameLimit(parseLimitInput(currentText), value)) return std::nullopt;
    const QString text = limitToInput(value);
    if (text == currentText) return std::nullopt;
    return text;
}

KeysStatus keysStatusOf(bool hasCredentials, ConnectionState connection) {
    if (!hasCredentials) return KeysStatus::notConfigured;
    return connection == ConnectionState::error ? KeysStatus::failed : KeysStatus::configured;
}

Tone keysStatusTone(KeysStatus status) {
    switch (status) {
        case KeysStatus::configured: return Tone::positive;
        case KeysStatus::failed: return Tone::negative;
        case KeysStatus::notConfigured: break;
    }
    return Tone::muted;
}

const char* keysStatusTextId(KeysStatus status) {
    switch (status) {
        case KeysStatus::configured: return "apiConfigured";
        case KeysStatus::failed: return "apiFailed";
        case KeysStatus::notConfigured: break;
    }
    return "apiNotConfigured";
}

}  // namespace veltrane::ui
