#include "data/bybit/bybit_endpoints.h"

namespace veltrane {

namespace {

constexpr const char* kGlobalStream = "wss://stream.bybit.com/v5/private";

}  // namespace

BybitEndpoints BybitEndpoints::forSite(const ExchangeSite& site) {
    BybitEndpoints e;
    using R = ExchangeSite::Region;
    auto live = [&e](const char* rest, const char* stream) {
        e.restLive = rest;
        e.wsLive = stream;
    };
    switch (site.region) {
        case R::global: live("https://api.bybit.com", kGlobalStream); break;
        case R::globalAlt: live("https://api.bytick.com", kGlobalStream); break;
        case R::netherlands: live("https://api.bybit.nl", kGlobalStream); break;
        case R::turkey: live("https://api.bybit-tr.com", "wss://stream.bybit-tr.com/v5/private"); break;
        case R::kazakhstan: live("https://api.bybit.kz", "wss://stream.bybit.kz/v5/private"); break;
        case R::georgia: live("https://api.bybitgeorgia.ge", "wss://stream.bybitgeorgia.ge/v5/private"); break;
        case R::uae: live("https://api.bybit.ae", kGlobalStream); break;
        case R::indonesia: live("https://api.bybit.id", kGlobalStream); break;
        case R::other:
            // Never half an address: without both it is the global site.
            if (site.restBase.empty() || site.streamUrl.empty()) {
                live("https://api.bybit.com", kGlobalStream);
                break;
            }
            e.restLive = site.restBase;
            e.wsLive = site.streamUrl;
            break;
    }
    return e;
}

}  // namespace veltrane
