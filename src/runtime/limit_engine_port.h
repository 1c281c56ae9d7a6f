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
#include "domain/models/open_order.h"
#include "domain/models/position.h"
#include "domain/models/risk_limits.h"
#include "domain/models/timestamp.h"

namespace veltrane::runtime {

// The runtime's own record of a recent leg increase (the engine keeps a twin, so that the engine
// depends on nothing here).
struct LegIncrease {
    std::string symbol;
    int positionIdx = 0;
    Decimal qty;
    Decimal price;
    Timestamp since;

    std::string key() const;
    Decimal notional() const { return qty * price; }
    // "LegIncrease(BTCUSDT#0 qty=0.05 price=30000 since=2024-05-01 12:30:45.123)"
    std::string toString() const;
    friend bool operator==(const LegIncrease&, const LegIncrease&) = default;
};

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
