#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QCoro/QCoroTask>

namespace veltrane {

// Lines of text kept in order. No operation ever fails towards its caller: failures end in the
// fallback result and a diagnostic line.
class AppendOnlyLog {
public:
    virtual ~AppendOnlyLog() = default;
    virtual QCoro::Task<void> append(std::string line) = 0;
    // The newest lines, oldest first, at most maxLines.
    virtual QCoro::Task<std::vector<std::string>> readRecent(int maxLines) = 0;
    // Afterwards at most maxLines lines remain (the newest).
    virtual QCoro::Task<void> trim(int maxLines) = 0;
    // Lines for which the test is true are gone afterwards.
    virtual QCoro::Task<void> removeWhere(std::function<bool(const std::string&)> test) = 0;
};

}  // namespace veltrane
