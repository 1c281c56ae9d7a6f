/*
 * Works out where the application keeps its per-user files, finds the user's home directory from
 * environment variables, and joins directory and file names with the platform's separator.
 * appSupportDirectory resolves the folder under the platform's per-user data location once,
 * creates it, and keeps the result in a function-local static. realHomeDirectory reads the live
 * environment through a lookup function, so tests can pass their own.
 */
#include "platform/host_paths.h"

#include <stdexcept>

#include <QDir>
#include <QStandardPaths>
#include <QtGlobal>

#include "platform/platform_log.h"

namespace veltrane {

namespace {

QString resolveAppSupportDirectory() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) {
        throw std::runtime_error("no per-user data location on this system");
    }
    const QString dir = HostPaths::join(QDir::toNativeSeparators(base), HostPaths::applicationFolder);
    if (!QDir().mkpath(dir)) {
        throw std::runtime_error("cannot create " + dir.toStdString());
    }
    return dir;
}

}  // namespace

QString HostPaths::appSupportDirectory() {
    // A failure is not cached: the next call tries again.
    static QString resolved;
    // Once a path is cached, later calls only recreate the directory if it has vanished; failing
    // to recreate it is logged rather than thrown, and the cached path is still returned.
    if (resolved.isEmpty()) {
        resolved = resolveAppSupportDirectory();
    } else if (!QDir(resolved).exists() && !QDir().mkpath(resolved)) {
        qCWarning(lcVeltranePlatform).noquote() << "Platform: не смог создать каталог " + resolved;
    }
    return resolved;
}

QString HostPaths::realHomeDirectory() {
    return realHomeDirectory([](const char* name) -> std::optional<QString> {
        if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
        return qEnvironmentVariable(name);
    });
}

QString HostPaths::realHomeDirectory(const std::function<std::optional<QString>(const char*)>& env) {
    QString home;
    if (auto h = env("HOME")) {
        home = *h;
    } else if (auto p = env("USERPROFILE")) {
        home = *p;
    } else {
        auto drive = env("HOMEDRIVE");
        auto path = env("HOMEPATH");
        if (drive && path) home = *drive + *path;
    }
    // For example, "/Users/u/Library/Containers/app/Data" becomes "/Users/u". The cut is made only
    // when cut > 0, so a path that starts with the marker is kept whole.
    const qsizetype cut = home.indexOf(QStringLiteral("/Library/Containers/"));
    if (cut > 0) home.truncate(cut);
    return home;
}

QChar HostPaths::separator() {
#ifdef Q_OS_WIN
    return QLatin1Char('\\');
#else
    return QLatin1Char('/');
#endif
}

QString HostPaths::join(const QString& directory, const QString& name) {
    // No separator is added when one is already there: "C:\data\" joined with "x" gives
    // "C:\data\x", not a doubled separator.
    if (directory.endsWith(QLatin1Char('\\')) || directory.endsWith(QLatin1Char('/'))) {
        return directory + name;
    }
    return directory + separator() + name;
}

}  // namespace veltrane
