#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include "domain/ports/clock.h"
#include "platform/command_runner.h"

namespace veltrane {

enum class SingleInstanceResult { acquired, alreadyRunning };

// One running copy per user. The first instance writes "instance.lock" naming its process; a
// later one that finds the holder alive leaves "focus.request" for it and gives up. The holder
// polls for that file every second and shows its window. A lock whose process is gone (or whose
// id now belongs to another program, or that names no program) is taken over; a lock that cannot
// be used at all never stops the program from starting. On POSIX systems the data folder itself
// and the lock file carry an exclusive system lock (flock), which decides between two starts at
// the same moment and holds even when the lock file cannot be created or written (a read-only
// folder, a full disk). A request that cannot be left in the data folder goes to a per-user
// runtime folder instead, under a name derived from the data folder.
class SingleInstanceGuard {
public:
    static constexpr const char* lockFileName = "instance.lock";
    static constexpr const char* focusRequestFileName = "focus.request";
    static constexpr std::chrono::milliseconds watchInterval{1000};

    // A lock as read back.
    struct LockHolder {
        qint64 pid = 0;
        std::optional<QString> exe;
    };

    // What the guard asks of the host; the defaults describe the running process.
    struct Host {
        CommandRunner runner;
        QString operatingSystem;
        qint64 ownPid = 0;
        QString executablePath;
        Clock* clock = nullptr;
        // Where a focus request goes when the data folder takes none; empty: the user's runtime
        // folder (or the temporary folder when there is none).
        QString fallbackDirectory;

        static Host current();
    };

    // The guard over the application-support directory. A directory that cannot be resolved is
    // reported by `acquire`, which then lets the program start anyway.
    static std::unique_ptr<SingleInstanceGuard> open();

    SingleInstanceGuard(QString directory, Host host);
    ~SingleInstanceGuard();

    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    QCoro::Task<SingleInstanceResult> acquire();
    // Checks every second for a request from a later instance; `onFocus` runs once per request.
    // A request that was already there when the lock was taken was dropped by `acquire`.
    void watchFocusRequests(std::function<void()> onFocus);
    // Stops the watch and removes the lock when it still names this process.
    void release();

    bool holdsLock() const { return _holdsLock; }
    bool isWatching() const;
    const QString& directory() const { return _directory; }
    QString lockPath() const;
    QString focusRequestPath() const;
    // The request's second place, for a data folder that takes no new file.
    QString fallbackFocusRequestPath() const;

    // The executable path's last component, "\" counting as a separator too.
    static QString executableName(const QString& executablePath);
    // The holder named by a lock file's text, or none when it does not name one.
    static std::optional<LockHolder> parseLock(const QByteArray& text);
    // The lock file's text for a holder (pid, exe, startedAt in this order).
    static QByteArray encodeLock(qint64 pid, const QString& exe, const QString& startedAt);

private:
    std::optional<LockHolder> _readLock() const;
    void _writeLock();
    QCoro::Task<bool> _isAlive(LockHolder holder);
    // Takes the system's exclusive locks on the data folder and on "instance.lock" (kept until
    // release): false when another instance holds either. Throws only when neither can be had.
    bool _claimSystemLock();
    // The lock on "instance.lock" alone: false when held elsewhere; throws when the file cannot
    // be used (not a regular file, cannot be created, ...).
    bool _claimFileLock();
    void _dropSystemLock();
    void _requestFocus();
    static void _writeRequest(const QString& path);
    void _tick();
    static void _deleteQuietly(const QString& path);

    QString _directory;
    Host _host;
    bool _holdsLock = false;
    // The open lock file carrying the system lock, so that two starts at the same moment cannot
    // both win; the system drops it when the process ends, however it ends. -1: none.
    int _lockFd = -1;
    // The open data folder carrying the same lock. -1: none.
    int _dirFd = -1;
    std::unique_ptr<Timer> _watch;
    std::function<void()> _onFocus;
};

}  // namespace veltrane
