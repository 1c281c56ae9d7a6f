// The desktop's light/dark preference read from a settings portal on the session bus. The test
// serves a fake portal on its own connection to the (private, per test run) session bus.
#include "ui/theme/system_color_scheme.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QTest>
#include <gtest/gtest.h>

using namespace veltrane::ui;

namespace {

class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    uint scheme = 1;

public Q_SLOTS:
    // Older portals answer a variant inside a variant.
    QDBusVariant Read(const QString& group, const QString& key) {
        if (group != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme")) return {};
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant::fromValue(scheme))));
    }
};

bool waitFor(const std::function<bool()>& condition, int ms = 5000) {
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(10);
    }
    return true;
}

}  // namespace

TEST(SystemColorScheme, FollowsThePortalAndItsChangeSignal) {
    if (!QDBusConnection::sessionBus().isConnected()) GTEST_SKIP() << "no session bus";
    QDBusConnection portalBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-portal"));
    ASSERT_TRUE(portalBus.isConnected());
    FakePortal portal;
    ASSERT_TRUE(portalBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                         QDBusConnection::ExportAllSlots));
    if (!portalBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
        GTEST_SKIP() << "a settings portal already runs on this bus";
    }

    SystemColorScheme scheme;
    ASSERT_TRUE(waitFor([&] { return scheme.portalAnswered(); })) << "the portal's answer to Read";
    EXPECT_TRUE(scheme.dark());

    int changes = 0;
    QObject::connect(&scheme, &SystemColorScheme::darkChanged, [&] { ++changes; });
    auto announce = [&](uint value) {
        QDBusMessage changed = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                          QStringLiteral("org.freedesktop.portal.Settings"),
                                                          QStringLiteral("SettingChanged"));
        changed << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
                << QVariant::fromValue(QDBusVariant(QVariant::fromValue(value)));
        ASSERT_TRUE(portalBus.send(changed));
    };
    announce(2);
    ASSERT_TRUE(waitFor([&] { return !scheme.dark(); })) << "the desktop switched to light";
    announce(1);
    ASSERT_TRUE(waitFor([&] { return scheme.dark(); })) << "and back to dark";
    EXPECT_EQ(changes, 2);

    portalBus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
    portalBus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
}

#include "system_color_scheme_test.moc"
