#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "domain/ports/settings_store.h"
#include "platform/serial_queue.h"

namespace veltrane {

// Text values by key, kept in insertion order.
class OrderedStringMap {
public:
    using Entry = std::pair<std::string, std::string>;

    const std::string* find(const std::string& key) const;
    // True when something changed.
    bool set(const std::string& key, const std::string& value);
    bool erase(const std::string& key);
    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    const std::vector<Entry>& entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

// The store in "settings.json" in the application-support directory. Reads are answered from
// memory; every effective change rewrites the whole file atomically through "settings.json.tmp".
// Writes reach the disk one after another in the order of the changes. Nothing here throws to
// its callers except `open` when the directory cannot be resolved.
class FileSettingsStore final : public SettingsStore {
public:
    static constexpr const char* fileName = "settings.json";

    static QCoro::Task<std::unique_ptr<FileSettingsStore>> open();
    // The store over the given file, loaded.
    static QCoro::Task<std::unique_ptr<FileSettingsStore>> openAt(QString filePath);

    explicit FileSettingsStore(QString filePath);

    std::optional<std::string> getString(const std::string& key) const override;
    QCoro::Task<void> setString(std::string key, std::string value) override;
    QCoro::Task<void> remove(std::string key) override;

    // Replaces the content in memory by the file's. A damaged file is moved aside to
    // "settings.json.corrupt" (or ".corrupt.1", ".corrupt.2", … when that name is taken). A file
    // that exists but cannot be read (no permission, not a regular file) is left byte for byte:
    // the store turns read-only for the run, keeping changes in memory only. Never throws.
    QCoro::Task<void> reload();

    // True when the file could not be read at the last reload: nothing is written to it.
    bool isReadOnly() const { return _readOnly; }

    // A change that cannot be written (or is refused because the file was not read) begins an
    // outage, journalled once; the next write that succeeds ends it.
    const SaveHealth* saveHealth() const override { return &_health; }

    // Why a write into `folder` failed, told by the folder as it is now: missing, refusing
    // writes, or without room for `bytesNeeded`; otherwise writeFailed.
    static SaveFailure failureIn(const QString& folder, qint64 bytesNeeded);

    const QString& filePath() const { return _file; }
    QString tempFile() const { return _file + QStringLiteral(".tmp"); }
    QString corruptFile() const { return _file + QStringLiteral(".corrupt"); }

    // The indented JSON text the file holds for this content.
    static std::string encode(const OrderedStringMap& values);

    // The content of a file's bytes: a JSON object's members (strings as they are, numbers and
    // truth values as their text, others dropped). A damaged text is no JSON (`problem` tells
    // why) or JSON that is not an object (`notObject`).
    struct Decoded {
        enum class Status { ok, blank, damaged };
        Status status = Status::blank;
        OrderedStringMap values;
        QString problem;
        bool notObject = false;
    };
    static Decoded decode(const QByteArray& bytes);

private:
    void _reloadNow();
    void _quarantine();
    QCoro::Task<void> _flush();
    void _writeAtomically(const OrderedStringMap& content);

    QString _file;
    bool _readOnly = false;
    SaveHealth _health;
    OrderedStringMap _values;
    SerialQueue _pending;
};

// The same operations without a file: the fallback when the settings file cannot be opened.
class InMemorySettingsStore final : public SettingsStore {
public:
    InMemorySettingsStore() = default;
    // Standing in for a settings file that cannot be used at all: every change is lost at exit,
    // which the store's health says from the first change on, like a file that refuses writes.
    InMemorySettingsStore(SaveFailure failure, std::string detail);

    std::optional<std::string> getString(const std::string& key) const override;
    QCoro::Task<void> setString(std::string key, std::string value) override;
    QCoro::Task<void> remove(std::string key) override;
    const SaveHealth* saveHealth() const override { return _lost ? &_health : nullptr; }

private:
    void _changed();

    OrderedStringMap _values;
    std::optional<SaveOutage> _lost;
    SaveHealth _health;
};

}  // namespace veltrane
