#pragma once

#include <string>

#include "domain/messages/message.h"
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
    // The id and values `message` was rendered from; empty for lines written before messages
    // carried them (their stored sentence is all there is). An id this version does not know
    // keeps its values as texts.
    Message messageData;

    bool isBreach() const { return isBreachKind(kind); }
    friend bool operator==(const EnforcementEvent&, const EnforcementEvent&) = default;
};

}  // namespace veltrane
