// The desktop's light/dark preference read from a settings portal on the session bus. The test
// serves a fake portal on its own connection to the (private, per test run) session bus.
#include "support/quick_items.h"
#include "ui/theme/system_color_scheme.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

using namespace veltrane::ui;

using veltrane::testing::waitFor;

namespace {

// Answers Read only for the appearance group's color-scheme key; any other group or key gets an
// empty QDBusVariant. ExportAllSlots in PortalHost::open makes Read callable on the bus.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    // The value Read returns. The test below reads 1 as dark and, once 2 is announced, as light.
    uint scheme = 1;

public Q_SLOTS:
    // Older portals answer a variant inside a variant.
    QDBusVariant Read(const QString& group, const QString& key) {
        if (group != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme")) return {};
        // The value is wrapped in two levels of QDBusVariant, so the client is exercised against
        // the nested form.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant::fromValue(scheme))));
    }
};

}  // namespace

// The fake portal lives on its own connection in its own thread: QtDBus treats a service owned
// from the caller's own thread specially, which a real portal in another process never is.
class PortalHost : public QObject {
    Q_OBJECT
public:
    // Written by open() on the host's thread and read on the test's thread only after the blocking
    // call has returned.
    bool owned = false;

public Q_SLOTS:
    // Opens a connection of its own named fake-portal, apart from the default session connection.
    // owned is true only if the connection, the object and the service name all succeed, with &&
    // stopping at the first failure.
    void open() {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-portal"));
        // Created in the host's thread and parented to the host, so it shares that thread and is
        // deleted with the host.
        _portal = new FakePortal;
        _portal->setParent(this);
        owned = bus.isConnected() &&
                bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), _portal,
                                   QDBusConnection::ExportAllSlots) &&
                bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    // SettingChanged carries the group, the key and the value wrapped once in a variant. It is
    // sent from the named connection that owns the service.
    void announce(uint value) {
        QDBusMessage changed = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                          QStringLiteral("org.freedesktop.portal.Settings"),
                                                          QStringLiteral("SettingChanged"));
        changed << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
                << QVariant::fromValue(QDBusVariant(QVariant::fromValue(value)));
        QDBusConnection(QStringLiteral("fake-portal")).send(changed);
    }
    // Undoes open() in reverse order: the service name, then the object, then the named
    // connection.
    void close() {
        QDBusConnection bus(QStringLiteral("fake-portal"));
        bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
    }

private:
    FakePortal* _portal = nullptr;
};

TEST(SystemColorScheme, FollowsThePortalAndItsChangeSignal) {
    if (!QDBusConnection::sessionBus().isConnected()) GTEST_SKIP() << "no session bus";
    QThread thread;
    PortalHost host;
    // The host moves to the thread before the thread starts. BlockingQueuedConnection runs open()
    // there and waits for it, which would deadlock if called from the host's own thread.
    host.moveToThread(&thread);
    thread.start();
    QMetaObject::invokeMethod(&host, "open", Qt::BlockingQueuedConnection);
    // The guard closes the portal and stops the thread on every way out of the test, including the
    // skip below and any failed ASSERT.
    auto stopHost = qScopeGuard([&] {
        QMetaObject::invokeMethod(&host, "close", Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    });
    if (!host.owned) GTEST_SKIP() << "could not serve a fake settings portal on this bus";

    // Made only after the portal is up, so its first Read gets the fake's answer of 1.
    SystemColorScheme scheme;
    ASSERT_TRUE(waitFor([&] { return scheme.portalAnswered(); })) << "the portal's answer to Read";
    EXPECT_TRUE(scheme.dark());

    int changes = 0;
    QObject::connect(&scheme, &SystemColorScheme::darkChanged, [&] { ++changes; });
    // Each announcement is queued to the host thread without waiting; the resulting change is then
    // polled for with waitFor.
    auto announce = [&](uint value) { QMetaObject::invokeMethod(&host, "announce", Q_ARG(uint, value)); };
    announce(2);
    ASSERT_TRUE(waitFor([&] { return !scheme.dark(); })) << "the desktop switched to light";
    announce(1);
    ASSERT_TRUE(waitFor([&] { return scheme.dark(); })) << "and back to dark";
    // A third announcement repeats dark. After 100 ms of event processing, darkChanged must still
    // have fired only for the two real switches.
    announce(1);
    QTest::qWait(100);
    EXPECT_EQ(changes, 2) << "a repeated announcement of the same scheme changes nothing";
}

#include "system_color_scheme_test.moc"
