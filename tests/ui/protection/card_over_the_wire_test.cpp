// The card over the real registry and exchange clients, talking to fake exchanges on 127.0.0.1:
// the addresses on screen are the ones the signed requests really go to.
#include "section_rig.h"

#include <QObject>

#include "qstring_printer.h"
#include "support/await_task.h"
#include "support/fake_bybit/fake_bybit.h"
#include "support/guard_rig.h"

using namespace veltrane;
using namespace std::chrono_literals;
using veltrane::testing::FakeBybit;
using veltrane::testing::spinUntil;
using veltrane::testing::waitFor;

namespace {

class SiteOverTheWireTest : public veltrane::testing::SectionRig {
protected:
    void TearDown() override {
        window.reset();
        app.reset();
        registry.reset();
        spinUntil([] { return false; }, 50ms);  // let disposals finish their socket work
    }

    const AccountView& view() const { return registry->accounts()->front(); }

    // Everything `fake` was asked, REST and stream, as a count.
    static int contactsOf(const FakeBybit& fake) {
        return static_cast<int>(fake.requests().size()) + fake.wsConnectionsAccepted();
    }

    FakeBybit before;  // the other address stored for the account
    FakeBybit typed;   // the one typed over it and never applied with "Use these addresses"
    veltrane::testing::MemorySecureStore secure;
    veltrane::testing::MemoryAppendOnlyLog log;
    veltrane::testing::GuardRig rig{before};
    std::unique_ptr<AccountsNotifier> registry;
};

TEST_F(SiteOverTheWireTest, TypedButUnappliedAddressIsWhereTestConnectionSendsTheKeys) {
    ASSERT_TRUE(before.start());
    ASSERT_TRUE(typed.start());
    // The typed exchange knows only its own key pair; the stored one knows none of them.
    typed.apiKey = "typed-key-0001";
    typed.apiSecret = "typed-secret-0001";
    const std::string accounts = R"([{"id":"acc-1","exchange":"Bybit","label":"Main","isDemo":false,)"
                                 R"("hasCredentials":false,"site":{"rest":")" + before.restOrigin() +
                                 R"(","stream":")" + before.wsUrl() + R"("}}])";
    AWAIT_TASK(store.setString("accounts", accounts));
    rig.followSite = true;
    registry = rig.start(store, secure, log);
    ASSERT_EQ(registry->accounts()->size(), 1u);
    start(*registry->accounts(), 700, 700, registry.get());
    QObject::connect(registry.get(), &AccountsNotifier::accountsChanged, app.get(),
                     [this](const AccountViews& views) { publish(*views); });

    // The stored other address is on screen; the user types another over it.
    ASSERT_TRUE(waitFor([&] { return shown("otherRestField"); }));
    reveal("keysHost");
    EXPECT_EQ(text("otherRestField").toStdString(), before.restOrigin());
    const QString beforeHost = QString::fromStdString(before.restOrigin()).mid(7);
    EXPECT_EQ(text("keysHost"), beforeHost);
    item("otherRestField")->setProperty("text", QString());
    item("otherStreamField")->setProperty("text", QString());
    type("otherRestField", QString::fromStdString(typed.restOrigin()));
    type("otherStreamField", QString::fromStdString(typed.wsUrl()));
    type("apiKeyField", QString::fromStdString(typed.apiKey));
    type("apiSecretField", QString::fromStdString(typed.apiSecret));
    ASSERT_FALSE(item("demoCheck")->property("checked").toBool());
    ASSERT_TRUE(item("testConnectionButton")->isEnabled());
    reveal("testConnectionButton");
    click("testConnectionButton");

    ASSERT_TRUE(spinUntil([&] { return view().connection == ConnectionState::connected; }, 30s))
        << "connection: " << static_cast<int>(view().connection) << " " << view().lastError.value_or("");
    bool signedArrived = false;
    for (const FakeBybit::Request& r : typed.requests()) signedArrived = signedArrived || r.signatureChecked;
    EXPECT_TRUE(signedArrived) << "no signed request reached the typed address";
    EXPECT_TRUE(spinUntil([&] { return typed.wsAuthRequests() >= 1; }, 20s)) << "the stream never logged in there";
    EXPECT_EQ(contactsOf(before), 0) << "the replaced address was reached";
    EXPECT_EQ(view().site.restBase, typed.restOrigin());
    EXPECT_TRUE(waitFor([&] { return text("keysHost") == QString::fromStdString(typed.restOrigin()).mid(7); }));
}

}  // namespace
