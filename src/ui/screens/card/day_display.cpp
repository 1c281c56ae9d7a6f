/*
 * Builds the texts for an account's trading day from its limits, its day figure and its day
 * restriction, each function reading only the `AccountView` it is given plus `now`. `dayGaugeOf`
 * turns the day's result and the daily loss limit into a caption, a share and a tone.
 * `restrictionShownOf` pairs the end time, via `endText`, with `countdownText`. `pendingLimitText`
 * compares the limits waiting for the reset with those in force through a member pointer, so one
 * function serves every limit field.
 */
#include "ui/screens/card/day_display.h"

#include <chrono>
#include <cmath>

#include <QDateTime>
#include <QTimeZone>

#include "domain/restriction/day_restriction.h"
#include "ui/format/formatters.h"
#include "ui/screens/card/protection_rules.h"

namespace veltrane::ui {

namespace {

// A minus that reads as one, not a hyphen; a no-break space keeps a number and its sign or unit
// on one line.
constexpr char16_t kMinus = u'\u2212';
constexpr char16_t kNoBreak = u'\u00A0';

// QDateTime takes milliseconds since the epoch, whatever the Timestamp's own tick is.
qint64 epochMsOf(Timestamp t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

// Formats the magnitude and puts the true minus in front, so a negative amount never shows
// formatMoney's own sign.
QString negative(const Decimal& amount) {
    const QString digits = formatMoney(amount.abs());
    return amount.isNegative() ? QString(kMinus) + digits : digits;
}

// "02:00 (00:00 UTC)": the instant on the computer's clock face and on the day's own.
QString endText(const L& texts, Timestamp end) {
    // The same instant read twice, so the local and UTC clock faces can differ, e.g. 02:00 and
    // 00:00 two hours east of UTC.
    const qint64 ms = epochMsOf(end);
    const QString local = QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("HH:mm"));
    const QString utc = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()).toString(QStringLiteral("HH:mm"));
    return texts.text(QT_TRID_NOOP("restrictedEnd")).arg(local, utc);
}

}  // namespace

std::optional<DayGauge> dayGaugeOf(const L& texts, const AccountView& view) {
    if (!view.limits.hasDailyLossLimit()) return std::nullopt;
    const Decimal& limit = *view.limits.maxDailyLoss;
    const std::optional<DayFigure>& figure = view.dayFigure;
    // A missing figure, or one without today's result, keeps share at -1 and the muted tone; only
    // the caption says whether it has been unknown since a time or has never arrived.
    if (!figure || !figure->today) {
        DayGauge gauge;
        if (figure && figure->unknownSince) {
            gauge.text = texts.text(QT_TRID_NOOP("dayGaugeUnknown")).arg(formatTime(*figure->unknownSince));
        } else {
            gauge.text = texts.text(QT_TRID_NOOP("dayGaugeNotYet"));
        }
        return gauge;
    }
    const std::optional<Decimal> share = day::lossShare(figure->today, view.limits);
    // No loss share counts as 0. Example: share 0.625 gives percent 62 (floored, never rounded up)
    // and the warning tone, since it is at least 0.5 but under 0.8.
    const double ratio = share ? share->toDouble() : 0.0;
    const int percent = static_cast<int>(std::floor(ratio * 100.0));
    DayGauge gauge;
    gauge.share = ratio;
    gauge.tone = ratio >= 0.8 ? Tone::negative : ratio >= 0.5 ? Tone::warning : Tone::positive;
    // The limit is negated before formatting, so a limit of 500 reads as −500.00 USDT beside the
    // day's result.
    gauge.text = texts.text(QT_TRID_NOOP("dayGauge"))
                     .arg(negative(*figure->today), negative(-limit) + kNoBreak + QStringLiteral("USDT"),
                          QString::number(percent) + kNoBreak + u'%', formatTime(figure->asOf));
    return gauge;
}

QString countdownText(const L& texts, Timestamp now, Timestamp end) {
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(end - now).count();
    // Any end less than a minute away, or already passed (a negative count), reads as under a
    // minute.
    if (left < 60) return texts.text(QT_TRID_NOOP("countdownUnderMinute"));
    const long long hours = left / 3600;
    const long long minutes = (left % 3600) / 60;
    if (hours == 0) return texts.text(QT_TRID_NOOP("countdownMinutes")).arg(minutes);
    // Example: 18720 s left gives 5 hours and (18720 % 3600) / 60 = 12 minutes.
    return texts.text(QT_TRID_NOOP("countdownHours")).arg(hours).arg(minutes);
}

std::optional<RestrictionShown> restrictionShownOf(const L& texts, const AccountView& view, Timestamp now) {
    const std::optional<day::Restriction>& r = view.day.restriction;
    if (!r || !r->activeAt(now)) return std::nullopt;
    RestrictionShown shown;
    shown.chip = texts.text(QT_TRID_NOOP("restrictedChip")).arg(endText(texts, r->end), countdownText(texts, now, r->end));
    // Any reason other than the daily loss is shown as a break.
    shown.reason = r->reason == day::Reason::dailyLoss ? texts.text(QT_TRID_NOOP("restrictedByLoss"))
                                                       : texts.text(QT_TRID_NOOP("restrictedByBreak"));
    return shown;
}

std::optional<QString> pendingLimitText(const L& texts, const AccountView& view,
                                        const std::optional<Decimal> RiskLimits::*field) {
    const std::optional<RiskLimits>& pending = view.day.pendingLimits;
    // With no pending limits, or a pending value that sameLimit finds equal to the one in force,
    // there is no note.
    if (!pending || sameLimit((*pending).*field, view.limits.*field)) return std::nullopt;
    // The field shows the value asked for; the note says what acts until the reset.
    const std::optional<Decimal>& value = view.limits.*field;
    // A value in force that is absent or not above zero means the limit is off until the reset.
    const QString amount = value && value->isPositive() ? formatMoney(*value) + kNoBreak + QStringLiteral("USDT")
                                                        : texts.text(QT_TRID_NOOP("limitPendingOff"));
    return texts.text(QT_TRID_NOOP("limitPending")).arg(amount);
}

// A break ends at the next day reset after `now`.
QString breakEndText(const L& texts, Timestamp now) { return endText(texts, day::nextReset(now)); }

}  // namespace veltrane::ui
