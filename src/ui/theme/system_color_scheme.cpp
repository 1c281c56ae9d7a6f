#include "ui/theme/system_color_scheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>

namespace veltrane::ui {

Q_LOGGING_CATEGORY(lcTheme, "veltrane.theme")

namespace {

constexpr const char* kService = "org.freedesktop.portal.Desktop";
constexpr const char* kPath = "/org/freedesktop/portal/desktop";
constexpr const char* kInterface = "org.freedesktop.portal.Settings";
constexpr const char* kGroup = "org.freedesktop.appearance";
constexpr const char* kKey = "color-scheme";

QVariant unwrap(QVariant v) {
    // Read() answers v(v(u)) on older portals and v(u) on newer ones.
    for (int i = 0; i < 3 && v.canConvert<QDBusVariant>() && v.metaType() == QMetaType::fromType<QDBusVariant>(); ++i) {
        v = v.value<QDBusVariant>().variant();
    }
    return v;
}

}  // namespace

std::optional<bool> portalPrefersDark(const QVariant& value) {
    const QVariant v = unwrap(value);
    bool ok = false;
    const uint scheme = v.toUInt(&ok);
    if (!ok) return std::nullopt;
    if (scheme == 1) return true;
    if (scheme == 2) return false;
    return std::nullopt;
}

bool paletteIsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

SystemColorScheme::SystemColorScheme(QObject* parent) : QObject(parent) {
    _palette = paletteIsDark(QGuiApplication::palette());
    if (qApp) qApp->installEventFilter(this);

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    if (!bus.connect(QString::fromLatin1(kService), QString::fromLatin1(kPath), QString::fromLatin1(kInterface),
                     QStringLiteral("SettingChanged"), this, SLOT(_onSettingChanged(QDBusMessage)))) {
        qCDebug(lcTheme) << "cannot follow the settings portal's changes:" << bus.lastError().message();
    }
    QDBusMessage read = QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                                                       QString::fromLatin1(kInterface), QStringLiteral("Read"));
    read << QString::fromLatin1(kGroup) << QString::fromLatin1(kKey);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        QDBusPendingReply<QDBusVariant> reply = *w;
        if (reply.isError()) {
            qCDebug(lcTheme) << "no settings portal, following the palette:" << reply.error().message();
            return;
        }
        _set(portalPrefersDark(QVariant::fromValue(reply.value())), _palette);
    });
}

void SystemColorScheme::_onSettingChanged(const QDBusMessage& message) {
    // SettingChanged(namespace, key, value)
    const QVariantList args = message.arguments();
    if (args.size() != 3 || args[0].toString() != QLatin1String(kGroup) || args[1].toString() != QLatin1String(kKey)) {
        return;
    }
    _set(portalPrefersDark(args[2]), _palette);
}

bool SystemColorScheme::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
        _set(_portal, paletteIsDark(QGuiApplication::palette()));
    }
    return QObject::eventFilter(watched, event);
}

void SystemColorScheme::_set(std::optional<bool> portal, bool palette) {
    const bool before = dark();
    _portal = portal;
    _palette = palette;
    if (dark() != before) Q_EMIT darkChanged(dark());
}

}  // namespace veltrane::ui
