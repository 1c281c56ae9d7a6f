#pragma once

#include <optional>

#include <QString>

#include "app_state/account_view.h"
#include "domain/models/timestamp.h"
#include "ui/l10n/texts.h"
#include "ui/theme/tone.h"

// How an account's day is shown: the gauge of the day's result against the daily loss limit, the
// Restricted chip with its countdown, and the limits waiting for the reset. Read by the protection
// section, the card's header, the sidebar, the status bar and the tray.
namespace veltrane::ui {

// "Today −312.40 / −500.00 USDT · 62 % · as of 14:05:12", or "Today —, unknown since …" while
// the figure is unknown. None without a daily loss limit.
struct DayGauge {
    QString text;
    // How far the day's loss went into the limit (0 not losing, 1 at the limit); -1 unknown.
    double share = -1;
    Tone tone = Tone::muted;
    friend bool operator==(const DayGauge&, const DayGauge&) = default;
};
std::optional<DayGauge> dayGaugeOf(const L& texts, const AccountView& view);

// What is left of a restriction ending at `end`: "5 h 12 min", "12 min", "under 1 min".
QString countdownText(const L& texts, Timestamp now, Timestamp end);

// The running restriction, as every surface names it. None when the account is not restricted.
struct RestrictionShown {
    // "Restricted until 02:00 (00:00 UTC) · 5 h 12 min": the end in local time and in UTC.
    QString chip;
    // Why, and what it means: the day's loss reached the limit, or a break is being taken.
    QString reason;
    friend bool operator==(const RestrictionShown&, const RestrictionShown&) = default;
};
std::optional<RestrictionShown> restrictionShownOf(const L& texts, const AccountView& view, Timestamp now);

// A limit whose asked-for value waits for the reset after the restriction: the note under its
// field, naming what acts until then (the amount in force, or "off").
std::optional<QString> pendingLimitText(const L& texts, const AccountView& view, const std::optional<Decimal> RiskLimits::*field);

// The end of a break of `length` taken now, as its choice says it ("until 02:00 (00:00 UTC)").
QString breakEndText(const L& texts, Timestamp now);

}  // namespace veltrane::ui
