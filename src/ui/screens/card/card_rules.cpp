/*
 * Turns an AccountView into what the card shows. It decides which mini-table columns fit, how full
 * a position is against its limit, and whether a leg is over or being cut. It also gives tones and
 * icons for usage and events, plus localized texts for ages, dates, equity, event counts and
 * errors. The functions hold no state: each reads the view, a clock reading passed as `now` and an
 * L text source. Day boundaries follow the local time zone.
 */
#include "ui/screens/card/card_rules.h"

#include <algorithm>
#include <cmath>

#include <QDateTime>
#include <QLocale>

#include "domain/engine/limit_engine.h"
#include "ui/format/formatters.h"
#include "ui/format/message_text.h"
#include "ui/theme/app_icons.h"

namespace veltrane::ui {

// Drops the column with the highest dropPriority until the remaining widths plus their gaps leave
// kMinSymbolWidth for the symbol. A column of priority 0 or less is never dropped, and one column
// stays whenever any were given. Example with the order columns: Size (2) goes first, then Price
// (1), and Value (0) stays however narrow the section is.
std::vector<MiniColumn> fitColumns(const std::vector<MiniColumn>& columns, double available) {
    std::vector<MiniColumn> kept = columns;
    while (kept.size() > 1) {
        double taken = 0;
        for (const auto& c : kept) taken += c.width + kColumnGap;
        if (available - taken >= kMinSymbolWidth) break;
        auto drop = kept.begin();
        for (auto it = kept.begin(); it != kept.end(); ++it) {
            // The strict comparison keeps the first column among equal priorities.
            if (it->dropPriority > drop->dropPriority) drop = it;
        }
        if (drop->dropPriority <= 0) break;
        kept.erase(drop);
    }
    return kept;
}

std::vector<MiniColumn> positionColumns(double sectionWidth) {
    // Size can be dropped; Value and P&L cannot. The width left is the section minus padding,
    // badges and one gap.
    return fitColumns({{TableColumn::Size, 84, 2}, {TableColumn::Value, 116, 0}, {TableColumn::Pnl, 100, 0}},
                      sectionWidth - kTilePadding - kPositionBadgesWidth - kColumnGap);
}

std::vector<MiniColumn> orderColumns(double sectionWidth) {
    return fitColumns({{TableColumn::Size, 84, 2}, {TableColumn::Price, 104, 1}, {TableColumn::Value, 116, 0}},
                      sectionWidth - kTilePadding - kOrderBadgesWidth - kColumnGap);
}

std::optional<double> positionUsage(const AccountView& view, const Position& position) {
    if (!view.limits.hasPositionLimit()) return std::nullopt;
    // A ratio, not a percentage: a position worth 450 under a 500 limit gives 0.9.
    return view.valueOf(position).toDouble() / view.limits.maxPositionValue->toDouble();
}

LegLimitMark legLimitMarkOf(const AccountView& view, const Position& position, Timestamp now) {
    if (!view.limits.hasPositionLimit()) return LegLimitMark::under;
    const Decimal& limit = *view.limits.maxPositionValue;
    const Decimal value = view.valueOf(position);
    // A value exactly at the limit still counts as under.
    if (!(value > limit)) return LegLimitMark::under;
    for (const EnforcementEvent& event : view.events) {
        if (event.at + kJustCut < now) break;  // newest first: the rest are older still
        // A successful reduction of this very symbol within kJustCut of now marks the leg as being
        // cut. Events stamped after now are skipped.
        if (event.kind == EnforcementKind::positionReduced && event.success && event.at <= now &&
            event.symbol == position.symbol) {
            return LegLimitMark::cutting;
        }
    }
    const ProtectionState state = protectionStateOf(view, ProtectionContext{now, false}).state;
    const bool guarded = state == ProtectionState::protecting || state == ProtectionState::restricted;
    // While protection acts on the account, a value beyond the limit plus the engine's standard
    // tolerance reads as cutting without waiting for an event. With a 1000 limit and a tolerance
    // of, say, 0.02, 1030 is cutting and 1010 stays over.
    if (guarded && value > limit * (Decimal(1) + LimitEngine::standardTolerance())) return LegLimitMark::cutting;
    return LegLimitMark::over;
}

QString legLimitMarkText(const L& texts, LegLimitMark mark) {
    switch (mark) {
        case LegLimitMark::over: return texts.text(QT_TRID_NOOP("legOverLimit"));
        case LegLimitMark::cutting: return texts.text(QT_TRID_NOOP("legOverLimitCutting"));
        case LegLimitMark::under: break;
    }
    return {};
}

Tone usageTone(double usage, Tone below) {
    // A NaN usage takes the caller's tone. Both thresholds are inclusive, so 0.75 warns and 0.9 is
    // negative.
    if (std::isnan(usage)) return below;
    if (usage >= 0.9) return Tone::negative;
    if (usage >= 0.7) return Tone::warning;
    return below;
}

double usageFill(double usage) {
    // NaN draws an empty bar, and values outside 0..1 are clamped, so 1.3 fills the bar.
    if (std::isnan(usage)) return 0;
    return std::clamp(usage, 0.0, 1.0);
}

bool orderOverEntryLimit(const AccountView& view, const OpenOrder& order, const Decimal& value) {
    // Reduce-only orders never count. Neither do orders without a positive value, nor accounts
    // whose limits are off or lack an entry cap.
    return !order.reduceOnly && view.limits.enabled && view.limits.hasEntryLimit() && value.isPositive() &&
           value > *view.limits.maxEntryValue;
}

QString orderPriceLabel(const L& texts, const OpenOrder& order) {
    // A limit price shows as is, and a trigger-only order shows its trigger price marked
    // approximate. With neither, the order reads as market.
    if (order.price) return formatMoney(*order.price);
    if (order.triggerPrice) return QStringLiteral("≈") + formatMoney(*order.triggerPrice);
    return texts.orderMarket();
}

QString orderValueLabel(const Decimal& value) { return value.isPositive() ? formatMoney(value) : QStringLiteral("—"); }

std::optional<long long> staleSeconds(std::optional<Timestamp> lastSyncAt, Timestamp now) {
    if (!lastSyncAt) return std::nullopt;
    const Duration age = now - *lastSyncAt;
    // Below kStaleAfter the sync counts as fresh and nothing is shown; otherwise the result is the
    // whole seconds since the sync.
    if (age < kStaleAfter) return std::nullopt;
    return std::chrono::duration_cast<std::chrono::seconds>(age).count();
}

QString ageText(const L& texts, long long seconds) {
    // Under a minute the age shows as seconds, under an hour as whole minutes (150 s gives 2), and
    // beyond that as the hoursMore text.
    if (seconds < 60) return texts.secondsShort(static_cast<int>(seconds));
    if (seconds < 3600) return texts.minutesShort(static_cast<int>(seconds / 60));
    return texts.hoursMore();
}

namespace {

Tone eventTextTone(const EnforcementEvent& event) {
    // Unknown outcomes warn even when marked successful. Otherwise a failure is negative and a
    // success is plain ink.
    if (event.kind == EnforcementKind::outcomeUnknown) return Tone::warning;
    if (!event.success) return Tone::negative;
    return Tone::ink;
}

EventLook eventIconOf(const EnforcementEvent& event) {
    // Actions that were taken colour their icon by success. Notices without an action warn
    // whatever their success.
    const Tone done = event.success ? Tone::positive : Tone::negative;
    switch (event.kind) {
        case EnforcementKind::positionReduced: return {AppIcons::compress(), done};
        case EnforcementKind::orderShrunk: return {AppIcons::unfoldLess(), done};
        case EnforcementKind::orderCancelled: return {AppIcons::noEntry(), done};
        case EnforcementKind::limitHitNoAction: return {AppIcons::info(), Tone::warning};
        case EnforcementKind::outcomeUnknown: return {AppIcons::sync(), Tone::warning};
        case EnforcementKind::entryFilledFirst: return {AppIcons::bolt(), Tone::warning};
        case EnforcementKind::accountChanged: return {AppIcons::swap(), Tone::warning};
        // A line about the account itself that is no failure (the link back, a restriction
        // begun or ended, a day's warning) reads as information, not as an error.
        case EnforcementKind::error: return event.success ? EventLook{AppIcons::info(), Tone::muted}
                                                          : EventLook{AppIcons::error(), Tone::negative};
    }
    // Reached only for a kind outside the listed enumerators.
    return {AppIcons::error(), Tone::negative};
}

QDate localDateOf(Timestamp instant) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(instant.time_since_epoch()).count();
    // Converted through the local time zone, so the day boundary is the user's.
    return QDateTime::fromMSecsSinceEpoch(ms).date();
}

}  // namespace

EventLook eventLookOf(const EnforcementEvent& event) {
    EventLook look = eventIconOf(event);
    look.text = eventTextTone(event);
    return look;
}

QString eventDateOf(const L& texts, Timestamp at, Timestamp now) {
    const QDate day = localDateOf(at);
    // An event from today shows only its time, so its date text is empty.
    if (day == localDateOf(now)) return {};
    return QLocale(texts.code()).toString(day, QLocale::ShortFormat);
}

QString lastUpdateText(const L& texts, std::optional<Timestamp> lastSyncAt, Timestamp now) {
    if (!lastSyncAt) return texts.text(QT_TRID_NOOP("cardNotUpdated"));
    const QString date = eventDateOf(texts, *lastSyncAt, now);
    const QString time = formatTime(*lastSyncAt);
    // A sync from today reads as just the time; one from another day reads as the date, then the
    // time.
    return texts.text(QT_TRID_NOOP("cardUpdatedAt")).arg(date.isEmpty() ? time : date + QStringLiteral(" ") + time);
}

QString equityText(const L& texts, const std::optional<Decimal>& equity) {
    if (!equity) return QStringLiteral("—");
    // A no-break space keeps the amount and the currency on one line.
    return formatMoney(*equity) + QStringLiteral("\u00A0") + texts.usdt();
}

QString eventCountText(const L& texts, int shown, int total) {
    // When every event is shown the text is the bare total; when fewer are shown it reads as shown
    // of total.
    if (shown >= total) return QString::number(total);
    return texts.text(QT_TRID_NOOP("eventsShownOf")).arg(shown).arg(total);
}

QString eventMessageOf(const L& texts, const EnforcementEvent& event) {
    const QString stored = QString::fromStdString(event.message);
    // Structured data wins and is rendered in the reader's language, with the stored text passed
    // along.
    if (!event.messageData.empty()) return messageText(event.messageData, texts, stored);
    // A line written before messages carried data: a change of account still has its own words.
    if (event.kind == EnforcementKind::accountChanged) return texts.eventAccountChanged();
    return stored;
}

QString lastErrorText(const L& texts, const AccountView& view) {
    const QString stored = view.lastError ? QString::fromStdString(*view.lastError) : QString();
    // The account's last error follows the same rule: data is rendered in the current language
    // when present, otherwise the stored text is used. No error gives an empty string.
    if (view.lastErrorData && !view.lastErrorData->empty()) return messageText(*view.lastErrorData, texts, stored);
    return stored;
}

}  // namespace veltrane::ui
