#pragma once

#include <string>
#include <vector>

#include <QCoro/QCoroTask>

#include "domain/models/risk_limits.h"

namespace veltrane {

// What the interface may ask of the accounts registry. An unknown id makes every operation but
// addAccount and reorderAccounts do nothing.
class AccountCommands {
public:
    virtual ~AccountCommands() = default;
    // The new account's id.
    virtual QCoro::Task<std::string> addAccount(std::string exchange, std::string label) = 0;
    virtual QCoro::Task<void> removeAccount(std::string id) = 0;
    virtual QCoro::Task<void> renameAccount(std::string id, std::string label) = 0;
    virtual QCoro::Task<void> reorderAccounts(std::vector<std::string> ids) = 0;
    virtual QCoro::Task<void> saveCredentials(std::string id, std::string apiKey, std::string apiSecret,
                                              bool isDemo) = 0;
    virtual QCoro::Task<void> clearCredentials(std::string id) = 0;
    virtual QCoro::Task<void> reconnect(std::string id) = 0;
    virtual QCoro::Task<void> updateLimits(std::string id, RiskLimits limits) = 0;
};

}  // namespace veltrane
