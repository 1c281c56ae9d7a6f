#pragma once

#include "domain/ports/append_only_log.h"

namespace veltrane {

// Stores nothing: the fallback when the event file cannot be opened, and the default log.
class NoopAppendOnlyLog final : public AppendOnlyLog {
public:
    QCoro::Task<void> append(std::string) override { co_return; }
    QCoro::Task<std::vector<std::string>> readRecent(int) override { co_return std::vector<std::string>{}; }
    QCoro::Task<void> trim(int) override { co_return; }
    QCoro::Task<void> removeWhere(std::function<bool(const std::string&)>) override { co_return; }
};

}  // namespace veltrane
