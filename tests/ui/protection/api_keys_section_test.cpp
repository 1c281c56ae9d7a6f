// Drives the real QML of the API-keys section: what it shows for the account's keys and
// connection, what Test connection, Remove keys and the site selector ask of the registry.
#include "section_rig.h"

#include <QLoggingCategory>

#include "qstring_printer.h"

using namespace veltrane;
using namespace veltrane::ui;
using veltrane::testing::waitFor;

namespace {

// Runs the API-keys section's real QML against a recording command double. Each test starts the
// rig with one AccountView from account(), then acts through item lookups, typing and clicks. It
// then checks either what the section displays or which registry calls landed in commands.calls.
// Later account states are pushed with publish(), which stands in for the registry reporting
// connection, site and demo changes. The section sits low in cardScroll, so most tests scroll it
// into view and wait for the body to open before touching its fields.
QStringList* capturedLog = nullptr;

// Appends only the message text, ignoring type and context, and drops every message while
// capturedLog is null.
void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (capturedLog) capturedLog->append(message);
}

// Fixed id and label, never demo; only the stored-keys flag and connection vary per test, and
// tests change lastError, site or isDemo on the result before publishing it.
AccountView account(bool hasKeys, ConnectionState connection) {
    AccountView v;
    v.id = "acc-1";
    v.label = "Main";
    v.hasCredentials = hasKeys;
    v.connection = connection;
    v.isDemo = false;
    return v;
}

class ApiKeysSectionTest : public veltrane::testing::SectionRig {
protected:
    // Open means visible and fully faded in: the parent's opacity must be exactly 1.0, so a wait
    // on this passes only once any opening animation has ended; a missing body counts as not open.
    bool bodyOpen() const {
        QQuickItem* body = item("keysBody");
        return body && body->isVisible() && body->parentItem()->opacity() == 1.0;
    }
    // Judged on the body's parent, which is hidden while collapsed; a missing body counts as not
    // closed, so waits fail rather than pass by accident.
    bool bodyClosed() const {
        QQuickItem* body = item("keysBody");
        return body && !body->parentItem()->isVisible();
    }
    // Maps the section's origin into the scroll's contentItem coordinates and uses that y as
    // contentY, putting the section at the top of the view; the short wait lets it settle before
    // clicks.
    void scrollToKeys() {
        QQuickItem* scroll = item("cardScroll");
        QQuickItem* keys = item("apiKeysSection");
        scroll->setProperty("contentY", keys->mapToItem(scroll->property("contentItem").value<QQuickItem*>(),
                                                        QPointF(0, 0)).y());
        QTest::qWait(20);
    }
};

}  // namespace

// No stored keys: the section starts expanded, there is no bullet placeholder and no Remove keys
// button.
TEST_F(ApiKeysSectionTest, NewAccountStartsOpenNotConfiguredWithoutHints) {
    start({account(false, ConnectionState::disconnected)});
    EXPECT_EQ(text("keysStatus"), "Not configured");
    EXPECT_TRUE(bodyOpen());
    EXPECT_EQ(item("apiKeyField")->property("placeholderText").toString(), "");
    EXPECT_FALSE(item("removeKeysButton")->isVisible());
#if defined(Q_OS_LINUX)
    // The note names the store this system really keeps the keys in.
    EXPECT_EQ(text("keysSecurityNote"),
              "Keys are stored in the system vault (Secret Service) and never touch settings files or logs.");
#endif
}

// Stored keys are never shown back: the fields open empty with a bullet placeholder. Publishing an
// error state then flips the status and shows lastError word for word.
TEST_F(ApiKeysSectionTest, StoredKeysStartClosedAndOpenToEmptyFieldsWithTheBulletHint) {
    start({account(true, ConnectionState::connected)});
    EXPECT_EQ(text("keysStatus"), QString::fromUtf8("Configured ✓"));
    EXPECT_TRUE(bodyClosed());
    scrollToKeys();
    click("keysHeader");
    ASSERT_TRUE(waitFor([&] { return bodyOpen(); }));
    EXPECT_EQ(text("apiKeyField"), "");
    EXPECT_EQ(text("apiSecretField"), "");
    const QString bullets = QString::fromUtf8("••••••••••••");
    EXPECT_EQ(item("apiKeyField")->property("placeholderText").toString(), bullets);
    EXPECT_EQ(item("apiSecretField")->property("placeholderText").toString(), bullets);

    AccountView failed = account(true, ConnectionState::error);
    failed.lastError = "Подключение не удалось: API key is invalid.";
    publish({failed});
    ASSERT_TRUE(waitFor([&] { return text("keysStatus") == QString::fromUtf8("Failed ✗"); }));
    EXPECT_TRUE(shown("keysErrorNote"));
    EXPECT_EQ(text("keysErrorText"), QString::fromStdString(*failed.lastError));
}

// Only the key is typed: an incomplete pair is not saved, and Test connection reconnects with the
// stored keys instead.
TEST_F(ApiKeysSectionTest, HalfTypedPairReconnectsWithTheStoredKeysAndSavesNothing) {
    start({account(true, ConnectionState::error)});
    scrollToKeys();
    click("keysHeader");
    ASSERT_TRUE(waitFor([&] { return bodyOpen(); }));
    type("apiKeyField", "only-key");
    click("testConnectionButton");
    ASSERT_TRUE(waitFor([&] { return commands.calls.size() == 1; }));
    EXPECT_EQ(commands.calls[0].op, "reconnect");
    EXPECT_TRUE(commands.callsOf("saveCredentials").empty());
}

TEST_F(ApiKeysSectionTest, KeysAreSavedTrimmedAndTwoQuickPressesStartOneOperation) {
    // Every diagnostic line, debug included, is read for the secret.
    QStringList log;
    capturedLog = &log;
    // Matches every category, so debug lines also reach captureMessage; without it the search
    // below could pass only because those lines were filtered out.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    // Its destructor runs on every way out of the test, including a failed ASSERT's early return,
    // so the previous handler, default filter rules and a null capturedLog are back before the
    // next test.
    struct Restore {
        QtMessageHandler previous;
        ~Restore() {
            qInstallMessageHandler(previous);
            QLoggingCategory::setFilterRules(QString());
            capturedLog = nullptr;
        }
    } restore{previous};
    start({account(false, ConnectionState::disconnected)});
    scrollToKeys();
    // With hold set, the first call stays unfinished until release(), so the second click lands
    // while the section is busy and must not start a second operation.
    commands.hold = true;
    // Surrounding spaces are typed on purpose: the saved call must carry the trimmed values while
    // the field keeps the raw text.
    type("apiKeyField", "  my-key ");
    type("apiSecretField", " my-secret  ");
    click("demoCheck");
    click("testConnectionButton");
    click("testConnectionButton");
    ASSERT_TRUE(waitFor([&] { return commands.calls.size() == 1; }));
    QTest::qWait(50);
    ASSERT_EQ(commands.calls.size(), 1u) << "one operation at a time";
    const auto call = commands.calls[0];
    EXPECT_EQ(call.op, "saveCredentials");
    EXPECT_EQ(call.a, "my-key");
    EXPECT_EQ(call.b, "my-secret");
    EXPECT_TRUE(call.flag) << "the demo box was ticked";
    EXPECT_FALSE(item("apiKeyField")->isEnabled()) << "busy";
    EXPECT_TRUE(item("testSpinner")->isVisible());

    // Releasing ends the busy state, but the typed values stay because no working connection has
    // been reported yet.
    commands.release();
    ASSERT_TRUE(waitFor([&] { return item("apiKeyField")->isEnabled(); }));
    EXPECT_FALSE(item("testSpinner")->isVisible());
    EXPECT_EQ(text("apiSecretField"), " my-secret  ") << "the typed keys stay until the connection works";

    // The registry connects with the new keys: the section closes and the secret is gone.
    publish({account(true, ConnectionState::connecting)});
    // Passing through connecting to connected closes the section and clears both fields; the
    // captured log is searched only after that.
    publish({account(true, ConnectionState::connected)});
    ASSERT_TRUE(waitFor([&] { return bodyClosed(); }));
    EXPECT_EQ(text("apiSecretField"), "");
    EXPECT_EQ(text("apiKeyField"), "");
    EXPECT_FALSE(log.join(u'\n').contains(QStringLiteral("my-secret"))) << "the secret went into a log line";
}

// The demo box mirrors the published account: publishing isDemo true ticks it without a click.
TEST_F(ApiKeysSectionTest, TheDemoBoxFollowsTheAccountAndRemoveKeysClearsThem) {
    start({account(true, ConnectionState::connected)});
    scrollToKeys();
    click("keysHeader");
    ASSERT_TRUE(waitFor([&] { return bodyOpen(); }));
    EXPECT_FALSE(item("demoCheck")->property("checked").toBool());
    AccountView demo = account(true, ConnectionState::connected);
    demo.isDemo = true;
    publish({demo});
    ASSERT_TRUE(waitFor([&] { return item("demoCheck")->property("checked").toBool(); }));
    reveal("removeKeysButton");
    click("removeKeysButton");
    ASSERT_TRUE(waitFor([&] { return commands.callsOf("clearCredentials").size() == 1; }));
}

// Listed picks call changeSite at once. The last entry opens the other-address fields, whose
// values are checked before anything is stored: plain http is accepted only for a local host.
TEST_F(ApiKeysSectionTest, ASiteIsChosenFromTheListAndAnOtherAddressOnlyWhenItIsSafe) {
    start({account(true, ConnectionState::connected)});
    scrollToKeys();
    click("keysHeader");
    ASSERT_TRUE(waitFor([&] { return bodyOpen(); }));
    QQuickItem* selector = item("siteSelector");
    EXPECT_EQ(selector->property("currentIndex").toInt(), 0);
    EXPECT_EQ(selector->property("displayText").toString(), "Global");

    QMetaObject::invokeMethod(selector, "activated", Q_ARG(int, 3));  // Turkey, as a pick in the list
    ASSERT_TRUE(waitFor([&] { return commands.callsOf("changeSite").size() == 1; }));
    EXPECT_EQ(commands.callsOf("changeSite")[0].site.region, ExchangeSite::Region::turkey);

    // The other-address entry is at count - 1; currentIndex is set before activated, as a real
    // pick changes both.
    const int other = selector->property("count").toInt() - 1;
    selector->setProperty("currentIndex", other);
    QMetaObject::invokeMethod(selector, "activated", Q_ARG(int, other));
    ASSERT_TRUE(waitFor([&] { return shown("otherRestField"); }));
    type("otherRestField", "http://example.com");
    type("otherStreamField", "wss://stream.example.com");
    click("siteApplyButton");
    ASSERT_TRUE(waitFor([&] { return shown("siteError"); }));
    EXPECT_EQ(text("siteError"), QString::fromUtf8(
        "Use https:// — plain http:// is allowed only for this computer (localhost, 127.0.0.1)."));
    EXPECT_EQ(commands.callsOf("changeSite").size(), 1u) << "nothing stored";

    // setProperty replaces the text, where type() would append to it.
    item("otherRestField")->setProperty("text", QStringLiteral("http://127.0.0.1:18080"));
    item("otherStreamField")->setProperty("text", QStringLiteral("ws://127.0.0.1:18081"));
    click("siteApplyButton");
    ASSERT_TRUE(waitFor([&] { return commands.callsOf("changeSite").size() == 2; }));
    const ExchangeSite site = commands.callsOf("changeSite")[1].site;
    EXPECT_EQ(site.region, ExchangeSite::Region::other);
    EXPECT_EQ(site.restBase, "http://127.0.0.1:18080");
    EXPECT_EQ(site.streamUrl, "ws://127.0.0.1:18081/v5/private");
    EXPECT_FALSE(shown("siteError"));
}

// Typed but unapplied other addresses still count: Test connection sends changeSite with them
// first, then saveCredentials. The header's host follows what the registry publishes, not what is
// typed.
TEST_F(ApiKeysSectionTest, TypedOtherAddressesAreAppliedBeforeTheTestAndTheHeaderNamesTheHost) {
    AccountView global = account(false, ConnectionState::disconnected);
    start({global});
    scrollToKeys();
    EXPECT_EQ(text("keysHost"), "api.bybit.com");
    QQuickItem* selector = item("siteSelector");
    const int other = selector->property("count").toInt() - 1;
    selector->setProperty("currentIndex", other);
    QMetaObject::invokeMethod(selector, "activated", Q_ARG(int, other));
    ASSERT_TRUE(waitFor([&] { return shown("otherRestField"); }));
    type("otherRestField", "http://127.0.0.1:18080");
    type("otherStreamField", "ws://127.0.0.1:18081");
    type("apiKeyField", "k");
    type("apiSecretField", "s");
    reveal("demoCheck");
    click("demoCheck");
    // Not applied with its own button: Test connection applies it, and only then saves the keys.
    reveal("testConnectionButton");
    click("testConnectionButton");
    ASSERT_TRUE(waitFor([&] { return commands.calls.size() == 2; }));
    EXPECT_EQ(commands.calls[0].op, "changeSite");
    EXPECT_EQ(commands.calls[0].site.restBase, "http://127.0.0.1:18080");
    EXPECT_EQ(commands.calls[0].site.streamUrl, "ws://127.0.0.1:18081/v5/private");
    EXPECT_EQ(commands.calls[1].op, "saveCredentials");

    // The registry stores the site: the header names the host now in use.
    AccountView moved = account(true, ConnectionState::connecting);
    moved.site = commands.calls[0].site;
    publish({moved});
    ASSERT_TRUE(waitFor([&] { return text("keysHost") == "127.0.0.1:18080"; }));
    EXPECT_EQ(text("siteConfirmedText"), "In use: 127.0.0.1:18080");

    // A demo account talks to the exchange's demo service, whatever address is stored.
    moved.isDemo = true;
    publish({moved});
    ASSERT_TRUE(waitFor([&] { return text("keysHost") == "api-demo.bybit.com"; }));
}

// A refused typed address blocks testing twice over. The button is disabled with a reason shown. A
// direct testConnection call with an empty key and secret and demo false still sends nothing, and
// it brings up the field's error instead.
TEST_F(ApiKeysSectionTest, UnusableTypedAddressesStopTheTestAndSayWhy) {
    start({account(true, ConnectionState::connected)});
    scrollToKeys();
    click("keysHeader");
    ASSERT_TRUE(waitFor([&] { return bodyOpen(); }));
    EXPECT_FALSE(shown("testBlockedReason"));
    QQuickItem* selector = item("siteSelector");
    const int other = selector->property("count").toInt() - 1;
    selector->setProperty("currentIndex", other);
    QMetaObject::invokeMethod(selector, "activated", Q_ARG(int, other));
    ASSERT_TRUE(waitFor([&] { return shown("otherRestField"); }));
    type("otherRestField", "http://example.com");
    type("otherStreamField", "wss://stream.example.com");
    EXPECT_FALSE(item("testConnectionButton")->isEnabled());
    ASSERT_TRUE(shown("testBlockedReason"));
    EXPECT_EQ(text("testBlockedReason"),
              "Correct the other address above or choose a listed site to test the connection.");
    // Even asked directly, nothing runs with the site the typed one would replace.
    QMetaObject::invokeMethod(card()->keys(), "testConnection", Q_ARG(QString, {}), Q_ARG(QString, {}),
                              Q_ARG(bool, false));
    QTest::qWait(30);
    EXPECT_TRUE(commands.calls.empty());
    EXPECT_TRUE(shown("siteError")) << "the refused field says what is wrong";

    // A listed site picked instead: the test runs again, with no address involved.
    QMetaObject::invokeMethod(selector, "activated", Q_ARG(int, 0));
    ASSERT_TRUE(waitFor([&] { return item("testConnectionButton")->isEnabled(); }));
    EXPECT_FALSE(shown("testBlockedReason"));
    reveal("testConnectionButton");
    click("testConnectionButton");
    ASSERT_TRUE(waitFor([&] { return commands.calls.size() == 1; }));
    EXPECT_EQ(commands.calls[0].op, "reconnect");
}

// Address messages must not vanish or shift the layout while a value is still wrong, must go once
// their own field is valid, and the in-use note must hide once the fields differ from what was
// applied.
TEST_F(ApiKeysSectionTest, AddressMessagesStayInPlaceUntilTheFieldIsValidAndApplyingConfirms) {
    start({account(true, ConnectionState::connected)});
    scrollToKeys();
    click("keysHeader");
    ASSERT_TRUE(waitFor([&] { return bodyOpen(); }));
    QQuickItem* selector = item("siteSelector");
    const int other = selector->property("count").toInt() - 1;
    selector->setProperty("currentIndex", other);
    QMetaObject::invokeMethod(selector, "activated", Q_ARG(int, other));
    ASSERT_TRUE(waitFor([&] { return shown("otherRestField"); }));
    type("otherRestField", "http://example.com");
    type("otherStreamField", "ws://stream.example.com");
    reveal("siteApplyButton");
    click("siteApplyButton");
    // The layout has placed the stream field below the message of the field above it.
    auto belowTheMessage = [&] {
        QQuickItem* message = item("siteError");
        // Checked by geometry: the stream field's top must be at or below the bottom of the REST
        // field's message.
        return shown("siteError") && item("otherStreamField")->y() >= message->y() + message->height();
    };
    ASSERT_TRUE(waitFor([&] { return belowTheMessage() && shown("siteStreamError"); }));
    const qreal streamFieldY = item("otherStreamField")->y();

    // Still wrong after a keystroke: the message and the field below keep their places.
    type("otherRestField", "/");
    ASSERT_TRUE(waitFor(belowTheMessage)) << "the message went at the first keystroke";
    EXPECT_EQ(item("otherStreamField")->y(), streamFieldY);

    // Corrected: its message goes; the other field's stays until that one is right too.
    item("otherRestField")->setProperty("text", QStringLiteral("http://127.0.0.1:18080"));
    ASSERT_TRUE(waitFor([&] { return !shown("siteError"); }));
    EXPECT_TRUE(shown("siteStreamError"));
    item("otherStreamField")->setProperty("text", QStringLiteral("ws://127.0.0.1:18081"));
    ASSERT_TRUE(waitFor([&] { return !shown("siteStreamError"); }));
    EXPECT_TRUE(commands.calls.empty()) << "nothing applied while the addresses were refused";

    EXPECT_FALSE(shown("siteConfirmedNote"));
    reveal("siteApplyButton");
    click("siteApplyButton");
    ASSERT_TRUE(waitFor([&] { return commands.callsOf("changeSite").size() == 1; }));
    AccountView moved = account(true, ConnectionState::connected);
    moved.site = commands.callsOf("changeSite")[0].site;
    publish({moved});
    ASSERT_TRUE(waitFor([&] { return shown("siteConfirmedNote"); }));
    EXPECT_EQ(text("siteConfirmedText"), "In use: 127.0.0.1:18080");
    // Typing again makes the confirmation untrue until applied.
    type("otherRestField", "1");
    ASSERT_TRUE(waitFor([&] { return !shown("siteConfirmedNote"); }));
}
