// The protection section's day: the daily loss limit and its gauge, "Take a break" with its
// confirmation, and an account held to exits, driven through the real QML.
#include "section_rig.h"

#include <QDateTime>

#include "qstring_printer.h"

using namespace veltrane;
using namespace veltrane::ui;
using veltrane::testing::kSectionNow;
using veltrane::testing::waitFor;

namespace {

// Drives the protection section's daily loss limit, break dialog and restriction display through
// the real QML. Each test starts from a connected account with a 10000 position limit.
// restricted() adds a daily-loss restriction that began 30 minutes before kSectionNow and ends at
// the given time. Tests then publish new AccountView states in the registry's place and check the
// texts and calls that follow. The break dialog is found by object name among the window's
// children, and its buttons are looked up inside its contentItem.
AccountView account() {
    AccountView v;
    v.id = "acc-1";
    v.label = "Main";
    v.hasCredentials = true;
    v.connection = ConnectionState::connected;
    v.limits.maxPositionValue = "10000"_d;
    v.lastSyncAt = kSectionNow - std::chrono::seconds(1);
    return v;
}

AccountView restricted(AccountView v, Timestamp end) {
    day::Restriction r;
    r.reason = day::Reason::dailyLoss;
    r.start = kSectionNow - std::chrono::minutes(30);
    r.end = end;
    v.day.restriction = r;
    return v;
}

// Formats in local time as HH:mm:ss, the form the gauge text uses for its as-of time.
QString hms(Timestamp t) {
    return QDateTime::fromMSecsSinceEpoch(std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count())
        .toString(QStringLiteral("HH:mm:ss"));
}

class DaySectionTest : public veltrane::testing::SectionRig {
protected:
    QObject* popup(const char* name) const {
        for (QObject* o : window->findChildren<QObject*>()) {
            if (o->objectName() == QLatin1String(name)) return o;
        }
        return nullptr;
    }
    bool breakOpen() const {
        QObject* d = popup("breakDialog");
        return d && d->property("opened").toBool();
    }
    QQuickItem* inBreak(const char* name) const {
        QObject* d = popup("breakDialog");
        return d ? veltrane::testing::findItem(qvariant_cast<QQuickItem*>(d->property("contentItem")), QString::fromLatin1(name))
                 : nullptr;
    }
};

}  // namespace

TEST_F(DaySectionTest, TheDailyLossLimitIsAppliedLikeTheOthersAndItsGaugeReadsTheDay) {
    AccountView v = account();
    start({v}, 700, 900);
    EXPECT_FALSE(shown("dayGauge")) << "no gauge without a daily loss limit";
    // The amounts of the limit's meaning keep their unit on their line.
    EXPECT_TRUE(text("limitMeaning").contains(QString::fromUtf16(u"A 10\u202F000.00\u00A0USDT limit at 20x is 500.00\u00A0USDT")))
        << text("limitMeaning").toStdString();

    type("dailyLossLimitField", "500");
    ASSERT_TRUE(waitFor([&] { return shown("dirtyLine"); }));
    click("applyButton");
    ASSERT_TRUE(waitFor([&] { return commands.callsOf("updateLimits").size() == 1; }));
    // Only the daily loss limit changes; the call must still carry the other limits unchanged.
    EXPECT_EQ(commands.callsOf("updateLimits")[0].limits.maxDailyLoss, "500"_d);
    EXPECT_EQ(commands.callsOf("updateLimits")[0].limits.maxPositionValue, "10000"_d) << "the others as they were";

    // The registry applies it and measures the day.
    v.limits.maxDailyLoss = "500"_d;
    // A loss of 312.40 against 500 gives 312.40 / 500 = 0.6248 for the bar and 62 % in the text.
    v.dayFigure = DayFigure{"-312.40"_d, kSectionNow - std::chrono::seconds(3), std::nullopt};
    publish({v});
    ASSERT_TRUE(waitFor([&] { return shown("dayGauge"); }));
    EXPECT_FALSE(shown("dirtyLine"));
    EXPECT_EQ(text("dayGaugeText"),
              QString::fromUtf16(u"Today −312.40 / −500.00\u00A0USDT · 62\u00A0% · as of ") + hms(kSectionNow - std::chrono::seconds(3)));
    EXPECT_NEAR(item("dayGaugeBar")->property("value").toDouble(), 0.6248, 1e-9);

    // A failed measurement: unknown, never a zero.
    v.dayFigure = DayFigure{std::nullopt, kSectionNow - std::chrono::seconds(3), kSectionNow - std::chrono::seconds(1)};
    publish({v});
    ASSERT_TRUE(waitFor([&] { return text("dayGaugeText").startsWith(QStringLiteral("Today —, unknown since")); }));
    // With the figure unknown the bar sits empty while the text says unknown since.
    EXPECT_EQ(item("dayGaugeBar")->property("value").toDouble(), 0.0);
}

TEST_F(DaySectionTest, ABreakStartsOnlyFromItsConfirmationWithTheLengthChosen) {
    start({account()}, 700, 900);
    click("takeBreakButton");
    ASSERT_TRUE(waitFor([&] { return breakOpen(); }));
    ASSERT_TRUE(inBreak("breakCannotUndo"));
    EXPECT_TRUE(inBreak("breakCannotUndo")->isVisible());
    EXPECT_EQ(inBreak("breakCannotUndo")->property("text").toString(),
              QStringLiteral("This cannot be undone: the break runs to its end."));
    click(inBreak("breakCancel"));
    ASSERT_TRUE(waitFor([&] { return !breakOpen(); }));
    // An Escape after the dialog has closed must not start a break either.
    key(Qt::Key_Escape);
    EXPECT_TRUE(commands.callsOf("takeBreak").empty()) << "Cancel takes no break";

    // The default is the shortest.
    click("takeBreakButton");
    ASSERT_TRUE(waitFor([&] { return breakOpen(); }));
    click(inBreak("breakConfirm"));
    ASSERT_TRUE(waitFor([&] { return commands.callsOf("takeBreak").size() == 1; }));
    // Confirming without a choice sends the shortest length, "1h".
    EXPECT_EQ(commands.callsOf("takeBreak")[0].a, "1h");

    // Another length, chosen by its button.
    click("takeBreakButton");
    ASSERT_TRUE(waitFor([&] { return breakOpen(); }));
    click(inBreak("breakChoice_untilReset"));
    click(inBreak("breakConfirm"));
    ASSERT_TRUE(waitFor([&] { return commands.callsOf("takeBreak").size() == 2; }));
    EXPECT_EQ(commands.callsOf("takeBreak")[1].a, "untilReset");
}

TEST_F(DaySectionTest, WhileRestrictedTheSectionSaysUntilWhenAndLooserValuesWaitForTheReset) {
    // Ends 5 h 12 min 30 s after now; the chip drops the seconds and reads " · 5 h 12 min".
    const Timestamp end = kSectionNow + std::chrono::hours(5) + std::chrono::minutes(12) + std::chrono::seconds(30);
    AccountView v = restricted(account(), end);
    start({v}, 700, 900);
    // Expanded directly so the remove button is visible and its disabled state can be read.
    item("apiKeysSection")->setProperty("expanded", true);
    ASSERT_TRUE(waitFor([&] { return item("removeKeysButton")->isVisible(); }));
    ASSERT_TRUE(waitFor([&] { return shown("restrictionBox"); }));
    EXPECT_TRUE(text("protectionStatus").startsWith(QStringLiteral("Protection is working · exits only")));
    EXPECT_TRUE(text("restrictionReason").startsWith(QStringLiteral("The day’s loss reached the daily loss limit")));
    // The chip the card's header shows.
    const QString chip = card()->protection()->restrictionChip();
    EXPECT_TRUE(chip.startsWith(QStringLiteral("Restricted until "))) << chip.toStdString();
    EXPECT_TRUE(chip.endsWith(QStringLiteral(" · 5 h 12 min"))) << chip.toStdString();
    EXPECT_FALSE(item("removeKeysButton")->isEnabled()) << "keys stay while restricted";

    // Tighter applies as usual; looser says it will wait.
    type("positionLimitField", "\b\b\b\b\b8000");
    ASSERT_TRUE(waitFor([&] { return shown("dirtyLine"); }));
    EXPECT_FALSE(text("dirtyText").contains(QStringLiteral("wait for the reset")));
    type("positionLimitField", "\b\b\b\b20000");
    ASSERT_TRUE(waitFor([&] { return text("dirtyText").contains(QStringLiteral("looser ones wait for the reset")); }));
    click("applyButton");
    ASSERT_TRUE(waitFor([&] { return commands.callsOf("updateLimits").size() == 1; }));

    // The registry holds the loosening back as pending: the field keeps the wish, nothing is left
    // unapplied, and its note says what acts until the reset.
    RiskLimits wish = v.limits;
    wish.maxPositionValue = "20000"_d;
    v.day.pendingLimits = wish;
    publish({v});
    ASSERT_TRUE(waitFor([&] { return shown("positionLimitFieldPending"); }));
    EXPECT_FALSE(shown("dirtyLine"));
    EXPECT_EQ(text("positionLimitFieldPendingText"), QString::fromUtf16(u"Applies after the reset; until then 10\u202F000.00\u00A0USDT"));
    EXPECT_FALSE(shown("entryLimitFieldPending"));

    // The restriction ends and the wish comes into force.
    AccountView after = account();
    after.limits = wish;
    publish({after});
    ASSERT_TRUE(waitFor([&] { return !shown("restrictionBox"); }));
    EXPECT_FALSE(shown("positionLimitFieldPending"));
    EXPECT_FALSE(shown("dirtyLine"));
    EXPECT_TRUE(item("removeKeysButton")->isEnabled());
}

// Shown afresh (the program started, or the account was picked again) while a loosening waits:
// the fields hold the wish, nothing reads as unapplied.
TEST_F(DaySectionTest, ACardOpenedWhileALooseningWaitsShowsTheWishAsAskedFor) {
    // The wish is pending before the card is shown, so the field starts at 20000 and Apply stays
    // disabled with nothing to apply.
    AccountView v = restricted(account(), kSectionNow + std::chrono::hours(2));
    RiskLimits wish = v.limits;
    wish.maxPositionValue = "20000"_d;
    v.day.pendingLimits = wish;
    start({v}, 700, 900);
    ASSERT_TRUE(waitFor([&] { return shown("positionLimitFieldPending"); }));
    EXPECT_EQ(text("positionLimitField"), "20000");
    EXPECT_FALSE(shown("dirtyLine"));
    EXPECT_FALSE(item("applyButton")->isEnabled());
}
