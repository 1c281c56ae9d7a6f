/*
 * Keeps string settings in an insertion-ordered list in memory and persists them as one indented
 * JSON object file. FileSettingsStore loads the file in reload, which takes a turn on the _pending
 * queue, decodes it leniently and moves a damaged file aside; an unreadable file sets _readOnly so
 * no later change overwrites it. Each effective set or remove copies the whole map at once, then
 * waits its turn on the same queue before rewriting the file atomically through a temporary, so
 * writes land in change order. Failures go to _health, which journals only when failed returns
 * true.
 */
#include "platform/settings_store_impl.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <nlohmann/json.hpp>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

#include "domain/models/json_depth.h"
#include "domain/models/stored_json.h"
#include "platform/file_utils.h"
#include "platform/host_paths.h"
#include "platform/platform_log.h"

namespace veltrane {

namespace {

// The second test also accepts whitespace outside this ASCII set, which shows only after decoding
// the bytes as UTF-8 and trimming.
bool isWhiteSpaceOnly(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    }) || QString::fromUtf8(bytes).trimmed().isEmpty();
}

}  // namespace

// ---- OrderedStringMap ----

const std::string* OrderedStringMap::find(const std::string& key) const {
    // A linear scan: insertion order is the only structure kept, so there is no index to consult.
    for (const auto& [k, v] : _entries) {
        if (k == key) return &v;
    }
    return nullptr;
}

// False for an unchanged value, which lets setString skip the file write; a new key goes to the
// end, so encode writes keys in first-insertion order.
bool OrderedStringMap::set(const std::string& key, const std::string& value) {
    for (auto& [k, v] : _entries) {
        if (k == key) {
            if (v == value) return false;
            v = value;
            return true;
        }
    }
    _entries.emplace_back(key, value);
    return true;
}

bool OrderedStringMap::erase(const std::string& key) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    // A missing key reports no change, so remove skips the write.
    if (it == _entries.end()) return false;
    _entries.erase(it);
    return true;
}

// ---- FileSettingsStore ----

QCoro::Task<std::unique_ptr<FileSettingsStore>> FileSettingsStore::open() {
    const QString path = HostPaths::join(HostPaths::appSupportDirectory(), QString::fromLatin1(fileName));
    // Resolving the directory may throw, and that is the one failure open passes on; openAt itself
    // only loads.
    auto opening = openAt(path);
    co_return co_await opening;
}

QCoro::Task<std::unique_ptr<FileSettingsStore>> FileSettingsStore::openAt(QString filePath) {
    auto store = std::make_unique<FileSettingsStore>(std::move(filePath));
    co_await store->reload();
    co_return store;
}

FileSettingsStore::FileSettingsStore(QString filePath) : _file(std::move(filePath)) {}

std::optional<std::string> FileSettingsStore::getString(const std::string& key) const {
    if (const auto* v = _values.find(key)) return *v;
    return std::nullopt;
}

QCoro::Task<void> FileSettingsStore::setString(std::string key, std::string value) {
    // An unchanged value neither writes nor touches the save health.
    if (!_values.set(key, value)) co_return;
    co_await _flush();
}

QCoro::Task<void> FileSettingsStore::remove(std::string key) {
    if (!_values.erase(key)) co_return;
    co_await _flush();
}

QCoro::Task<void> FileSettingsStore::reload() {
    // Reloading waits for the writes already queued, so it never reads a half-finished change.
    auto turn = co_await _pending.acquire();
    _reloadNow();
}

void FileSettingsStore::_reloadNow() {
    // Cleared first so a missing file leaves an empty store; _readOnly is reset so a reload that
    // now succeeds allows writes again.
    _values.clear();
    _readOnly = false;
    const fileutils::RegularFileRead read = fileutils::readRegularFile(_file);
    // No file yet is a normal first run: empty and writable.
    if (read.status == fileutils::RegularFileRead::Status::missing) return;
    if (read.status != fileutils::RegularFileRead::Status::ok) {
        // The user's accounts and limits may be in there: never write over what could not be read.
        qCWarning(lcVeltraneSettings).noquote() << QStringLiteral("SettingsStore: не смог прочитать ") + _file +
                                                       QStringLiteral(": ") + diagText(read.error);
        _readOnly = true;
        return;
    }
    Decoded decoded = decode(read.bytes);
    if (decoded.status == Decoded::Status::damaged) {
        qCWarning(lcVeltraneSettings).noquote()
            << (decoded.notObject ? QStringLiteral("SettingsStore: ожидался JSON-объект в ") + _file
                                  : QStringLiteral("SettingsStore: битый JSON в ") + _file + QStringLiteral(": ") +
                                        decoded.problem);
        _quarantine();
        return;
    }
    _values = std::move(decoded.values);
}

FileSettingsStore::Decoded FileSettingsStore::decode(const QByteArray& bytes) {
    Decoded out;
    // A blank file is an empty store, not damage, so it is not quarantined.
    if (isWhiteSpaceOnly(bytes)) return out;
    // Set before the checks so every early return below reports damage.
    out.status = Decoded::Status::damaged;
    // The depth check runs before parsing, so overly nested text never reaches the parser.
    if (jsonNestsDeeperThan(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        out.problem = QStringLiteral("nesting deeper than ") + QString::number(kMaxJsonDepth);
        return out;
    }
    nlohmann::ordered_json doc;
    try {
        // A number too large for the JSON library costs only its own value, never the file.
        doc = parseStoredJsonOrThrow(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const nlohmann::json::exception& e) {
        out.problem = diagText(e.what());
        return out;
    }
    // Valid JSON such as [1,2] or "x" still counts as damaged, flagged by notObject.
    if (!doc.is_object()) {
        out.notObject = true;
        return out;
    }
    out.status = Decoded::Status::ok;
    for (const auto& [key, value] : doc.items()) {
        if (value.is_string()) {
            out.values.set(key, value.get<std::string>());
        } else if (value.is_number() || value.is_boolean()) {
            // dump gives the JSON text of the value: true becomes "true", 3.5 becomes "3.5".
            out.values.set(key, value.dump());
        } else if (isUnheldNumber(value)) {
            // Its text, as for any number: the reader of the key judges it.
            out.values.set(key, unheldNumberText(value));
        }
        // null, arrays and objects are not values of this store.
    }
    return out;
}

void FileSettingsStore::_quarantine() {
    // A file that is already gone needs no moving aside.
    if (!QFileInfo::exists(_file)) return;
    try {
        // An earlier quarantined copy is kept: the new one takes the next free name.
        fileutils::renameToFreeName(_file, corruptFile());
    } catch (const std::exception& e) {
        qCWarning(lcVeltraneSettings).noquote()
            << QStringLiteral("SettingsStore: не смог отвести битый файл: ") + diagText(e.what());
        // A damaged file that stays where it is must not be replaced by the next change.
        _readOnly = true;
    }
}

std::string FileSettingsStore::encode(const OrderedStringMap& values) {
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (const auto& [k, v] : values.entries()) doc[k] = v;
    // With the replace handler, invalid UTF-8 in a value becomes a replacement character instead
    // of making dump throw.
    return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

QCoro::Task<void> FileSettingsStore::_flush() {
    // Changes still land in _values, so the running app sees them; only the disk is left alone.
    if (_readOnly) {
        if (_health.failed(SaveFailure::unreadableAtStart, "not read at start")) {
            qCWarning(lcVeltraneSettings).noquote()
                << QStringLiteral("SettingsStore: файл не прочитан, изменения не сохраняются до перезапуска: ") + _file;
        }
        co_return;
    }
    // The content is taken now, at the change; the write waits for the earlier ones.
    OrderedStringMap content = _values;
    auto turn = co_await _pending.acquire();
    _writeAtomically(content);
}

void FileSettingsStore::_writeAtomically(const OrderedStringMap& content) {
    std::string text;
    try {
        text = encode(content);
        fileutils::ensureParentDirectory(_file);
        fileutils::replaceAtomically(_file, tempFile(), QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    } catch (const std::exception& e) {
        // Every later change rewrites the whole file, so one line tells the outage; the window
        // shows it for as long as it lasts.
        const SaveFailure failure = failureIn(QFileInfo(_file).absolutePath(), static_cast<qint64>(text.size()));
        if (_health.failed(failure, e.what())) {
            qCWarning(lcVeltraneSettings).noquote()
                << QStringLiteral("SettingsStore: не смог сохранить ") + _file + QStringLiteral(": ") + diagText(e.what());
        }
        std::error_code ignored;
        // A leftover temporary is removed and any error from that removal is ignored.
        if (QFileInfo(tempFile()).isFile()) std::filesystem::remove(fileutils::toFsPath(tempFile()), ignored);
        return;
    }
    // A success ends any running outage.
    _health.saved();
}

// Checked in order: missing folder, read-only mount, no write access, too little space; anything
// else is a plain write failure.
SaveFailure FileSettingsStore::failureIn(const QString& folder, qint64 bytesNeeded) {
    const QFileInfo info(folder);
    if (!info.isDir()) return SaveFailure::folderMissing;
    const QStorageInfo storage(folder);
    if (storage.isValid() && storage.isReadOnly()) return SaveFailure::folderReadOnly;
#ifdef Q_OS_UNIX
    // Asked for the effective user (QFileInfo asks for the real one).
    if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK, AT_EACCESS) != 0) {
        return SaveFailure::folderReadOnly;
    }
#else
    if (!info.isWritable()) return SaveFailure::folderReadOnly;
#endif
    // A little room beyond the text itself: the file system needs some for its own records.
    constexpr qint64 slack = 64 * 1024;
    // Example: a 1000-byte text needs 1000 + 65536 = 66536 bytes free, else diskFull; a negative
    // or unknown figure skips this test.
    if (storage.isValid() && storage.isReady() && storage.bytesAvailable() >= 0 &&
        storage.bytesAvailable() < bytesNeeded + slack) {
        return SaveFailure::diskFull;
    }
    return SaveFailure::writeFailed;
}

// ---- InMemorySettingsStore ----

std::optional<std::string> InMemorySettingsStore::getString(const std::string& key) const {
    if (const auto* v = _values.find(key)) return *v;
    return std::nullopt;
}

InMemorySettingsStore::InMemorySettingsStore(SaveFailure failure, std::string detail)
    : _lost(SaveOutage{failure, std::move(detail)}) {}

void InMemorySettingsStore::_changed() {
    // A default-constructed store has no _lost, so it never journals and saveHealth returns null.
    if (_lost && _health.failed(_lost->failure, _lost->detail)) {
        qCWarning(lcVeltraneSettings).noquote()
            << QStringLiteral("SettingsStore: настройки только в памяти, изменения пропадут при выходе: ") +
                   QString::fromStdString(_lost->detail);
    }
}

QCoro::Task<void> InMemorySettingsStore::setString(std::string key, std::string value) {
    // Unlike the file store, every call counts as a change, even one that sets the same value
    // again.
    _values.set(key, value);
    _changed();
    co_return;
}

QCoro::Task<void> InMemorySettingsStore::remove(std::string key) {
    _values.erase(key);
    _changed();
    co_return;
}

}  // namespace veltrane
