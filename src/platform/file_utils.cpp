/*
 * Provides file helpers for the platform code. They open only regular files, without following
 * links or blocking on FIFOs. They replace a file atomically through an exclusive temp file, fsync
 * and rename, read a whole regular file into a status record, rename a file to a free name, and
 * split, check and repair UTF-8 lines. On Unix, files are opened as raw descriptors that adopt
 * checks with fstat before handing them to QFile; elsewhere plain QFile opens are used.
 */
#include "platform/file_utils.h"

#include <stdexcept>
#include <system_error>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace veltrane::fileutils {

// Converts with the native encoding so std::filesystem sees the same name Qt would: a wide string
// on Windows, QFile::encodeName elsewhere.
std::filesystem::path toFsPath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    const QByteArray encoded = QFile::encodeName(path);
    return std::filesystem::path(std::string(encoded.constData(), static_cast<std::size_t>(encoded.size())));
#endif
}

// A write that returns fewer bytes than content throws, so replaceAtomicallyWith discards the temp
// file and leaves the target alone.
void replaceAtomically(const QString& targetPath, const QString& tempPath, const QByteArray& content) {
    replaceAtomicallyWith(targetPath, tempPath, [&](QFile& temp) {
        if (temp.write(content) != content.size()) {
            throw std::runtime_error("cannot write " + tempPath.toStdString() + ": " + temp.errorString().toStdString());
        }
    });
}

namespace {

#ifdef Q_OS_UNIX
[[noreturn]] void throwErrno(const char* what, const QString& path, int err) {
    // ELOOP from O_NOFOLLOW means the last path component is a symbolic link, so that case gets
    // its own wording.
    std::string reason = err == ELOOP ? std::string("it is a symbolic link") : std::string(std::strerror(err));
    throw std::runtime_error(std::string(what) + " " + path.toStdString() + ": " + reason);
}

// Hands an open descriptor of a regular file to `file`, back in blocking mode.
void adopt(QFile& file, int fd, const QString& path, QIODevice::OpenMode mode) {
    struct stat st {};
    // Every failure path closes the descriptor here, because QFile owns it only once its open
    // succeeds.
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        throwErrno("cannot open", path, err);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        throw std::runtime_error("cannot open " + path.toStdString() + ": not a regular file");
    }
    const int fl = ::fcntl(fd, F_GETFL);
    // O_NONBLOCK was needed only to get past a FIFO without waiting; a regular file is set back to
    // blocking mode. A failed F_GETFL is ignored.
    if (fl != -1) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw std::runtime_error("cannot open " + path.toStdString() + ": " + file.errorString().toStdString());
    }
}
#endif

// The temporary file, new and ours alone.
void createExclusively(QFile& temp, const QString& tempPath) {
#ifdef Q_OS_UNIX
    // Removes whatever holds the name, then creates the file with O_EXCL and O_NOFOLLOW. If
    // another creator takes the name in between (EEXIST), it tries again, three times at most.
    const QByteArray name = QFile::encodeName(tempPath);
    // A leftover of an interrupted write, or something planted under the name: unlink removes a
    // link itself, never what it points to, and never opens a FIFO.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (::unlink(name.constData()) != 0 && errno != ENOENT) throwErrno("cannot replace", tempPath, errno);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0) return adopt(temp, fd, tempPath, QIODevice::WriteOnly);
        if (errno != EEXIST) throwErrno("cannot open", tempPath, errno);
    }
    throw std::runtime_error("cannot open " + tempPath.toStdString() + ": the name keeps being taken");
#else
    // Elsewhere the name is opened with truncation, so an existing file of that name is
    // overwritten rather than refused.
    temp.setFileName(tempPath);
    if (!temp.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw std::runtime_error("cannot open " + tempPath.toStdString() + ": " + temp.errorString().toStdString());
    }
#endif
}

}  // namespace

void openRegularForWrite(QFile& file, const QString& path, int flags) {
#ifdef Q_OS_UNIX
    // Adds O_NOFOLLOW and O_NONBLOCK to the caller's flags; adopt then refuses anything but a
    // regular file and clears the non-blocking mode.
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO for writing would otherwise wait for a reader for ever.
    const int fd = ::open(name.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) throwErrno("cannot open", path, errno);
    // Only O_RDWR maps to ReadWrite; any other access mode opens write-only. O_TRUNC is applied by
    // the open call itself on this path.
    QIODevice::OpenMode mode = (flags & O_ACCMODE) == O_RDWR ? QIODevice::ReadWrite : QIODevice::WriteOnly;
    if (flags & O_APPEND) mode |= QIODevice::Append;
    adopt(file, fd, path, mode);
#else
    file.setFileName(path);
    QIODevice::OpenMode mode = QIODevice::WriteOnly;
    if (flags & O_APPEND) mode |= QIODevice::Append;
    if (flags & O_TRUNC) mode |= QIODevice::Truncate;
    if (!file.open(mode)) throw std::runtime_error("cannot open " + path.toStdString() + ": " + file.errorString().toStdString());
#endif
}

// Creates the temp file, lets write fill it, flushes it, syncs it on Unix, closes it, then renames
// it over the target. The first failure skips the later steps and is thrown after the temp file is
// removed.
void replaceAtomicallyWith(const QString& targetPath, const QString& tempPath, const std::function<void(QFile&)>& write) {
    std::string failure;
    bool created = false;
    {
        // temp is destroyed at the end of this block, before the rename.
        QFile temp;
        try {
            createExclusively(temp, tempPath);
            created = true;
        } catch (const std::exception& e) {
            failure = e.what();
        }
        if (created) {
            try {
                // An exception from write is recorded, not propagated, so the close and the
                // cleanup below still run.
                write(temp);
                if (!temp.flush()) {
                    failure = "cannot write " + tempPath.toStdString() + ": " + temp.errorString().toStdString();
                }
            } catch (const std::exception& e) {
                failure = e.what();
            }
#ifdef Q_OS_UNIX
            // The new content reaches the disk before the rename makes it the file: a crash or a
            // power cut then leaves the old file or the new one, never an empty one.
            if (failure.empty() && ::fsync(temp.handle()) != 0) {
                failure = "cannot sync " + tempPath.toStdString() + ": " + std::strerror(errno);
            }
#endif
            temp.close();
            // A close error counts only when nothing failed earlier, so the first reason is the
            // one reported.
            if (failure.empty() && temp.error() != QFileDevice::NoError) {
                failure = "cannot close " + tempPath.toStdString() + ": " + temp.errorString().toStdString();
            }
        }
    }
    if (failure.empty()) {
        // std::filesystem::rename replaces an existing target in one step (rename(2) on POSIX,
        // MoveFileEx with replace on Windows); QFile::rename refuses an existing target.
        std::error_code ec;
        std::filesystem::rename(toFsPath(tempPath), toFsPath(targetPath), ec);
        if (ec) {
            failure = "cannot rename " + tempPath.toStdString() + " to " + targetPath.toStdString() + ": " + ec.message();
        }
    }
    if (!failure.empty()) {
        std::error_code ignored;
        // Only a file this call created is removed; whatever refused to make way stays as found.
        if (created) std::filesystem::remove(toFsPath(tempPath), ignored);
        throw std::runtime_error(failure);
    }
}

// Reports the outcome instead of throwing: missing, notRegular or failed with an error text, or ok
// with the bytes. A failed read never returns partial bytes.
RegularFileRead readRegularFile(const QString& path) {
    RegularFileRead out;
#ifdef Q_OS_UNIX
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever.
    const QByteArray name = QFile::encodeName(path);
    // No O_NOFOLLOW here, so a symbolic link to a regular file is read through.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int err = errno;
        // Only ENOENT means missing; any other open error, such as EACCES, is failed.
        out.status = err == ENOENT ? RegularFileRead::Status::missing : RegularFileRead::Status::failed;
        out.error = std::strerror(err);
        return out;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        out.status = RegularFileRead::Status::failed;
        out.error = std::strerror(errno);
        ::close(fd);
        return out;
    }
    if (!S_ISREG(st.st_mode)) {
        out.status = RegularFileRead::Status::notRegular;
        out.error = "not a regular file";
        ::close(fd);
        return out;
    }
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        out.status = RegularFileRead::Status::failed;
        out.error = f.errorString().toStdString();
        ::close(fd);
        return out;
    }
    out.bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        out.status = RegularFileRead::Status::failed;
        out.error = f.errorString().toStdString();
        out.bytes.clear();
        return out;
    }
    out.status = RegularFileRead::Status::ok;
    return out;
#else
    const QFileInfo info(path);
    // A missing file returns out as default-constructed.
    if (!info.exists()) return out;
    if (!info.isFile()) {
        out.status = RegularFileRead::Status::notRegular;
        out.error = "not a regular file";
        return out;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        out.status = RegularFileRead::Status::failed;
        out.error = f.errorString().toStdString();
        return out;
    }
    out.bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        out.status = RegularFileRead::Status::failed;
        out.error = f.errorString().toStdString();
        out.bytes.clear();
        return out;
    }
    out.status = RegularFileRead::Status::ok;
    return out;
#endif
}

// Tries preferred, then preferred.1, preferred.2 and so on up to preferred.999, and returns the
// name the file ended up under.
QString renameToFreeName(const QString& path, const QString& preferred) {
    constexpr int maxAttempts = 1000;
    for (int n = 0; n < maxAttempts; ++n) {
        const QString candidate = n == 0 ? preferred : preferred + QLatin1Char('.') + QString::number(n);
        // A dangling symbolic link does not exist for QFileInfo::exists, hence the separate
        // isSymLink test.
        if (QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink()) continue;
        // QFile::rename never replaces an existing target (it is refused, not overwritten), so a
        // name taken between the check and the rename only moves us on to the next one.
        if (QFile::rename(path, candidate)) return candidate;
        // A failed rename whose candidate now exists lost a race and moves on; any other failure
        // throws, saying whether the source is gone.
        if (QFileInfo::exists(candidate)) continue;
        throw std::runtime_error("cannot rename " + path.toStdString() + " to " + candidate.toStdString() + ": " +
                                 (QFile::exists(path) ? std::string("rename refused") : std::string("file vanished")));
    }
    throw std::runtime_error("no free name beside " + preferred.toStdString());
}

// Does nothing when the directory exists; mkpath creates every missing level.
void ensureParentDirectory(const QString& filePath) {
    const QString dir = QFileInfo(filePath).absolutePath();
    if (QFileInfo(dir).isDir()) return;
    if (!QDir().mkpath(dir)) {
        throw std::runtime_error("cannot create directory " + dir.toStdString());
    }
}

// Splits on "\n", "\r" or "\r\n" and keeps empty pieces. The piece after the last break is always
// added, so "a\nb\n" gives "a", "b", "" and empty input gives one empty view. The views point into
// the caller's bytes.
std::vector<std::string_view> splitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c == '\n' || c == '\r') {
            lines.push_back(bytes.substr(begin, i - begin));
            // "\r" directly followed by "\n" is one break; a "\r" at the very end of the input is
            // a break on its own.
            if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
            begin = i + 1;
        }
    }
    lines.push_back(bytes.substr(begin));
    return lines;
}

namespace {

// Strict UTF-8 check (no overlongs, no surrogates, at most U+10FFFF).
bool isValidUtf8(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        // Lead byte 110xxxxx starts a 2-byte sequence, 1110xxxx a 3-byte one and 11110xxx a 4-byte
        // one; a stray continuation byte or 0xF8 and above is invalid.
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t len;
        unsigned int cp;
        if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > n) return false;
        for (std::size_t k = 1; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // C0 80 decodes to 0 with length 2, below 0x80, so it is rejected as overlong; ED A0 80
        // decodes to 0xD800, a surrogate, and is rejected too.
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

}  // namespace

std::string sanitizeUtf8(std::string_view bytes) {
    // Valid input is copied unchanged; otherwise Qt decodes it with replacement characters and
    // encodes it again.
    if (isValidUtf8(bytes)) return std::string(bytes);
    const QByteArray fixed = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toUtf8();
    return std::string(fixed.constData(), static_cast<std::size_t>(fixed.size()));
}

// ASCII white space is skipped byte by byte. The first other byte decides: an ASCII byte means not
// blank, and a non-ASCII byte hands the whole text to QString::trimmed.
bool isBlank(std::string_view utf8) {
    for (char c : utf8) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') {
            if (static_cast<unsigned char>(c) < 0x80) return false;
            // Non-ASCII: let Qt decide whether it is white space (no-break space and the like).
            return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).trimmed().isEmpty();
        }
    }
    return true;
}

}  // namespace veltrane::fileutils
