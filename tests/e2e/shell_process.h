#pragma once

#include <memory>
#include <optional>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include "platform/single_instance.h"

namespace veltrane::testing {

template <typename F>
bool pollUntil(F done, int ms) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(path));
    f.write(bytes);
}

// The built program in a sandbox of its own: home, data and configuration folders under `root`,
// the offscreen platform, and no session bus or display, so neither the user's files nor their
// keyring are ever touched.
class ShellProcess {
public:
    explicit ShellProcess(const QString& root) : _root(root) {
        QDir().mkpath(home());
        QDir().mkpath(root + "/config");
        QDir().mkpath(root + "/runtime");
        QFile::setPermissions(root + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        _env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_CONFIG_DIRS"}) {
            _env.remove(QString::fromLatin1(name));
        }
        _env.insert("QT_QPA_PLATFORM", "offscreen");
        _env.insert("HOME", home());
        _env.insert("XDG_DATA_HOME", root + "/data");
        _env.insert("XDG_CONFIG_HOME", root + "/config");
        _env.insert("XDG_RUNTIME_DIR", root + "/runtime");
    }

    // The program these tests start: the one built beside them, or the one named by
    // VELTRANE_PROGRAM_UNDER_TEST (the package test points it at the installed copy).
    static QString programPath() {
        const QString chosen = qEnvironmentVariable("VELTRANE_PROGRAM_UNDER_TEST");
        return chosen.isEmpty() ? QStringLiteral(VELTRANE_PROGRAM) : chosen;
    }

    QString home() const { return _root + "/home"; }
    QString dataHome() const { return _root + "/data"; }
    QString appDir() const { return _root + "/data/Veltrane"; }
    QString lockPath() const { return appDir() + "/instance.lock"; }
    QString focusRequestPath() const { return appDir() + "/focus.request"; }
    QString settingsPath() const { return appDir() + "/settings.json"; }
    QProcessEnvironment& environment() { return _env; }

    std::unique_ptr<QProcess> start() const {
        auto p = std::make_unique<QProcess>();
        p->setProgram(programPath());
        p->setProcessEnvironment(_env);
        p->setWorkingDirectory(_root);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->setStandardOutputFile(QProcess::nullDevice());
        p->start();
        return p;
    }

    // The pid named by the lock file, if any.
    std::optional<qint64> lockHolder() const {
        const auto holder = SingleInstanceGuard::parseLock(readFile(lockPath()));
        if (!holder) return std::nullopt;
        return holder->pid;
    }

    bool waitForLockOf(const QProcess& p, int ms = 30000) const {
        return pollUntil([&] { return lockHolder() == p.processId() || p.state() == QProcess::NotRunning; }, ms) &&
               lockHolder() == p.processId();
    }

    static bool waitForExit(QProcess& p, int ms = 30000) {
        return pollUntil([&] { return p.state() == QProcess::NotRunning; }, ms);
    }

private:
    QString _root;
    QProcessEnvironment _env;
};

}  // namespace veltrane::testing
