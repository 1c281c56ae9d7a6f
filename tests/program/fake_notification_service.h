#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <vector>

namespace veltrane::testing {

// The freedesktop notification service as a desktop runs it, on a connection of its own to the
// tests' private session bus: it takes the service's name and records every Notify call.
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Notice {
        QString appName;
        QString summary;
        QString body;
    };

    FakeNotificationService()
        : _bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-notifications"))) {}
    ~FakeNotificationService() override {
        _bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
        _bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-notifications"));
    }

    // False without a session bus or when the name is taken.
    bool start() {
        return _bus.isConnected() && _bus.registerService(QStringLiteral("org.freedesktop.Notifications")) &&
               _bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                   QDBusConnection::ExportAllSlots);
    }

    std::vector<Notice> notices;

public Q_SLOTS:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout) {
        Q_UNUSED(replacesId);
        Q_UNUSED(appIcon);
        Q_UNUSED(actions);
        Q_UNUSED(hints);
        Q_UNUSED(expireTimeout);
        notices.push_back({appName, summary, body});
        return static_cast<uint>(notices.size());
    }

private:
    QDBusConnection _bus;
};

}  // namespace veltrane::testing
