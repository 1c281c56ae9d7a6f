/*
 * Exercises CompositionScope, a set of named slots that hand out services. An unsupplied slot
 * throws SlotNotSupplied, whose text names the slot and points to main. Some slots fall back to a
 * default, and a supplied slot returns the very object it was given. The account registry is built
 * from several slots on first access and reused after that. The supplied objects are held by
 * address, so in these tests they must outlive the scope.
 */
#include "composition/composition_scope.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>

#include "composition/engine_adapter.h"
#include "support/await_task.h"

using namespace veltrane;

TEST(CompositionScope, UnsuppliedServicesFailWithTheirName) {
    CompositionScope scope;
    // read is called for its throw only. Reaching ADD_FAILURE means the slot returned something
    // although nothing was supplied.
    auto expectFailure = [](auto read, const std::string& name) {
        try {
            read();
            ADD_FAILURE() << name << " did not fail";
        } catch (const SlotNotSupplied& e) {
            const std::string what = e.what();
            // rfind at position 0 checks that the message begins with the slot name followed by
            // the fixed sentence, so renaming a slot changes the expected text.
            EXPECT_EQ(what.rfind(name + " не подставлен. ", 0), 0u) << what;
            EXPECT_NE(what.find("main"), std::string::npos) << "should tell where to supply it: " << what;
        }
    };
    expectFailure([&] { scope.settingsStore.get(); }, "settingsStore");
    expectFailure([&] { scope.secureStore.get(); }, "secureStore");
    expectFailure([&] { scope.exchangeClientFactory.get(); }, "exchangeClientFactory");
    expectFailure([&] { scope.limitEnginePort.get(); }, "limitEnginePort");
}

TEST(CompositionScope, DefaultsServeWhenNothingWasSupplied) {
    CompositionScope scope;
    AppendOnlyLog& log = scope.enforcementLog.get();
    // The default log takes an append, yet readRecent returns nothing, so it keeps no entries.
    AWAIT_TASK(log.append("{\"kind\":\"error\"}"));
    EXPECT_TRUE(AWAIT_TASK(log.readRecent(10)).empty());
    EXPECT_EQ(&log, &scope.enforcementLog.get()) << "one default instance per scope";

    const RuntimeConfig& cfg = scope.runtimeConfig.get();
    using std::chrono::milliseconds;
    EXPECT_EQ(cfg.updateDebounce, milliseconds(350));
    EXPECT_EQ(cfg.pollInterval, milliseconds(3000));
    EXPECT_EQ(cfg.repollMinGap, milliseconds(3000));
    EXPECT_EQ(cfg.reduceCooldown, milliseconds(5000));
    EXPECT_EQ(cfg.orderCooldown, milliseconds(2000));
    EXPECT_EQ(cfg.alertAfterFailures, 3);
    EXPECT_EQ(cfg.disconnectTimeout, milliseconds(6000));
    EXPECT_EQ(cfg.retryBackoff, (std::vector<milliseconds>{milliseconds(2000), milliseconds(5000), milliseconds(10000),
                                                           milliseconds(30000), milliseconds(60000)}));
    // backoffFor indexes retryBackoff and stays on the last entry past the end. Index 4 is the
    // fifth and last delay, 60000 ms, and index 17 gets the same.
    EXPECT_EQ(cfg.backoffFor(0), milliseconds(2000));
    EXPECT_EQ(cfg.backoffFor(4), milliseconds(60000));
    EXPECT_EQ(cfg.backoffFor(17), milliseconds(60000)) << "the last delay repeats";
    EXPECT_EQ(cfg.viewEventLimit, 200);
    EXPECT_EQ(cfg.journalMaxLines, 5000);
    EXPECT_EQ(cfg.journalPerAccount, 200);
    EXPECT_EQ(cfg.journalRestoreLines, 2000);

    // The default autostart hook reports back the state it was asked for.
    EXPECT_TRUE(AWAIT_TASK(scope.autostartHook.get()(true)));
    EXPECT_FALSE(AWAIT_TASK(scope.autostartHook.get()(false)));
    AWAIT_TASK(scope.minimizeToTrayHook.get()(true));  // does nothing, completes
}

TEST(CompositionScope, SuppliedServiceIsTheSameObjectNotACopy) {
    CompositionScope scope;
    LimitEngineAdapter adapter(std::make_shared<const LimitEngine>("0.005"_d));
    scope.limitEnginePort.supply(adapter);
    // Address equality shows the slot keeps a reference to the adapter, not a copy.
    EXPECT_EQ(&scope.limitEnginePort.get(), &adapter);

    int asked = 0;
    scope.autostartHook.supply([&](bool) -> QCoro::Task<bool> {
        ++asked;
        co_return false;
    });
    // The supplied hook replaces the default one, which would have answered true here.
    EXPECT_FALSE(AWAIT_TASK(scope.autostartHook.get()(true)));
    EXPECT_EQ(asked, 1);
}

#include "support/fake_exchange_client.h"
#include "support/fake_stores.h"
#include "support/virtual_clock.h"

TEST(CompositionScope, RegistryIsBuiltOnceFromTheSlots) {
    CompositionScope scope;
    // accounts() needs the settings store. Before that slot is supplied it throws, and hasAccounts
    // stays false after the failed attempt.
    EXPECT_THROW(scope.accounts(), SlotNotSupplied) << "no settings store supplied yet";
    EXPECT_FALSE(scope.hasAccounts());

    veltrane::testing::MemorySettingsStore settings;
    veltrane::testing::MemorySecureStore secure;
    veltrane::testing::VirtualClock clock;
    LimitEngineAdapter adapter(std::make_shared<const LimitEngine>("0.005"_d));
    // The registry reads its list from the "accounts" key as a JSON array of id and label.
    settings.values["accounts"] = R"([{"id":"a","label":"Main"}])";
    int made = 0;
    scope.settingsStore.supply(settings);
    scope.secureStore.supply(secure);
    scope.limitEnginePort.supply(adapter);
    scope.clock.supply(clock);
    scope.exchangeClientFactory.supply([&made](const std::string&, const ExchangeSite&) -> std::unique_ptr<ExchangeClient> {
        ++made;
        return std::make_unique<veltrane::testing::FakeExchangeClient>();
    });
    // The first call builds the registry. Later calls return the same object, which also serves as
    // accountCommands.
    AccountsNotifier& registry = scope.accounts();
    EXPECT_EQ(&registry, &scope.accounts());
    EXPECT_EQ(static_cast<AccountCommands*>(&registry), &scope.accountCommands());
    ASSERT_EQ(registry.accounts()->size(), 1u);
    EXPECT_EQ(registry.accounts()->front().label, "Main");
    // The account has nothing in the secure store, so the client factory is not called while the
    // registry is built.
    EXPECT_EQ(made, 0) << "an account without keys never makes a client";
}
