// How an account's day reads on every surface: the gauge against the daily loss limit, the
// Restricted chip and its countdown, the limits waiting for the reset.
#include "ui/screens/card/day_display.h"

#include <chrono>

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

#include "ui/l10n/app_language.h"
#include "../qstring_printer.h"

using namespace veltrane;
using namespace veltrane::ui;
using namespace std::chrono_literals;

namespace {

Decimal d(const char* s) { return Decimal::fromString(s); }
// Every expected string below is English, so each call takes the "en" table.
const L& en() { return lookupL(QStringLiteral("en")); }

// 2026-03-14 18:47:48 UTC: 5 h 12 min 12 s before the next reset.
const Timestamp kNow = Timestamp(std::chrono::sys_days(std::chrono::year(2026) / 3 / 14).time_since_epoch()) + 18h +
                       47min + 48s;
// The next midnight UTC: 18:47:48 plus 5 h 12 min 12 s is exactly 24:00:00, the end a daily-loss
// restriction runs to.
const Timestamp kReset = Timestamp(std::chrono::sys_days(std::chrono::year(2026) / 3 / 15).time_since_epoch());

// Uses the test machine's local zone, as the chip does, so the expectation holds wherever the test
// runs.
QString localHm(Timestamp t) {
    return QDateTime::fromMSecsSinceEpoch(std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count())
        .toString(QStringLiteral("HH:mm"));
}
QString localHms(Timestamp t) {
    return QDateTime::fromMSecsSinceEpoch(std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count())
        .toString(QStringLiteral("HH:mm:ss"));
}

// The 10000 position limit is what the pending-limit test shows as the value acting until the
// reset.
AccountView withLossLimit(const char* limit) {
    AccountView v;
    v.id = "a";
    v.limits.maxPositionValue = d("10000");
    v.limits.maxDailyLoss = d(limit);
    return v;
}

}  // namespace

// The share is the loss over the limit, and a profit counts as no loss: −312.40 / 500 = 0.6248,
// and 120.5 gives 0. The percent truncates, so 0.49998 reads 49 %. It is not capped, so −550 reads
// 110 %. The tone goes from positive to warning to negative as the share grows.
TEST(DayGauge, ReadsTheDayAgainstTheLimitWithItsShareAndTone) {
    struct Case {
        const char* today;
        double share;
        Tone tone;
        QString text;
    };
    const QString asOf = localHms(kNow);
    const Case cases[] = {
        {"0", 0.0, Tone::positive, QString::fromUtf16(u"Today 0.00 / −500.00\u00A0USDT · 0\u00A0% · as of ") + asOf},
        {"120.5", 0.0, Tone::positive, QString::fromUtf16(u"Today 120.50 / −500.00\u00A0USDT · 0\u00A0% · as of ") + asOf},
        {"-312.40", 0.6248, Tone::warning, QString::fromUtf16(u"Today −312.40 / −500.00\u00A0USDT · 62\u00A0% · as of ") + asOf},
        {"-249.99", 0.49998, Tone::positive, QString::fromUtf16(u"Today −249.99 / −500.00\u00A0USDT · 49\u00A0% · as of ") + asOf},
        {"-400", 0.8, Tone::negative, QString::fromUtf16(u"Today −400.00 / −500.00\u00A0USDT · 80\u00A0% · as of ") + asOf},
        {"-550", 1.1, Tone::negative, QString::fromUtf16(u"Today −550.00 / −500.00\u00A0USDT · 110\u00A0% · as of ") + asOf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today);
        AccountView v = withLossLimit("500");
        // The fields are the amount, the moment shown after "as of" and the moment the amount
        // became unknown, which is empty while the amount is known.
        v.dayFigure = DayFigure{d(c.today), kNow, std::nullopt};
        const auto gauge = dayGaugeOf(en(), v);
        ASSERT_TRUE(gauge.has_value());
        EXPECT_NEAR(gauge->share, c.share, 1e-9);
        EXPECT_EQ(gauge->tone, c.tone);
        // Exact code points matter here: U+2212 for minus, and no-break spaces before USDT and %.
        EXPECT_EQ(gauge->text, c.text);
    }
}

// A negative share, which no loss can give, marks both a figure never measured and one that was
// lost, so neither reads as a calm zero.
TEST(DayGauge, AnUnknownDayIsSaidAsUnknownNeverAsZero) {
    AccountView v = withLossLimit("500");
    const auto notYet = dayGaugeOf(en(), v);
    ASSERT_TRUE(notYet.has_value());
    EXPECT_EQ(notYet->text, QStringLiteral("Today —, not measured yet"));
    EXPECT_LT(notYet->share, 0);

    // The text names the unknown-since time, not the older measurement time.
    v.dayFigure = DayFigure{std::nullopt, kNow - 5min, kNow - 1min};
    const auto unknown = dayGaugeOf(en(), v);
    ASSERT_TRUE(unknown.has_value());
    EXPECT_EQ(unknown->text, QStringLiteral("Today —, unknown since ") + localHms(kNow - 1min));
    EXPECT_LT(unknown->share, 0);
    EXPECT_EQ(unknown->tone, Tone::muted);

    // Without a daily loss limit (none, or zero) there is no gauge at all.
    for (std::optional<Decimal> limit : {std::optional<Decimal>(), std::optional<Decimal>(d("0"))}) {
        v.limits.maxDailyLoss = limit;
        EXPECT_FALSE(dayGaugeOf(en(), v).has_value());
    }
}

// Seconds drop: 5 h 12 min 12 s reads "5 h 12 min" and a whole hour keeps "0 min". Under an hour
// the hours go, and below 60 s it reads "under 1 min", never 0.
TEST(Restriction, TheChipNamesTheEndInLocalAndUtcTimeAndCountsDown) {
    struct Case {
        Duration left;
        const char* countdown;
    };
    const Case cases[] = {
        {5h + 12min + 12s, "5 h 12 min"}, {1h, "1 h 0 min"},   {59min + 59s, "59 min"},
        {60s, "1 min"},                   {59s, "under 1 min"}, {1s, "under 1 min"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countdown);
        // Now is set to kReset minus the case's time left, so that is exactly the remaining time.
        EXPECT_EQ(countdownText(en(), kReset - c.left, kReset), QString::fromLatin1(c.countdown));
    }

    AccountView v = withLossLimit("500");
    EXPECT_FALSE(restrictionShownOf(en(), v, kNow).has_value()) << "not restricted";
    day::Restriction r;
    r.reason = day::Reason::dailyLoss;
    r.start = kNow - 1h;
    r.end = kReset;
    v.day.restriction = r;
    const auto shown = restrictionShownOf(en(), v, kNow);
    ASSERT_TRUE(shown.has_value());
    // kNow is 5 h 12 min 12 s before kReset, so the countdown reads "5 h 12 min". The UTC end in
    // brackets is fixed; the local one follows the machine.
    EXPECT_EQ(shown->chip, QStringLiteral("Restricted until %1 (00:00 UTC) · 5 h 12 min").arg(localHm(kReset)));
    EXPECT_TRUE(shown->reason.startsWith(QStringLiteral("The day’s loss reached the daily loss limit")));

    v.day.restriction->reason = day::Reason::takeBreak;
    v.day.restriction->end = kNow + 1h;
    const auto onBreak = restrictionShownOf(en(), v, kNow);
    ASSERT_TRUE(onBreak.has_value());
    // One hour after 18:47:48 is 19:47 UTC with the seconds dropped, and exactly "1 h 0 min"
    // remains.
    EXPECT_EQ(onBreak->chip, QStringLiteral("Restricted until %1 (19:47 UTC) · 1 h 0 min").arg(localHm(kNow + 1h)));
    EXPECT_TRUE(onBreak->reason.startsWith(QStringLiteral("You are taking a break")));
    // The end is exclusive: at that moment the restriction is already over.
    EXPECT_FALSE(restrictionShownOf(en(), v, kNow + 1h).has_value()) << "over at its end";
}

TEST(Restriction, AWaitingLimitSaysWhatActsUntilTheReset) {
    AccountView v = withLossLimit("500");
    EXPECT_FALSE(pendingLimitText(en(), v, &RiskLimits::maxPositionValue).has_value());
    RiskLimits wish = v.limits;
    wish.maxPositionValue = d("20000");  // looser
    wish.maxDailyLoss.reset();           // off
    v.day.pendingLimits = wish;
    // The current 10000 is shown with U+202F as the thousands separator, because the looser wish
    // waits for the reset.
    EXPECT_EQ(pendingLimitText(en(), v, &RiskLimits::maxPositionValue),
              QString::fromUtf16(u"Applies after the reset; until then 10\u202F000.00\u00A0USDT"));
    // Turning the loss limit off also waits, so 500 still acts until then.
    EXPECT_EQ(pendingLimitText(en(), v, &RiskLimits::maxDailyLoss),
              QString::fromUtf16(u"Applies after the reset; until then 500.00\u00A0USDT"));
    EXPECT_FALSE(pendingLimitText(en(), v, &RiskLimits::maxEntryValue).has_value()) << "the same in the wish";

    // A limit that was off and waits to be set reads "off" until then.
    v.limits.maxEntryValue.reset();
    v.day.pendingLimits->maxEntryValue = d("5000");
    EXPECT_EQ(pendingLimitText(en(), v, &RiskLimits::maxEntryValue), QStringLiteral("Applies after the reset; until then off"));
}
