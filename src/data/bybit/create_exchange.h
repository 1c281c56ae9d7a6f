#pragma once

#include <memory>
#include <string>

#include "data/bybit/bybit_endpoints.h"
#include "domain/ports/clock.h"
#include "domain/ports/exchange_client.h"

namespace veltrane {

// A new, unconnected client for the exchange called `name`: only "Bybit" (exactly) is known;
// anything else throws std::invalid_argument("Биржа не поддерживается: " + name).
// This form talks to the exchange's own hosts with the system clock.
std::unique_ptr<ExchangeClient> createExchange(const std::string& name);
// The same with an explicit clock and settings (endpoints of a local fake or practice exchange).
std::unique_ptr<ExchangeClient> createExchange(const std::string& name, Clock& clock,
                                               const BybitSettings& settings);

}  // namespace veltrane
