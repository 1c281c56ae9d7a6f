#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "domain/models/instrument.h"
#include "domain/models/leg_increase.h"
#include "domain/models/open_order.h"
#include "domain/models/position.h"
#include "domain/models/risk_limits.h"

namespace veltrane {

// The engine's own input: everything it needs, already gathered.
struct EngineSnapshot {
    RiskLimits limits;
    std::vector<Position> positions;
    std::vector<OpenOrder> openOrders;
    std::unordered_map<std::string, Instrument> instruments;  // symbols without rules are absent
    std::unordered_map<std::string, LegIncrease> increases;   // by leg key
};

}  // namespace veltrane
