/*
 * Keeps the event journal in one file behind a serial queue. Each public operation waits for its
 * turn, checks that the path is a regular file or absent, and runs its private worker inside
 * runGuarded. Any exception therefore becomes a warning, and the caller gets the fallback: nothing
 * done, or an empty list. Appends write one line through a no-follow open. readRecent reads a tail
 * window that grows as needed. trim and removeWhere rebuild the file through an atomic replace via
 * the ".tmp" sibling.
 */
#include "platform/event_log_impl.h"

#include <fcntl.h>

#include <algorithm>
#include <deque>
#include <stdexcept>

#include <QFile>
#include <QFileInfo>

#include "platform/file_utils.h"
#include "platform/host_paths.h"
#include "platform/platform_log.h"

namespace veltrane {

namespace {

// Every guarded failure ends here as one warning; diagText is applied to the exception text first.
void logOperationFailed(const std::string& what) {
    qCWarning(lcVeltraneEventLog).noquote() << QStringLiteral("EventLog: операция не удалась: ") + diagText(what);
}

// Builds messages such as "cannot open <path>: <Qt error text>" from the verb, the path and the
// file's last error string.
std::string ioFailure(const char* verb, const QString& path, const QFile& f) {
    return std::string(verb) + " " + path.toStdString() + ": " + f.errorString().toStdString();
}

// Opening a FIFO (or a device) under the file's name would wait for its other end for ever and
// stall the program: only a regular file, or none, is ever opened.
void requireRegularOrMissing(const QString& path) {
    // A path that does not exist passes, so the first append can create the file.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) throw std::runtime_error(path.toStdString() + " is not a regular file");
}

// Runs one queued operation: failures become the diagnostic line and the fallback.
template <typename F>
void runGuarded(F&& body) {
    // No exception ever leaves an operation; on failure, any result variable keeps whatever it
    // held before the body threw.
    try {
        body();
    } catch (const std::exception& e) {
        logOperationFailed(e.what());
    } catch (...) {
        logOperationFailed("unknown error");
    }
}

}  // namespace

QCoro::Task<std::unique_ptr<FileAppendOnlyLog>> FileAppendOnlyLog::open() {
    // Only the path is built here; the file itself is neither opened nor created.
    const QString path = HostPaths::join(HostPaths::appSupportDirectory(), QString::fromLatin1(fileName));
    co_return std::make_unique<FileAppendOnlyLog>(path);
}

FileAppendOnlyLog::FileAppendOnlyLog(QString filePath) : _file(std::move(filePath)) {}

QCoro::Task<void> FileAppendOnlyLog::append(std::string line) {
    // Waiting here is what orders the operations; `turn` stays alive until the coroutine returns.
    auto turn = co_await _queue.acquire();
    runGuarded([&] {
        requireRegularOrMissing(_file);
        _append(line);
    });
}

QCoro::Task<std::vector<std::string>> FileAppendOnlyLog::readRecent(int maxLines) {
    auto turn = co_await _queue.acquire();
    std::vector<std::string> result;
    runGuarded([&] {
        requireRegularOrMissing(_file);
        // If _readRecent throws, result is never assigned and the caller gets no lines.
        result = _readRecent(maxLines);
    });
    co_return result;
}

QCoro::Task<void> FileAppendOnlyLog::trim(int maxLines) {
    auto turn = co_await _queue.acquire();
    runGuarded([&] {
        requireRegularOrMissing(_file);
        _trim(maxLines);
    });
}

QCoro::Task<void> FileAppendOnlyLog::removeWhere(std::function<bool(const std::string&)> test) {
    auto turn = co_await _queue.acquire();
    runGuarded([&] {
        requireRegularOrMissing(_file);
        _removeWhere(test);
    });
}

void FileAppendOnlyLog::_append(const std::string& line) {
    // Line breaks become spaces so one call yields at most one journal line: " a\r\nb " becomes "a
    // b". A text that is empty after trimming is dropped without touching the file.
    QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text = text.trimmed();
    if (text.isEmpty()) return;

    fileutils::ensureParentDirectory(_file);
    QByteArray bytes;
    // If the last line on disk has no final newline, one is written first so the new line does not
    // join it.
    if (_needsLeadingNewline()) bytes.append('\n');
    bytes.append(text.toUtf8());
    bytes.append('\n');

    // Appended only to a regular file of this name: a symbolic link planted there would carry
    // the journal into whatever file it points to.
    QFile f;
    fileutils::openRegularForWrite(f, _file, O_WRONLY | O_CREAT | O_APPEND);
    // A short write or a failed flush counts as failure; the message is captured before close so
    // the error string still belongs to the write.
    const bool written = f.write(bytes) == bytes.size() && f.flush();
    const std::string failure = written ? std::string() : ioFailure("cannot write", _file, f);
    f.close();
    if (!failure.empty()) throw std::runtime_error(failure);
}

// Looks only at the last byte; an empty, missing or unopenable file answers false.
bool FileAppendOnlyLog::_needsLeadingNewline() const {
    QFile f(_file);
    if (!f.exists() || f.size() == 0) return false;
    if (!f.open(QIODevice::ReadOnly)) return false;
    bool needed = false;
    if (f.seek(f.size() - 1)) {
        char last = 0;
        if (f.read(&last, 1) == 1) needed = last != '\n';
    }
    f.close();
    return needed;
}

// Reads the end of the file in a window that grows until it holds at least n non-blank lines,
// reaches the file start, or hits maxTailWindow. For n = 100 the window is max(16384, 25600) =
// 25600 bytes, then 102400, then 409600, and so on up to 16 MiB.
FileAppendOnlyLog::Tail FileAppendOnlyLog::_readTail(qint64 n) const {
    QFile f(_file);
    if (!f.exists() || f.size() == 0) return {};
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(ioFailure("cannot open", _file, f));
    const qint64 length = f.size();
    qint64 window = std::max<qint64>(minTailWindow, n * tailBytesPerLine);
    Tail tail;
    QByteArray bytes;
    std::vector<std::string_view> kept;  // non-blank lines of the current window, views into bytes
    for (;;) {
        // Once w equals the cap, the break test below ends the loop after this pass.
        const qint64 w = std::min(window, maxTailWindow);
        const qint64 start = std::max<qint64>(0, length - w);
        if (!f.seek(start)) {
            const std::string failure = ioFailure("cannot seek in", _file, f);
            f.close();
            throw std::runtime_error(failure);
        }
        // The read runs to the length measured after open, so getting fewer bytes is treated as a
        // failure.
        bytes = f.read(length - start);
        if (bytes.size() != length - start) {
            const std::string failure = ioFailure("cannot read", _file, f);
            f.close();
            throw std::runtime_error(failure);
        }
        // pieces are views into bytes; kept is cleared and refilled on each pass so it never
        // points into a buffer that was replaced.
        auto pieces = fileutils::splitLines(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        tail.reachedStart = start == 0;
        std::size_t first = 0;
        // Away from the start of the file the first piece may begin in the middle of a line.
        if (!tail.reachedStart && !pieces.empty()) first = 1;
        kept.clear();
        for (std::size_t i = first; i < pieces.size(); ++i) {
            if (!fileutils::isBlank(pieces[i])) kept.push_back(pieces[i]);
        }
        // kept may hold more than n lines; _readRecent drops the surplus.
        if (tail.reachedStart || static_cast<qint64>(kept.size()) >= n || w >= maxTailWindow) break;
        window = w * 4;
    }
    f.close();
    // Only the lines of the last window are decoded (malformed UTF-8 replaced).
    tail.lines.reserve(kept.size());
    // Decoding waits until the window is final, so the smaller passes cost no UTF-8 work.
    for (const auto piece : kept) tail.lines.push_back(fileutils::sanitizeUtf8(piece));
    return tail;
}

std::vector<std::string> FileAppendOnlyLog::_readRecent(int maxLines) const {
    // Zero or a negative count reads nothing and never opens the file.
    if (maxLines <= 0) return {};
    Tail tail = _readTail(maxLines);
    if (tail.lines.size() > static_cast<std::size_t>(maxLines)) {
        // Keeps only the newest maxLines: 130 collected lines with maxLines 100 lose their first
        // 30.
        tail.lines.erase(tail.lines.begin(), tail.lines.end() - maxLines);
    }
    return std::move(tail.lines);
}

// Rewrites the file down to its newest maxLines non-blank lines in two passes. The first is a
// chunked scan that records the offsets of those lines; the second copies only those spans into
// the temp file.
void FileAppendOnlyLog::_trim(int maxLines) {
    if (!QFileInfo::exists(_file)) return;
    // A negative maxLines is treated as 0, which empties a file that has any non-blank line.
    const std::size_t keep = static_cast<std::size_t>(std::max(0, maxLines));
    QFile f(_file);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(ioFailure("cannot open", _file, f));

    // One pass over the whole file in bounded chunks notes where the newest `keep` lines are.
    // A line longer than the read window is dropped on its own; the lines before and after it
    // are kept, so an over-long line never takes the history around it with it.
    struct Span {
        qint64 offset;
        qint64 length;
    };
    // At most keep spans are held: a push beyond keep drops the oldest.
    std::deque<Span> newest;
    std::size_t lineCount = 0;
    std::size_t overLong = 0;
    // line buffers at most maxTailWindow bytes, only so that blankness can be tested; lineLength
    // counts the full length even past that.
    QByteArray line;  // the current line, up to the window
    qint64 lineStart = 0;
    qint64 lineLength = 0;
    bool afterCarriageReturn = false;
    auto endLine = [&] {
        // A line over the window is counted but never kept, and it alone is enough to force a
        // rewrite.
        if (lineLength > maxTailWindow) {
            ++overLong;
        } else if (!fileutils::isBlank(std::string_view(line.constData(), static_cast<std::size_t>(line.size())))) {
            ++lineCount;
            newest.push_back({lineStart, lineLength});
            if (newest.size() > keep) newest.pop_front();
        }
        line.clear();
        lineLength = 0;
    };
    constexpr qint64 chunkSize = 1024 * 1024;
    qint64 offset = 0;
    for (;;) {
        const QByteArray chunk = f.read(chunkSize);
        if (chunk.isEmpty()) {
            if (f.error() != QFileDevice::NoError) {
                const std::string failure = ioFailure("cannot read", _file, f);
                f.close();
                throw std::runtime_error(failure);
            }
            break;
        }
        qint64 pieceStart = 0;
        for (qint64 i = 0; i < chunk.size(); ++i) {
            const char c = chunk[i];
            // A "\r" at the end of one chunk and a "\n" at the start of the next still form one
            // break, because the flag carries across chunks.
            if (afterCarriageReturn) {
                afterCarriageReturn = false;
                if (c == '\n') {
                    // The second half of "\r\n": the line already ended at the "\r".
                    lineStart = offset + i + 1;
                    pieceStart = i + 1;
                    continue;
                }
            }
            // "\n" and a lone "\r" both end a line, as in splitLines.
            if (c == '\n' || c == '\r') {
                const qint64 n = i - pieceStart;
                // Bytes beyond the window are counted but not buffered, so memory stays bounded.
                if (lineLength + n <= maxTailWindow) line.append(chunk.constData() + pieceStart, n);
                lineLength += n;
                endLine();
                afterCarriageReturn = c == '\r';
                lineStart = offset + i + 1;
                pieceStart = i + 1;
            }
        }
        // The unterminated rest of the chunk carries over into the next chunk's line.
        const qint64 rest = chunk.size() - pieceStart;
        if (lineLength + rest <= maxTailWindow) line.append(chunk.constData() + pieceStart, rest);
        lineLength += rest;
        offset += chunk.size();
    }
    // A final line with no break still counts; an empty trailing piece does not.
    if (lineLength > 0) endLine();
    f.close();

    // Nothing to drop: the file is left exactly as it was, line endings included.
    if (lineCount <= keep && overLong == 0) return;
    // The lines are copied from a second handle that is closed before the rename (a file still
    // open cannot be replaced on every system).
    const auto copyNewest = [&](QFile& out) {
        // Each span is re-read from the original, sanitised and written with "\n", so a rewrite
        // also turns "\r\n" endings into "\n".
        QFile source(_file);
        if (!source.open(QIODevice::ReadOnly)) throw std::runtime_error(ioFailure("cannot open", _file, source));
        for (const Span& span : newest) {
            // Any seek or read failure throws, and replaceAtomicallyWith then removes the temp
            // file and keeps the old one.
            if (!source.seek(span.offset)) throw std::runtime_error(ioFailure("cannot seek in", _file, source));
            const QByteArray bytes = source.read(span.length);
            if (bytes.size() != span.length) throw std::runtime_error(ioFailure("cannot read", _file, source));
            const std::string text =
                fileutils::sanitizeUtf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            QByteArray lineOut(text.data(), static_cast<qsizetype>(text.size()));
            lineOut.append('\n');
            if (out.write(lineOut) != lineOut.size()) {
                throw std::runtime_error(ioFailure("cannot write", tempFile(), out));
            }
        }
    };
    // source is local to copyNewest, so it is closed before replaceAtomicallyWith renames the temp
    // file.
    fileutils::replaceAtomicallyWith(_file, tempFile(), copyNewest);
}

void FileAppendOnlyLog::_removeWhere(const std::function<bool(const std::string&)>& test) {
    // A missing file has nothing to remove.
    if (!QFileInfo::exists(_file)) return;
    QFile f(_file);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(ioFailure("cannot open", _file, f));
    // The whole file is read into memory at once, unlike trim's chunked pass.
    const QByteArray bytes = f.readAll();
    const bool readFailed = f.error() != QFileDevice::NoError;
    const std::string failure = readFailed ? ioFailure("cannot read", _file, f) : std::string();
    f.close();
    if (readFailed) throw std::runtime_error(failure);
    if (bytes.isEmpty()) return;

    std::vector<std::string> kept;
    std::size_t removed = 0;
    for (auto piece : fileutils::splitLines(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        // Blank lines are skipped: they are dropped from any rewrite but do not count as removed.
        if (fileutils::isBlank(piece)) continue;
        std::string line = fileutils::sanitizeUtf8(piece);
        bool drop = false;
        // A predicate that throws keeps the line; drop stays false and the failure is only logged.
        try {
            drop = test(line);
        } catch (const std::exception& e) {
            qCWarning(lcVeltraneEventLog).noquote() << QStringLiteral("EventLog: предикат чистки упал: ") + diagText(e.what());
        } catch (...) {
            qCWarning(lcVeltraneEventLog).noquote() << QStringLiteral("EventLog: предикат чистки упал: unknown error");
        }
        if (drop) {
            ++removed;
        } else {
            kept.push_back(std::move(line));
        }
    }
    // When nothing matched, the file is not rewritten, so its blank lines and line endings stay as
    // they are.
    if (removed == 0) return;
    QByteArray text;
    for (const auto& line : kept) {
        text.append(line.data(), static_cast<qsizetype>(line.size()));
        text.append('\n');
    }
    // The new content is the kept lines as sanitised UTF-8, each ending in "\n".
    _replaceWith(text);
}

// The temp path is always the file name plus ".tmp", shared by trim and removeWhere.
void FileAppendOnlyLog::_replaceWith(const QByteArray& text) { fileutils::replaceAtomically(_file, tempFile(), text); }

}  // namespace veltrane
