#pragma once

#include <string>

#include "domain/models/enums.h"
#include "domain/models/timestamp.h"

namespace veltrane {

// One journal entry.
struct EnforcementEvent {
    Timestamp at;
    std::string accountId;
    std::string symbol;  // empty when the event concerns no symbol
    EnforcementKind kind = EnforcementKind::error;
    std::string message;
    bool success = true;

    bool isBreach() const { return isBreachKind(kind); }
    friend bool operator==(const EnforcementEvent&, const EnforcementEvent&) = default;
};

}  // namespace veltrane
