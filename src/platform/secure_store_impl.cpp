/*
 * Keeps all of the application's secrets as one JSON object stored under documentKey in the
 * platform secret storage, with a decoded copy in _cache. Each public operation takes a turn on
 * _queue before it touches the cache or the storage. _withStore sends each storage call to the
 * primary configuration and switches for good to the fallback when the failure text contains
 * missingEntitlementCode. A write saves a whole new document and reads it back before the cache is
 * replaced. migrateLegacySecrets folds per-key entries and a separate fallback document into that
 * one document, deletes the originals and records the outcome in the settings.
 */
#include "platform/secure_store_impl.h"

#include <exception>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "domain/models/json_depth.h"

#include "platform/platform_log.h"

namespace veltrane {

namespace {

using json = nlohmann::json;

const char* const kReadBackMessage = "секреты записаны, но не читаются обратно — системное хранилище отклонило запись";

void logLine(const std::string& line) { qCWarning(lcVeltraneSecureStore).noquote() << diagText(line); }

// Empty text counts as blank too, so an empty stored entry decodes to no secrets.
bool isBlank(const std::string& s) {
    return s.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

bool contains(const std::string& text, const char* needle) { return text.find(needle) != std::string::npos; }

// Rethrows to recover what(); an exception not derived from std::exception gets a fixed text, so
// every failure has something to log.
std::string failureText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// The decoder's message without the text it quotes: nlohmann appends "; last read: '...'" with
// the bytes around the error, which here would be part of a secret.
std::string decoderMessage(const json::exception& e) {
    // For example, "syntax error ...; last read: 'xyz'" keeps only the text before "; last read:",
    // so the bytes it quotes are dropped.
    std::string message = e.what();
    const auto quoted = message.find("; last read:");
    if (quoted != std::string::npos) message.erase(quoted);
    return message;
}

std::string encodeDocument(const std::map<std::string, std::string>& secrets) {
    json doc = json::object();
    for (const auto& [k, v] : secrets) doc[k] = v;
    // Compact output with keys in map order; the replace handler substitutes invalid UTF-8 instead
    // of throwing, so encoding does not fail on odd bytes.
    return doc.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

SecureStoreImpl::SecureStoreImpl(PlatformSecretStorage& storage, SettingsStore& settings, Clock& clock)
    : _storage(storage), _settings(settings), _clock(clock) {}

// ---- storage choice ----

template <typename T>
QCoro::Task<T> SecureStoreImpl::_withStore(std::function<QCoro::Task<T>(Config)> action) {
    // Once switched, every call goes straight to the fallback; primary is not tried again.
    if (_usingFallback) co_return co_await action(Config::fallback);
    std::exception_ptr failure;
    try {
        co_return co_await action(Config::primary);
    } catch (...) {
        failure = std::current_exception();
    }
    // Only the missing-entitlement failure switches storage; any other failure propagates
    // unchanged, as does a failure of the retry below.
    if (!contains(failureText(failure), missingEntitlementCode)) std::rethrow_exception(failure);
    logLine("SecureStore: data-protection Keychain недоступен (-34018), перехожу на классический Keychain. "
            "Для боевой сборки встройте provisioning profile (см. tool/release.sh).");
    // Set before the retry, so later calls skip primary even if this fallback call fails.
    _usingFallback = true;
    co_return co_await action(Config::fallback);
}

QCoro::Task<std::optional<std::string>> SecureStoreImpl::_readEntry(std::string entryKey) {
    // Bound to a name first: g++ 12 destroys a lambda converted to std::function inside a
    // co_await expression twice.
    std::function<QCoro::Task<std::optional<std::string>>(Config)> action = [this, entryKey](Config c) {
        // entryKey is captured by value because _withStore may call the action twice, once per
        // configuration.
        return _storage.read(c, entryKey);
    };
    co_return co_await _withStore<std::optional<std::string>>(std::move(action));
}

QCoro::Task<void> SecureStoreImpl::_writeEntry(std::string entryKey, std::string text) {
    std::function<QCoro::Task<void>(Config)> action = [this, entryKey, text](Config c) {
        return _storage.write(c, entryKey, text);
    };
    co_await _withStore<void>(std::move(action));
}

// ---- document ----

SecureStoreImpl::Secrets SecureStoreImpl::_decodeDocument(const std::optional<std::string>& text) const {
    Secrets secrets;
    // No text or blank text is an empty store, not corruption.
    if (!text || isBlank(*text)) return secrets;
    // The depth check runs before json::parse, so an over-deep document never reaches the parser.
    if (jsonNestsDeeperThan(*text)) {
        throw SecureStoreUnavailable("запись с секретами повреждена: вложенность JSON глубже " +
                                     std::to_string(kMaxJsonDepth));
    }
    json doc;
    try {
        doc = json::parse(*text);
    } catch (const json::exception& e) {
        // Corruption is thrown as SecureStoreUnavailable, which read, write and remove pass on
        // rather than swallow.
        throw SecureStoreUnavailable(std::string("запись с секретами повреждена (не разбирается как JSON): ") +
                                     decoderMessage(e));
    }
    if (!doc.is_object()) throw SecureStoreUnavailable("запись с секретами повреждена: ожидался JSON-объект");
    // Non-string values are only counted: {"a":"x","b":1} loads a and logs one skipped value.
    int dropped = 0;
    for (const auto& [k, v] : doc.items()) {
        if (v.is_string()) {
            secrets[k] = v.get<std::string>();
        } else {
            ++dropped;
        }
    }
    if (dropped > 0) {
        logLine("SecureStore: в записи с секретами пропущено " + std::to_string(dropped) + " нестроковых значений");
    }
    return secrets;
}

QCoro::Task<void> SecureStoreImpl::_ensureLoaded() {
    // Loaded once; after that only _save replaces the cache.
    if (_cache) co_return;
    const std::string key = documentKey;
    const auto text = co_await _readEntry(key);
    // A decode failure throws before _cache is set, so the next operation tries the read again.
    _cache = _decodeDocument(text);
}

// The new map becomes the cache only when the stored text reads back byte for byte equal;
// otherwise SecureStoreUnavailable is thrown and the old cache stays.
QCoro::Task<void> SecureStoreImpl::_save(Secrets secrets) {
    const std::string text = encodeDocument(secrets);
    const std::string key = documentKey;
    co_await _writeEntry(key, text);
    const auto back = co_await _readEntry(key);
    if (!back || *back != text) throw SecureStoreUnavailable(kReadBackMessage);
    _cache = std::move(secrets);
}

// ---- port ----

QCoro::Task<std::optional<std::string>> SecureStoreImpl::read(std::string key) {
    // The turn is held for the whole call, including the first load.
    auto turn = co_await _queue.acquire();
    std::exception_ptr failure;
    try {
        co_await _ensureLoaded();
        const auto it = _cache->find(key);
        if (it == _cache->end()) co_return std::nullopt;
        // A copy: QCoro moves from whatever lvalue is co_returned, which would empty the cache.
        co_return std::optional<std::string>(it->second);
    } catch (const SecureStoreUnavailable&) {
        // Corruption and failed read-backs reach the caller; any other failure is logged and read
        // answers none, as if the key were absent.
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    logLine("SecureStore: read(" + key + ") не удался: " + failureText(failure));
    co_return std::nullopt;
}

QCoro::Task<void> SecureStoreImpl::write(std::string key, std::string value) {
    auto turn = co_await _queue.acquire();
    std::exception_ptr failure;
    try {
        co_await _ensureLoaded();
        const auto it = _cache->find(key);
        // Writing the value that is already stored does nothing and touches no storage.
        if (it != _cache->end() && it->second == value) co_return;
        // Edits a copy, so the cache changes only after _save has confirmed the read-back.
        Secrets next = *_cache;
        next[key] = value;
        co_await _save(std::move(next));
        co_return;
    } catch (const SecureStoreUnavailable&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    const std::string text = failureText(failure);
    logLine("SecureStore: write(" + key + ") не удался: " + text);
    // Unlike read and remove, write does not hide a failure: it rethrows it as
    // SecureStoreUnavailable with the same text.
    throw SecureStoreUnavailable(text);
}

QCoro::Task<void> SecureStoreImpl::remove(std::string key) {
    auto turn = co_await _queue.acquire();
    std::exception_ptr failure;
    try {
        co_await _ensureLoaded();
        // Removing an absent key saves nothing.
        if (_cache->find(key) == _cache->end()) co_return;
        Secrets next = *_cache;
        next.erase(key);
        co_await _save(std::move(next));
        co_return;
    } catch (const SecureStoreUnavailable&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    // Failures other than SecureStoreUnavailable are only logged; the caller sees success.
    logLine("SecureStore: delete(" + key + ") не удался: " + failureText(failure));
}

// ---- migration ----

QCoro::Task<bool> SecureStoreImpl::_probePrimary() {
    // In fallback mode primary counts as unusable without any storage access.
    if (_usingFallback) co_return false;
    std::exception_ptr failure;
    try {
        const std::string key = probeKey;
        // Reading probeKey only tests access; whether the entry exists is ignored.
        co_await _storage.read(Config::primary, key);
        _usingFallback = false;
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    const std::string text = failureText(failure);
    // Only the entitlement failure switches to the fallback; any other failure still counts as
    // primary not working, so the migration records done:fallback.
    if (contains(text, missingEntitlementCode)) {
        logLine("SecureStore: data-protection Keychain недоступен (-34018), работаю через классический Keychain.");
        _usingFallback = true;
    } else {
        logLine("SecureStore: проверка хранилища не удалась: " + text);
    }
    co_return false;
}

// Reads the fallback configuration's document and tolerates everything. No entry, blank,
// over-deep, unparsable or non-object text gives an empty map, and a thrown failure is logged and
// gives one too.
QCoro::Task<SecureStoreImpl::Secrets> SecureStoreImpl::_readDocumentQuietly() {
    std::exception_ptr failure;
    try {
        const std::string key = documentKey;
        const auto text = co_await _storage.read(Config::fallback, key);
        Secrets secrets;
        if (!text || isBlank(*text)) co_return secrets;
        // With allow_exceptions false, parse yields a discarded value instead of throwing; an
        // over-deep text maps to the same value.
        const json doc = jsonNestsDeeperThan(*text) ? json(json::value_t::discarded) : json::parse(*text, nullptr, false);
        if (!doc.is_discarded() && doc.is_object()) {
            for (const auto& [k, v] : doc.items()) {
                if (v.is_string()) secrets[k] = v.get<std::string>();
            }
        }
        co_return secrets;
    } catch (...) {
        failure = std::current_exception();
    }
    logLine("SecureStore: чужая общая запись не прочиталась: " + failureText(failure));
    co_return Secrets{};
}

QCoro::Task<void> SecureStoreImpl::_mark(std::string state) {
    std::exception_ptr failure;
    try {
        const std::string key = migrationMarkerKey;
        // The stored value is the state, a colon and the clock's current time in ISO 8601 UTC, for
        // example done:primary followed by the timestamp.
        const std::string value = state + ":" + toIso8601Utc(_clock.now());
        co_await _settings.setString(key, value);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // A failure to record the marker is only logged, so the migration runs again at the next
    // start.
    logLine("SecureStore: не смог отметить миграцию: " + failureText(failure));
}

QCoro::Task<void> SecureStoreImpl::migrateLegacySecrets() {
    auto turn = co_await _queue.acquire();
    const auto marker = _settings.getString(migrationMarkerKey);
    // Any other marker, done:primary or failed, ends the call here; only a done:fallback run is
    // tried again.
    const bool markedFallback = marker && marker->rfind("done:fallback", 0) == 0;
    if (marker && !markedFallback) co_return;

    std::exception_ptr failure;
    try {
        const bool primaryWorks = co_await _probePrimary();
        // A finished fallback run stays finished while primary still fails; once primary works, it
        // runs again and moves the fallback data over.
        if (markedFallback && !primaryWorks) co_return;
        const std::string doneState = primaryWorks ? "done:primary" : "done:fallback";
        // The fallback is treated as a separate store only when primary works and the platform
        // reports the fallback as distinct.
        const bool otherStorage = primaryWorks && _storage.fallbackIsSeparate();

        co_await _ensureLoaded();
        // Existing entries win because emplace keeps a key that is already present: cache {a:1}
        // plus fallback document {a:2,b:3} gives {a:1,b:3}.
        Secrets merged = *_cache;

        Secrets other;
        if (otherStorage) {
            other = co_await _readDocumentQuietly();
            for (const auto& [k, v] : other) merged.emplace(k, v);  // existing values win
        }

        // Scans the configuration in use, plus the fallback when it is a separate store.
        std::vector<Config> toScan{primaryWorks ? Config::primary : Config::fallback};
        if (otherStorage) toScan.push_back(Config::fallback);
        std::vector<std::pair<Config, std::string>> legacy;
        for (const Config config : toScan) {
            PlatformSecretStorage::Entries entries;
            std::exception_ptr listFailure;
            try {
                entries = co_await _storage.readAll(config);
            } catch (...) {
                listFailure = std::current_exception();
            }
            // A listing failure skips only that configuration.
            if (listFailure) {
                logLine("SecureStore: не смог перечислить старые записи: " + failureText(listFailure));
                continue;
            }
            for (auto& [key, value] : entries) {
                // The document and probe entries are not legacy entries, so they are neither
                // merged nor deleted.
                if (key == documentKey || key == probeKey) continue;
                merged.emplace(key, value);  // existing values win
                legacy.emplace_back(config, key);
            }
        }

        // With nothing to move, only the marker is written and the document is left as it is.
        if (legacy.empty() && other.empty()) {
            co_await _mark(doneState);
            co_return;
        }

        // Saving, with its read-back, comes before any deletion; if it fails, control goes to the
        // outer catch, the run is marked failed and every original stays.
        co_await _save(merged);

        int deleted = 0;
        // Each deletion failure is logged and skipped; deleted counts only the deletions that
        // succeeded.
        for (const auto& [config, key] : legacy) {
            std::exception_ptr deleteFailure;
            try {
                co_await _storage.remove(config, key);
                ++deleted;
            } catch (...) {
                deleteFailure = std::current_exception();
            }
            if (deleteFailure) logLine("SecureStore: не смог удалить старую запись: " + failureText(deleteFailure));
        }
        // The fallback document is removed only when it held secrets.
        if (!other.empty()) {
            std::exception_ptr deleteFailure;
            try {
                const std::string key = documentKey;
                co_await _storage.remove(Config::fallback, key);
            } catch (...) {
                deleteFailure = std::current_exception();
            }
            if (deleteFailure) logLine("SecureStore: не смог удалить старый документ: " + failureText(deleteFailure));
        }
        qCInfo(lcVeltraneSecureStore).noquote()
            << diagText("SecureStore: перенесено " + std::to_string(merged.size()) + " секретов в общую запись, удалено " +
                        std::to_string(deleted) + " старых записей");
        co_await _mark(doneState);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    logLine("SecureStore: миграция не удалась: " + failureText(failure));
    // Any failure that reaches the outer catch, such as a corrupt primary document or a failed
    // save, marks the run failed, and the marker check then skips the migration at every later
    // start.
    co_await _mark("failed");
}

}  // namespace veltrane
