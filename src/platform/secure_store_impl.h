#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "domain/ports/clock.h"
#include "domain/ports/secure_store.h"
#include "domain/ports/settings_store.h"
#include "platform/secret_storage.h"
#include "platform/serial_queue.h"

namespace veltrane {

// All API secrets in one JSON document in the platform's secret storage. Every write is read
// back and compared before it counts; operations run one at a time in call order. At start-up
// `migrateLegacySecrets` folds separately stored secrets of older versions into the document
// once and records that in the settings store.
class SecureStoreImpl final : public SecureStore {
public:
    static constexpr const char* documentKey = "morvane.secrets.v1";
    static constexpr const char* probeKey = "__morvane_probe__";
    static constexpr const char* migrationMarkerKey = "secure_store.secrets_migration.v1";
    static constexpr const char* missingEntitlementCode = "-34018";

    // `storage`, `settings` and `clock` must outlive the store.
    SecureStoreImpl(PlatformSecretStorage& storage, SettingsStore& settings, Clock& clock);

    QCoro::Task<std::optional<std::string>> read(std::string key) override;
    QCoro::Task<void> write(std::string key, std::string value) override;
    QCoro::Task<void> remove(std::string key) override;

    // Run once at start-up before anything else uses the store. Never throws.
    QCoro::Task<void> migrateLegacySecrets();

    bool usingFallback() const { return _usingFallback; }

private:
    using Secrets = std::map<std::string, std::string>;
    using Config = SecretStorageConfiguration;

    QCoro::Task<std::optional<std::string>> _readEntry(std::string entryKey);
    QCoro::Task<void> _writeEntry(std::string entryKey, std::string text);
    template <typename T>
    QCoro::Task<T> _withStore(std::function<QCoro::Task<T>(Config)> action);

    QCoro::Task<void> _ensureLoaded();
    QCoro::Task<void> _save(Secrets secrets);
    QCoro::Task<bool> _probePrimary();
    QCoro::Task<Secrets> _readDocumentQuietly();
    QCoro::Task<void> _mark(std::string state);
    Secrets _decodeDocument(const std::optional<std::string>& text) const;

    PlatformSecretStorage& _storage;
    SettingsStore& _settings;
    Clock& _clock;
    bool _usingFallback = false;
    std::optional<Secrets> _cache;
    SerialQueue _queue;
};

}  // namespace veltrane
