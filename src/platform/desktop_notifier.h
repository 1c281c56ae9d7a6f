#pragma once

#include <QDBusConnection>
#include <QString>

namespace veltrane {

// A notice on the user's desktop: a title and a line or two, shown by the system beside any
// window; fire and forget.
class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;
    virtual void notify(const QString& title, const QString& body) = 0;
};

// The freedesktop notification service (org.freedesktop.Notifications, its Notify method) on a
// D-Bus connection, the session bus by default. A missing service or a refused call is logged and
// otherwise ignored: a notice is a courtesy, protection does not wait for it.
class FreedesktopNotifier final : public DesktopNotifier {
public:
    static constexpr const char* kService = "org.freedesktop.Notifications";
    static constexpr const char* kPath = "/org/freedesktop/Notifications";
    static constexpr const char* kInterface = "org.freedesktop.Notifications";

    explicit FreedesktopNotifier(QDBusConnection bus = QDBusConnection::sessionBus(),
                                 QString appName = QStringLiteral("Veltrane"),
                                 QString iconName = QStringLiteral("app.veltrane.Veltrane"));

    void notify(const QString& title, const QString& body) override;

private:
    QDBusConnection _bus;
    QString _appName;
    QString _iconName;
};

}  // namespace veltrane
