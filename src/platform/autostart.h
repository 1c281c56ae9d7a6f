#pragma once

#include <functional>
#include <optional>

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include "platform/command_runner.h"

namespace veltrane {

// Starting the program when the user logs in.
class AutostartService {
public:
    virtual ~AutostartService() = default;
    // Whether the program starts at login now.
    virtual QCoro::Task<bool> isEnabled() = 0;
    // Applies the wish and gives whether the program starts at login after the call. Never throws.
    virtual QCoro::Task<bool> setEnabled(bool enabled) = 0;
};

// The texts and commands the start-with-system service writes and runs. Pure, so each system's
// form can be checked on any system.
namespace autostart {

inline constexpr const char* windowsRunKey = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// "&", then "<", then ">" escaped; quotation marks are left as they are.
QString escapeXml(QString text);
// A bundled executable (".../X.app/Contents/MacOS/x") is opened as its bundle; anything else
// runs directly.
QStringList launchAgentProgramArguments(const QString& executablePath);
// The launch agent's property list.
QString launchAgentText(const QString& applicationId, const QStringList& programArguments);
QString launchAgentPath(const QString& homeDirectory, const QString& applicationId);

QStringList windowsQueryArguments(const QString& valueName);
QStringList windowsAddArguments(const QString& valueName, const QString& executablePath);
QStringList windowsDeleteArguments(const QString& valueName);

// The freedesktop autostart entry that starts the executable at login, and is ignored by the
// session once that executable no longer exists. The installed program writes it for
// /usr/bin/veltrane under the same identifier (file name and icon) as its desktop entry. Throws
// std::invalid_argument when the path holds a line break or another control character, which
// no desktop entry can carry.
QString desktopEntryText(const QString& applicationId, const QString& executablePath);
// $XDG_CONFIG_HOME/autostart/<application id>.desktop; an unset or relative XDG_CONFIG_HOME
// means ~/.config.
QString desktopEntryPath(const std::optional<QString>& xdgConfigHome, const QString& homeDirectory,
                         const QString& applicationId);

}  // namespace autostart

// On Windows a value under the user's Run key (through "reg"); on macOS a per-user launch agent
// (loaded with "launchctl"); on Linux a freedesktop autostart entry. Elsewhere it is off and
// cannot be switched on.
class SystemAutostartService final : public AutostartService {
public:
    using Environment = std::function<std::optional<QString>(const char*)>;

    // What the service asks of the host; the defaults describe the running system.
    struct Host {
        CommandRunner runner;
        QString operatingSystem;
        Environment environment;

        static Host current();
    };

    SystemAutostartService(QString applicationId, QString valueName, QString executablePath,
                           QString homeDirectory, Host host = Host::current());

    QCoro::Task<bool> isEnabled() override;
    QCoro::Task<bool> setEnabled(bool enabled) override;

    QString launchAgentPath() const;
    QString desktopEntryPath() const;

private:
    QCoro::Task<bool> _isEnabled();
    QCoro::Task<bool> _enableWindows();
    QCoro::Task<bool> _disableWindows();
    QCoro::Task<bool> _enableMacos();
    QCoro::Task<bool> _disableMacos();
    bool _enableLinux();
    bool _disableLinux();
    QCoro::Task<std::optional<qint64>> _currentUid();
    bool _isWindows() const;
    bool _isMacos() const;
    bool _isLinux() const;

    QString _applicationId;
    QString _valueName;
    QString _executablePath;
    QString _homeDirectory;
    Host _host;
};

}  // namespace veltrane
