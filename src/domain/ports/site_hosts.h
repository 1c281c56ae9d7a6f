#pragma once

#include <string>

#include "domain/ports/exchange_site.h"

namespace veltrane {

// The addresses a connection of `site` uses: the site's own live hosts, or for a demo account the
// exchange's one demo service, which serves every site. The one table of the exchange's hosts:
// the exchange adapter connects to them and the interface names them.
struct SiteAddresses {
    std::string rest;    // "https://api.bybit.nl"
    std::string stream;  // "wss://stream.bybit.com/v5/private"
};
SiteAddresses siteAddresses(const ExchangeSite& site, bool demo);

// Host (and port, when the address names one) of the REST address a connection uses:
// "api.bybit.nl", "127.0.0.1:8080", "[::1]:9000".
std::string siteRestHost(const ExchangeSite& site, bool demo);

}  // namespace veltrane
