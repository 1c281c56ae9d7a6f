// Drives the real QML of the API-keys section: what it shows for the account's keys and
// connection, what Test connection, Remove keys and the site selector ask of the registry.
#include "section_rig.h"

#include <QLoggingCategory>

#include "qstring_printer.h"

using namespace veltrane;
using namespace veltrane::ui;
using veltrane::testing::waitFor;

namespace {

QStringList* capturedLog = nullptr;

void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (capturedLog) capturedLog->append(message);
}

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
    bool bodyOpen() const {
        QQuickItem* body = item("keysBody");
        return body && body->isVisible() && body->parentItem()->opacity() == 1.0;
    }
    bool bodyClosed() const {
        QQuickItem* body = item("keysBody");
        return body && !body->parentItem()->isVisible();
    }
    void scrollToKeys() {
        QQuickItem* scroll = item("cardScroll");
        QQuickItem* keys = item("apiKeysSection");
        scroll->setProperty("contentY", keys->mapToItem(scroll->property("contentItem").value<QQuickItem*>(),
                                                        QPointF(0, 0)).y());
        QTest::qWait(20);
    }
};

}  // namespace

TEST_F(ApiKeysSectionTest, NewAccountStartsOpenNotConfiguredWithoutHints) {
    start({account(false, ConnectionState::disconnected)});
    EXPECT_EQ(text("keysStatus"), "Not configured");
    EXPECT_TRUE(bodyOpen());
    EXPECT_EQ(item("apiKeyField")->property("placeholderText").toString(), "");
    EXPECT_FALSE(item("removeKeysButton")->isVisible());
}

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
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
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
    commands.hold = true;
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

    commands.release();
    ASSERT_TRUE(waitFor([&] { return item("apiKeyField")->isEnabled(); }));
    EXPECT_FALSE(item("testSpinner")->isVisible());
    EXPECT_EQ(text("apiSecretField"), " my-secret  ") << "the typed keys stay until the connection works";

    // The registry connects with the new keys: the section closes and the secret is gone.
    publish({account(true, ConnectionState::connecting)});
    publish({account(true, ConnectionState::connected)});
    ASSERT_TRUE(waitFor([&] { return bodyClosed(); }));
    EXPECT_EQ(text("apiSecretField"), "");
    EXPECT_EQ(text("apiKeyField"), "");
    EXPECT_FALSE(log.join(u'\n').contains(QStringLiteral("my-secret"))) << "the secret went into a log line";
}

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
    click("removeKeysButton");
    ASSERT_TRUE(waitFor([&] { return commands.callsOf("clearCredentials").size() == 1; }));
}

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
