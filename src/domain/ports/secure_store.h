#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include <QCoro/QCoroTask>

#include "domain/messages/message_catalogue.h"

namespace veltrane {

// The system secret storage cannot be used. Callers show what().
class SecureStoreUnavailable : public std::runtime_error, public MessageFailure {
public:
    explicit SecureStoreUnavailable(std::string message)
        : std::runtime_error("Системное хранилище ключей недоступно: " + message),
          _message(std::move(message)) {}
    const std::string& message() const { return _message; }
    Message failureMessage() const override {
        return Message(std::string(msg::failureSecretStore)).withText("detail", _message);
    }

private:
    std::string _message;
};

// Secret texts (API keys and secrets) by key.
class SecureStore {
public:
    virtual ~SecureStore() = default;
    // None when absent, or when the storage could not be read for a reason other than
    // SecureStoreUnavailable.
    virtual QCoro::Task<std::optional<std::string>> read(std::string key) = 0;
    // Throws SecureStoreUnavailable when the value could not be stored and verified.
    virtual QCoro::Task<void> write(std::string key, std::string value) = 0;
    // Throws only SecureStoreUnavailable.
    virtual QCoro::Task<void> remove(std::string key) = 0;
};

}  // namespace veltrane
