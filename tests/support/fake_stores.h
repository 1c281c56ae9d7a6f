/*
 * Keeps secrets, log lines and settings in standard containers that tests seed and inspect through
 * public fields. Every operation finishes at once. The secure store counts writes and lists
 * deleted keys, and the settings store records each write and removal in order. The secure store's
 * `unavailable` switch makes write and remove throw, while reads keep working.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "domain/ports/append_only_log.h"
#include "domain/ports/secure_store.h"
#include "domain/ports/settings_store.h"

namespace veltrane::testing {

// Secrets in memory; `unavailable` makes writes and deletes fail as the real store does.
class MemorySecureStore final : public SecureStore {
public:
    std::map<std::string, std::string> values;
    std::optional<std::string> unavailable;
    int writes = 0;
    // Lists only removals that got past the unavailable check, including keys that were absent.
    std::vector<std::string> deleted;

    QCoro::Task<std::optional<std::string>> read(std::string key) override {
        auto it = values.find(key);
        if (it == values.end()) co_return std::nullopt;
        co_return std::optional<std::string>(it->second);  // a copy: co_return would move from the map
    }
    QCoro::Task<void> write(std::string key, std::string value) override {
        // Counted before the unavailable check, so failed attempts count too.
        ++writes;
        if (unavailable) throw SecureStoreUnavailable(*unavailable);
        values[key] = value;
        co_return;
    }
    QCoro::Task<void> remove(std::string key) override {
        if (unavailable) throw SecureStoreUnavailable(*unavailable);
        // Recorded even when the key was never stored.
        deleted.push_back(key);
        values.erase(key);
        co_return;
    }
};

// Lines in memory, in order.
class MemoryAppendOnlyLog final : public AppendOnlyLog {
public:
    std::vector<std::string> lines;

    QCoro::Task<void> append(std::string line) override {
        lines.push_back(std::move(line));
        co_return;
    }
    QCoro::Task<std::vector<std::string>> readRecent(int maxLines) override {
        // A zero or negative maxLines gives nothing; five lines with maxLines 3 give the last
        // three in their order.
        const auto n = std::min<std::size_t>(lines.size(), static_cast<std::size_t>(std::max(maxLines, 0)));
        co_return std::vector<std::string>(lines.end() - static_cast<std::ptrdiff_t>(n), lines.end());
    }
    QCoro::Task<void> trim(int maxLines) override {
        // Keeps the newest maxLines lines: trim(2) on five lines drops the first three.
        if (static_cast<int>(lines.size()) > maxLines) {
            lines.erase(lines.begin(), lines.end() - maxLines);
        }
        co_return;
    }
    QCoro::Task<void> removeWhere(std::function<bool(const std::string&)> test) override {
        // Every matching line goes, not just the first.
        std::erase_if(lines, test);
        co_return;
    }
};

// Settings in memory, insertion-ordered writes recorded.
class MemorySettingsStore final : public SettingsStore {
public:
    std::map<std::string, std::string> values;
    // A nullopt value marks a removal.
    std::vector<std::pair<std::string, std::optional<std::string>>> writes;

    std::optional<std::string> getString(const std::string& key) const override {
        auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    QCoro::Task<void> setString(std::string key, std::string value) override {
        writes.emplace_back(key, value);
        values[key] = value;
        co_return;
    }
    QCoro::Task<void> remove(std::string key) override {
        writes.emplace_back(key, std::nullopt);
        values.erase(key);
        co_return;
    }
    // Sets and removals of the key count alike.
    int writesOf(const std::string& key) const {
        int n = 0;
        for (const auto& w : writes) n += w.first == key;
        return n;
    }
};

}  // namespace veltrane::testing
