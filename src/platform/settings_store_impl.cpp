#include "platform/settings_store_impl.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include <QFile>
#include <QFileInfo>
#include <nlohmann/json.hpp>

#include "platform/file_utils.h"
#include "platform/host_paths.h"
#include "platform/platform_log.h"

namespace veltrane {

namespace {

bool isWhiteSpaceOnly(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    }) || QString::fromUtf8(bytes).trimmed().isEmpty();
}

}  // namespace

// ---- OrderedStringMap ----

const std::string* OrderedStringMap::find(const std::string& key) const {
    for (const auto& [k, v] : _entries) {
        if (k == key) return &v;
    }
    return nullptr;
}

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
    if (it == _entries.end()) return false;
    _entries.erase(it);
    return true;
}

// ---- FileSettingsStore ----

QCoro::Task<std::unique_ptr<FileSettingsStore>> FileSettingsStore::open() {
    const QString path = HostPaths::join(HostPaths::appSupportDirectory(), QString::fromLatin1(fileName));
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
    _values.clear();
    if (!QFileInfo::exists(_file)) return;

    QFile f(_file);
    QByteArray bytes;
    bool readOk = f.open(QIODevice::ReadOnly);
    if (readOk) {
        bytes = f.readAll();
        readOk = f.error() == QFileDevice::NoError;
    }
    if (!readOk) {
        qCWarning(lcVeltraneSettings).noquote()
            << QStringLiteral("SettingsStore: не смог прочитать ") + _file + QStringLiteral(": ") + f.errorString();
        return;
    }
    f.close();
    if (isWhiteSpaceOnly(bytes)) return;

    nlohmann::ordered_json doc;
    try {
        doc = nlohmann::ordered_json::parse(bytes.constData(), bytes.constData() + bytes.size());
    } catch (const nlohmann::json::exception& e) {
        qCWarning(lcVeltraneSettings).noquote()
            << QStringLiteral("SettingsStore: битый JSON в ") + _file + QStringLiteral(": ") + diagText(e.what());
        _quarantine();
        return;
    }
    if (!doc.is_object()) {
        qCWarning(lcVeltraneSettings).noquote() << QStringLiteral("SettingsStore: ожидался JSON-объект в ") + _file;
        _quarantine();
        return;
    }
    for (const auto& [key, value] : doc.items()) {
        if (value.is_string()) {
            _values.set(key, value.get<std::string>());
        } else if (value.is_number() || value.is_boolean()) {
            _values.set(key, value.dump());
        }
        // null, arrays and objects are not values of this store.
    }
}

void FileSettingsStore::_quarantine() {
    if (!QFileInfo::exists(_file)) return;
    std::error_code ec;
    std::filesystem::rename(fileutils::toFsPath(_file), fileutils::toFsPath(corruptFile()), ec);
    if (ec) {
        qCWarning(lcVeltraneSettings).noquote()
            << QStringLiteral("SettingsStore: не смог отвести битый файл: ") + diagText(ec.message());
    }
}

std::string FileSettingsStore::encode(const OrderedStringMap& values) {
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (const auto& [k, v] : values.entries()) doc[k] = v;
    return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

QCoro::Task<void> FileSettingsStore::_flush() {
    // The content is taken now, at the change; the write waits for the earlier ones.
    OrderedStringMap content = _values;
    auto turn = co_await _pending.acquire();
    _writeAtomically(content);
}

void FileSettingsStore::_writeAtomically(const OrderedStringMap& content) {
    try {
        const std::string text = encode(content);
        fileutils::ensureParentDirectory(_file);
        fileutils::replaceAtomically(_file, tempFile(), QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    } catch (const std::exception& e) {
        qCWarning(lcVeltraneSettings).noquote()
            << QStringLiteral("SettingsStore: не смог сохранить ") + _file + QStringLiteral(": ") + diagText(e.what());
        std::error_code ignored;
        if (QFileInfo(tempFile()).isFile()) std::filesystem::remove(fileutils::toFsPath(tempFile()), ignored);
    }
}

// ---- InMemorySettingsStore ----

std::optional<std::string> InMemorySettingsStore::getString(const std::string& key) const {
    if (const auto* v = _values.find(key)) return *v;
    return std::nullopt;
}

QCoro::Task<void> InMemorySettingsStore::setString(std::string key, std::string value) {
    _values.set(key, value);
    co_return;
}

QCoro::Task<void> InMemorySettingsStore::remove(std::string key) {
    _values.erase(key);
    co_return;
}

}  // namespace veltrane
