// Drives the real QML of the protection section: types into the limit fields key by key, clicks
// its buttons and checks what the section shows and what it asks of the registry.
#include "section_rig.h"

#include <functional>

#include <QSignalSpy>

#include "domain/messages/message_catalogue.h"
#include "qstring_printer.h"
#include "ui/screens/workspace/workspace_model.h"
#include "ui/theme/app_theme.h"

using namespace veltrane;
using namespace veltrane::ui;
using veltrane::testing::waitFor;

namespace {

// Same helper as in the rules test: size 1, so the notional is the given amount.
Position position(const char* symbol, const char* notional) {
    Position p;
    p.symbol = symbol;
    p.size = 1;
    p.markPrice = Decimal::fromString(notional);
    p.notional = Decimal::fromString(notional);
    return p;
}

// A cut as the engine reports it: the value it takes off the leg is in its message data.
EnforcementAction legCut(const char* symbol, const char* qty, const char* cutValue) {
    // The coin is "BTC" whatever the symbol, so every dialog line built from these cuts names BTC.
    Message data(std::string(msg::positionReduced));
    data.withText("symbol", symbol).withText("coin", "BTC").withMoney("cutValue", Decimal::fromString(cutValue));
    // The side is passed as "Buy", and the dialog lines for these cuts read "Long". The qty
    // becomes the coin amount in brackets on each line.
    return ReducePositionAction{symbol, "", Decimal::fromString(qty), "Buy", 0, std::move(data)};
}

// Keys stored, connected and synced one second before the rig's fixed now: the state in which a
// set limit reads "Limit active".
AccountView account(std::optional<Decimal> positionLimit, std::optional<Decimal> entryLimit) {
    AccountView v;
    v.id = "acc-1";
    v.label = "Main";
    v.hasCredentials = true;
    v.connection = ConnectionState::connected;
    v.limits.maxPositionValue = positionLimit;
    v.limits.maxEntryValue = entryLimit;
    // A recent sync is required for "Limit active". Without one, the status reads that the
    // exchange has not answered yet.
    v.lastSyncAt = veltrane::testing::kSectionNow - std::chrono::seconds(1);
    return v;
}

// Adds helpers that find QML items by objectName and read the section's dirty marker, the card's
// stored draft and the cut warning dialog.
class ProtectionSectionTest : public veltrane::testing::SectionRig {
protected:
    bool dirtyShown() const { return shown("dirtyLine"); }
    bool fieldMarked(const char* field) const {
        // A field counts as marked when its status line under the field reads "Not applied".
        return text((std::string(field) + "StatusText").c_str()) == QStringLiteral("Not applied");
    }
    // The card holds a draft only while it differs from the applied limits, as the first test
    // checks.
    bool draftStored() const { return card()->draft().has_value(); }
    QObject* dialog() const {
        // Searches every QObject under the window for the dialog by objectName, and returns null
        // when no such object exists.
        for (QObject* o : window->findChildren<QObject*>()) {
            if (o->objectName() == QLatin1String("cutWarningDialog")) return o;
        }
        return nullptr;
    }
    bool dialogOpen() const {
        QObject* d = dialog();
        return d && d->property("opened").toBool();
    }
    // The texts of the warning's lines, as shown, in their order.
    QStringList dialogLines() const {
        QStringList out;
        QObject* d = dialog();
        // A depth-first walk over the dialog's visual tree, so the lines are collected in tree
        // order. Hidden lines are skipped, so only shown texts are compared.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* i) {
            if (!i) return;
            if (i->objectName() == QLatin1String("cutWarningLineText") && i->isVisible()) out << i->property("text").toString();
            for (QQuickItem* c : i->childItems()) walk(c);
        };
        // The walk starts at the dialog's contentItem. Without a dialog, the list comes back
        // empty.
        if (d) walk(qvariant_cast<QQuickItem*>(d->property("contentItem")));
        return out;
    }
    QQuickItem* dialogItem(const char* name) const {
        QObject* d = dialog();
        if (!d) return nullptr;
        auto* content = qvariant_cast<QQuickItem*>(d->property("contentItem"));
        // The search is limited to the dialog's content, so names used elsewhere in the window
        // cannot match.
        return veltrane::testing::findItem(content, QString::fromLatin1(name));
    }
};

}  // namespace

TEST_F(ProtectionSectionTest, TypingAValueAndDeletingItBackLeavesNothingDirtyAndNoStoredDraft) {
    start({account("5000"_d, std::nullopt)});
    EXPECT_EQ(text("positionLimitField"), "5000");
    EXPECT_FALSE(dirtyShown());
    EXPECT_FALSE(item("applyButton")->isEnabled());

    // Each "\b" is a backspace: four of them clear "5000", then "12000" is typed one key at a
    // time.
    type("positionLimitField", "\b\b\b\b12000");
    ASSERT_TRUE(waitFor([&] { return dirtyShown(); }));
    EXPECT_TRUE(fieldMarked("positionLimitField"));
    EXPECT_TRUE(draftStored());
    EXPECT_EQ(card()->draft()->maxPositionValue, "12000"_d);
    EXPECT_TRUE(item("applyButton")->isEnabled());

    // Five backspaces clear "12000". Typing 5000 returns the field to the applied value.
    type("positionLimitField", "\b\b\b\b\b5000");
    ASSERT_TRUE(waitFor([&] { return !dirtyShown(); }));
    EXPECT_FALSE(fieldMarked("positionLimitField"));
    EXPECT_FALSE(draftStored()) << "an edit back to the applied values clears the stored draft";
    EXPECT_EQ(text("positionLimitFieldStatusText"), "Limit active");
    // The edit and its undoing never reach the registry: no command of any kind is sent.
    EXPECT_TRUE(commands.calls.empty());
}

// A set limit reads "Limit active" only while the account is protected; while something stops it,
// its line says what, and the line comes back when protection does.
TEST_F(ProtectionSectionTest, ALimitReadsActiveOnlyWhileTheAccountIsProtected) {
    AccountView v = account("5000"_d, "1000"_d);
    start({v});
    EXPECT_EQ(text("positionLimitFieldStatusText"), "Limit active");
    EXPECT_EQ(text("entryLimitFieldStatusText"), "Limit active");

    // An error on an otherwise connected account switches both limit lines to the connection-error
    // text.
    v.lastError = "Request timed out";
    publish({v});
    ASSERT_TRUE(waitFor([&] { return text("positionLimitFieldStatusText") == "Not enforced — connection error"; }));
    EXPECT_EQ(text("entryLimitFieldStatusText"), "Not enforced — connection error");

    v.lastError.reset();
    // With the error cleared but no sync time, both lines say the exchange has not answered yet.
    v.lastSyncAt.reset();  // reconnected, the exchange has not answered yet
    publish({v});
    ASSERT_TRUE(waitFor(
        [&] { return text("entryLimitFieldStatusText") == "Not enforced — no answer from the exchange yet"; }));

    // A fresh sync restores "Limit active" on both lines.
    v.lastSyncAt = veltrane::testing::kSectionNow - std::chrono::seconds(1);
    publish({v});
    ASSERT_TRUE(waitFor([&] { return text("positionLimitFieldStatusText") == "Limit active"; }));
    EXPECT_EQ(text("entryLimitFieldStatusText"), "Limit active");
}

TEST_F(ProtectionSectionTest, LimitsThatCutPositionsAskFirstAndCancellingAppliesNothing) {
    AccountView v = account("10000"_d, std::nullopt);
    // With the limit going to 5 000, BTCUSDT (7 000) and ETHUSDT (6 500) are above it and SOLUSDT
    // (1 000) is not.
    v.positions = {position("BTCUSDT", "7000"), position("ETHUSDT", "6500"), position("SOLUSDT", "1000")};
    // What the guard answers it would do: the dialog shows exactly that.
    commands.preview.actions = {legCut("BTCUSDT", "0.286", "2000"), legCut("ETHUSDT", "0.231", "1500")};
    start({v});
    type("positionLimitField", "\b\b\b\b\b5000");
    click("applyButton");
    ASSERT_TRUE(waitFor([&] { return dialogOpen(); }));
    // Apply asks for a preview exactly once, with the draft limits, before anything is applied.
    ASSERT_EQ(commands.callsOf("previewLimits").size(), 1u);
    EXPECT_EQ(commands.callsOf("previewLimits")[0].limits.maxPositionValue, "5000"_d) << "the draft is what is asked about";
    QQuickItem* body = dialogItem("cutWarningBody");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->property("text").toString(),
              QString::fromUtf8("It will cut 2 positions at market by about 3\u202F500.00 USDT."));
    EXPECT_EQ(dialogItem("cutWarningConfirm")->property("text").toString(), QStringLiteral("Cut 2 positions"));
    EXPECT_EQ(dialogLines(), QStringList({QString::fromUtf8("Long: cut at market by about 2\u202F000.00 USDT (0.286\u00A0BTC)"),
                                  QString::fromUtf8("Long: cut at market by about 1\u202F500.00 USDT (0.231\u00A0BTC)")}));
    // The low-limit note stays hidden because 5 000 raises no doubt.
    EXPECT_FALSE(dialogItem("cutWarningLowLimit")->isVisible());
    click(dialogItem("cutWarningCancel"));
    ASSERT_TRUE(waitFor([&] { return !dialogOpen(); }));
    EXPECT_TRUE(commands.callsOf("updateLimits").empty());
    // Cancelling leaves the draft and the typed text in place, so Apply can open the dialog again.
    EXPECT_TRUE(dirtyShown()) << "the draft stays";
    EXPECT_EQ(text("positionLimitField"), "5000");

    // Escape dismisses the dialog too: still nothing applied.
    click("applyButton");
    ASSERT_TRUE(waitFor([&] { return dialogOpen(); }));
    // Escape closes the dialog the same way Cancel does, without applying anything.
    key(Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !dialogOpen(); }));
    EXPECT_TRUE(commands.callsOf("updateLimits").empty());

    // Only the explicit confirmation applies.
    click("applyButton");
    ASSERT_TRUE(waitFor([&] { return dialogOpen(); }));
    click(dialogItem("cutWarningConfirm"));
    ASSERT_TRUE(waitFor([&] { return commands.callsOf("updateLimits").size() == 1; }));
    EXPECT_EQ(commands.callsOf("updateLimits")[0].limits.maxPositionValue, "5000"_d);
    // Once confirmed, the limits are sent and the stored draft is dropped.
    EXPECT_FALSE(draftStored());
}

TEST_F(ProtectionSectionTest, LimitsThatCutNothingAndSwitchingOffApplyAtOnce) {
    AccountView v = account("10000"_d, std::nullopt);
    // The position (7 000) is under the applied 10 000, and no preview actions are stubbed, so the
    // guard reports nothing to do.
    v.positions = {position("BTCUSDT", "7000")};
    OpenOrder big;
    big.orderId = "o";
    big.symbol = "BTCUSDT";
    big.side = OrderSide::buy;
    big.qty = 1;
    big.price = "900"_d;
    // Three resting buys of 1 × 900 each, with an entry limit of 500 to be typed below.
    v.openOrders = {big, big, big};
    start({v});

    type("entryLimitField", "500");
    // Return in a field applies the draft, just as the Apply button does.
    key(Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return commands.callsOf("updateLimits").size() == 1; }));
    EXPECT_FALSE(dialogOpen()) << "the guard would do nothing at once: nothing to ask";
    EXPECT_EQ(commands.callsOf("updateLimits")[0].limits.maxEntryValue, "500"_d);

    // The registry publishes the applied limits: the markers go by themselves.
    v.limits.maxEntryValue = "500"_d;
    publish({v});
    ASSERT_TRUE(waitFor([&] { return !dirtyShown(); }));

    // Off, with a position above a lower limit: no dialog either.
    type("positionLimitField", "\b\b\b\b\b\b1000");
    click("protectionSwitch");
    ASSERT_TRUE(waitFor([&] { return !item("protectionSwitch")->property("checked").toBool(); }));
    click("applyButton");
    ASSERT_TRUE(waitFor([&] { return commands.callsOf("updateLimits").size() == 2; }));
    EXPECT_FALSE(dialogOpen());
    // The second update carries protection switched off, and no dialog was opened for it.
    EXPECT_FALSE(commands.callsOf("updateLimits")[1].limits.enabled);
}

TEST_F(ProtectionSectionTest, CommaReadsAsAPointAndTheInputRulesRefuseWhatCannotBeAnAmount) {
    start({account(std::nullopt, std::nullopt)});
    // The field keeps the comma as typed.
    type("entryLimitField", "1,5");
    EXPECT_EQ(text("entryLimitField"), "1,5");
    ASSERT_TRUE(waitFor([&] { return draftStored(); }));
    // The draft reads the comma as a decimal point, so "1,5" is stored as 1.5.
    EXPECT_EQ(card()->draft()->maxEntryValue, "1.5"_d);
    // A second separator and a letter are both refused, so the field text is unchanged.
    type("entryLimitField", ".,x");
    EXPECT_EQ(text("entryLimitField"), "1,5") << "a second separator and a letter are refused";
    // Three backspaces clear "1,5". Of the eighteen digits typed one by one, the sixteenth and
    // later are refused.
    type("entryLimitField", "\b\b\b123456789012345678");
    EXPECT_EQ(text("entryLimitField"), "123456789012345") << "fifteen characters at most";
    key(Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return commands.callsOf("updateLimits").size() == 1; }));
    EXPECT_EQ(commands.callsOf("updateLimits")[0].limits.maxEntryValue, "123456789012345"_d);
}

TEST_F(ProtectionSectionTest, PollsWithUnchangedLimitsLeaveTheTypedTextAndDiscardRestoresTheAppliedValue) {
    AccountView v = account("5000"_d, "300"_d);
    start({v});
    type("entryLimitField", "7");
    // The cursor sits at the end of "300", so the typed 7 is appended and gives "3007".
    EXPECT_EQ(text("entryLimitField"), "3007");
    for (int poll = 0; poll < 3; ++poll) {
        // Only the equity changes from poll to poll, so the limits published are the applied ones
        // each time.
        v.equity = Decimal(1000 + poll);  // a new view every few seconds, limits unchanged
        publish({v});
        // The 30 ms wait gives any update from the publish time to reach the field before the text
        // is checked.
        QTest::qWait(30);
        EXPECT_EQ(text("entryLimitField"), "3007") << "poll " << poll;
    }
    EXPECT_TRUE(item("entryLimitField")->hasActiveFocus());
    // Escape discards while the field still has focus. The applied "300" comes back even though
    // the field is being edited.
    key(Qt::Key_Escape);  // Discard with the focus still in the field
    ASSERT_TRUE(waitFor([&] { return text("entryLimitField") == "300"; })) << text("entryLimitField").toStdString();
    EXPECT_FALSE(dirtyShown());
    EXPECT_FALSE(draftStored());

    type("entryLimitField", "9");
    // The Discard button restores the applied value in the same way.
    click("discardButton");
    ASSERT_TRUE(waitFor([&] { return text("entryLimitField") == "300"; }));
}

TEST_F(ProtectionSectionTest, AppliedLimitsChangedElsewhereReachACleanDraftButNotUnappliedEdits) {
    AccountView v = account("5000"_d, std::nullopt);
    start({v});
    // The section has no edits yet, so a limit changed elsewhere shows up in the field at once.
    v.limits.maxPositionValue = "6000"_d;
    publish({v});
    ASSERT_TRUE(waitFor([&] { return text("positionLimitField") == "6000"; }));
    EXPECT_FALSE(dirtyShown());

    // This edit to the entry field makes the draft dirty. From then on, the applied position limit
    // of 7 000 does not replace the 6 000 in the field.
    type("entryLimitField", "42");
    v.limits.maxPositionValue = "7000"_d;
    publish({v});
    // The fixed wait gives the ignored update time to arrive before the check.
    QTest::qWait(30);
    EXPECT_EQ(text("positionLimitField"), "6000") << "the draft with edits stays as it was";
    EXPECT_TRUE(dirtyShown());
}

TEST_F(ProtectionSectionTest, StoredDraftComesBackWhenTheAccountIsShownAgain) {
    // A draft left on the account's card by sections shown earlier.
    store.values.clear();
    start({account("5000"_d, std::nullopt)});
    // The draft is set directly on the card's protection editor before the window opens, as an
    // earlier section would have left it.
    card()->protection()->setPositionLimit(QStringLiteral("777"));
    openWindow();
    // The opened section reads the draft from the card instead of the applied 5 000.
    ASSERT_TRUE(waitFor([&] { return text("positionLimitField") == "777"; }));
    EXPECT_TRUE(dirtyShown());
}

TEST_F(ProtectionSectionTest, WithoutKeysTheSectionIsBlockedAndOffersToEnterThem) {
    AccountView v = account("5000"_d, std::nullopt);
    v.hasCredentials = false;
    v.connection = ConnectionState::disconnected;
    // The window is 700 × 600, small enough that the keys section starts out of view.
    start({v}, 700, 600);
    EXPECT_TRUE(shown("blockedOverlay"));
    EXPECT_EQ(text("protectionStatus"), "Protection needs API keys to work");
    EXPECT_FALSE(item("positionLimitField")->isEnabled());
    // While blocked, the switch shows off even though the account's limits are set.
    EXPECT_FALSE(item("protectionSwitch")->property("checked").toBool()) << "off while blocked";
    // The overlay takes the click, so the disabled field never gets focus.
    click("positionLimitField");
    EXPECT_FALSE(item("positionLimitField")->hasActiveFocus()) << "no focus through the overlay";

    auto* scroll = qobject_cast<QQuickItem*>(item("cardScroll"));
    const double before = scroll->property("contentY").toDouble();
    click("enterKeysButton");
    QQuickItem* keys = item("apiKeysSection");
    // The button scrolls the card down by more than 500 pixels.
    ASSERT_TRUE(waitFor([&] { return scroll->property("contentY").toDouble() > before + 500; }));
    // The keys section sits in the middle of the visible area.
    ASSERT_TRUE(waitFor([&] {
        // The middle of the keys section is mapped into the scroll view's coordinates. It must
        // land within 40 pixels of the view's centre.
        const double centre = keys->mapToItem(scroll, QPointF(0, keys->height() / 2)).y();
        return std::abs(centre - scroll->height() / 2) < 40;
    })) << keys->mapToItem(scroll, QPointF(0, keys->height() / 2)).y();
}

TEST_F(ProtectionSectionTest, FieldsStandSideBySideFrom520Wide) {
    // A window 551 wide gives a 519-wide section, one pixel below the 520 breakpoint.
    start({account("5000"_d, std::nullopt)}, 551, 700);  // the section is 32 narrower than the window
    QQuickItem* section = item("protectionSection");
    ASSERT_EQ(section->width(), 519);
    auto y = [&](const char* name) { return item(name)->mapToScene(QPointF(0, 0)).y(); };
    // Stacked means the entry field sits more than 40 pixels below the position field.
    EXPECT_GT(y("entryLimitField"), y("positionLimitField") + 40) << "stacked";
    // One more pixel brings the section to 520 wide, and both fields then share a row with the
    // entry field on the right.
    window->resize(552, 700);
    ASSERT_TRUE(waitFor([&] { return section->width() == 520; }));
    ASSERT_TRUE(waitFor([&] { return y("entryLimitField") == y("positionLimitField"); })) << "side by side";
    EXPECT_GT(item("entryLimitField")->mapToScene(QPointF(0, 0)).x(), item("positionLimitField")->mapToScene(QPointF(0, 0)).x());
}

// Every poll publishes a new view, if only with a newer sync time. Neither section announces one
// that changes nothing it shows (their QML would re-read everything and the window repaint); a
// change they show is announced once, and the status line follows it.
TEST_F(ProtectionSectionTest, APollThatChangesNothingShownIsNotAnnounced) {
    AccountView v = account("5000"_d, "300"_d);
    v.positions = {position("BTCUSDT", "4000")};
    v.lastSyncAt = Timestamp(std::chrono::seconds(1'800'000'000));
    start({v});
    // The two sections expose their editor objects through an "editor" property, and the spies
    // below count each one's changed() signal.
    auto* protection = item("protectionSection")->property("editor").value<QObject*>();
    auto* keys = item("apiKeysSection")->property("editor").value<QObject*>();
    ASSERT_TRUE(protection && keys);
    QSignalSpy protectionChanged(protection, SIGNAL(changed()));
    QSignalSpy keysChanged(keys, SIGNAL(changed()));

    for (int poll = 1; poll <= 3; ++poll) {
        // Each poll moves the sync time on by 3 s and changes the equity, neither of which either
        // section shows.
        v.lastSyncAt = *v.lastSyncAt + std::chrono::seconds(3);
        v.equity = Decimal(1000 + poll);
        publish({v});
    }
    // No signal was sent for the three polls, and the status keeps its positive colour.
    EXPECT_EQ(protectionChanged.count(), 0);
    EXPECT_EQ(keysChanged.count(), 0);
    ui::AppTheme* theme = ui::VeltraneApp::themeOf(engine);
    EXPECT_EQ(item("protectionStatus")->property("color").value<QColor>(), theme->positive());

    // An error with a message changes what both sections show, so each announces exactly one
    // change.
    v.connection = ConnectionState::error;
    v.lastError = "API key is invalid";
    publish({v});
    EXPECT_EQ(protectionChanged.count(), 1);
    EXPECT_EQ(keysChanged.count(), 1);
    EXPECT_EQ(text("protectionStatus"), "Error: API key is invalid");
    EXPECT_EQ(text("keysStatus"), "Failed ✗");
    EXPECT_EQ(item("protectionStatus")->property("color").value<QColor>(), theme->negative());
    EXPECT_EQ(item("keysStatus")->property("color").value<QColor>(), theme->negative());
}

// A limit reads "10 000.00" like every other amount while the field rests, and the digits as
// typed while it is edited; what is not an amount shows as typed.
TEST_F(ProtectionSectionTest, ARestingLimitReadsFormattedAndTheTypedDigitsComeBackForEditing) {
    start({account("10000"_d, std::nullopt)});
    // The resting label is a separate item laid over the field and shown only while the field is
    // not being edited.
    ASSERT_TRUE(item("positionLimitFieldResting"));
    EXPECT_TRUE(shown("positionLimitFieldResting"));
    EXPECT_EQ(text("positionLimitFieldResting"), QStringLiteral("10\u202F000.00"));
    // With no limit set, the resting label is hidden so that the placeholder can show.
    EXPECT_FALSE(shown("entryLimitFieldResting")) << "an empty field shows its placeholder";

    // Five backspaces clear "10000", then "12500,5" is typed.
    type("positionLimitField", "\b\b\b\b\b12500,5");
    EXPECT_FALSE(shown("positionLimitFieldResting")) << "the field being edited shows what is typed";
    EXPECT_EQ(text("positionLimitField"), QStringLiteral("12500,5"));
    // Moving focus to the other field puts this one at rest. The resting label then shows the
    // typed value formatted as an amount, with the comma read as a point.
    item("entryLimitField")->forceActiveFocus();
    ASSERT_TRUE(waitFor([&] { return shown("positionLimitFieldResting"); }));
    EXPECT_EQ(text("positionLimitFieldResting"), QStringLiteral("12\u202F500.50"));
    EXPECT_EQ(text("positionLimitField"), QStringLiteral("12500,5")) << "the typed text is kept";
}

TEST_F(ProtectionSectionTest, OrdersTheGuardWouldChangeAreAskedAboutAndNamedOnTheButton) {
    AccountView v = account(std::nullopt, std::nullopt);
    OpenOrder big;
    big.orderId = "o-1";
    big.symbol = "BTCUSDT";
    big.side = OrderSide::sell;
    // A resting sell of 0.5 BTC at 60 000, a value of 30 000. The preview below cancels it by its
    // id "o-1".
    big.qty = "0.5"_d;
    big.price = "60000"_d;
    v.openOrders = {big};
    Message data(std::string(msg::orderCancelled));
    data.withText("symbol", "BTCUSDT").withText("coin", "BTC");
    commands.preview.actions = {CancelOrderAction{"BTCUSDT", "", "o-1", std::move(data)}};
    start({v});
    type("entryLimitField", "500");
    click("applyButton");
    ASSERT_TRUE(waitFor([&] { return dialogOpen(); }));
    // Without any leg cut, the body line about cut positions is hidden.
    EXPECT_FALSE(dialogItem("cutWarningBody")->isVisible()) << "no leg is cut";
    EXPECT_EQ(dialogItem("cutWarningTitle")->property("text").toString(),
              QStringLiteral("The new limits will change resting orders"));
    EXPECT_EQ(dialogItem("cutWarningConfirm")->property("text").toString(), QStringLiteral("Change 1 order"));
    // Side and size come from the resting order in the view, found by the id the action names.
    EXPECT_EQ(dialogLines(), QStringList({QString::fromUtf8("Sell order for 0.5\u00A0BTC: cancelled")}))
        << "the order is named by its side and size as it rests";
    click(dialogItem("cutWarningConfirm"));
    ASSERT_TRUE(waitFor([&] { return commands.callsOf("updateLimits").size() == 1; }));
}

TEST_F(ProtectionSectionTest, LimitsAPersonWouldHardlyMeanAreQuestioned) {
    start({account(std::nullopt, std::nullopt)});
    // Below the smallest limit: said in the field, and Apply stays off.
    type("entryLimitField", "0.0000000000001");
    ASSERT_TRUE(waitFor([&] { return shown("entryLimitFieldDoubt"); }));
    EXPECT_EQ(text("entryLimitFieldDoubtText"), QStringLiteral("The smallest limit is 0.01 USDT."));
    EXPECT_FALSE(item("applyButton")->isEnabled());
    // Return does not apply a value that Apply refuses.
    key(Qt::Key_Return);
    EXPECT_TRUE(commands.callsOf("updateLimits").empty());

    // Below 1 USDT: a warning in the field, and Apply asks once more even with nothing to cut.
    type("entryLimitField", QString(15, QChar(u'\b')) + QStringLiteral("0.5"));
    ASSERT_TRUE(waitFor(
        [&] { return text("entryLimitFieldDoubtText").startsWith(QStringLiteral("Below 1 USDT no order fits")); }));
    ASSERT_TRUE(waitFor([&] { return item("applyButton")->isEnabled(); }));
    // With no preview actions stubbed, the dialog still opens because 0.5 is below 1 USDT.
    click("applyButton");
    ASSERT_TRUE(waitFor([&] { return dialogOpen(); }));
    EXPECT_TRUE(dialogItem("cutWarningLowLimit")->isVisible());
    EXPECT_EQ(dialogItem("cutWarningTitle")->property("text").toString(), QStringLiteral("This limit blocks every entry"));
    EXPECT_EQ(dialogItem("cutWarningConfirm")->property("text").toString(), QStringLiteral("Apply anyway"));
    EXPECT_TRUE(commands.callsOf("updateLimits").empty());
    click(dialogItem("cutWarningConfirm"));
    ASSERT_TRUE(waitFor([&] { return commands.callsOf("updateLimits").size() == 1; }));
    EXPECT_EQ(commands.callsOf("updateLimits")[0].limits.maxEntryValue, "0.5"_d);

    // A sensible limit: no note.
    type("entryLimitField", QString(15, QChar(u'\b')) + QStringLiteral("25"));
    ASSERT_TRUE(waitFor([&] { return !shown("entryLimitFieldDoubt"); }));

    // Above 1 USDT but below the smallest order the account's instruments allow, as the guard
    // answers: asked about in the dialog, with that order's value.
    commands.preview.smallestOrderValue = "64.2"_d;
    click("applyButton");
    ASSERT_TRUE(waitFor([&] { return dialogOpen(); }));
    EXPECT_EQ(dialogItem("cutWarningLowLimit")->property("text").toString(),
              QStringLiteral("No order fits under this limit: the smallest order your instruments allow is about 64.20 "
                             "USDT. Every new entry will be cancelled until you raise it."));
    click(dialogItem("cutWarningCancel"));
    ASSERT_TRUE(waitFor([&] { return !dialogOpen(); }));
    // Only the 0.5 entry limit was ever applied; the cancelled 25 added no call.
    EXPECT_EQ(commands.callsOf("updateLimits").size(), 1u) << "cancelled: the 25 is not applied";
}
