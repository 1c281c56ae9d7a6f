/*
 * Registers the program to start at login and reports whether it is registered: a launchd
 * LaunchAgent plist on macOS, a value under a Run key written with reg on Windows, and an XDG
 * autostart desktop entry on Linux. The autostart namespace holds pure builders for file texts,
 * paths and reg arguments. SystemAutostartService picks a branch from the host's operating system
 * name, runs commands through the Host's runner and reads variables through its environment
 * function. isEnabled and setEnabled log any exception and answer false; setEnabled answers
 * whether autostart is on afterwards, so a successful disable reports false.
 */
#include "platform/autostart.h"

#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include "platform/file_utils.h"
#include "platform/host_paths.h"
#include "platform/system_clock.h"

Q_LOGGING_CATEGORY(lcVeltraneAutostart, "veltrane.autostart")

namespace veltrane {

namespace autostart {

// The ampersand goes first so the entities added by the next two replacements are not escaped
// again; quotes stay, since values only go into element text.
QString escapeXml(QString text) {
    text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    text.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    text.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return text;
}

QStringList launchAgentProgramArguments(const QString& executablePath) {
    // Inside an app bundle the bundle itself is launched with open -a. Example:
    // /Applications/V.app/Contents/MacOS/V gives open -a /Applications/V.app; a path without the
    // marker, or starting with it, runs as given.
    const qsizetype at = executablePath.indexOf(QStringLiteral("/Contents/MacOS/"));
    if (at > 0) {
        return {QStringLiteral("/usr/bin/open"), QStringLiteral("-a"), executablePath.left(at)};
    }
    return {executablePath};
}

QString launchAgentText(const QString& applicationId, const QStringList& programArguments) {
    QString t;
    t += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    t += QStringLiteral(
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n");
    t += QStringLiteral("<plist version=\"1.0\">\n");
    t += QStringLiteral("<dict>\n");
    t += QStringLiteral("\t<key>Label</key>\n");
    // The Label is the application id, which _disableMacos also uses to boot the job out.
    t += QStringLiteral("\t<string>") + escapeXml(applicationId) + QStringLiteral("</string>\n");
    t += QStringLiteral("\t<key>ProgramArguments</key>\n");
    t += QStringLiteral("\t<array>\n");
    for (const QString& a : programArguments) {
        t += QStringLiteral("\t\t<string>") + escapeXml(a) + QStringLiteral("</string>\n");
    }
    t += QStringLiteral("\t</array>\n");
    // RunAtLoad starts the program when the agent is loaded; KeepAlive false keeps launchd from
    // restarting it after it quits.
    t += QStringLiteral("\t<key>RunAtLoad</key>\n");
    t += QStringLiteral("\t<true/>\n");
    t += QStringLiteral("\t<key>KeepAlive</key>\n");
    t += QStringLiteral("\t<false/>\n");
    t += QStringLiteral("\t<key>ProcessType</key>\n");
    t += QStringLiteral("\t<string>Interactive</string>\n");
    t += QStringLiteral("</dict>\n");
    t += QStringLiteral("</plist>\n");
    return t;
}

QString launchAgentPath(const QString& homeDirectory, const QString& applicationId) {
    // The per-user LaunchAgents folder; on macOS _isEnabled takes this file's existence as the on
    // state.
    return homeDirectory + QStringLiteral("/Library/LaunchAgents/") + applicationId + QStringLiteral(".plist");
}

QStringList windowsQueryArguments(const QString& valueName) {
    // _isEnabled looks for the value name in this query's output.
    return {QStringLiteral("query"), QString::fromLatin1(windowsRunKey), QStringLiteral("/v"), valueName};
}

// The path is quoted inside the data so a path with spaces starts as one program; /f overwrites an
// existing value without asking.
QStringList windowsAddArguments(const QString& valueName, const QString& executablePath) {
    return {QStringLiteral("add"), QString::fromLatin1(windowsRunKey), QStringLiteral("/v"), valueName,
            QStringLiteral("/t"), QStringLiteral("REG_SZ"), QStringLiteral("/d"),
            QLatin1Char('"') + executablePath + QLatin1Char('"'), QStringLiteral("/f")};
}

QStringList windowsDeleteArguments(const QString& valueName) {
    // /f skips reg's confirmation prompt.
    return {QStringLiteral("delete"), QString::fromLatin1(windowsRunKey), QStringLiteral("/v"), valueName,
            QStringLiteral("/f")};
}

namespace {

// One argument of an Exec line: always quoted, with the characters that stay special inside
// quotes escaped, then the value's own escaping of backslashes, then "%" kept from being read
// as a field code.
QString quoteExecArgument(const QString& argument) {
    QString quoted;
    quoted.reserve(argument.size() + 2);
    quoted += QLatin1Char('"');
    for (const QChar c : argument) {
        // Example: for a"b the loop writes "a\"b" with its quotes; doubling then stores "a\\"b",
        // which string unescaping turns back into "a\"b" and Exec parsing into a"b.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\')) {
            quoted += QLatin1Char('\\');
        }
        quoted += c;
    }
    quoted += QLatin1Char('"');
    // Doubling runs after the loop so the backslashes the loop added are doubled too, one level
    // for the string value and one for the Exec quoting.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    // %% reads back as a literal percent, so a path holding % is never taken as a field code such
    // as %f.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return quoted;
}

// A plain string value: only the backslash has a meaning there.
QString stringValue(const QString& text) {
    // TryExec is a plain string value, so it takes no quotes: only backslashes are doubled.
    QString value = text;
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return value;
}

}  // namespace

QString desktopEntryText(const QString& applicationId, const QString& executablePath) {
    // A control character such as a newline would end the Exec line and start another key, so such
    // paths are refused; the throw reaches setEnabled's catch, which then reports false.
    for (const QChar c : executablePath) {
        if (c.category() == QChar::Other_Control) {
            throw std::invalid_argument("executable path holds a control character");
        }
    }
    if (executablePath.isEmpty()) throw std::invalid_argument("no executable path");
    QString t;
    t += QStringLiteral("[Desktop Entry]\n");
    t += QStringLiteral("Type=Application\n");
    t += QStringLiteral("Version=1.0\n");
    t += QStringLiteral("Name=Veltrane\n");
    t += QStringLiteral("Exec=") + quoteExecArgument(executablePath) + QLatin1Char('\n');
    // The session skips the entry once the executable is gone (the package removed, the build
    // folder deleted) instead of failing to start it at every login.
    t += QStringLiteral("TryExec=") + stringValue(executablePath) + QLatin1Char('\n');
    t += QStringLiteral("Icon=") + applicationId + QLatin1Char('\n');
    t += QStringLiteral("Terminal=false\n");
    // Marks the entry as enabled for GNOME sessions, which read this key.
    t += QStringLiteral("X-GNOME-Autostart-enabled=true\n");
    return t;
}

QString desktopEntryPath(const std::optional<QString>& xdgConfigHome, const QString& homeDirectory,
                         const QString& applicationId) {
    QString base;
    // XDG_CONFIG_HOME counts only when absolute, as the XDG base directory rules require; unset or
    // relative gives ~/.config. Example: XDG_CONFIG_HOME=cfg gives
    // <home>/.config/autostart/<id>.desktop.
    if (xdgConfigHome && QDir::isAbsolutePath(*xdgConfigHome)) {
        base = *xdgConfigHome;
    } else {
        base = HostPaths::join(homeDirectory, QStringLiteral(".config"));
    }
    return HostPaths::join(HostPaths::join(base, QStringLiteral("autostart")), applicationId + QStringLiteral(".desktop"));
}

}  // namespace autostart

namespace {

QString textOf(const std::exception& e) { return QString::fromUtf8(e.what()); }

// Unset yields none while set but empty yields an empty string, so callers can tell the two apart.
std::optional<QString> processEnvironment(const char* name) {
    if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
    return qEnvironmentVariable(name);
}

}  // namespace

// The real host: commands through systemCommandRunner, the system name from hostOperatingSystem,
// variables from this process.
SystemAutostartService::Host SystemAutostartService::Host::current() {
    return Host{systemCommandRunner(SystemClock::instance()), hostOperatingSystem(), processEnvironment};
}

SystemAutostartService::SystemAutostartService(QString applicationId, QString valueName, QString executablePath,
                                               QString homeDirectory, Host host)
    : _applicationId(std::move(applicationId)),
      _valueName(std::move(valueName)),
      _executablePath(std::move(executablePath)),
      _homeDirectory(std::move(homeDirectory)),
      _host(std::move(host)) {
    // A Host given without a runner or an environment function gets the real ones, so later calls
    // never invoke an empty function.
    if (!_host.runner) _host.runner = systemCommandRunner(SystemClock::instance());
    if (!_host.environment) _host.environment = processEnvironment;
}

// The names are compared exactly; any other name makes isEnabled and setEnabled answer false
// without acting.
bool SystemAutostartService::_isWindows() const { return _host.operatingSystem == QLatin1String("windows"); }
bool SystemAutostartService::_isMacos() const { return _host.operatingSystem == QLatin1String("macos"); }
bool SystemAutostartService::_isLinux() const { return _host.operatingSystem == QLatin1String("linux"); }

QString SystemAutostartService::launchAgentPath() const {
    return autostart::launchAgentPath(_homeDirectory, _applicationId);
}

QString SystemAutostartService::desktopEntryPath() const {
    return autostart::desktopEntryPath(_host.environment("XDG_CONFIG_HOME"), _homeDirectory, _applicationId);
}

// Any exception from the check is logged and read as off.
QCoro::Task<bool> SystemAutostartService::isEnabled() {
    try {
        co_return co_await _isEnabled();
    } catch (const std::exception& e) {
        qCWarning(lcVeltraneAutostart).noquote() << "Autostart: проверка не удалась: " + textOf(e);
    }
    co_return false;
}

QCoro::Task<bool> SystemAutostartService::_isEnabled() {
    // On macOS and Linux the state is only whether the file exists, not whether the session has
    // loaded it.
    if (_isMacos()) co_return QFileInfo::exists(launchAgentPath());
    if (_isWindows()) {
        const auto out = co_await _host.runner(QStringLiteral("reg"), autostart::windowsQueryArguments(_valueName));
        // A reg run without output counts as off, as does output that does not name the value.
        co_return out && out->contains(_valueName);
    }
    if (_isLinux()) co_return QFileInfo::exists(desktopEntryPath());
    co_return false;
}

QCoro::Task<bool> SystemAutostartService::setEnabled(bool enabled) {
    try {
        // Exceptions from file writes, desktopEntryText or the runner are caught below; the answer
        // is then false even if part of the change was made.
        if (_isWindows()) {
            if (enabled) co_return co_await _enableWindows();
            co_return co_await _disableWindows();
        }
        if (_isMacos()) {
            if (enabled) co_return co_await _enableMacos();
            co_return co_await _disableMacos();
        }
        if (_isLinux()) co_return enabled ? _enableLinux() : _disableLinux();
        co_return false;
    } catch (const std::exception& e) {
        qCWarning(lcVeltraneAutostart).noquote()
            << QStringLiteral("Autostart: setEnabled(") + (enabled ? QStringLiteral("true") : QStringLiteral("false")) +
                   QStringLiteral(") не удался: ") + textOf(e);
    }
    co_return false;
}

QCoro::Task<bool> SystemAutostartService::_enableWindows() {
    const auto out = co_await _host.runner(QStringLiteral("reg"), autostart::windowsAddArguments(_valueName, _executablePath));
    // On once reg add ran; the value is not read back.
    co_return out.has_value();
}

QCoro::Task<bool> SystemAutostartService::_disableWindows() {
    const auto out = co_await _host.runner(QStringLiteral("reg"), autostart::windowsDeleteArguments(_valueName));
    // Output means the delete ran, so the value is gone and the answer is off.
    if (out) co_return false;
    // Deleting a value that is not there fails too; then the state is off.
    co_return co_await _isEnabled();
}

QCoro::Task<bool> SystemAutostartService::_enableMacos() {
    const QString text = autostart::launchAgentText(_applicationId, autostart::launchAgentProgramArguments(_executablePath));
    const QString path = launchAgentPath();
    // The parent folder may not exist for a new account, so it is created before the write, which
    // goes through a sibling .tmp file.
    fileutils::ensureParentDirectory(path);
    fileutils::replaceAtomically(path, path + QStringLiteral(".tmp"), text.toUtf8());
    // bootstrap loads the agent into the user's GUI domain at once instead of at the next login;
    // without a uid this is skipped. Its outcome is ignored: the answer rests on the file alone.
    if (const auto uid = co_await _currentUid()) {
        QStringList arguments;
        arguments << QStringLiteral("bootstrap") << QStringLiteral("gui/") + QString::number(*uid) << path;
        (void)co_await _host.runner(QStringLiteral("/bin/launchctl"), arguments);
    }
    co_return QFileInfo::exists(path);
}

QCoro::Task<bool> SystemAutostartService::_disableMacos() {
    const QString path = launchAgentPath();
    if (const auto uid = co_await _currentUid()) {
        QStringList arguments;
        // Bootout names the job as gui/<uid>/<id>, matching the Label launchAgentText wrote.
        arguments << QStringLiteral("bootout") << QStringLiteral("gui/") + QString::number(*uid) + QLatin1Char('/') + _applicationId;
        (void)co_await _host.runner(QStringLiteral("/bin/launchctl"), arguments);
    }
    if (QFileInfo::exists(path)) QFile::remove(path);
    // Answers whether the file is still there, so false means off.
    co_return QFileInfo::exists(path);
}

// Like _enableMacos but with nothing to load: the session reads the entry at the next login.
bool SystemAutostartService::_enableLinux() {
    const QString path = desktopEntryPath();
    const QString text = autostart::desktopEntryText(_applicationId, _executablePath);
    fileutils::ensureParentDirectory(path);
    fileutils::replaceAtomically(path, path + QStringLiteral(".tmp"), text.toUtf8());
    return QFileInfo::exists(path);
}

bool SystemAutostartService::_disableLinux() {
    const QString path = desktopEntryPath();
    if (QFileInfo::exists(path)) QFile::remove(path);
    return QFileInfo::exists(path);
}

QCoro::Task<std::optional<qint64>> SystemAutostartService::_currentUid() {
    // The UID variable is tried first, which spares a process; a missing or non-numeric value
    // falls back to id -u, whose trimmed output must parse as a number, and none results when both
    // fail.
    if (const auto env = _host.environment("UID")) {
        bool ok = false;
        const qint64 uid = env->toLongLong(&ok);
        if (ok) co_return uid;
    }
    const QStringList arguments{QStringLiteral("-u")};
    const auto out = co_await _host.runner(QStringLiteral("/usr/bin/id"), arguments);
    if (out) {
        bool ok = false;
        const qint64 uid = out->trimmed().toLongLong(&ok);
        if (ok) co_return uid;
    }
    co_return std::nullopt;
}

}  // namespace veltrane
