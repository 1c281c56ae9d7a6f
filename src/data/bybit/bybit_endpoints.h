#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "domain/models/timestamp.h"
#include "domain/ports/exchange_site.h"

namespace veltrane {

// Where the client talks to. The defaults are the exchange's live and demo hosts; tests and a
// local practice run construct the client with other values (for example a fake on 127.0.0.1).
struct BybitEndpoints {
    std::string restLive = "https://api.bybit.com";
    std::string restDemo = "https://api-demo.bybit.com";
    std::string wsLive = "wss://stream.bybit.com/v5/private";
    std::string wsDemo = "wss://stream-demo.bybit.com/v5/private";

    // Both REST origins at `restOrigin`, both streams at `wsUrl` (a fake serves live and demo alike).
    static BybitEndpoints local(const std::string& restOrigin, const std::string& wsUrl) {
        return BybitEndpoints{restOrigin, restOrigin, wsUrl, wsUrl};
    }

    // The exchange's hosts for the live accounts of `site`. Demo accounts always use the demo
    // hosts: the exchange runs one demo service for every site.
    static BybitEndpoints forSite(const ExchangeSite& site);
};

// Timing of the private stream.
struct BybitStreamSettings {
    Duration pingInterval = std::chrono::seconds(20);
    std::int64_t authExpiryMs = 10000;
    // A login left without an answer this long closes its socket and counts as a failed attempt.
    Duration authTimeout = std::chrono::seconds(5);
    std::int64_t silenceLimitMs = 60000;
    Duration connectTimeout = std::chrono::seconds(15);
    Duration closeTimeout = std::chrono::seconds(5);
    std::vector<Duration> reconnectDelays{std::chrono::seconds(1),  std::chrono::seconds(2),
                                          std::chrono::seconds(5),  std::chrono::seconds(10),
                                          std::chrono::seconds(30), std::chrono::seconds(60)};
};

// Everything a BybitExchangeClient is built with besides its clock.
struct BybitSettings {
    BybitEndpoints endpoints;
    // Bound on one REST request, start to complete answer, on the client's clock. The timeout
    // message names it ("таймаут 10s").
    Duration requestTimeout = std::chrono::seconds(10);
    BybitStreamSettings stream;
};

}  // namespace veltrane
