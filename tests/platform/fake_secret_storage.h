#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/secret_storage.h"

namespace veltrane::testing {

// An in-memory platform secret storage with two configurations and switches to make it fail.
// Every operation completes on a later turn of the event loop, as a real storage does, so
// callers that do not wait really overlap.
class FakeSecretStorage final : public PlatformSecretStorage {
public:
    using Config = SecretStorageConfiguration;

    explicit FakeSecretStorage(bool separateFallback = true) : _separate(separateFallback) {}

    bool fallbackIsSeparate() const override { return _separate; }
    QCoro::Task<std::optional<std::string>> read(Config config, std::string entryKey) override;
    QCoro::Task<void> write(Config config, std::string entryKey, std::string text) override;
    QCoro::Task<void> remove(Config config, std::string entryKey) override;
    QCoro::Task<Entries> readAll(Config config) override;

    // The entries of one configuration (with a shared fallback, both names reach one map).
    std::map<std::string, std::string>& entries(Config config);

    // Every operation on the configuration fails with this text until cleared.
    void failAll(Config config, std::string text) { _failAll[slot(config)] = std::move(text); }
    void clearFailures() { _failAll[0].reset(); _failAll[1].reset(); _failNextWrites = 0; }
    // The next `count` writes fail with the text.
    void failNextWrites(int count, std::string text) {
        _failNextWrites = count;
        _writeFailure = std::move(text);
    }
    // Listing fails with the text until cleared (reads and writes still work).
    void failListing(std::optional<std::string> text) { _listingFailure = std::move(text); }
    // Writes are accepted but reads of the same entry return this text instead.
    void answerReadsWith(std::optional<std::string> text) { _readOverride = std::move(text); }

    struct Call {
        std::string op;  // "read", "write", "remove", "readAll"
        Config config;
        std::string key;
    };
    const std::vector<Call>& calls() const { return _calls; }
    int count(const std::string& op, std::optional<Config> config = std::nullopt) const;
    void clearCalls() { _calls.clear(); }

private:
    int slot(Config config) const { return (!_separate || config == Config::primary) ? 0 : 1; }
    void _enter(const std::string& op, Config config, const std::string& key);

    bool _separate;
    std::map<std::string, std::string> _maps[2];
    std::optional<std::string> _failAll[2];
    int _failNextWrites = 0;
    std::string _writeFailure;
    std::optional<std::string> _readOverride;
    std::optional<std::string> _listingFailure;
    std::vector<Call> _calls;
};

}  // namespace veltrane::testing
