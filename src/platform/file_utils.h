#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace veltrane::fileutils {

std::filesystem::path toFsPath(const QString& path);

// Writes `content` to a new `tempPath`, flushes and closes it, then renames it over
// `targetPath`. Whatever stood at `tempPath` (a leftover, a FIFO, a symbolic link) is removed and
// the file is created afresh and exclusively, so nothing there can stall the write or send it
// elsewhere. On any failure the temporary file is removed (errors while removing ignored)
// and std::runtime_error carries the first failure's text. The target is either the old or the
// new content, never a mix.
void replaceAtomically(const QString& targetPath, const QString& tempPath, const QByteArray& content);

// A whole file read only when it is a regular file: a FIFO, a device or a directory under the
// name is never opened for reading in a way that could block (a FIFO would stall start-up).
struct RegularFileRead {
    enum class Status { ok, missing, notRegular, failed };
    Status status = Status::missing;
    QByteArray bytes;
    std::string error;  // for notRegular and failed
};
RegularFileRead readRegularFile(const QString& path);

// Renames `path` to `preferred`, or to `preferred` + ".1", ".2", … when that name is taken, never
// replacing an existing file. Returns the name used; throws std::runtime_error when none works.
QString renameToFreeName(const QString& path, const QString& preferred);

// As replaceAtomically, with the content written by `write` into the open temporary file (for
// content too large to hold in memory). A failure thrown by `write` is passed on.
void replaceAtomicallyWith(const QString& targetPath, const QString& tempPath, const std::function<void(QFile&)>& write);

// Opens a file by a fixed name for writing (`flags` such as O_WRONLY | O_CREAT | O_APPEND)
// without following a symbolic link at the name and without waiting on a FIFO there; anything
// but a regular file is refused. Returns an open QFile (it owns the descriptor) or throws
// std::runtime_error naming the file and the reason.
void openRegularForWrite(QFile& file, const QString& path, int flags);

// Creates the directory holding `filePath`, with its parents; throws std::runtime_error when
// that fails.
void ensureParentDirectory(const QString& filePath);

// Splits text into lines at "\n", "\r\n" or "\r". Malformed UTF-8 becomes U+FFFD.
// A trailing line break gives a final empty line, as splitting does.
std::vector<std::string_view> splitLines(std::string_view bytes);

// The line decoded leniently (malformed UTF-8 sequences replaced by U+FFFD) as UTF-8 bytes.
std::string sanitizeUtf8(std::string_view bytes);

// True when the text holds only white space (or nothing).
bool isBlank(std::string_view utf8);

}  // namespace veltrane::fileutils
