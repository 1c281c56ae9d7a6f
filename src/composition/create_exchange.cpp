/*
 * Builds exchange clients by name. The site overload fills BybitSettings with the site's
 * endpoints, keeps the default timeouts and stream timing, and delegates, so the name check
 * applies to both overloads.
 */
#include "composition/create_exchange.h"

#include <stdexcept>

#include "data/bybit/bybit_exchange_client.h"

namespace veltrane {

std::unique_ptr<ExchangeClient> createExchange(const std::string& name, Clock& clock,
                                               const BybitSettings& settings) {
    if (name != "Bybit") throw std::invalid_argument("Биржа не поддерживается: " + name);
    return std::make_unique<BybitExchangeClient>(clock, settings);
}

std::unique_ptr<ExchangeClient> createExchange(const std::string& name, Clock& clock, const ExchangeSite& site) {
    BybitSettings settings;
    settings.endpoints = BybitEndpoints::forSite(site);
    return createExchange(name, clock, settings);
}

}  // namespace veltrane
