#pragma once

#include <string>
#include <vector>

#include <optional>
#include <vector>

#include <QCoro/QCoroTask>

#include "domain/models/enforcement_action.h"
#include "domain/models/risk_limits.h"
#include "domain/ports/exchange_site.h"
#include "domain/restriction/day_restriction.h"

namespace veltrane {

// What a set of limits would do at once (AccountCommands::previewLimits).
struct LimitsPreview {
    // The actions of the same evaluation Apply would start, in the engine's order; none sent.
    std::vector<EnforcementAction> actions;
    // The value of the smallest order any instrument the account lists allows (its minimum
    // quantity at the price it trades at), when the exchange told the rules.
    std::optional<Decimal> smallestOrderValue;
};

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
    // A positive limit below RiskLimits::smallestLimit() is refused with std::invalid_argument.
    virtual QCoro::Task<void> updateLimits(std::string id, RiskLimits limits) = 0;
    // What applying `limits` would make the guard do at once with what the account holds now:
    // the actions of the same evaluation, none sent. Empty when the account is not connected.
    virtual QCoro::Task<LimitsPreview> previewLimits(std::string id, RiskLimits limits) = 0;
    // Moves the account to another site of the exchange and connects it again there. An `other`
    // site whose addresses fail checkOtherAddress is refused with std::invalid_argument and
    // nothing is stored.
    virtual QCoro::Task<void> changeSite(std::string id, ExchangeSite site) = 0;
    // "Take a break": the account is restricted to exits until the break ends (a running
    // restriction is never shortened), and nothing ends it early.
    virtual QCoro::Task<void> takeBreak(std::string id, day::BreakLength length) = 0;
};

}  // namespace veltrane
