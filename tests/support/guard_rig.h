#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "composition/engine_adapter.h"
#include "data/bybit/bybit_endpoints.h"
#include "domain/ports/append_only_log.h"
#include "domain/ports/secure_store.h"
#include "domain/ports/settings_store.h"
#include "platform/system_clock.h"
#include "runtime/accounts_notifier.h"
#include "runtime/runtime_config.h"
#include "support/fake_bybit/fake_bybit.h"

namespace veltrane::testing {

// The whole guard over a fake exchange on 127.0.0.1, built the way the program builds it: one
// limit engine with half a per cent of tolerance behind its adapter, exchange clients made by
// createExchange with the fake's endpoints, the system clock. The end-to-end tests and the guard
// benchmark share it; the stores and the log stay the caller's.
class GuardRig {
public:
    explicit GuardRig(FakeBybit& fake);

    // BTCUSDT's trading rules as the exchange lists them, put on the fake.
    void listBtcusdt();
    // The fake's own keys stored for `accountId` in `secure`'s map.
    template <typename Store>
    void storeKeys(Store& secure, const std::string& accountId) const { storeKeys(secure, accountId, _fake.apiKey); }
    // Another key of the fake's (one of its `otherKeys`, or its own).
    template <typename Store>
    void storeKeys(Store& secure, const std::string& accountId, const std::string& apiKey) const {
        secure.values["account." + accountId + ".apiKey"] = apiKey;
        secure.values["account." + accountId + ".apiSecret"] = _fake.apiSecret;
    }

    // A registry over these services; it loads its accounts, and starts connecting them, at once.
    std::unique_ptr<AccountsNotifier> start(SettingsStore& settings, SecureStore& secure, AppendOnlyLog& log);

    RuntimeConfig config;
    // The exchange clients' settings; the endpoints are the fake's whatever is set here, unless
    // `followSite` is set.
    BybitSettings bybit;
    // Clients go where each account's site says, as in the program (an "other address" site
    // reaches a fake; any listed site would reach the exchange itself).
    bool followSite = false;
    SystemClock clock;

private:
    FakeBybit& _fake;
    LimitEngineAdapter _adapter;
};

}  // namespace veltrane::testing
