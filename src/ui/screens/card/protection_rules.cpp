/*
 * Turns the engine's enforcement actions into the lines and totals of the cut warning, and holds
 * the protection editor's small branching rules: doubts about a typed limit, whether a draft
 * differs from the applied limits, the example amounts under the fields, the input filter of a
 * limit field, when a polled value may replace a field's text, and the API-keys header's state,
 * tone and text id. Every function is free and keeps no state; limitFieldTextFor is the only one
 * that writes through an argument, `reported`, so that later calls compare against what the field
 * last took. Text ids are marked with QT_TRID_NOOP for the translation tools, and the caller
 * translates them.
 */
#include "ui/screens/card/protection_rules.h"

#include <QtGlobal>

#include <algorithm>

namespace veltrane::ui {

CutPlan cutPlanOf(const std::vector<EnforcementAction>& actions, const AccountView& view) {
    CutPlan plan;
    // Linear search of the view's open orders; the pointer it returns points into view.openOrders,
    // and it returns nullptr when the id is not listed.
    auto orderOf = [&view](const std::string& orderId) -> const OpenOrder* {
        for (const OpenOrder& o : view.openOrders) {
            if (o.orderId == orderId) return &o;
        }
        return nullptr;
    };
    for (const EnforcementAction& action : actions) {
        CutLine line;
        line.symbol = actionSymbol(action);
        line.coin = actionMessageData(action).text("coin").value_or("");
        if (const auto* r = std::get_if<ReducePositionAction>(&action)) {
            line.kind = CutLine::Kind::legCut;
            // Only the exact string "Buy" counts as buy; any other side string, including "",
            // gives a sell line.
            line.buy = r->positionSide == "Buy";
            line.qty = r->qty;
            // A missing cutValue counts as zero, so the leg is still counted in legsCut but adds
            // nothing to valueCut.
            line.value = r->messageData.number("cutValue").value_or(Decimal());
            ++plan.legsCut;
            plan.valueCut += line.value;
        } else {
            // Any action that is not a ReducePositionAction is read as a cancel or an amend;
            // std::get throws std::bad_variant_access for any other alternative.
            const std::string& orderId = std::holds_alternative<CancelOrderAction>(action)
                                             ? std::get<CancelOrderAction>(action).orderId
                                             : std::get<AmendOrderAction>(action).orderId;
            line.orderId = orderId;
            const OpenOrder* order = orderOf(orderId);
            // An order that is not in the view is shown as a buy with a zero quantity rather than
            // being dropped, so the plan keeps one line per action.
            line.buy = order ? order->isBuy() : true;
            line.qty = order ? order->qty : Decimal();
            if (const auto* a = std::get_if<AmendOrderAction>(&action)) {
                line.kind = CutLine::Kind::orderShrunk;
                line.newQty = a->newQty;
            } else {
                line.kind = CutLine::Kind::orderCancelled;
            }
            // Cancels and amends both count here; legsCut plus ordersChanged always equals
            // lines.size().
            ++plan.ordersChanged;
        }
        plan.lines.push_back(std::move(line));
    }
    return plan;
}

const char* cutLineTextId(const CutLine& line) {
    switch (line.kind) {
        case CutLine::Kind::legCut: return line.buy ? QT_TRID_NOOP("cutLineLong") : QT_TRID_NOOP("cutLineShort");
        case CutLine::Kind::orderCancelled: return line.buy ? QT_TRID_NOOP("cutLineBuyCancelled") : QT_TRID_NOOP("cutLineSellCancelled");
        case CutLine::Kind::orderShrunk: return line.buy ? QT_TRID_NOOP("cutLineBuyShrunk") : QT_TRID_NOOP("cutLineSellShrunk");
    }
    // Reached only for a kind outside the enum.
    return QT_TRID_NOOP("cutLineLong");
}

LimitDoubt limitDoubtOf(const std::optional<Decimal>& limit) {
    static const Decimal kOneUsdt(1);
    // No limit, zero or a negative value raises no doubt. belowSmallest is tested first, so a
    // value under both thresholds reports that one.
    if (!limit || !limit->isPositive()) return LimitDoubt::none;
    if (*limit < RiskLimits::smallestLimit()) return LimitDoubt::belowSmallest;
    if (*limit < kOneUsdt) return LimitDoubt::belowAnyOrder;
    return LimitDoubt::none;
}

const char* limitDoubtTextId(LimitDoubt doubt) {
    switch (doubt) {
        case LimitDoubt::none: return "";
        case LimitDoubt::belowSmallest: return QT_TRID_NOOP("limitBelowSmallest");
        case LimitDoubt::belowAnyOrder: return QT_TRID_NOOP("limitBelowAnyOrder");
    }
    return "";
}

bool sameLimit(const std::optional<Decimal>& a, const std::optional<Decimal>& b) {
    // Both none gives true; exactly one none gives false.
    if (!a || !b) return !a && !b;
    return *a == *b;
}

bool limitsDiffer(const RiskLimits& draft, const RiskLimits& applied) {
    return !sameLimit(draft.maxPositionValue, applied.maxPositionValue) ||
           !sameLimit(draft.maxEntryValue, applied.maxEntryValue) || !sameLimit(draft.maxDailyLoss, applied.maxDailyLoss) ||
           draft.enabled != applied.enabled ||
           draft.entryPolicy != applied.entryPolicy;
}

LimitMeaning limitMeaningOf(const RiskLimits& draft) {
    // A set position limit is chosen even when it is not positive, and it then falls to 100 rather
    // than to the entry limit: position 0 with entry 50 gives example 100. With position 400, own
    // is 400 / 20 = 20.
    std::optional<Decimal> chosen = draft.maxPositionValue ? draft.maxPositionValue : draft.maxEntryValue;
    const Decimal example = chosen && chosen->isPositive() ? *chosen : Decimal(100);
    return {example, example / Decimal(20)};
}

namespace {

bool allowedInLimit(QChar c) { return (c >= u'0' && c <= u'9') || c == u'.' || c == u','; }

}  // namespace

TextFieldValue limitInputFilter(const TextFieldValue& oldValue, const TextFieldValue& newValue) {
    TextFieldValue kept;
    // The cursor is clamped so a stale position past the end cannot count characters that do not
    // exist.
    const int cursor = std::clamp(newValue.cursor, 0, static_cast<int>(newValue.text.size()));
    kept.cursor = 0;
    // The cursor moves back by each dropped character before it: "1a2" with the cursor at 3
    // becomes "12" with the cursor at 2.
    for (int i = 0; i < newValue.text.size(); ++i) {
        const QChar c = newValue.text.at(i);
        if (!allowedInLimit(c)) continue;
        kept.text.append(c);
        if (i < cursor) ++kept.cursor;
    }
    const TextFieldValue single = singleSeparatorFormatter(oldValue, kept);
    // An edit is refused only when it is too long and also longer than before, so text already
    // over the limit may shrink or stay the same: old 16 characters, new 16 is kept.
    if (single.text.size() > kLimitInputMaxLength && single.text.size() > oldValue.text.size()) return oldValue;
    return single;
}

std::optional<QString> limitFieldTextFor(const std::optional<Decimal>& value, std::optional<Decimal>& reported,
                                         bool hasFocus, bool changed, const QString& currentText) {
    if (sameLimit(value, reported)) return std::nullopt;
    // The value is held back while the user edits; `reported` is left unchanged, so the same value
    // is tried again on the next call.
    if (hasFocus && changed) return std::nullopt;
    // The value counts as taken even when the text stays as it is below, so it is not offered
    // again.
    reported = value;
    // Text that already reads as the value (for example "1,5" for 1.5) stays as the user typed it.
    if (!hasFocus && sameLimit(parseLimitInput(currentText), value)) return std::nullopt;
    const QString text = limitToInput(value);
    if (text == currentText) return std::nullopt;
    return text;
}

KeysStatus keysStatusOf(bool hasCredentials, ConnectionState connection) {
    // Missing credentials outrank the connection state; with credentials, only an error connection
    // counts as failed.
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
