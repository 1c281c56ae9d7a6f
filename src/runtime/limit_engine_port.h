#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QCoro/QCoroTask>

#include "domain/models/decimal.h"
#include "domain/models/enforcement_action.h"
#include "domain/models/instrument.h"
#include "domain/models/leg_increase.h"
#include "domain/models/open_order.h"
#include "domain/models/position.h"
#include "domain/models/risk_limits.h"

namespace veltrane::runtime {

using InstrumentLookup = std::function<QCoro::Task<std::optional<Instrument>>(std::string symbol)>;

// What the runtime hands to the engine port.
struct AccountSnapshot {
    RiskLimits limits;
    std::vector<Position> positions;
    std::vector<OpenOrder> openOrders;
    std::map<std::string, LegIncrease> increases;  // by leg key
    InstrumentLookup instrumentLookup;
};

}  // namespace veltrane::runtime

namespace veltrane {

// Evaluates one account snapshot into enforcement actions.
class LimitEnginePort {
public:
    virtual ~LimitEnginePort() = default;
    virtual QCoro::Task<std::vector<EnforcementAction>> evaluate(runtime::AccountSnapshot snapshot) = 0;
};

}  // namespace veltrane
