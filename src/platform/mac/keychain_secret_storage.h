#pragma once

#include "platform/secret_storage.h"

namespace veltrane {

// macOS: generic-password items under one service name. The primary configuration is the
// data-protection keychain (fails with -34018 when the build lacks the entitlement); the
// fallback is the classic login keychain. Both keep items accessible after first unlock, on this
// device only.
class KeychainSecretStorage final : public PlatformSecretStorage {
public:
    static constexpr const char* serviceName = "Veltrane";

    bool fallbackIsSeparate() const override { return true; }
    QCoro::Task<std::optional<std::string>> read(SecretStorageConfiguration configuration, std::string entryKey) override;
    QCoro::Task<void> write(SecretStorageConfiguration configuration, std::string entryKey, std::string text) override;
    QCoro::Task<void> remove(SecretStorageConfiguration configuration, std::string entryKey) override;
    QCoro::Task<Entries> readAll(SecretStorageConfiguration configuration) override;
};

}  // namespace veltrane
