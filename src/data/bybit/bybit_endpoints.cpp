#include "data/bybit/bybit_endpoints.h"

#include "domain/ports/site_hosts.h"

namespace veltrane {

BybitEndpoints BybitEndpoints::forSite(const ExchangeSite& site) {
    // The one table of the exchange's hosts is the site's, which the interface names too.
    const SiteAddresses live = siteAddresses(site, false);
    const SiteAddresses demo = siteAddresses(site, true);
    return BybitEndpoints{live.rest, demo.rest, live.stream, demo.stream};
}

}  // namespace veltrane
