#pragma once

#include <memory>
#include <string>

#include "data/bybit/bybit_endpoints.h"
#include "domain/ports/clock.h"
#include "domain/ports/exchange_client.h"

namespace veltrane {

// A new, unconnected client for the exchange called `name`: only "Bybit" (exactly) is known;
// anything else throws std::invalid_argument("Биржа не поддерживается: " + name).
// `clock` drives the client's waits (the composition passes its `clock` slot); `settings` name
// the endpoints, the exchange's own hosts unless a local fake or practice exchange is wanted.
std::unique_ptr<ExchangeClient> createExchange(const std::string& name, Clock& clock,
                                               const BybitSettings& settings = {});
// The same, talking to the exchange's own hosts of `site` (the account's site).
std::unique_ptr<ExchangeClient> createExchange(const std::string& name, Clock& clock, const ExchangeSite& site);

}  // namespace veltrane
