#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "domain/ports/append_only_log.h"
#include "platform/serial_queue.h"

namespace veltrane {

// The event lines in "events.jsonl" in the application-support directory. Every operation opens
// and closes the file itself, so a crash loses at most the line being written. Operations run
// strictly one after another in request order; none of them ever fails towards the caller.
class FileAppendOnlyLog final : public AppendOnlyLog {
public:
    static constexpr const char* fileName = "events.jsonl";
    // Reading the newest lines never looks further back than this many bytes.
    static constexpr qint64 maxTailWindow = 16 * 1024 * 1024;
    static constexpr qint64 minTailWindow = 16 * 1024;
    static constexpr qint64 tailBytesPerLine = 256;

    // Resolves the application-support directory (created when missing) and returns a log over
    // its "events.jsonl". Does not touch the file. Throws std::runtime_error only when the
    // directory cannot be resolved.
    static QCoro::Task<std::unique_ptr<FileAppendOnlyLog>> open();

    // A log over the given file path.
    explicit FileAppendOnlyLog(QString filePath);

    QCoro::Task<void> append(std::string line) override;
    QCoro::Task<std::vector<std::string>> readRecent(int maxLines) override;
    QCoro::Task<void> trim(int maxLines) override;
    QCoro::Task<void> removeWhere(std::function<bool(const std::string&)> test) override;

    const QString& filePath() const { return _file; }
    QString tempFile() const { return _file + QStringLiteral(".tmp"); }

private:
    struct Tail {
        std::vector<std::string> lines;  // file order, blank lines removed
        bool reachedStart = true;        // no older line exists
    };

    void _append(const std::string& line);
    bool _needsLeadingNewline() const;
    Tail _readTail(qint64 n) const;
    std::vector<std::string> _readRecent(int maxLines) const;
    void _trim(int maxLines);
    void _removeWhere(const std::function<bool(const std::string&)>& test);
    void _replaceWith(const QByteArray& text);

    QString _file;
    SerialQueue _queue;
};

}  // namespace veltrane
