/*
 * Sends each notice as an asynchronous Notify call on the stored D-Bus connection and returns at
 * once. A watcher receives the reply later, logs only a failure, and then deletes itself.
 */
#include "platform/desktop_notifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QVariantMap>

namespace veltrane {

Q_LOGGING_CATEGORY(lcNotices, "veltrane.notices")

FreedesktopNotifier::FreedesktopNotifier(QDBusConnection bus, QString appName, QString iconName)
    : _bus(std::move(bus)), _appName(std::move(appName)), _iconName(std::move(iconName)) {}

void FreedesktopNotifier::notify(const QString& title, const QString& body) {
    // Without a connection the notice is dropped with a log line; it is not queued for later.
    if (!_bus.isConnected()) {
        qCInfo(lcNotices) << "no session bus: notice not shown:" << title;
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                                                       QString::fromLatin1(kInterface), QStringLiteral("Notify"));
    // Notify(app_name s, replaces_id u, app_icon s, summary s, body s, actions as, hints a{sv},
    // expire_timeout i): a new notice each time, the server's own display time.
    call << _appName << quint32(0) << _iconName << title << body << QStringList() << QVariantMap() << qint32(-1);
    // The watcher has no parent object: only the finished handler below frees it, through
    // deleteLater, whether the reply is a result or an error.
    auto* watcher = new QDBusPendingCallWatcher(_bus.asyncCall(call));
    // title is captured by value because the handler runs after notify has returned.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [watcher, title] {
        const QDBusPendingReply<quint32> reply = *watcher;
        if (reply.isError()) {
            qCInfo(lcNotices).noquote() << "notice not shown (" + reply.error().message() + "):" << title;
        }
        watcher->deleteLater();
    });
}

}  // namespace veltrane
