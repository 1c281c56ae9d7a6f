#include "platform/single_instance.h"

#include <stdexcept>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QStandardPaths>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <nlohmann/json.hpp>

#include <fcntl.h>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "domain/models/json_depth.h"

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
    h.fallbackDirectory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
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
    if (_host.fallbackDirectory.isEmpty()) _host.fallbackDirectory = QDir::tempPath();
}

SingleInstanceGuard::~SingleInstanceGuard() { _dropSystemLock(); }

QString SingleInstanceGuard::lockPath() const {
    return HostPaths::join(_directory, QString::fromLatin1(lockFileName));
}

QString SingleInstanceGuard::focusRequestPath() const {
    return HostPaths::join(_directory, QString::fromLatin1(focusRequestFileName));
}

QString SingleInstanceGuard::fallbackFocusRequestPath() const {
    // One name per data folder, so copies over different folders never answer each other.
    const QByteArray id = QCryptographicHash::hash(QDir(_directory).absolutePath().toUtf8(), QCryptographicHash::Sha256)
                              .toHex()
                              .left(16);
    return HostPaths::join(_host.fallbackDirectory,
                           QStringLiteral("veltrane-") + QString::fromLatin1(id) + QStringLiteral("-") +
                               QString::fromLatin1(focusRequestFileName));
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
    if (jsonNestsDeeperThan(std::string_view(trimmed.constData(), static_cast<std::size_t>(trimmed.size())))) {
        return std::nullopt;
    }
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
        // Only a regular file is read: a FIFO under the name would block the start for good.
        const auto read = fileutils::readRegularFile(lockPath());
        if (read.status != fileutils::RegularFileRead::Status::ok) return std::nullopt;
        return parseLock(read.bytes);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void SingleInstanceGuard::_writeLock() {
    const QByteArray text = encodeLock(_host.ownPid, executableName(_host.executablePath), localNowIso());
#ifdef Q_OS_UNIX
    if (_lockFd >= 0) {
        // Written in place: replacing the file would leave the system lock on the old one.
        if (::ftruncate(_lockFd, 0) != 0 ||
            ::pwrite(_lockFd, text.constData(), static_cast<std::size_t>(text.size()), 0) != text.size() ||
            ::fsync(_lockFd) != 0) {
            throw std::runtime_error(std::string("cannot write the lock: ") + std::strerror(errno));
        }
        return;
    }
    // Held through the folder alone: whatever stands under the lock's name stays as found.
    if (_dirFd >= 0) throw std::runtime_error("instance.lock is not usable");
#endif
    fileutils::replaceAtomically(lockPath(), lockPath() + QStringLiteral(".tmp"), text);
}

bool SingleInstanceGuard::_claimSystemLock() {
#ifdef Q_OS_UNIX
    // The folder is locked first: it can be opened even where no file can be created or written
    // (a read-only folder or mount, a full disk), so two copies never run over one folder.
    const QByteArray dir = QFile::encodeName(_directory);
    std::string folderFailure;
    const int dirFd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        folderFailure = std::string("cannot open the folder: ") + std::strerror(errno);
    } else if (::flock(dirFd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(dirFd);
        if (err == EWOULDBLOCK) return false;
        // Some file systems lock no folders; the lock file still decides there.
        folderFailure = std::string("cannot lock the folder: ") + std::strerror(err);
    } else {
        _dirFd = dirFd;
    }
    // The file keeps its lock too: a copy of an older build knows only that one.
    try {
        if (!_claimFileLock()) {
            _dropSystemLock();
            return false;
        }
    } catch (const std::exception& e) {
        if (_dirFd < 0) throw std::runtime_error(std::string(e.what()) + "; " + folderFailure);
        qCWarning(lcVeltraneSingleInstance).noquote()
            << "SingleInstance: instance.lock unusable (" + textOf(e) + "), the folder's lock holds";
    }
    return true;
#else
    return true;
#endif
}

bool SingleInstanceGuard::_claimFileLock() {
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(lockPath());
    // A releasing instance removes the file: a lock won on a file that no longer has the name
    // guards nothing, so the claim is checked against the name and tried again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // O_NOFOLLOW: a symbolic link under the name would have the lock's text written into
        // whatever it points to. O_NONBLOCK: a FIFO would stall the start.
        int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
        // An existing lock on a read-only mount can still carry the system lock.
        if (fd < 0 && (errno == EROFS || errno == EACCES)) {
            fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        }
        if (fd < 0) {
            const int err = errno;
            throw std::runtime_error(std::string("cannot open the lock: ") +
                                     (err == ELOOP ? std::string("it is a symbolic link") : std::strerror(err)));
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            throw std::runtime_error("instance.lock is not a regular file");
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            ::close(fd);
            if (err == EWOULDBLOCK) return false;
            throw std::runtime_error(std::string("cannot lock: ") + std::strerror(err));
        }
        struct stat named {};
        if (::lstat(path.constData(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
            _lockFd = fd;
            return true;
        }
        ::close(fd);
    }
    throw std::runtime_error("the lock file keeps changing");
#else
    return true;
#endif
}

void SingleInstanceGuard::_dropSystemLock() {
#ifdef Q_OS_UNIX
    if (_lockFd >= 0) ::close(_lockFd);
    _lockFd = -1;
    if (_dirFd >= 0) ::close(_dirFd);
    _dirFd = -1;
#endif
}

QCoro::Task<SingleInstanceResult> SingleInstanceGuard::acquire() {
    try {
        if (_directory.isEmpty()) throw std::runtime_error("no application-support directory");
        if (!QDir().mkpath(_directory)) throw std::runtime_error("cannot create " + _directory.toStdString());

        if (!_claimSystemLock()) {
            // Another instance holds the system lock: it runs, or is starting this very moment.
            _requestFocus();
            co_return SingleInstanceResult::alreadyRunning;
        }
        const auto holder = _readLock();
        if (holder && holder->pid != _host.ownPid) {
            const bool alive = co_await _isAlive(*holder);
            if (alive) {
                _dropSystemLock();
                _requestFocus();
                co_return SingleInstanceResult::alreadyRunning;
            }
        }
        // A request left over from an earlier run is not a request to this instance. It is
        // dropped before the lock names this process: a later start can only ask once it has
        // seen that lock, so its request is never the one dropped.
        _deleteQuietly(focusRequestPath());
        _deleteQuietly(fallbackFocusRequestPath());
        try {
            _writeLock();
        } catch (const std::exception& e) {
            // The system lock is what keeps a second copy out; the text only names the holder
            // for a copy of a build that cannot take system locks. A full disk keeps the lock.
            qCWarning(lcVeltraneSingleInstance).noquote()
                << "SingleInstance: the lock is held but its text could not be written (" + textOf(e) + ")";
        }
        _holdsLock = true;
        co_return SingleInstanceResult::acquired;
    } catch (const std::exception& e) {
        qCWarning(lcVeltraneSingleInstance).noquote()
            << "SingleInstance: замок недоступен (" + textOf(e) + "), запускаемся как есть";
    }
    _dropSystemLock();
    _holdsLock = true;
    co_return SingleInstanceResult::acquired;
}

QCoro::Task<bool> SingleInstanceGuard::_isAlive(LockHolder holder) {
    // A lock that names no program cannot tell its holder from whatever now has that id; an
    // empty name would also match every process. It counts as stale.
    if (!holder.exe || holder.exe->isEmpty()) co_return false;
    const QString pid = QString::number(holder.pid);
    if (_host.operatingSystem == QLatin1String("windows")) {
        // (Argument lists are built before co_await: g++ 12 cannot keep a braced list across one.)
        QStringList arguments;
        arguments << QStringLiteral("/FI") << QStringLiteral("PID eq ") + pid << QStringLiteral("/NH");
        const auto out = co_await _host.runner(QStringLiteral("tasklist"), arguments);
        if (!out || out->isEmpty() || !out->contains(pid)) co_return false;
        co_return out->toLower().contains(holder.exe->toLower());
    }
    QStringList arguments;
    arguments << QStringLiteral("-p") << pid << QStringLiteral("-o") << QStringLiteral("comm=");
    const auto out = co_await _host.runner(QStringLiteral("/bin/ps"), arguments);
    const QString name = out ? out->trimmed() : QString();
    if (name.isEmpty()) co_return false;
    if (name.contains(*holder.exe)) co_return true;
    // Linux cuts command names to 15 characters: a longer executable name shows only its start.
    co_return name.size() == kernelCommandNameLength && holder.exe->startsWith(name);
}

void SingleInstanceGuard::_writeRequest(const QString& path) {
    QFile f;
    fileutils::openRegularForWrite(f, path, O_WRONLY | O_CREAT | O_TRUNC);
    const QByteArray text = localNowIso().toUtf8();
    if (f.write(text) != text.size() || !f.flush()) throw std::runtime_error(f.errorString().toStdString());
}

void SingleInstanceGuard::_requestFocus() {
    try {
        _writeRequest(focusRequestPath());
        return;
    } catch (const std::exception& e) {
        qCInfo(lcVeltraneSingleInstance).noquote()
            << "SingleInstance: focus.request not written (" + textOf(e) + "), using " + fallbackFocusRequestPath();
    }
    try {
        _writeRequest(fallbackFocusRequestPath());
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
        bool asked = false;
        for (const QString& path : {focusRequestPath(), fallbackFocusRequestPath()}) {
            // A link under either name is a request too: removing it touches only the link.
            if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) continue;
            _deleteQuietly(path);
            asked = true;
        }
        if (asked && _onFocus) _onFocus();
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
        bool ours = !_directory.isEmpty();
#ifdef Q_OS_UNIX
        // Started without a usable lock file (a FIFO or a folder under its name): nothing of
        // ours to remove.
        ours = ours && _lockFd >= 0;
#endif
        const auto holder = ours ? _readLock() : std::nullopt;
        // Another instance may have taken the lock over meanwhile: its lock stays.
        if (ours && (!holder || holder->pid == _host.ownPid)) _deleteQuietly(lockPath());
    } catch (const std::exception& e) {
        qCWarning(lcVeltraneSingleInstance).noquote() << "SingleInstance: не смог снять замок: " + textOf(e);
    }
    // Closed after the removal: a start that opened the old file then finds it gone and retries.
    _dropSystemLock();
}

void SingleInstanceGuard::_deleteQuietly(const QString& path) {
    try {
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) QFile::remove(path);
    } catch (...) {
    }
}

}  // namespace veltrane
