#pragma once

#include <optional>
#include <string>

#include <QCoro/QCoroTask>

#include "domain/ports/save_health.h"

namespace veltrane {

// Persistent string preferences under dotted keys ("window.minimize_to_tray").
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Answered at once from memory.
    virtual std::optional<std::string> getString(const std::string& key) const = 0;
    // Complete when the change is on disk (file store) or at once (memory store).
    virtual QCoro::Task<void> setString(std::string key, std::string value) = 0;
    virtual QCoro::Task<void> remove(std::string key) = 0;
    // Whether the changes reach the disk; none for a store that keeps nothing on disk.
    virtual const SaveHealth* saveHealth() const { return nullptr; }
};

}  // namespace veltrane
