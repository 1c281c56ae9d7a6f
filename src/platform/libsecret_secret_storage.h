#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/secret_storage.h"

namespace veltrane {

// The Secret Service (GNOME Keyring, KWallet) through libsecret's asynchronous calls. Results
// arrive on the GLib main context, which Qt's event dispatcher runs on Linux; when Qt runs
// without GLib the store pumps that context itself while a call is in flight, so nothing blocks
// the event loop. Primary and fallback are the same storage here.
class LibsecretSecretStorage final : public PlatformSecretStorage {
public:
    static constexpr const char* defaultSchemaName = "org.veltrane.Secrets";
    // Long enough for the user to answer an unlock prompt; a service that never answers still
    // cannot hang the caller.
    static constexpr std::chrono::milliseconds defaultCallTimeout{60000};

    // Entries are stored under `schemaName` with one attribute, "key", in the default
    // collection (the login keyring).
    explicit LibsecretSecretStorage(std::string schemaName = defaultSchemaName,
                                    std::chrono::milliseconds callTimeout = defaultCallTimeout);
    ~LibsecretSecretStorage() override;

    bool fallbackIsSeparate() const override { return false; }
    QCoro::Task<std::optional<std::string>> read(SecretStorageConfiguration, std::string entryKey) override;
    QCoro::Task<void> write(SecretStorageConfiguration, std::string entryKey, std::string text) override;
    QCoro::Task<void> remove(SecretStorageConfiguration, std::string entryKey) override;
    QCoro::Task<Entries> readAll(SecretStorageConfiguration) override;

    const std::string& schemaName() const { return _schemaName; }

    struct Impl;  // GLib state, kept out of this header

private:
    std::string _schemaName;
    std::chrono::milliseconds _callTimeout;
    std::shared_ptr<Impl> _impl;
};

}  // namespace veltrane
