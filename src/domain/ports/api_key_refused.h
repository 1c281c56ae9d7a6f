#pragma once

#include <stdexcept>
#include <utility>

#include "domain/messages/message.h"

namespace veltrane {

// Keys the guard cannot or must not act with: read-only, without the contract permissions it
// needs, or leading to an exchange account another card already guards. An exchange client's
// fetchAccountIdentity throws it for what the exchange says of the key (its other failures only
// leave the identity unknown); the runtime refuses the connection with it and does not try the
// same keys again until they change.
class ApiKeyRefused : public std::runtime_error, public MessageFailure {
public:
    explicit ApiKeyRefused(Message message) : std::runtime_error(message.code), _message(std::move(message)) {}
    Message failureMessage() const override { return _message; }

private:
    Message _message;
};

}  // namespace veltrane
