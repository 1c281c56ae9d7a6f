/*
 * Wraps an InMemorySettingsStore, passing every read, write and removal through to it while
 * tallying setString calls per key; writes returns that tally, or 0 for a key never written.
 */
#pragma once

#include <map>
#include <string>

#include "platform/settings_store_impl.h"
#include "support/await_task.h"

namespace veltrane::testing {

// An in-memory settings store that counts the writes of each key.
class CountingSettingsStore final : public SettingsStore {
public:
    std::optional<std::string> getString(const std::string& key) const override { return _inner.getString(key); }
    QCoro::Task<void> setString(std::string key, std::string value) override {
        // The count rises before the inner write is awaited, so a write that throws is still
        // counted.
        ++_writes[key];
        co_await _inner.setString(std::move(key), std::move(value));
    }
    QCoro::Task<void> remove(std::string key) override { co_await _inner.remove(std::move(key)); }

    int writes(const std::string& key) const {
        const auto it = _writes.find(key);
        return it == _writes.end() ? 0 : it->second;
    }
    void put(const std::string& key, const std::string& value) { AWAIT_TASK(_inner.setString(key, value)); }

private:
    InMemorySettingsStore _inner;
    std::map<std::string, int> _writes;
};

}  // namespace veltrane::testing
