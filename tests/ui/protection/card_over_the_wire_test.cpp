// The card over the real registry, exchange clients and engine, talking to fake exchanges on
// 127.0.0.1: the addresses on screen are the ones the signed requests really go to, and the cut
// warning lists exactly what Apply then sends.
#include "section_rig.h"

#include <QObject>
#include <QSignalSpy>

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

// Runs the real registry, exchange clients and engine behind the card against fake exchanges on
// the loopback address, then checks the traffic those fakes recorded. The site test stores one
// fake's address for the account and types a second fake's address and keys over it. It then
// presses Test connection and checks which fake received signed requests and stream logins. The
// cut-warning test rebuilds fake, rig, registry and UI for each case and applies limits through
// the protection editor. It compares the warning's lines with the order actions the fake received,
// turning both into the same short text.
class SiteOverTheWireTest : public veltrane::testing::SectionRig {
protected:
    // The window and app, which were handed registry.get(), are destroyed before the registry they
    // point at.
    void TearDown() override {
        window.reset();
        app.reset();
        registry.reset();
        spinUntil([] { return false; }, 50ms);  // let disposals finish their socket work
    }

    // These tests keep one account, so the registry's first entry is the one on screen.
    const AccountView& view() const { return registry->accounts()->front(); }

    // Everything `fake` was asked, REST and stream, as a count.
    static int contactsOf(const FakeBybit& fake) {
        return static_cast<int>(fake.requests().size()) + fake.wsConnectionsAccepted();
    }

    FakeBybit before;  // the other address stored for the account
    FakeBybit typed;   // the one typed over it and never applied with "Use these addresses"
    veltrane::testing::MemorySecureStore secure;
    veltrane::testing::MemoryAppendOnlyLog log;
    // Built on before, the fake the stored account initially points at.
    veltrane::testing::GuardRig rig{before};
    std::unique_ptr<AccountsNotifier> registry;
};

TEST_F(SiteOverTheWireTest, TypedButUnappliedAddressIsWhereTestConnectionSendsTheKeys) {
    ASSERT_TRUE(before.start());
    ASSERT_TRUE(typed.start());
    // The typed exchange knows only its own key pair; the stored one knows none of them.
    typed.apiKey = "typed-key-0001";
    typed.apiSecret = "typed-secret-0001";
    // Stored with before's REST origin and stream URL as its site and without keys, so the only
    // keys it can use are the ones typed below.
    const std::string accounts = R"([{"id":"acc-1","exchange":"Bybit","label":"Main","isDemo":false,)"
                                 R"("hasCredentials":false,"site":{"rest":")" + before.restOrigin() +
                                 R"(","stream":")" + before.wsUrl() + R"("}}])";
    AWAIT_TASK(store.setString("accounts", accounts));
    rig.followSite = true;
    registry = rig.start(store, secure, log);
    ASSERT_EQ(registry->accounts()->size(), 1u);
    // A 700 by 700 window over the real registry; the connect below forwards every registry update
    // through publish(), with app as context so the connection ends with it.
    start(*registry->accounts(), 700, 700, registry.get());
    QObject::connect(registry.get(), &AccountsNotifier::accountsChanged, app.get(),
                     [this](const AccountViews& views) { publish(*views); });

    // The stored other address is on screen; the user types another over it.
    ASSERT_TRUE(waitFor([&] { return shown("otherRestField"); }));
    reveal("keysHost");
    EXPECT_EQ(text("otherRestField").toStdString(), before.restOrigin());
    const QString beforeHost = QString::fromStdString(before.restOrigin()).mid(7);
    EXPECT_EQ(text("keysHost"), beforeHost);
    // Emptied through the text property first because type() appends.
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

    // Reaching connected within 30 s is not enough on its own; the checks below tell which fake it
    // reached. On timeout the state prints as its integer value with lastError.
    ASSERT_TRUE(spinUntil([&] { return view().connection == ConnectionState::connected; }, 30s))
        << "connection: " << static_cast<int>(view().connection) << " " << view().lastError.value_or("");
    bool signedArrived = false;
    // True once any request to the typed fake had its signature checked, so the typed keys reached
    // the typed address.
    for (const FakeBybit::Request& r : typed.requests()) signedArrived = signedArrived || r.signatureChecked;
    EXPECT_TRUE(signedArrived) << "no signed request reached the typed address";
    EXPECT_TRUE(spinUntil([&] { return typed.wsAuthRequests() >= 1; }, 20s)) << "the stream never logged in there";
    // Zero means the stored address saw neither a REST request nor a stream connection.
    EXPECT_EQ(contactsOf(before), 0) << "the replaced address was reached";
    EXPECT_EQ(view().site.restBase, typed.restOrigin());
    EXPECT_TRUE(waitFor([&] { return text("keysHost") == QString::fromStdString(typed.restOrigin()).mid(7); }));
}

using Json = FakeBybit::Json;

// positionValue is size times price, e.g. 0.2 × 50000 = 10000, keeping the row's figures
// consistent with each other.
Json positionRow(const char* symbol, const char* side, const char* size, const char* price) {
    const Decimal value = Decimal::fromString(size) * Decimal::fromString(price);
    return {{"symbol", symbol}, {"positionIdx", 0}, {"side", side}, {"size", size}, {"avgPrice", price},
            {"markPrice", price}, {"leverage", "10"}, {"positionValue", value.toString()}, {"unrealisedPnl", "0"}};
}

// A resting limit order with nothing filled; link id, stop type and trigger price are empty.
Json orderRow(const char* id, const char* symbol, const char* side, const char* qty, const char* price) {
    return {{"orderId", id}, {"orderLinkId", ""}, {"symbol", symbol}, {"side", side}, {"orderType", "Limit"},
            {"price", price}, {"qty", qty}, {"cumExecQty", "0"}, {"orderStatus", "New"}, {"stopOrderType", ""},
            {"triggerPrice", ""}, {"reduceOnly", false}, {"positionIdx", 0}};
}

// One action as the exchange received it, and one line of the warning, in the same words.
std::string receivedAction(const FakeBybit::Request& r) {
    // Parsed without exceptions; a missing or non-string field reads as an empty string.
    const Json body = Json::parse(r.body, nullptr, false);
    auto field = [&body](const char* name) {
        return body.contains(name) && body[name].is_string() ? body[name].get<std::string>() : std::string();
    };
    // Normalised so that, for example, 0.050 and 0.05 read the same as the warning's quantity.
    auto qty = [&field] { return Decimal::fromString(field("qty")).normalized().toString(); };
    if (r.path == "/v5/order/create") return "cut " + field("symbol") + " " + field("side") + " " + qty();
    if (r.path == "/v5/order/cancel") return "cancel " + field("orderId");
    // Callers filter with isAction first, so anything not a create or cancel here is an amend.
    return "amend " + field("orderId") + " to " + qty();
}

std::string warnedAction(const ui::CutLine& line) {
    const std::string& orderId = line.orderId;
    switch (line.kind) {
        // A leg is cut by an order against it: a long leg by a sell.
        case ui::CutLine::Kind::legCut:
            return "cut " + line.symbol + " " + (line.buy ? "Sell" : "Buy") + " " + line.qty.normalized().toString();
        case ui::CutLine::Kind::orderCancelled: return "cancel " + orderId;
        case ui::CutLine::Kind::orderShrunk:
            return "amend " + orderId + " to " + line.newQty.normalized().toString();
    }
    // Reached only for a kind outside the three cases; the empty string then matches no sent
    // action.
    return {};
}

bool isAction(const FakeBybit::Request& r) {
    return r.path == "/v5/order/create" || r.path == "/v5/order/cancel" || r.path == "/v5/order/amend";
}

// Unlike the site test, fake, rig and registry are re-created for every case inside the test, so
// they are held by pointer.
class CutWarningOverTheWireTest : public veltrane::testing::SectionRig {
protected:
    void TearDown() override {
        window.reset();
        app.reset();
        registry.reset();
        spinUntil([] { return false; }, 50ms);
    }

    veltrane::testing::MemorySecureStore secure;
    veltrane::testing::MemoryAppendOnlyLog log;
    // Each case has an exchange of its own; the registry goes first, as it uses the rig's clock.
    std::unique_ptr<FakeBybit> exchange;
    std::unique_ptr<veltrane::testing::GuardRig> rig;
    std::unique_ptr<AccountsNotifier> registry;
};

TEST_F(CutWarningOverTheWireTest, TheWarningListsExactlyWhatApplyThenSends) {
    struct Case {
        const char* name;
        std::vector<Json> positions;
        std::vector<Json> orders;
        const char* positionLimit;  // "" for none
        const char* entryLimit;
    };
    // Worked values: case one's legs are 0.2 × 50000 = 10000 and 2 × 3000 = 6000, both over 5000.
    // Case two's leg is 0.1 × 50000 = 5000 against 4000. Case three's orders are 5000, 3000 and
    // 300 against 1000. Case four has a 9000 leg against 6000 and orders of 3000 and 5000 against
    // 2000. The last leg is 500, under 5000.
    const Case cases[] = {
        {"two legs over the position limit, a long and a short",
         {positionRow("BTCUSDT", "Buy", "0.2", "50000"), positionRow("ETHUSDT", "Sell", "2", "3000")},
         {},
         "5000",
         ""},
        {"a leg cut and a resting order that would raise it again",
         {positionRow("BTCUSDT", "Buy", "0.1", "50000")},
         {orderRow("o-raise", "BTCUSDT", "Buy", "0.05", "50000")},
         "4000",
         ""},
        {"orders over the entry limit, no leg",
         {},
         {orderRow("o-big", "BTCUSDT", "Buy", "0.1", "50000"), orderRow("o-eth", "ETHUSDT", "Sell", "1", "3000"),
          orderRow("o-small", "ETHUSDT", "Buy", "0.1", "3000")},
         "",
         "1000"},
        {"both limits at once",
         {positionRow("ETHUSDT", "Sell", "3", "3000")},
         {orderRow("o-add", "ETHUSDT", "Sell", "1", "3000"), orderRow("o-btc", "BTCUSDT", "Buy", "0.1", "50000")},
         "6000",
         "2000"},
        {"nothing to do", {positionRow("BTCUSDT", "Buy", "0.01", "50000")}, {}, "5000", "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case is torn down UI first, then registry, then rig, and only then is the
        // fake they used replaced.
        window.reset();
        app.reset();
        registry.reset();
        rig.reset();
        exchange = std::make_unique<FakeBybit>();
        FakeBybit& fake = *exchange;
        ASSERT_TRUE(fake.start());
        // Both symbols trade with a 0.001 quantity step, fine enough for every size in the cases.
        for (const char* symbol : {"BTCUSDT", "ETHUSDT"}) {
            fake.putInstrument({{"symbol", symbol},
                                {"status", "Trading"},
                                {"priceFilter", {{"tickSize", "0.10"}}},
                                {"lotSizeFilter", {{"qtyStep", "0.001"}, {"minOrderQty", "0.001"}}}});
        }
        for (const Json& p : c.positions) fake.putPosition(p);
        for (const Json& o : c.orders) fake.putOrder(o);
        rig = std::make_unique<veltrane::testing::GuardRig>(fake);
        // Emptied so each case holds only the keys its new rig stores for acc-1.
        secure.values.clear();
        rig->storeKeys(secure, "acc-1");
        AWAIT_TASK(store.setString("accounts",
                                   R"([{"id":"acc-1","exchange":"Bybit","label":"Main","isDemo":false,"hasCredentials":true}])"));
        registry = rig->start(store, secure, log);
        auto view = [&]() -> const AccountView& { return registry->accounts()->front(); };
        // The UI starts only after the registry has connected and loaded as many positions and
        // orders as the case put on the fake.
        ASSERT_TRUE(spinUntil(
            [&] {
                return view().connection == ConnectionState::connected && view().positions.size() == c.positions.size() &&
                       view().openOrders.size() == c.orders.size();
            },
            20s))
            << view().lastError.value_or("");
        start(*registry->accounts(), 700, 700, registry.get());
        QObject::connect(registry.get(), &AccountsNotifier::accountsChanged, app.get(),
                         [this](const AccountViews& views) { publish(*views); });
        // Start-up requests are forgotten so only what follows Apply is compared.
        fake.clearRequests();

        ui::ProtectionEditor* editor = card()->protection();
        QSignalSpy asked(editor, &ui::ProtectionEditor::cutWarningRequested);
        editor->setPositionLimit(QString::fromLatin1(c.positionLimit));
        editor->setEntryLimit(QString::fromLatin1(c.entryLimit));
        editor->apply();
        // previewing turning false means the editor has finished deciding whether anything must be
        // cut.
        ASSERT_TRUE(spinUntil([&] { return !editor->previewing(); }, 20s));
        // The warning's lines, in the words of the exchange's requests.
        std::vector<std::string> warned;
        const AccountView shown = view();
        const std::vector<ui::CutLine> lines = editor->cutPlan().lines;
        // No cutWarningRequested signal means nothing to cut, so the plan must be empty. Otherwise
        // the warning's position and order counts must add up to its line count, and the cut is
        // confirmed.
        if (asked.isEmpty()) {
            EXPECT_TRUE(lines.empty());
        } else {
            EXPECT_EQ(editor->cutPositions() + editor->cutOrders(), static_cast<int>(lines.size()));
            editor->confirmCut();
        }
        // The new limits reaching the registry mark the apply as complete.
        ASSERT_TRUE(spinUntil([&] { return view().limits.maxPositionValue == editor->draft().maxPositionValue; }, 20s));

        std::vector<std::string> sent;
        // Polls until at least one action per warning line has arrived; the exact comparison
        // afterwards fails on extra, missing or reordered actions.
        ASSERT_TRUE(spinUntil(
            [&] {
                sent.clear();
                for (const FakeBybit::Request& r : fake.requests()) {
                    if (isAction(r)) sent.push_back(receivedAction(r));
                }
                return sent.size() >= lines.size();
            },
            20s));
        for (const ui::CutLine& line : lines) warned.push_back(warnedAction(line));
        EXPECT_EQ(warned, sent) << "the warning and the exchange disagree";
        // Every order line is about an order of the account, with its side and size as it rests.
        for (const ui::CutLine& line : lines) {
            if (line.kind == ui::CutLine::Kind::legCut) continue;
            bool found = false;
            // Cancel and shrink lines are matched against the order as it rests, by symbol, side
            // and original quantity.
            for (const OpenOrder& o : shown.openOrders) found = found || (o.symbol == line.symbol && o.qty == line.qty && o.isBuy() == line.buy);
            EXPECT_TRUE(found) << line.symbol;
        }
        // Every case but the last is built to exceed a limit.
        if (std::string(c.name) != "nothing to do") EXPECT_FALSE(lines.empty()) << "the case asks something";
    }
}

}  // namespace
