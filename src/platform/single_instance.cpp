#include "platform/single_instance.h"

#include <stdexcept>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <nlohmann/json.hpp>

#include "platform/file_utils.h"
#include "platform/host_paths.h"
#include "platform/system_clock.h"

Q_LOGGING_CATEGORY(lcVeltraneSingleInstance, "veltrane.singleinstance")

namespace veltrane {

namespace {

// Linux reports a process's command name cut to this many characters.
constexpr qsizetype kernelCommandNameLength = 15;

QString localNowIso() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

QString textOf(const std::exception& e) { return QString::fromUtf8(e.what()); }

}  // namespace

SingleInstanceGuard::Host SingleInstanceGuard::Host::current() {
    Host h;
    h.clock = &SystemClock::instance();
    h.runner = systemCommandRunner(*h.clock);
    h.operatingSystem = hostOperatingSystem();
    h.ownPid = QCoreApplication::applicationPid();
    h.executablePath = QCoreApplication::applicationFilePath();
    return h;
}

std::unique_ptr<SingleInstanceGuard> SingleInstanceGuard::open() {
    QString dir;
    try {
        dir = HostPaths::appSupportDirectory();
    } catch (const std::exception& e) {
        // acquire() reports the unusable directory and starts as the only instance.
        qCDebug(lcVeltraneSingleInstance).noquote() << "SingleInstance: каталог недоступен: " + textOf(e);
    }
    return std::make_unique<SingleInstanceGuard>(dir, Host::current());
}

SingleInstanceGuard::SingleInstanceGuard(QString directory, Host host)
    : _directory(std::move(directory)), _host(std::move(host)) {
    if (!_host.clock) _host.clock = &SystemClock::instance();
    if (!_host.runner) _host.runner = systemCommandRunner(*_host.clock);
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

QString SingleInstanceGuard::lockPath() const {
    return HostPaths::join(_directory, QString::fromLatin1(lockFileName));
}

QString SingleInstanceGuard::focusRequestPath() const {
    return HostPaths::join(_directory, QString::fromLatin1(focusRequestFileName));
}

bool SingleInstanceGuard::isWatching() const { return _watch && _watch->isActive(); }

QString SingleInstanceGuard::executableName(const QString& executablePath) {
    QString p = executablePath;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? p : p.mid(slash + 1);
}

std::optional<SingleInstanceGuard::LockHolder> SingleInstanceGuard::parseLock(const QByteArray& text) {
    const QByteArray trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    try {
        const auto json = nlohmann::json::parse(trimmed.constData(), trimmed.constData() + trimmed.size());
        if (!json.is_object()) return std::nullopt;
        const auto pid = json.find("pid");
        if (pid == json.end() || !pid->is_number_integer()) return std::nullopt;
        LockHolder holder;
        holder.pid = pid->get<qint64>();
        const auto exe = json.find("exe");
        if (exe != json.end() && exe->is_string()) holder.exe = QString::fromStdString(exe->get<std::string>());
        return holder;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QByteArray SingleInstanceGuard::encodeLock(qint64 pid, const QString& exe, const QString& startedAt) {
    nlohmann::ordered_json json;
    json["pid"] = pid;
    json["exe"] = exe.toStdString();
    json["startedAt"] = startedAt.toStdString();
    return QByteArray::fromStdString(json.dump());
}

std::optional<SingleInstanceGuard::LockHolder> SingleInstanceGuard::_readLock() const {
    try {
        QFile f(lockPath());
        if (!f.exists() || !f.open(QIODevice::ReadOnly)) return std::nullopt;
        return parseLock(f.readAll());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void SingleInstanceGuard::_writeLock() {
    const QByteArray text = encodeLock(_host.ownPid, executableName(_host.executablePath), localNowIso());
    fileutils::replaceAtomically(lockPath(), lockPath() + QStringLiteral(".tmp"), text);
}

QCoro::Task<SingleInstanceResult> SingleInstanceGuard::acquire() {
    try {
        if (_directory.isEmpty()) throw std::runtime_error("no application-support directory");
        if (!QDir().mkpath(_directory)) throw std::runtime_error("cannot create " + _directory.toStdString());

        const auto holder = _readLock();
        if (holder && holder->pid != _host.ownPid) {
            const bool alive = co_await _isAlive(*holder);
            if (alive) {
                _requestFocus();
                co_return SingleInstanceResult::alreadyRunning;
            }
        }
        // A request left over from an earlier run is not a request to this instance. It is
        // dropped before the lock names this process: a later start can only ask once it has
        // seen that lock, so its request is never the one dropped.
        _deleteQuietly(focusRequestPath());
        _writeLock();
        _holdsLock = true;
        co_return SingleInstanceResult::acquired;
    } catch (const std::exception& e) {
        qCWarning(lcVeltraneSingleInstance).noquote()
            << "SingleInstance: замок недоступен (" + textOf(e) + "), запускаемся как есть";
    }
    _holdsLock = true;
    co_return SingleInstanceResult::acquired;
}

QCoro::Task<bool> SingleInstanceGuard::_isAlive(LockHolder holder) {
    const QString pid = QString::number(holder.pid);
    if (_host.operatingSystem == QLatin1String("windows")) {
        // (Argument lists are built before co_await: g++ 12 cannot keep a braced list across one.)
        QStringList arguments;
        arguments << QStringLiteral("/FI") << QStringLiteral("PID eq ") + pid << QStringLiteral("/NH");
        const auto out = co_await _host.runner(QStringLiteral("tasklist"), arguments);
        if (!out || out->isEmpty() || !out->contains(pid)) co_return false;
        if (!holder.exe) co_return true;
        co_return out->toLower().contains(holder.exe->toLower());
    }
    QStringList arguments;
    arguments << QStringLiteral("-p") << pid << QStringLiteral("-o") << QStringLiteral("comm=");
    const auto out = co_await _host.runner(QStringLiteral("/bin/ps"), arguments);
    const QString name = out ? out->trimmed() : QString();
    if (name.isEmpty()) co_return false;
    if (!holder.exe) co_return true;
    if (name.contains(*holder.exe)) co_return true;
    // Linux cuts command names to 15 characters: a longer executable name shows only its start.
    co_return name.size() == kernelCommandNameLength && holder.exe->startsWith(name);
}

void SingleInstanceGuard::_requestFocus() {
    try {
        QFile f(focusRequestPath());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error(f.errorString().toStdString());
        const QByteArray text = localNowIso().toUtf8();
        if (f.write(text) != text.size() || !f.flush()) throw std::runtime_error(f.errorString().toStdString());
    } catch (const std::exception& e) {
        qCWarning(lcVeltraneSingleInstance).noquote() << "SingleInstance: не смог попросить показать окно: " + textOf(e);
    }
}

void SingleInstanceGuard::watchFocusRequests(std::function<void()> onFocus) {
    if (_watch) _watch->stop();
    _onFocus = std::move(onFocus);
    _watch = _host.clock->createTimer();
    _watch->setCallback([this] { _tick(); });
    _watch->startPeriodic(watchInterval);
}

void SingleInstanceGuard::_tick() {
    try {
        const QString path = focusRequestPath();
        if (!QFileInfo::exists(path)) return;
        _deleteQuietly(path);
        if (_onFocus) _onFocus();
    } catch (const std::exception& e) {
        qCWarning(lcVeltraneSingleInstance).noquote() << "SingleInstance: не смог обработать focus.request: " + textOf(e);
    }
}

void SingleInstanceGuard::release() {
    if (_watch) {
        _watch->stop();
        _watch.reset();
    }
    _onFocus = nullptr;
    if (!_holdsLock) return;
    _holdsLock = false;
    try {
        if (_directory.isEmpty()) return;
        const auto holder = _readLock();
        // Another instance may have taken the lock over meanwhile: its lock stays.
        if (!holder || holder->pid == _host.ownPid) _deleteQuietly(lockPath());
    } catch (const std::exception& e) {
        qCWarning(lcVeltraneSingleInstance).noquote() << "SingleInstance: не смог снять замок: " + textOf(e);
    }
}

void SingleInstanceGuard::_deleteQuietly(const QString& path) {
    try {
        if (QFileInfo::exists(path)) QFile::remove(path);
    } catch (...) {
    }
}

}  // namespace veltrane
