// What the exchange says of a key, judged when the account connects over real sockets to the
// fake exchange: keys the guard cannot act with are refused with advice, and one exchange account
// is guarded by one card only.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "domain/messages/key_messages.h"
#include "domain/messages/message_catalogue.h"
#include "runtime/accounts_notifier.h"
#include "support/await_task.h"
#include "support/fake_bybit/fake_bybit.h"
#include "support/fake_stores.h"
#include "support/guard_rig.h"

namespace veltrane {
namespace {

using namespace std::chrono_literals;
using testing::FakeBybit;
using testing::spinUntil;

class KeyCheckEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fake.start());
        rig.listBtcusdt();
    }
    void TearDown() override {
        registry.reset();
        spinUntil([] { return false; }, 50ms);  // let disposals finish their socket work
    }

    // Accounts with stored keys, the fake's pair for each id in `withKeys`.
    void startWith(const std::string& accountsJson, const std::vector<std::string>& withKeys) {
        for (const std::string& id : withKeys) rig.storeKeys(secure, id);
        AWAIT_TASK(settings.setString("accounts", accountsJson));
        registry = rig.start(settings, secure, log);
    }

    const AccountView& view(std::size_t i = 0) const { return registry->accounts()->at(i); }
    bool settled(std::size_t i = 0) const {
        const ConnectionState c = view(i).connection;
        return c == ConnectionState::connected || c == ConnectionState::error;
    }
    // The reason the connection was refused: the failure inside "connect.failed".
    std::optional<Message> refusal(std::size_t i = 0) const {
        const std::optional<Message>& e = view(i).lastErrorData;
        if (!e || e->code != msg::connectFailed || !e->nested("failure")) return std::nullopt;
        return *e->nested("failure");
    }

    FakeBybit fake;
    testing::MemorySettingsStore settings;
    testing::MemorySecureStore secure;
    testing::MemoryAppendOnlyLog log;
    testing::GuardRig rig{fake};
    std::unique_ptr<AccountsNotifier> registry;
};

const char* const kOneAccount =
    R"([{"id":"a","exchange":"Bybit","label":"Main","isDemo":false,"hasCredentials":true}])";

TEST_F(KeyCheckEndToEnd, KeysTheGuardCannotActWithAreRefusedWithAdvice) {
    using Json = FakeBybit::Json;
    struct Case {
        const char* name;
        Json readOnly;
        Json permissions;
        std::string refusedWith;  // message id, "" when the account connects
        std::string missing;      // the permissions named
    } cases[] = {
        {"read-only", 1, {{"ContractTrade", {"Order", "Position"}}}, std::string(msg::keysReadOnly), ""},
        {"without Positions", 0, {{"ContractTrade", {"Order"}}}, std::string(msg::keysPermissionsMissing), "Positions"},
        {"without Orders", 0, {{"ContractTrade", {"Position"}}, {"Spot", {"SpotTrade"}}},
         std::string(msg::keysPermissionsMissing), "Orders"},
        {"no contract rights", "0", {{"Spot", {"SpotTrade"}}}, std::string(msg::keysPermissionsMissing),
         "Orders, Positions"},
        {"read-write with both", "0", {{"ContractTrade", {"Order", "Position"}}}, "", ""},
        // The demo service may answer without permissions: unknown is no fault of the key.
        {"permissions not told", nullptr, nullptr, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        registry.reset();
        fake.keyReadOnly = c.readOnly;
        fake.keyPermissions = c.permissions;
        fake.clearRequests();
        startWith(kOneAccount, {"a"});
        ASSERT_TRUE(spinUntil([&] { return settled(); }, 20s));
        if (c.refusedWith.empty()) {
            EXPECT_EQ(view().connection, ConnectionState::connected) << view().lastError.value_or("");
            EXPECT_FALSE(view().lastError);
            continue;
        }
        EXPECT_EQ(view().connection, ConnectionState::error);
        const std::optional<Message> reason = refusal();
        ASSERT_TRUE(reason) << view().lastError.value_or("<no error>");
        EXPECT_EQ(reason->code, c.refusedWith);
        if (!c.missing.empty()) EXPECT_EQ(reason->text("permission"), c.missing);
        EXPECT_TRUE(fake.requestsTo("/v5/order/cancel").empty());
        EXPECT_TRUE(fake.requestsTo("/v5/order/create").empty());
    }
}

TEST_F(KeyCheckEndToEnd, TheSameExchangeAccountIsGuardedByOneCard) {
    // Two cards with keys of the same exchange account (the fake has one): the first guards it,
    // the second is refused with the first one's name.
    startWith(R"([{"id":"a","exchange":"Bybit","label":"Main","isDemo":false,"hasCredentials":true},)"
              R"({"id":"b","exchange":"Bybit","label":"Second","isDemo":false,"hasCredentials":false}])",
              {"a"});
    ASSERT_TRUE(spinUntil([&] { return view(0).connection == ConnectionState::connected; }, 20s));
    ASSERT_TRUE(spinUntil([&] { return view(0).accountIdentity.has_value(); }, 20s));

    // The same key typed into the second card: refused before it is stored.
    AWAIT_TASK(registry->saveCredentials("b", fake.apiKey, fake.apiSecret, false));
    EXPECT_FALSE(view(1).hasCredentials);
    EXPECT_FALSE(secure.values.contains("account.b.apiKey")) << "the key was stored for the second card";
    ASSERT_TRUE(view(1).lastErrorData);
    EXPECT_EQ(view(1).lastErrorData->code, msg::keysAccountGuarded);
    EXPECT_EQ(view(1).lastErrorData->text("label"), "Main");
    EXPECT_EQ(view(0).connection, ConnectionState::connected) << "the guarding card is left alone";

}

TEST_F(KeyCheckEndToEnd, ACardWhoseKeysLeadToAnAccountAlreadyGuardedIsRefusedByTheAccountId) {
    // Keys stored for two cards before this rule (or two keys of one exchange account): the
    // exchange's account id decides. "Main" already knew the account; "Second" learns it is the
    // same one when it connects, whichever connects first.
    startWith(R"([{"id":"a","exchange":"Bybit","label":"Main","isDemo":false,"hasCredentials":true,)"
              R"("accountIdentity":"real:1448939"},)"
              R"({"id":"b","exchange":"Bybit","label":"Second","isDemo":false,"hasCredentials":true}])",
              {"a", "b"});
    ASSERT_TRUE(spinUntil([&] { return settled(0) && settled(1); }, 20s));
    EXPECT_EQ(view(0).connection, ConnectionState::connected) << view(0).lastError.value_or("");
    EXPECT_EQ(view(1).connection, ConnectionState::error);
    const std::optional<Message> reason = refusal(1);
    ASSERT_TRUE(reason) << view(1).lastError.value_or("<no error>");
    EXPECT_EQ(reason->code, msg::keysAccountGuarded);
    EXPECT_EQ(reason->text("label"), "Main");
    EXPECT_FALSE(view(1).accountIdentity) << "the second card does not take the account's id";
}

TEST_F(KeyCheckEndToEnd, WhenNeitherCardKnewTheAccountTheSecondToLearnItIsRefusedUntilTheFirstIsRemoved) {
    // Both cards connect with keys of the one exchange account and neither has its id stored:
    // the one that learns the id first guards it, the other is refused with its name. Removing the
    // guarding card frees the account for the other.
    startWith(R"([{"id":"a","exchange":"Bybit","label":"Main","isDemo":false,"hasCredentials":true},)"
              R"({"id":"b","exchange":"Bybit","label":"Second","isDemo":false,"hasCredentials":true}])",
              {"a", "b"});
    ASSERT_TRUE(spinUntil([&] { return settled(0) && settled(1); }, 20s));
    const std::size_t guarding = view(0).connection == ConnectionState::connected ? 0 : 1;
    const std::size_t refused = 1 - guarding;
    ASSERT_EQ(view(guarding).connection, ConnectionState::connected) << view(guarding).lastError.value_or("");
    ASSERT_EQ(view(refused).connection, ConnectionState::error);
    const std::optional<Message> reason = refusal(refused);
    ASSERT_TRUE(reason) << view(refused).lastError.value_or("<no error>");
    EXPECT_EQ(reason->code, msg::keysAccountGuarded);
    EXPECT_EQ(reason->text("label"), view(guarding).label);

    const std::string freed = view(refused).id;
    AWAIT_TASK(registry->removeAccount(view(guarding).id));
    ASSERT_EQ(registry->accounts()->size(), 1u);
    AWAIT_TASK(registry->reconnect(freed));
    ASSERT_TRUE(spinUntil([&] { return view(0).connection == ConnectionState::connected; }, 20s))
        << view(0).lastError.value_or("");
    EXPECT_EQ(view(0).accountIdentity, std::optional<std::string>("real:1448939"));
}

}  // namespace
}  // namespace veltrane
