/*
 * Builds an AccountsNotifier wired to the fake exchange, with one limit-engine adapter, the rig's
 * config and clock, and the caller's stores and log.
 */
#include "support/guard_rig.h"

#include "composition/create_exchange.h"

namespace veltrane::testing {

GuardRig::GuardRig(FakeBybit& fake)
    : _fake(fake), _adapter(std::make_shared<const LimitEngine>(Decimal::fromString("0.005"))) {}

void GuardRig::listBtcusdt() {
    _fake.putInstrument({{"symbol", "BTCUSDT"},
                         {"status", "Trading"},
                         {"priceFilter", {{"tickSize", "0.10"}}},
                         {"lotSizeFilter", {{"qtyStep", "0.001"}, {"minOrderQty", "0.001"}}}});
}

std::unique_ptr<AccountsNotifier> GuardRig::start(SettingsStore& settings, SecureStore& secure, AppendOnlyLog& log) {
    AccountsNotifier::Services s;
    s.settings = &settings;
    s.secure = &secure;
    // Settings and followSite are copied when start runs, so later changes do not reach this
    // registry's clients.
    BybitSettings bybit = this->bybit;
    bybit.endpoints = BybitEndpoints::local(_fake.restOrigin(), _fake.wsUrl());
    // The factory keeps a pointer to the rig's clock, so the rig must outlive the registry.
    Clock* clockOfClients = &clock;
    const bool followSite = this->followSite;
    s.clientFactory = [bybit, clockOfClients, followSite](const std::string& name, const ExchangeSite& site) {
        // Without followSite every client uses the fake's endpoints whatever the account's site
        // says.
        if (!followSite) return createExchange(name, *clockOfClients, bybit);
        BybitSettings own = bybit;
        own.endpoints = BybitEndpoints::forSite(site);
        return createExchange(name, *clockOfClients, own);
    };
    s.engine = &_adapter;
    s.config = &config;
    s.log = &log;
    s.clock = &clock;
    return std::make_unique<AccountsNotifier>(s);
}

}  // namespace veltrane::testing
