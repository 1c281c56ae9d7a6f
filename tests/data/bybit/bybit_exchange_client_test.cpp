/*
 * Drives BybitExchangeClient against a FakeBybit server through ClientFixture. The fixture
 * provides client, fake, clock, keys(), run() for awaiting tasks, and the recorded states,
 * positionLists and orderLists. The cases cover the order of connect's steps, the fallbacks
 * fetches return on failure, cursor paging and its page limit, caching of instrument rules, how
 * pushed stream rows merge with REST snapshots, and when a refused stream login is blamed on the
 * key. Several cases first wait for the subscription's own snapshot refresh to end, because that
 * REST success clears lastError and would race with what the case reads. LogCapture gathers Qt log
 * output to check that no secret or full key is written.
 */
#include <gtest/gtest.h>

#include "domain/messages/key_messages.h"
#include "domain/ports/api_key_refused.h"

#include <QLoggingCategory>

#include "data/bybit/client_fixture.h"
#include "data/bybit/fixture_files.h"

namespace veltrane {
namespace {

using namespace std::chrono_literals;
using testing::FakeBybit;
using testing::spinUntil;

// Empty subclass that only names the suite for TEST_F.
class BybitExchangeClientTest : public testing::ClientFixture {};

TEST_F(BybitExchangeClientTest, ConnectVerifiesKeysTakesSnapshotThenOpensStream) {
    const auto hedge = testing::fixture("position_list_hedge.json");
    // The hedge fixture holds one open leg and one flat leg, so the client is expected to report
    // one position.
    for (const auto& row : hedge["result"]["list"]) fake.putPosition(row);
    fake.putOrder(orderRow("o-1", "BTCUSDT", "0.05"));
    ASSERT_NO_THROW(run(client->connect(keys())));
    EXPECT_EQ(client->currentPositions().size(), 1u);  // the flat hedge leg is no position
    ASSERT_EQ(client->currentOrders().size(), 1u);
    ASSERT_FALSE(positionLists.empty());
    EXPECT_EQ(positionLists.back(), client->currentPositions());
    ASSERT_FALSE(orderLists.empty());
    EXPECT_EQ(orderLists.back()[0].orderId, "o-1");

    // Verification comes before the snapshot; the snapshot before the stream.
    const auto& requests = fake.requests();
    std::vector<std::string> paths;
    for (const auto& r : requests) paths.push_back(r.path);
    ASSERT_GE(paths.size(), 4u);
    // Connect first asks the exchange clock, then checks the key through the wallet balance, and
    // only then reads positions and orders.
    EXPECT_EQ(paths[0], "/v5/market/time");
    EXPECT_EQ(paths[1], "/v5/account/wallet-balance");
    EXPECT_EQ(paths[2], "/v5/position/list");
    EXPECT_EQ(paths[3], "/v5/order/realtime");
    // Positions are read 200 per page and open orders 50 per page.
    EXPECT_EQ(requests[2].rawQuery, "category=linear&settleCoin=USDT&limit=200");
    EXPECT_EQ(requests[3].rawQuery, "category=linear&settleCoin=USDT&limit=50");

    // The subscription makes the client connected and refreshes the snapshot once more.
    ASSERT_TRUE(spinUntil([&] { return client->state() == ConnectionState::connected; }));
    // Two order requests: the snapshot taken during connect and the one the subscription triggers.
    ASSERT_TRUE(spinUntil([&] { return fake.requestsTo("/v5/order/realtime").size() == 2; }));
    EXPECT_EQ(states.front(), ConnectionState::connecting);
    EXPECT_EQ(states.back(), ConnectionState::connected);
    EXPECT_FALSE(client->lastError());
}

// The key check alone does not make the client connected while the stream still logs in: the
// state goes connecting -> connected once, and the check's wallet answer is the equity at once.
TEST_F(BybitExchangeClientTest, ConnectStaysConnectingUntilTheStreamIsInAndKeepsTheCheckedEquity) {
    // checkedEquity stays empty before connect and is then filled from the key check's wallet
    // answer, with no further request.
    fake.usdtEquity = "4321.5";
    EXPECT_FALSE(client->checkedEquity());
    ASSERT_NO_THROW(run(client->connect(keys())));
    EXPECT_EQ(client->checkedEquity(), Decimal::fromString("4321.5"));
    ASSERT_TRUE(spinUntil([&] { return client->state() == ConnectionState::connected; }));
    EXPECT_EQ(states, (std::vector<ConnectionState>{ConnectionState::connecting, ConnectionState::connected}));
}

TEST_F(BybitExchangeClientTest, FailedKeyCheckThrowsAndLeavesStreamUnstarted) {
    struct Case { ExchangeCredentials creds; const char* message; };
    const Case cases[] = {
        {{"wrong-key", fake.apiSecret, false}, "API key is invalid. (retCode 10003) — проверьте API-ключ и его права"},
        {{"", "", false}, "API-ключ не задан — проверьте API-ключ и его права"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The fake holds a position so that a snapshot, had it been taken, would show up in
        // currentPositions.
        fake.putPosition(positionRow("BTCUSDT", 0, "Buy", "1"));
        BybitSettings settings;
        settings.endpoints = BybitEndpoints::local(fake.restOrigin(), fake.wsUrl());
        // A fresh client per row, so the error state of one row cannot leak into the next.
        BybitExchangeClient fresh(clock, settings);
        // errorOf yields the thrown BybitException, or nothing if connect did not throw.
        auto e = testing::errorOf<BybitException>([&] { return run(fresh.connect(c.creds)); });
        ASSERT_TRUE(e);
        EXPECT_EQ(e->message(), c.message);
        // Even the empty-key failure reports the wallet path, the step where the key check stands.
        EXPECT_EQ(e->path(), "/v5/account/wallet-balance");
        EXPECT_EQ(fresh.state(), ConnectionState::error);
        EXPECT_EQ(fresh.lastError(), c.message);
        EXPECT_TRUE(fresh.currentPositions().empty());
        EXPECT_TRUE(fake.requestsTo("/v5/position/list").empty());
        EXPECT_EQ(fake.wsConnectionsAccepted(), 0);
    }
}

TEST_F(BybitExchangeClientTest, DisposedClientIgnoresConnect) {
    // After dispose, connect sends no request and records no state change.
    client->dispose();
    EXPECT_NO_THROW(run(client->connect(keys())));
    EXPECT_TRUE(fake.requests().empty());
    EXPECT_TRUE(states.empty());
}

TEST_F(BybitExchangeClientTest, FetchesAfterDisposeAnswerWithFallbacksInsteadOfCrashing) {
    fake.putPosition(positionRow("BTCUSDT", 0, "Buy", "0.4"));
    client->rest().setCredentials(keys());
    // Not yet synced with the exchange's clock: the first request after dispose starts a sync
    // that ends at once.
    client->dispose();
    EXPECT_TRUE(run(client->fetchPositions()).value.empty());
    EXPECT_TRUE(run(client->fetchOpenOrders()).value.empty());
    EXPECT_TRUE(fake.requests().empty()) << "a disposed client sends nothing";
}

TEST_F(BybitExchangeClientTest, AccountIdentity) {
    struct Case { FakeBybit::Json userId; bool demo; std::optional<std::string> want; };
    const Case cases[] = {
        {1448939, false, "real:1448939"},
        {1448939, true, "demo:1448939"},
        {" 77 ", false, "real:77"},
        {0, false, std::nullopt},
        {"0", false, std::nullopt},
        {"", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userId.dump());
        fake.userId = c.userId;
        client->rest().setCredentials(keys(c.demo));
        EXPECT_EQ(run(client->fetchAccountIdentity()), c.want);
    }
    // The documented answer carries the user id as a JSON number; its key is read-only, which
    // the guard cannot act with.
    client->rest().setCredentials(keys(false));
    FakeBybit::Json documented = FakeBybit::Json::parse(testing::fixtureText("user_query_api.json"));
    documented["result"]["readOnly"] = 0;
    // A 200 answer with a substituted body replaces the fake's next reply. With readOnly set to 0
    // the key is accepted; the unchanged fixture is refused as read-only, so its readOnly field
    // must mark the key read-only.
    fake.failNext("/v5/user/query-api", FakeBybit::Failure{.httpStatus = 200, .httpBody = documented.dump()});
    EXPECT_EQ(run(client->fetchAccountIdentity()), "real:1448939");
    fake.failNext("/v5/user/query-api",
                  FakeBybit::Failure{.httpStatus = 200, .httpBody = testing::fixtureText("user_query_api.json")});
    try {
        run(client->fetchAccountIdentity());
        ADD_FAILURE() << "a read-only key was accepted";
    } catch (const ApiKeyRefused& refused) {
        EXPECT_EQ(refused.failureMessage().code, msg::keysReadOnly);
    }

    // A retCode refusal gives nullopt and leaves state and lastError as they were.
    fake.failNext("/v5/user/query-api", FakeBybit::Failure{.retCode = 10003});
    EXPECT_EQ(run(client->fetchAccountIdentity()), std::nullopt);
    EXPECT_EQ(client->state(), ConnectionState::disconnected);  // identity failures only log
    EXPECT_FALSE(client->lastError());
}

TEST_F(BybitExchangeClientTest, EquityAndFailureFallbacks) {
    client->rest().setCredentials(keys());
    // A successful fetch on its own sets the state to connected; the balance is read from the
    // UNIFIED account in USDT.
    EXPECT_EQ(run(client->fetchEquity()), "1439.61537267"_d);
    EXPECT_EQ(client->state(), ConnectionState::connected);
    EXPECT_EQ(fake.requestsTo("/v5/account/wallet-balance").back().rawQuery, "accountType=UNIFIED&coin=USDT");

    fake.failNext("/v5/account/wallet-balance", FakeBybit::Failure{.retCode = 10004, .retMsg = "error sign!"});
    // A refused fetch returns a zero Decimal, sets error, and adds the key advice because 10004 is
    // auth. The next success restores connected and clears the error.
    EXPECT_EQ(run(client->fetchEquity()), Decimal());
    EXPECT_EQ(client->state(), ConnectionState::error);
    EXPECT_EQ(client->lastError(), "error sign! (retCode 10004) — проверьте API-ключ и его права");

    EXPECT_EQ(run(client->fetchEquity()), "1439.61537267"_d);
    EXPECT_EQ(client->state(), ConnectionState::connected);
    EXPECT_FALSE(client->lastError());
}

TEST_F(BybitExchangeClientTest, FetchFailureKeepsPreviousListsUntilTheNextSuccess) {
    fake.putPosition(positionRow("BTCUSDT", 0, "Buy", "0.5"));
    fake.putOrder(orderRow("o-1", "BTCUSDT", "0.05"));
    loadWithoutStream();
    fake.putPosition(positionRow("ETHUSDT", 0, "Sell", "2"));
    // One failure is queued for each list: a business retCode for positions and an HTTP 404 for
    // orders.
    fake.failNext("/v5/position/list", FakeBybit::Failure{.retCode = 10001, .retMsg = "params error"});
    fake.failNext("/v5/order/realtime", FakeBybit::Failure{.httpStatus = 404});
    const auto positions = run(client->fetchPositions());
    // The value is the previous BTCUSDT list; the ETHUSDT leg added on the fake is not seen yet.
    EXPECT_FALSE(positions.answered) << "a fallback is never reported as the exchange's answer";
    ASSERT_EQ(positions.value.size(), 1u);
    EXPECT_EQ(positions.value[0].symbol, "BTCUSDT");
    EXPECT_EQ(client->state(), ConnectionState::error);
    // A business refusal carries no key advice.
    EXPECT_EQ(client->lastError(), "params error (retCode 10001)");
    const auto orders = run(client->fetchOpenOrders());
    EXPECT_FALSE(orders.answered);
    EXPECT_EQ(orders.value.size(), 1u);
    EXPECT_EQ(client->lastError(), "HTTP 404");

    // The queued failure is used up, so this fetch is answered and sees both legs.
    const auto again = run(client->fetchPositions());
    EXPECT_TRUE(again.answered);
    EXPECT_EQ(again.value.size(), 2u);
    EXPECT_FALSE(client->lastError());
    EXPECT_EQ(client->state(), ConnectionState::connected);
}

TEST_F(BybitExchangeClientTest, ListsArePagedWithCursors) {
    for (int i = 0; i < 5; ++i) fake.putOrder(orderRow("o-" + std::to_string(i), "BTCUSDT", "0.01"));
    // Five orders at two per page take three requests (2 + 2 + 1). The second carries the fake's
    // cursor URL-encoded, and the last page is still signed.
    fake.pageCap = 2;
    client->rest().setCredentials(keys());
    const auto orders = run(client->fetchOpenOrders()).value;
    ASSERT_EQ(orders.size(), 5u);
    EXPECT_EQ(orders[4].orderId, "o-4");
    const auto pages = fake.requestsTo("/v5/order/realtime");
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].rawQuery, "category=linear&settleCoin=USDT&limit=50");
    EXPECT_EQ(pages[1].rawQuery, "category=linear&settleCoin=USDT&limit=50&cursor=page%3A2");
    EXPECT_TRUE(pages[2].signatureChecked);
}

TEST_F(BybitExchangeClientTest, SnapshotOverTenPagesIsRefusedAndPreviousMapsKept) {
    fake.putOrder(orderRow("o-1", "BTCUSDT", "0.01"));
    fake.putPosition(positionRow("BTCUSDT", 0, "Buy", "1"));
    loadWithoutStream();
    for (int i = 2; i <= 12; ++i) fake.putOrder(orderRow("o-" + std::to_string(i), "BTCUSDT", "0.01"));
    // endlessPages keeps a cursor on every page, so the list never ends on its own.
    fake.pageCap = 1;
    fake.endlessPages = true;
    const auto orders = run(client->fetchOpenOrders()).value;
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].orderId, "o-1");
    // The client stops after 10 requests and drops the partial list. It keeps the earlier map,
    // holding only o-1, and reports the limit as an error.
    EXPECT_EQ(fake.requestsTo("/v5/order/realtime").size(), 10u);
    EXPECT_EQ(client->state(), ConnectionState::error);
    EXPECT_EQ(client->lastError(), "список не поместился в 10 страниц — снимок мог оказаться неполным");
    EXPECT_EQ(client->currentOrders().size(), 1u);
    // The next successful fetch of another list clears the error and restores connected.
    EXPECT_EQ(run(client->fetchPositions()).value.size(), 1u);
    EXPECT_EQ(client->state(), ConnectionState::connected);
    EXPECT_FALSE(client->lastError());
}

TEST_F(BybitExchangeClientTest, InstrumentLoadsAreSharedAndCached) {
    client->rest().setCredentials(keys());
    // Both loads start before either is awaited.
    auto loadA = client->instrumentInfo("BTCUSDT");
    auto loadB = client->instrumentInfo("BTCUSDT");
    const std::optional<Instrument> a = run(std::move(loadA));
    const std::optional<Instrument> b = run(std::move(loadB));
    ASSERT_TRUE(a);
    EXPECT_EQ(*a, (Instrument{"BTCUSDT", "0.001"_d, "0.001"_d, "0.1"_d}));
    EXPECT_EQ(b, a);
    EXPECT_EQ(fake.requestsTo("/v5/market/instruments-info").size(), 1u);
    // Answers from the cache are copies: reading it twice must not wear it out.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(run(client->instrumentInfo("BTCUSDT")), a);
    }
    EXPECT_EQ(fake.requestsTo("/v5/market/instruments-info").size(), 1u);
    EXPECT_EQ(fake.requestsTo("/v5/market/instruments-info")[0].rawQuery, "category=linear&symbol=BTCUSDT");

    auto count = [&] { return fake.requestsTo("/v5/market/instruments-info").size(); };
    // An unknown symbol is also cached. It is still served at exactly 60 s and asked again at 61
    // s.
    EXPECT_EQ(run(client->instrumentInfo("NOPEUSDT")), std::nullopt);
    EXPECT_EQ(count(), 2u);
    clock.advance(60s);
    EXPECT_EQ(run(client->instrumentInfo("NOPEUSDT")), std::nullopt);
    EXPECT_EQ(count(), 2u);  // exactly 60 s old: still cached
    clock.advance(1s);
    run(client->instrumentInfo("NOPEUSDT"));
    EXPECT_EQ(count(), 3u);

    // The BTCUSDT entry, fetched at the start, is still cached 11 h 61 s later and fetched again
    // at 12 h 62 s.
    clock.advance(11h);
    EXPECT_TRUE(run(client->instrumentInfo("BTCUSDT")));
    EXPECT_EQ(count(), 3u);
    clock.advance(1h + 1s);
    EXPECT_TRUE(run(client->instrumentInfo("BTCUSDT")));
    EXPECT_EQ(count(), 4u);

    fake.failNext("/v5/market/instruments-info", FakeBybit::Failure{.httpStatus = 404});
    // A failed load gives nullopt and leaves the connection state disconnected.
    EXPECT_EQ(run(client->instrumentInfo("ETHUSDT")), std::nullopt);
    EXPECT_EQ(client->state(), ConnectionState::disconnected);  // rules failures only log

    // connect empties the cache.
    run(client->instrumentInfo("BTCUSDT"));
    const auto before = count();
    ASSERT_NO_THROW(run(client->connect(keys())));
    run(client->instrumentInfo("BTCUSDT"));
    // Connect empties the cache, so the same symbol costs one more request.
    EXPECT_EQ(count(), before + 1);
}

TEST_F(BybitExchangeClientTest, PushedRowsPatchTheMapsAndPublishWholeLists) {
    fake.putOrder(orderRow("o-1", "BTCUSDT", "0.05"));
    fake.putOrder(orderRow("o-2", "ETHUSDT", "1"));
    fake.putPosition(positionRow("BTCUSDT", 0, "Buy", "0.5"));
    ASSERT_NO_THROW(run(client->connect(keys())));
    // Wait for the subscription, its snapshot refresh, and the lists published by both snapshots,
    // so the counts taken below are stable.
    ASSERT_TRUE(spinUntil([&] { return fake.subscribedStreams() == 1; }));
    ASSERT_TRUE(spinUntil([&] { return fake.requestsTo("/v5/order/realtime").size() == 2; }));
    ASSERT_TRUE(spinUntil([&] { return orderLists.size() >= 2; }));
    const auto orderListsBefore = orderLists.size();
    const auto positionListsBefore = positionLists.size();

    // An inactive row for an order we never had changes nothing and publishes nothing.
    fake.pushOrderRows(FakeBybit::Json::array({orderRow("o-unknown", "BTCUSDT", "1", "Cancelled")}));
    // A filled order leaves the list.
    fake.pushRaw(testing::fixtureText("ws_order_push_new.json"));
    fake.pushOrderRows(FakeBybit::Json::array({orderRow("o-1", "BTCUSDT", "0.05", "Filled")}));
    ASSERT_TRUE(spinUntil([&] { return orderLists.size() == orderListsBefore + 2; }));
    EXPECT_EQ(orderLists[orderListsBefore].size(), 3u);  // o-1, o-2, ord-push-1
    const auto& last = orderLists.back();
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].orderId, "o-2");
    EXPECT_EQ(last[1].orderId, "ord-push-1");

    // A row with size 0 and an empty side removes the leg, and an empty list is published.
    fake.pushPositionRows(FakeBybit::Json::array({positionRow("BTCUSDT", 0, "", "0")}));
    ASSERT_TRUE(spinUntil([&] { return positionLists.size() == positionListsBefore + 1; }));
    EXPECT_TRUE(positionLists.back().empty());
    EXPECT_TRUE(client->currentPositions().empty());
}

// A snapshot whose request left before a push must not undo the push when its answer lands
// after it: pushed rows (and removals) win, untouched rows follow the snapshot.
TEST_F(BybitExchangeClientTest, SnapshotAnsweredAfterAPushKeepsThePushedRows) {
    fake.putPosition(positionRow("BTCUSDT", 0, "Buy", "0.01"));
    fake.putPosition(positionRow("ETHUSDT", 0, "Buy", "1"));
    fake.putOrder(orderRow("o-1", "BTCUSDT", "0.05"));
    fake.putOrder(orderRow("o-2", "ETHUSDT", "1"));
    ASSERT_NO_THROW(run(client->connect(keys())));
    ASSERT_TRUE(spinUntil([&] { return fake.subscribedStreams() == 1; }));
    // The subscription's own snapshot refresh must be over, or its requests meet the holds below.
    ASSERT_TRUE(spinUntil([&] {
        return fake.requestsTo("/v5/order/realtime").size() == 2 && client->rest().requestsInFlight() == 0;
    }));

    // hold keeps each next answer at the fake until releaseHeld, so both snapshots are computed
    // before the push below.
    fake.failNext("/v5/position/list", FakeBybit::Failure{.hold = true});
    fake.failNext("/v5/order/realtime", FakeBybit::Failure{.hold = true});
    // Both snapshots start before either is awaited.
    auto positionsTask = client->fetchPositions();
    auto ordersTask = client->fetchOpenOrders();
    ASSERT_TRUE(spinUntil([&] { return fake.heldAnswers() == 2; })) << "both snapshot requests left";

    // Meanwhile the BTC leg grows and o-1 fills.
    fake.putPosition(positionRow("BTCUSDT", 0, "Buy", "0.06"));
    fake.pushPositionRows(FakeBybit::Json::array({positionRow("BTCUSDT", 0, "Buy", "0.06")}));
    fake.pushOrderRows(FakeBybit::Json::array({orderRow("o-1", "BTCUSDT", "0.05", "Filled")}));
    // Wait until the fill has been applied, so the push lands before the snapshots do.
    ASSERT_TRUE(spinUntil([&] { return client->currentOrders().size() == 1; }));
    fake.releaseHeld();  // answers as of 0.01 BTC and o-1 open
    const Fetched<std::vector<Position>> positions = run(std::move(positionsTask));
    const Fetched<std::vector<OpenOrder>> orders = run(std::move(ordersTask));

    ASSERT_TRUE(positions.answered);
    const auto& legs = positions.value;
    ASSERT_EQ(legs.size(), 2u);
    EXPECT_EQ(legs[0].symbol, "BTCUSDT");
    EXPECT_EQ(legs[0].size, "0.06"_d) << "the pushed leg is newer than the snapshot";
    EXPECT_EQ(legs[1].symbol, "ETHUSDT");
    ASSERT_TRUE(orders.answered);
    ASSERT_EQ(orders.value.size(), 1u);
    EXPECT_EQ(orders.value[0].orderId, "o-2") << "the filled order does not come back";
    // The published list, not only the returned value, carries the pushed size.
    EXPECT_EQ(positionLists.back().front().size, "0.06"_d) << "what the client publishes agrees";
}

TEST_F(BybitExchangeClientTest, DisconnectPublishesEmptyListsAndClosesTheStream) {
    fake.putOrder(orderRow("o-1", "BTCUSDT", "0.05"));
    fake.putPosition(positionRow("BTCUSDT", 0, "Buy", "0.5"));
    ASSERT_NO_THROW(run(client->connect(keys())));
    ASSERT_TRUE(spinUntil([&] { return client->state() == ConnectionState::connected; }));
    ASSERT_NO_THROW(run(client->disconnect()));
    EXPECT_EQ(client->state(), ConnectionState::disconnected);
    // Disconnect publishes empty lists, so consumers do not keep stale rows.
    EXPECT_TRUE(positionLists.back().empty());
    EXPECT_TRUE(orderLists.back().empty());
    ASSERT_TRUE(spinUntil([&] { return fake.openStreams() == 0; }));
    // Advancing 120 s after a deliberate disconnect opens no new connection.
    clock.advance(120s);
    EXPECT_EQ(fake.wsConnectionsAccepted(), 1);
}

TEST_F(BybitExchangeClientTest, StreamStatesPassThroughAndRestSuccessDoesNotClaimConnectedWhileStreamIsDown) {
    ASSERT_NO_THROW(run(client->connect(keys())));
    ASSERT_TRUE(spinUntil([&] { return client->state() == ConnectionState::connected; }));
    // The subscription's snapshot refresh is a REST success that clears the last error: let it
    // end before the stream goes down, or it may clear the stream's error read below.
    ASSERT_TRUE(spinUntil([&] {
        return fake.requestsTo("/v5/order/realtime").size() == 2 && client->rest().requestsInFlight() == 0;
    }));
    // The stream's login will be refused from now on; closing the streams forces the client to
    // reconnect and meet the refusal.
    fake.refuseAuth = true;
    fake.closeStreams();
    ASSERT_TRUE(spinUntil([&] { return client->state() == ConnectionState::error; }));
    EXPECT_EQ(client->lastError(), "WS: соединение закрыто биржей");
    // A REST success clears lastError but must not claim connected while the stream is down.
    run(client->fetchEquity());
    EXPECT_FALSE(client->lastError());
    EXPECT_NE(client->state(), ConnectionState::connected);
    clock.advance(1s);
    // One refused login is retried, not blamed on the key.
    ASSERT_TRUE(spinUntil([&] { return client->lastError() == std::optional<std::string>("WS: Params Error"); }));
    EXPECT_EQ(client->state(), ConnectionState::error);
}

TEST_F(BybitExchangeClientTest, StreamLoginRefusalsBlameTheKeyOnlyWhenRestRefusesItToo) {
    ASSERT_NO_THROW(run(client->connect(keys())));
    ASSERT_TRUE(spinUntil([&] { return client->state() == ConnectionState::connected; }));
    ASSERT_TRUE(spinUntil([&] {
        return fake.requestsTo("/v5/order/realtime").size() == 2 && client->rest().requestsInFlight() == 0;
    }));
    const std::string keyError = "API key is invalid. (retCode 10003) — проверьте API-ключ и его права";
    // Refusals in a row while REST still accepts the key: a stream error, never a key error.
    fake.refuseAuth = true;
    fake.closeStreams();
    ASSERT_TRUE(spinUntil([&] { return client->stream().reconnectScheduled(); }));
    // Reconnect delays after each refusal: 1, 2, 5 and 10 s. Each step waits for the counter, the
    // next scheduled reconnect and an idle REST side.
    const Duration backOff[] = {1s, 2s, 5s, 10s};
    for (int refusals = 1; refusals <= 4; ++refusals) {
        SCOPED_TRACE(refusals);
        clock.advance(backOff[refusals - 1]);
        ASSERT_TRUE(spinUntil([&] {
            return client->stream().authRefusalsInRow() == refusals && client->stream().reconnectScheduled() &&
                   client->rest().requestsInFlight() == 0;
        }));
        EXPECT_EQ(client->lastError(), std::optional<std::string>("WS: Params Error"));
    }
    // The third and fourth refusals asked REST, which accepted the key.
    EXPECT_EQ(fake.requestsTo("/v5/account/wallet-balance").size(), 3u);
    // Now REST refuses the key as well: the next refused login shows the key error.
    fake.apiKey = "another-key";
    // The fake's key changes, so REST now refuses too. After 30 s the next refused login is shown
    // as the key error.
    clock.advance(30s);
    ASSERT_TRUE(spinUntil([&] { return client->lastError() == std::optional<std::string>(keyError); }));
    EXPECT_EQ(client->state(), ConnectionState::error);
}

// Global because a Qt message handler is a plain function pointer, and only a captureless lambda
// converts to one.
std::vector<std::string>* gLogLines = nullptr;

// Collects every log line while it lives; restores the previous handler however the case ends.
class LogCapture {
public:
    explicit LogCapture(std::vector<std::string>& lines) {
        gLogLines = &lines;
        // Enables every veltrane category, so debug lines also reach the handler; stop resets the
        // rules.
        QLoggingCategory::setFilterRules("veltrane.*=true");
        _previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& msg) {
            if (gLogLines) gLogLines->push_back(msg.toStdString());
        });
    }
    ~LogCapture() { stop(); }
    // Runs once only, so an explicit stop followed by the destructor does not reinstall the
    // handler over a later one.
    void stop() {
        if (_stopped) return;
        _stopped = true;
        qInstallMessageHandler(_previous);
        gLogLines = nullptr;
        QLoggingCategory::setFilterRules("");
    }

private:
    QtMessageHandler _previous = nullptr;
    bool _stopped = false;
};

TEST_F(BybitExchangeClientTest, NoSecretAndNoFullKeyInAnyLogLineOrError) {
    std::vector<std::string> lines;
    LogCapture capture(lines);
    // A key ending in 5678, so a mask keeping the last four characters shows "****5678".
    fake.apiKey = "live-key-ABCDEFGH12345678";
    fake.apiSecret = "live-secret-ZYXWVUT987654321";

    ASSERT_NO_THROW(run(client->connect(keys())));
    ASSERT_TRUE(spinUntil([&] { return client->state() == ConnectionState::connected; }));
    // The subscription's snapshot refresh ends first: as a REST success it would clear the errors
    // this case reads.
    ASSERT_TRUE(spinUntil([&] {
        return fake.requestsTo("/v5/order/realtime").size() == 2 && client->rest().requestsInFlight() == 0;
    }));
    // The exchange echoes the signed text, key included, when it refuses a signature.
    const std::string realSecret = fake.apiSecret;
    // Signing with a wrong secret makes the fake refuse the next request with "error sign!", whose
    // echo contains the key.
    fake.apiSecret = "rotated-secret";
    run(client->fetchEquity());
    const auto refusal = client->lastError();
    fake.apiSecret = realSecret;
    fake.refuseAuth = true;
    fake.closeStreams();
    // Wait until the stream's refusal has replaced the REST refusal, so both kinds of error have
    // passed through the log.
    ASSERT_TRUE(spinUntil([&] { return client->lastError() != refusal && client->lastError().has_value(); }));
    // A position reduction and a disconnect add more signed requests and log lines to scan.
    run(client->reducePosition(0, "1"_d, "Buy", "BTCUSDT"));
    run(client->disconnect());

    capture.stop();

    ASSERT_TRUE(refusal.has_value());
    EXPECT_NE(refusal->find("error sign!"), std::string::npos);
    EXPECT_NE(refusal->find("****5678"), std::string::npos) << *refusal;
    bool sawMaskedKey = false;
    for (const auto& line : lines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find("live-secret-ZYXWVUT987654321"), std::string::npos);
        EXPECT_EQ(line.find("live-key-ABCDEFGH12345678"), std::string::npos);
        sawMaskedKey = sawMaskedKey || line.find("****5678") != std::string::npos;
    }
    EXPECT_TRUE(sawMaskedKey);
    EXPECT_EQ(refusal->find("live-key-ABCDEFGH12345678"), std::string::npos);
}

}  // namespace
}  // namespace veltrane

namespace veltrane {
namespace {

// The exchange refuses some countries' addresses with 403 whatever the keys: the account's error
// says so, rather than reading like any other failed connection.
TEST_F(BybitExchangeClientTest, RefusedAddressIsReportedAsSuchNotAsAFailedConnection) {
    // Ten queued 403 answers, so every wallet request connect makes meets the refusal.
    fake.failNext("/v5/account/wallet-balance", FakeBybit::Failure{.httpStatus = 403, .httpBody = "Forbidden"}, 10);
    auto e = testing::errorOf<BybitException>([&] { return run(client->connect(keys())); });
    ASSERT_TRUE(e);
    EXPECT_EQ(client->state(), ConnectionState::error);
    ASSERT_TRUE(client->lastError());
    EXPECT_NE(client->lastError()->find("HTTP 403"), std::string::npos) << *client->lastError();
    EXPECT_NE(client->lastError()->find("сайт"), std::string::npos) << *client->lastError();
    EXPECT_EQ(e->displayMessage(), *client->lastError());
    // The display does not depend on the body: a bare 403 shows the same sentence.
    EXPECT_EQ(BybitException::http(403, "", "/p").displayMessage(), *client->lastError());
    EXPECT_EQ(fake.wsConnectionsAccepted(), 0);
}

// The day's result comes from every page of the log since the given instant; a page that fails
// makes it unknown, never the sum of the pages read so far.
TEST_F(BybitExchangeClientTest, RealisedSinceReadsEveryPageOfTheLogAndIsUnknownWhenOneFails) {
    const std::int64_t dayStartMs = 1688515200000;  // 2023-07-05T00:00:00Z
    // A row one millisecond before the start must be left out of the sum.
    fake.putLogRow("TRADE", "-999", dayStartMs - 1);  // yesterday
    for (const char* file : {"transaction_log_page1.json", "transaction_log_page2.json"}) {
        const auto page = testing::fixture(file);
        for (const auto& row : page["result"]["list"]) fake.transactionLog.push_back(row);
    }
    fake.pageCap = 2;  // three pages of the six rows
    client->rest().setCredentials(keys());
    const Timestamp since{std::chrono::milliseconds(dayStartMs)};

    EXPECT_EQ(run(client->fetchRealisedSince(since)), "-300.833"_d);
    const auto pages = fake.requestsTo("/v5/account/transaction-log");
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].rawQuery, "accountType=UNIFIED&category=linear&currency=USDT&startTime=1688515200000&limit=50");
    // Six rows at two per page take three requests; the third carries the fake's cursor,
    // URL-encoded.
    EXPECT_EQ(pages[2].rawQuery.substr(pages[2].rawQuery.find("cursor=")), "cursor=page%3A4");
    EXPECT_FALSE(client->lastError());

    // The second page fails: unknown, and the connection's error stays untouched.
    fake.clearRequests();
    FakeBybit::Failure refusal;
    refusal.retCode = 10001;
    refusal.retMsg = "params error";
    // An empty Failure lets the first page through; the refusal then hits the second page.
    fake.failNext("/v5/account/transaction-log", FakeBybit::Failure{}, 1);  // the first page passes
    fake.failNext("/v5/account/transaction-log", refusal, 1);
    EXPECT_FALSE(run(client->fetchRealisedSince(since)));
    // Reading stops at the failed page, and the fetch leaves lastError untouched.
    EXPECT_EQ(fake.requestsTo("/v5/account/transaction-log").size(), 2u);
    EXPECT_FALSE(client->lastError());
}

TEST_F(BybitExchangeClientTest, RealisedSinceOfAClassicAccountReadsTheContractLog) {
    fake.classicAccount = true;
    const auto log = testing::fixture("contract_transaction_log.json");
    for (const auto& row : log["result"]["list"]) fake.transactionLog.push_back(row);
    client->rest().setCredentials(keys());
    EXPECT_EQ(run(client->fetchRealisedSince(Timestamp{std::chrono::milliseconds(1714003200000)})), "11.9748"_d);
    const auto asked = fake.requestsTo("/v5/account/contract-transaction-log");
    ASSERT_EQ(asked.size(), 1u);
    // A classic account reads the contract log, whose query has no accountType or category.
    EXPECT_EQ(asked[0].rawQuery, "currency=USDT&startTime=1714003200000&limit=50");
    EXPECT_TRUE(fake.requestsTo("/v5/account/transaction-log").empty());
    // The account's kind is asked once.
    run(client->fetchRealisedSince(Timestamp{std::chrono::milliseconds(1714003200000)}));
    // Two fetches make one query-api request, so the account kind is kept after it is first
    // learned.
    EXPECT_EQ(fake.requestsTo("/v5/user/query-api").size(), 1u);
}

TEST_F(BybitExchangeClientTest, ExchangeTimeIsTheExchangesClockOrNone) {
    fake.timeAnswer = testing::fixture("market_time.json");
    EXPECT_EQ(run(client->fetchExchangeTime()), Timestamp{std::chrono::milliseconds(1688639403423)});
    FakeBybit::Failure down;
    down.httpStatus = 502;
    // Five 502 answers give no time, and lastError is not set.
    fake.failNext("/v5/market/time", down, 5);
    EXPECT_FALSE(run(client->fetchExchangeTime()));
    EXPECT_FALSE(client->lastError());
}

}  // namespace
}  // namespace veltrane
