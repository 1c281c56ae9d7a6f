#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QCoro/QCoroTask>

namespace veltrane {

// Which of the platform's two secret-storage configurations an operation addresses. On macOS
// they are two keychains; elsewhere both denote one and the same storage.
enum class SecretStorageConfiguration { primary, fallback };

// The operating system's per-user secret storage, as the secure store needs it. Failures are
// thrown as std::exception whose what() is the platform's error text (it never contains a
// secret).
class PlatformSecretStorage {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    virtual ~PlatformSecretStorage() = default;

    // False when primary and fallback are the same storage; the migration then skips the steps
    // that treat the fallback as another storage.
    virtual bool fallbackIsSeparate() const = 0;

    // The entry's text, or none when there is no such entry.
    virtual QCoro::Task<std::optional<std::string>> read(SecretStorageConfiguration configuration,
                                                         std::string entryKey) = 0;
    virtual QCoro::Task<void> write(SecretStorageConfiguration configuration, std::string entryKey,
                                    std::string text) = 0;
    // Removing an absent entry is not a failure.
    virtual QCoro::Task<void> remove(SecretStorageConfiguration configuration, std::string entryKey) = 0;
    // Every entry this application has stored in that configuration.
    virtual QCoro::Task<Entries> readAll(SecretStorageConfiguration configuration) = 0;
};

}  // namespace veltrane
