// The rules behind the account card and the sidebar: column fitting, usage
// colours, order marking and price text, staleness and the look of events.
#include "ui/screens/card/card_rules.h"

#include <chrono>
#include <cmath>
#include <limits>

#include <QDateTime>
#include <QLocale>

#include <gtest/gtest.h>

#include "ui/format/formatters.h"
#include "ui/format/message_text.h"
#include "ui/l10n/texts.h"
#include "ui/screens/card/protection_state.h"
#include "ui/theme/app_icons.h"
#include "../qstring_printer.h"

using namespace veltrane;
using namespace veltrane::ui;
using namespace std::chrono_literals;

namespace {

// Tests the card rule functions, each with inputs built here. Decimals come from d() and texts
// from lookupL. Most account cases start from protectingView() and change one field, so a failure
// points at that field. Table-driven tests run each case through the same assertion and name the
// case in the failure message. Every time-dependent rule gets an explicit now. The tests build
// that instant from a fixed epoch second or from local noon of a fixed day, so results do not
// follow the wall clock.
Decimal d(const char* s) { return Decimal::fromString(s); }

// English text table, the language most expected strings in these tests are written in.
const L& en() { return lookupL(QStringLiteral("en")); }

// Base account for the marking and usage tests: credentials present and connected, a 10 000
// position limit and a 5 000 entry limit. Tests derive variants by copying it and changing one
// field.
AccountView protectingView() {
    AccountView v;
    v.id = "a";
    v.hasCredentials = true;
    v.connection = ConnectionState::connected;
    v.limits.maxPositionValue = d("10000");
    v.limits.maxEntryValue = d("5000");
    return v;
}

using Keys = std::vector<TableColumn::Key>;

// Reduces fitted columns to their keys so whole layouts compare with one EXPECT_EQ.
Keys keys(const std::vector<MiniColumn>& columns) {
    Keys out;
    for (const auto& c : columns) out.push_back(c.key);
    return out;
}

}  // namespace

TEST(FitColumns, PositionsKeepTheSizeColumnFrom624) {
    // 624 is the first width at which Size joins the position table. At 623 only the never-dropped
    // Value and Pnl remain.
    EXPECT_EQ(keys(positionColumns(623)), (Keys{TableColumn::Value, TableColumn::Pnl}));
    EXPECT_EQ(keys(positionColumns(624)), (Keys{TableColumn::Size, TableColumn::Value, TableColumn::Pnl}));
    // A width far below any threshold still returns the columns that are never dropped, not an
    // empty table.
    EXPECT_EQ(keys(positionColumns(100)), (Keys{TableColumn::Value, TableColumn::Pnl})) << "never-dropped columns stay";
}

TEST(FitColumns, OrdersDropSizeThenPrice) {
    // Orders lose Size first and then Price. Price returns at 548 and Size at 644, so each
    // boundary is checked from both sides.
    EXPECT_EQ(keys(orderColumns(547)), (Keys{TableColumn::Value}));
    EXPECT_EQ(keys(orderColumns(548)), (Keys{TableColumn::Price, TableColumn::Value}));
    EXPECT_EQ(keys(orderColumns(643)), (Keys{TableColumn::Price, TableColumn::Value}));
    EXPECT_EQ(keys(orderColumns(644)), (Keys{TableColumn::Size, TableColumn::Price, TableColumn::Value}));
}

TEST(FitColumns, EqualPrioritiesDropTheFirstAndOneColumnAlwaysRemains) {
    const std::vector<MiniColumn> columns = {
        {TableColumn::Size, 100, 1}, {TableColumn::Price, 100, 1}, {TableColumn::Value, 100, 1}};
    // With all three priorities equal, 374 fits two of the columns. The dropped one is the first
    // listed, Size, so ties fall in list order.
    EXPECT_EQ(keys(fitColumns(columns, 150 + 112 * 2)), (Keys{TableColumn::Price, TableColumn::Value}));
    // At zero width only the last column, Value, survives, so the table never ends up empty.
    EXPECT_EQ(keys(fitColumns(columns, 0)), (Keys{TableColumn::Value}));
}

TEST(Usage, RedFrom90AmberFrom70) {
    // Below 0.7 the caller's own tone comes back unchanged, whether ink or muted.
    EXPECT_EQ(usageTone(0.69, Tone::ink), Tone::ink);
    EXPECT_EQ(usageTone(0.69, Tone::muted), Tone::muted);
    EXPECT_EQ(usageTone(0.7, Tone::ink), Tone::warning);
    EXPECT_EQ(usageTone(0.9, Tone::muted), Tone::negative);
    EXPECT_EQ(usageTone(1.2, Tone::ink), Tone::negative);
    // NaN fails both threshold comparisons, so it falls through to the base tone rather than a
    // warning.
    EXPECT_EQ(usageTone(std::numeric_limits<double>::quiet_NaN(), Tone::ink), Tone::ink);
    // The fill is clamped to 0..1 for drawing: 1.2 becomes 1.0, a negative becomes 0, NaN becomes
    // 0, and in-range values pass through.
    EXPECT_DOUBLE_EQ(usageFill(1.2), 1.0);
    EXPECT_DOUBLE_EQ(usageFill(-0.1), 0.0);
    EXPECT_DOUBLE_EQ(usageFill(std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_DOUBLE_EQ(usageFill(0.7), 0.7);
}

TEST(Usage, NeedsAPositionLimitAboveZero) {
    AccountView v = protectingView();
    Position p;
    p.notional = d("9000");
    ASSERT_TRUE(positionUsage(v, p).has_value());
    // 9 000 notional over the 10 000 position limit gives 0.9.
    EXPECT_DOUBLE_EQ(*positionUsage(v, p), 0.9);
    // A zero limit must yield no usage instead of a division by zero. An absent limit also yields
    // none.
    v.limits.maxPositionValue = d("0");
    EXPECT_FALSE(positionUsage(v, p).has_value());
    v.limits.maxPositionValue.reset();
    EXPECT_FALSE(positionUsage(v, p).has_value());
}

// A leg over its limit reads "being cut" only while something really cuts it: the guard live on
// the account and the leg beyond the engine's tolerance, or a cut of its symbol just journalled.
TEST(LegLimitMark, CuttingOnlyWhileTheGuardActsOrACutWasJustMade) {
    const Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    // Each call builds a fresh view synced 2 s before now, so cases that edit their copy do not
    // affect one another.
    const auto live = [&] {
        AccountView v = protectingView();
        v.lastSyncAt = now - 2s;
        return v;
    };
    // A journalled position reduction of the given symbol, made the given time before now. The
    // success flag defaults to true.
    const auto cut = [&](Duration ago, const char* symbol, bool success = true) {
        return EnforcementEvent{now - ago, "a", symbol, EnforcementKind::positionReduced, "cut", success};
    };
    struct Case {
        const char* name;
        AccountView view;
        const char* notional;
        LegLimitMark expected;
    };
    AccountView off = live();
    off.limits.enabled = false;
    AccountView stale = live();
    // 30 s without a sync makes the data stale, which alone stops the guard from counting as live.
    stale.lastSyncAt = now - 30s;
    AccountView noLimit = live();
    noLimit.limits.maxPositionValue.reset();
    AccountView staleJustCut = stale;
    // A cut 20 s ago still reads as cutting even on stale data. The 61 s case does not, so the
    // recent-cut window ends between those two ages.
    staleJustCut.events = {cut(20s, "BTCUSDT")};
    AccountView offCutLongAgo = off;
    offCutLongAgo.events = {cut(61s, "BTCUSDT")};
    AccountView offOtherSymbolCut = off;
    offOtherSymbolCut.events = {cut(5s, "ETHUSDT")};
    AccountView offCutFailed = off;
    offCutFailed.events = {cut(5s, "BTCUSDT", false)};
    AccountView offJustCutUnder = off;
    offJustCutUnder.events = {cut(5s, "BTCUSDT")};
    const Case cases[] = {
        {"at the limit", live(), "10000", LegLimitMark::under},
        {"no position limit", noLimit, "50000", LegLimitMark::under},
        {"live, well over", live(), "12000", LegLimitMark::cutting},
        {"live, within the tolerance", live(), "10050", LegLimitMark::over},
        {"live, just past the tolerance", live(), "10050.01", LegLimitMark::cutting},
        {"switch off", off, "12000", LegLimitMark::over},
        {"data stale", stale, "12000", LegLimitMark::over},
        {"stale, a cut 20 s ago", staleJustCut, "12000", LegLimitMark::cutting},
        {"off, the cut over a minute ago", offCutLongAgo, "12000", LegLimitMark::over},
        {"off, a cut of another symbol", offOtherSymbolCut, "12000", LegLimitMark::over},
        {"off, the cut failed", offCutFailed, "12000", LegLimitMark::over},
        {"just cut and now under", offJustCutUnder, "9000", LegLimitMark::under},
    };
    // Every case uses a BTCUSDT leg, so the ETHUSDT cut shows that only a cut of the leg's own
    // symbol counts.
    for (const Case& c : cases) {
        Position leg;
        leg.symbol = "BTCUSDT";
        leg.notional = d(c.notional);
        EXPECT_EQ(legLimitMarkOf(c.view, leg, now), c.expected) << c.name;
    }
    // Under carries no label, so the row shows nothing.
    EXPECT_EQ(legLimitMarkText(en(), LegLimitMark::under), QString());
    EXPECT_EQ(legLimitMarkText(en(), LegLimitMark::over), QStringLiteral("Over the limit"));
    EXPECT_EQ(legLimitMarkText(en(), LegLimitMark::cutting), QStringLiteral("Over the limit — cutting"));
}

TEST(CardHeader, EquityAndLastUpdate) {
    EXPECT_EQ(equityText(en(), std::nullopt), QStringLiteral("—"));
    // The thousands separator is a narrow no-break space and the unit is joined by a no-break
    // space, so the amount cannot wrap between its parts.
    EXPECT_EQ(equityText(en(), d("15234.56")), QStringLiteral("15\u202F234.56\u00A0USDT")) << "never broken apart";
    const QDateTime noon(QDate(2026, 12, 17), QTime(12, 0));
    const auto at = [&](qint64 secondsFromNoon) {
        return Timestamp(std::chrono::milliseconds(noon.addSecs(secondsFromNoon).toMSecsSinceEpoch()));
    };
    const Timestamp now = at(0);
    EXPECT_EQ(lastUpdateText(en(), std::nullopt, now), QStringLiteral("No update yet"));
    EXPECT_EQ(lastUpdateText(en(), at(-5), now), QStringLiteral("Updated ") + formatTime(at(-5)));
    // Thirteen hours before noon is 23:00 the previous day. The text then carries the same date
    // prefix that event rows use, ahead of the time.
    const QString yesterday = lastUpdateText(en(), at(-13 * 3600), now);
    EXPECT_EQ(yesterday, QStringLiteral("Updated ") + eventDateOf(en(), at(-13 * 3600), now) + QStringLiteral(" ") +
                             formatTime(at(-13 * 3600)));
    EXPECT_TRUE(yesterday.contains(QStringLiteral("16"))) << yesterday.toStdString();
    // The prefix word follows the interface language while the time part stays the same.
    EXPECT_EQ(lastUpdateText(lookupL(QStringLiteral("de")), at(-5), now),
              QStringLiteral("Aktualisiert ") + formatTime(at(-5)));
}

TEST(OrderMarking, OverTheEntryLimitOnlyForAnEntryAboveIt) {
    AccountView v = protectingView();  // entry limit 5 000
    OpenOrder o;
    o.side = OrderSide::buy;
    // The marking is strict: 5 000.01 is over the 5 000 entry limit, exactly 5 000 is not.
    EXPECT_TRUE(orderOverEntryLimit(v, o, d("5000.01")));
    EXPECT_FALSE(orderOverEntryLimit(v, o, d("5000"))) << "at the limit is within it";
    // A zero third argument is treated as unknown and never marks the order.
    EXPECT_FALSE(orderOverEntryLimit(v, o, d("0"))) << "no known price, never marked";
    o.reduceOnly = true;
    EXPECT_FALSE(orderOverEntryLimit(v, o, d("5000.01"))) << "reduce-only never counts as an entry";
    o.reduceOnly = false;
    // Disabled limits and an absent entry limit each stop the marking, independently of the
    // amount.
    v.limits.enabled = false;
    EXPECT_FALSE(orderOverEntryLimit(v, o, d("5000.01")));
    v.limits.enabled = true;
    v.limits.maxEntryValue.reset();
    EXPECT_FALSE(orderOverEntryLimit(v, o, d("5000.01")));
}

TEST(OrderMarking, PriceLabelAndValueLabel) {
    OpenOrder o;
    o.price = d("63500.5");
    o.triggerPrice = d("64000");
    // A limit price is shown with two decimals and the narrow-space grouping.
    EXPECT_EQ(orderPriceLabel(en(), o), QStringLiteral("63\u202F500.50"));
    o.price.reset();
    // When only a trigger is set, its value is shown prefixed with ≈. With neither price set, the
    // localized market word is shown.
    EXPECT_EQ(orderPriceLabel(en(), o), QStringLiteral("≈64\u202F000.00")) << "a conditional order with only a trigger";
    o.triggerPrice.reset();
    EXPECT_EQ(orderPriceLabel(en(), o), en().orderMarket());
    // A zero value shows a dash rather than 0.
    EXPECT_EQ(orderValueLabel(d("0")), QStringLiteral("—"));
    EXPECT_EQ(orderValueLabel(d("5000.01")), QStringLiteral("5\u202F000.01"));
}

TEST(Staleness, FromFifteenSecondsOn) {
    const Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    // An account never synced gets no staleness notice at all, not an infinite age.
    EXPECT_FALSE(staleSeconds(std::nullopt, now).has_value()) << "never synchronised: no notice";
    // 14.9 s is still fresh; from 15 s the age is reported in whole seconds.
    EXPECT_FALSE(staleSeconds(now - 14900ms, now).has_value());
    ASSERT_TRUE(staleSeconds(now - 15s, now).has_value());
    EXPECT_EQ(*staleSeconds(now - 15s, now), 15);
    EXPECT_EQ(*staleSeconds(now - 3h, now), 3 * 3600);

    // Ages under 60 use seconds and ages under 3 600 use whole minutes, so 3 599 gives 59 minutes.
    // From an hour on, the text is a fixed phrase with no count, the same for one hour and for
    // three.
    EXPECT_EQ(ageText(en(), 15), en().secondsShort(15));
    EXPECT_EQ(ageText(en(), 59), en().secondsShort(59));
    EXPECT_EQ(ageText(en(), 60), en().minutesShort(1));
    EXPECT_EQ(ageText(en(), 3599), en().minutesShort(59));
    EXPECT_EQ(ageText(en(), 3600), en().hoursMore());
    EXPECT_EQ(ageText(en(), 3 * 3600), QStringLiteral("over an hour"));
}

TEST(Events, IconAndColourByKind) {
    // `text`: the row's colour. A journal read down the list stops at what did not work: a failed
    // action or an error in red, an outcome not known in amber; the rest reads as plain text.
    struct Case {
        EnforcementKind kind;
        bool success;
        QString glyph;
        Tone tone;
        Tone text;
    };
    const Case cases[] = {
        {EnforcementKind::positionReduced, true, AppIcons::compress(), Tone::positive, Tone::ink},
        {EnforcementKind::positionReduced, false, AppIcons::compress(), Tone::negative, Tone::negative},
        {EnforcementKind::orderShrunk, true, AppIcons::unfoldLess(), Tone::positive, Tone::ink},
        {EnforcementKind::orderCancelled, false, AppIcons::noEntry(), Tone::negative, Tone::negative},
        {EnforcementKind::limitHitNoAction, true, AppIcons::info(), Tone::warning, Tone::ink},
        {EnforcementKind::limitHitNoAction, false, AppIcons::info(), Tone::warning, Tone::negative},
        {EnforcementKind::outcomeUnknown, true, AppIcons::sync(), Tone::warning, Tone::warning},
        {EnforcementKind::outcomeUnknown, false, AppIcons::sync(), Tone::warning, Tone::warning},
        {EnforcementKind::entryFilledFirst, true, AppIcons::bolt(), Tone::warning, Tone::ink},
        {EnforcementKind::accountChanged, true, AppIcons::swap(), Tone::warning, Tone::ink},
        // A line about the account that reports no failure (the link back, a restriction begun
        // or ended) is information; a failed one is an error.
        {EnforcementKind::error, true, AppIcons::info(), Tone::muted, Tone::ink},
        {EnforcementKind::error, false, AppIcons::error(), Tone::negative, Tone::negative},
    };
    // Only kind and success are set, so the look depends on nothing else in the event.
    for (const auto& c : cases) {
        EnforcementEvent e;
        e.kind = c.kind;
        e.success = c.success;
        const EventLook look = eventLookOf(e);
        EXPECT_EQ(look.glyph, c.glyph) << static_cast<int>(c.kind);
        EXPECT_EQ(look.tone, c.tone) << static_cast<int>(c.kind) << " success " << c.success;
        EXPECT_EQ(look.text, c.text) << static_cast<int>(c.kind) << " success " << c.success;
    }
}

TEST(Events, ADateOnlyOnRowsOfAnotherDayInTheInterfaceLanguage) {
    // Local noon of a fixed day, so that an hour either way stays on it in any time zone.
    const QDateTime noon(QDate(2026, 12, 17), QTime(12, 0));
    const auto at = [&](qint64 secondsFromNoon) {
        return Timestamp(std::chrono::milliseconds(noon.addSecs(secondsFromNoon).toMSecsSinceEpoch()));
    };
    const Timestamp now = at(0);
    EXPECT_EQ(eventDateOf(en(), at(-3600), now), QString()) << "earlier today";
    // One second after midnight is still today and gets no date. One second before midnight,
    // checked below, is yesterday.
    EXPECT_EQ(eventDateOf(en(), at(-12 * 3600 + 1), now), QString()) << "just after midnight";
    const QDate yesterday(2026, 12, 16);
    for (const char* code : {"en", "de", "ja", "hi"}) {
        SCOPED_TRACE(code);
        // The date must equal the locale's own short date format for that language. It must also
        // contain the day number 16 in all four locales.
        const QString shown = eventDateOf(lookupL(QString::fromLatin1(code)), at(-12 * 3600 - 1), now);
        EXPECT_EQ(shown, QLocale(QString::fromLatin1(code)).toString(yesterday, QLocale::ShortFormat))
            << "just before midnight";
        EXPECT_TRUE(shown.contains(QStringLiteral("16"))) << shown.toStdString();
    }
    // The same day rendered for two languages must differ, which proves the language reaches the
    // formatting.
    EXPECT_NE(eventDateOf(lookupL(QStringLiteral("de")), at(-24 * 3600), now),
              eventDateOf(lookupL(QStringLiteral("en")), at(-24 * 3600), now))
        << "each language writes a date its own way";
}

TEST(Events, TheHeaderSaysHowManyOfAllTheListShows) {
    // When the list shows everything, the header gives one number. Otherwise it gives shown of
    // total in the interface language.
    EXPECT_EQ(eventCountText(en(), 0, 0), QStringLiteral("0"));
    EXPECT_EQ(eventCountText(en(), 20, 20), QStringLiteral("20"));
    EXPECT_EQ(eventCountText(en(), 20, 21), QStringLiteral("20 of 21"));
    EXPECT_EQ(eventCountText(lookupL(QStringLiteral("de")), 20, 500), QStringLiteral("20 von 500"));
}

TEST(Events, AChangeOfAccountIsSaidInTheInterfaceLanguage) {
    EnforcementEvent e;
    e.kind = EnforcementKind::accountChanged;
    // The stored sentence is in another language on purpose. An account change must ignore it in
    // favour of the localized text.
    e.message = "Ключи указывают на другой аккаунт";
    EXPECT_EQ(eventMessageOf(lookupL(QStringLiteral("de")), e), lookupL(QStringLiteral("de")).eventAccountChanged());
    e.kind = EnforcementKind::orderShrunk;
    // With no message data and another kind, the stored message is returned unchanged.
    EXPECT_EQ(eventMessageOf(lookupL(QStringLiteral("de")), e), QString::fromStdString(e.message))
        << "a line without message data is shown as stored";
}

// Message data rendered in the interface language; what this version cannot render shows the
// stored sentence.
TEST(Events, MessagesAndTheLastErrorAreSaidInTheInterfaceLanguage) {
    // A connect failure wrapping an exchange timeout with a duration. The nesting checks that
    // inner messages are rendered too.
    const Message timeout = Message("connect.failed").withMessage("failure", Message("exchange.timeout").withDuration("timeout", 10000));
    // An id the text tables do not know, so rendering has to fall back to the stored sentence.
    const Message unknown = Message("something.fromANewerVersion").withText("symbol", "BTCUSDT");
    struct Case {
        const char* name;
        Message data;
        const char* stored;
        const char* de;
        const char* ja;
    };
    const Case cases[] = {
        {"rendered", timeout, "Подключение не удалось: таймаут 10s", nullptr, nullptr},
        {"unknown id", unknown, "Что-то новое", "Что-то новое", "Что-то новое"},
        {"no data", Message(), "Ордер снят", "Ордер снят", "Ордер снят"},
    };
    // For each case the same expectation holds for the event row, the last-error text and the
    // protection-state line. The last line wraps the text in the localized error prefix.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnforcementEvent e;
        e.kind = EnforcementKind::error;
        e.message = c.stored;
        e.messageData = c.data;
        AccountView v = protectingView();
        v.lastError = c.stored;
        // Error data is set only when present, so the empty-data case leaves the view's optional
        // unset.
        if (!c.data.empty()) v.lastErrorData = c.data;
        for (const char* code : {"de", "ja"}) {
            const L& texts = lookupL(QString::fromLatin1(code));
            const char* expected = std::string_view(code) == "de" ? c.de : c.ja;
            // A null expectation means the message renders. The wanted text is then computed with
            // messageText for that language, not a fixed string.
            const QString want = expected ? QString::fromUtf8(expected) : messageText(c.data, texts);
            EXPECT_EQ(eventMessageOf(texts, e), want) << code;
            EXPECT_EQ(lastErrorText(texts, v), want) << code;
            EXPECT_EQ(protectionStateInfo(texts, v, ProtectionContext{}).text, texts.text("errorPrefix").arg(want)) << code;
        }
    }
    // The rendered case really is German and Japanese, not the stored sentence.
    EXPECT_FALSE(messageText(timeout, lookupL(QStringLiteral("de"))).contains(QStringLiteral("таймаут")));
    // Distinct German and Japanese output confirms the language table, not the stored text, drives
    // the rendering.
    EXPECT_NE(messageText(timeout, lookupL(QStringLiteral("de"))), messageText(timeout, lookupL(QStringLiteral("ja"))));
    // The base view carries no last error, so the text is empty.
    EXPECT_EQ(lastErrorText(en(), protectingView()), QString()) << "no error, no text";
}
