/*
 * Drives BybitPrivateWsClient against a local fake exchange under a virtual clock, so ping,
 * timeout and reconnect timers fire only when a test advances time. The fixture's handlers record
 * state changes, errors, subscription confirmations and copied row batches. Tests compare those
 * records with what the fake saw: login and subscribe messages, pings, accepted connections and
 * open streams. The client and the fake read time from the same clock, so login expiries and
 * signatures agree. The last test feeds text straight into handleMessage to check push decoding.
 */
#include <gtest/gtest.h>

#include <QTcpServer>

#include "data/bybit/bybit_ws_client.h"
#include "support/await_task.h"
#include "support/fake_bybit/fake_bybit.h"
#include "data/bybit/fixture_files.h"
#include "support/virtual_clock.h"

namespace veltrane {
namespace {

using namespace std::chrono_literals;
using testing::FakeBybit;
using testing::spinUntil;

// A port on 127.0.0.1 where nothing listens: every opening fails at once.
std::string refusedUrl() {
    // Port 0 lets the system pick a free port; closing the probe right away leaves that port with
    // no listener.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const auto port = probe.serverPort();
    probe.close();
    return "ws://127.0.0.1:" + std::to_string(port) + "/v5/private";
}

class BybitWsClientTest : public ::testing::Test {
protected:
    // Every test needs the fake listening before a client is built, so a failed start stops the
    // test here.
    void SetUp() override { ASSERT_TRUE(fake.start()); }

    // Replaces any earlier client, which is how looping tests start each case fresh; an empty url
    // means the fake's normal stream endpoint.
    void make(std::string url = {}) {
        BybitStreamHandlers h;
        // Rows arrive as pointers, and each one is copied into an array so the recorded batch
        // holds its own values.
        h.onPositionRows = [this](const std::vector<const Json*>& rows) {
            Json copy = Json::array();
            for (auto* r : rows) copy.push_back(*r);
            positionBatches.push_back(copy);
        };
        h.onOrderRows = [this](const std::vector<const Json*>& rows) {
            Json copy = Json::array();
            for (auto* r : rows) copy.push_back(*r);
            orderBatches.push_back(copy);
        };
        h.onState = [this](ConnectionState s) { states.push_back(s); };
        h.onError = [this](const BybitException& e) { errors.push_back(e); };
        h.onSubscribed = [this] { ++subscribed; };
        if (url.empty()) url = fake.wsUrl();
        // The now-function gives epoch milliseconds of the virtual clock, the same clock the fake
        // uses to check login expiry.
        ws = std::make_unique<BybitPrivateWsClient>(
            clock, [this] { return testing::epochMs(clock.now()); },
            BybitEndpoints::local(fake.restOrigin(), url), BybitStreamSettings{}, h);
    }

    void connect(ExchangeCredentials creds) {
        // The connect task must finish without throwing even when opening fails, because failures
        // reach onError instead.
        ASSERT_NO_THROW(testing::awaitTask(ws->connect(std::move(creds)), 15s));
    }
    ExchangeCredentials keys() const { return {fake.apiKey, fake.apiSecret, false}; }

    void connectAndSubscribe() {
        make();
        connect(keys());
        ASSERT_TRUE(spinUntil([&] { return ws->state() == ConnectionState::connected; }));
    }

    // Time until the next reconnect (or other) timer of the virtual clock.
    Duration nextWait() const {
        auto due = clock.nextDue();
        // Duration::max stands for no pending timer, so a comparison with an expected wait fails
        // instead of reading an empty optional.
        return due ? *due - clock.now() : Duration::max();
    }

    testing::VirtualClock clock;
    FakeBybit fake{[this] { return testing::epochMs(clock.now()); }};
    std::unique_ptr<BybitPrivateWsClient> ws;
    std::vector<ConnectionState> states;
    std::vector<BybitException> errors;
    std::vector<Json> positionBatches, orderBatches;
    int subscribed = 0;
};

TEST_F(BybitWsClientTest, AuthenticatesWithSignatureThenSubscribesToBothTopics) {
    connectAndSubscribe();
    EXPECT_EQ(states, (std::vector{ConnectionState::connecting, ConnectionState::connected}));
    EXPECT_EQ(subscribed, 1);
    EXPECT_EQ(fake.subscribedStreams(), 1);  // the fake verified key, expiry and signature
    const auto received = fake.wsMessagesReceived();
    ASSERT_GE(received.size(), 2u);
    EXPECT_EQ(received[0]["op"], "auth");
    EXPECT_EQ(received[0]["args"][0], fake.apiKey);
    // The login expiry is the virtual now plus 10000 ms.
    EXPECT_EQ(received[0]["args"][1], testing::epochMs(clock.now()) + 10000);
    // Both topics go in a single subscribe message, sent after the login.
    EXPECT_EQ(received[1], (Json{{"op", "subscribe"}, {"args", {"position", "order"}}}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(BybitWsClientTest, PushedRowsReachTheirHandlers) {
    connectAndSubscribe();
    fake.pushRaw(testing::fixtureText("ws_position_push_hedge_flat.json"));
    fake.pushRaw(testing::fixtureText("ws_order_push_new.json"));
    // Of the next four pushes, an order topic whose data is not an array still yields one empty
    // batch, the wallet topic and the non-JSON text yield nothing, and the position array keeps
    // only its object row.
    fake.pushRaw(R"({"topic":"order.linear","data":{"not":"an array"}})");
    fake.pushRaw(R"({"topic":"wallet","data":[{"coin":"USDT"}]})");
    fake.pushRaw(R"(not json)");
    fake.pushRaw(R"({"topic":"position.linear","data":[1,{"symbol":"ETHUSDT"}]})");
    // That makes two batches of each kind: one from each fixture and one from the odd pushes.
    ASSERT_TRUE(spinUntil([&] { return positionBatches.size() == 2 && orderBatches.size() == 2; }));
    EXPECT_EQ(positionBatches[0][0]["positionIdx"], 2);
    EXPECT_EQ(orderBatches[0][0]["orderId"], "ord-push-1");
    EXPECT_TRUE(orderBatches[1].empty());
    EXPECT_EQ(positionBatches[1], Json::parse(R"([{"symbol":"ETHUSDT"}])"));
    EXPECT_EQ(ws->state(), ConnectionState::connected);
}

TEST_F(BybitWsClientTest, PingsEveryTwentySecondsAndFailsAfterSixtySecondsOfSilence) {
    connectAndSubscribe();
    // With the fake silent, pings go unanswered and nothing arrives to reset the silence timer.
    fake.silent = true;
    EXPECT_EQ(fake.wsPingsReceived(), 0);
    for (int i = 1; i <= 3; ++i) {  // 20, 40 and 60 s of silence: still within the limit
        clock.advance(20s);
        ASSERT_TRUE(spinUntil([&] { return fake.wsPingsReceived() == i; }));
    }
    EXPECT_EQ(ws->state(), ConnectionState::connected);
    clock.advance(20s);  // 80 s without a message
    // The 60 s limit is checked on the 20 s tick, so it is first found exceeded at 80 s, not at
    // 60.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message(), "WS: биржа не отвечает");
    EXPECT_EQ(errors[0].path(), "ws");
    EXPECT_EQ(errors[0].kind(), BybitErrorKind::transient);
    EXPECT_EQ(ws->state(), ConnectionState::error);
    // The first reconnect wait after this failure is 1 s.
    EXPECT_EQ(nextWait(), Duration(1s));
    fake.silent = false;
    clock.advance(1s);
    ASSERT_TRUE(spinUntil([&] { return ws->state() == ConnectionState::connected; }));
    EXPECT_EQ(fake.wsConnectionsAccepted(), 2);
    // The completed reconnect resets the attempt counter to 0.
    EXPECT_EQ(ws->attempt(), 0);
}

TEST_F(BybitWsClientTest, AnyIncomingMessageKeepsTheStreamAlive) {
    connectAndSubscribe();
    fake.silent = true;  // no pongs: only pushed rows arrive
    for (int i = 1; i <= 6; ++i) {
        clock.advance(20s);
        fake.pushOrderRows(Json::array());
        ASSERT_TRUE(spinUntil([&] { return orderBatches.size() == static_cast<std::size_t>(i); }));
    }
    EXPECT_EQ(ws->state(), ConnectionState::connected);
    EXPECT_TRUE(errors.empty());
    // Pings keep going every 20 s even though pushes, not pongs, kept the stream alive: six pings
    // in 120 s.
    EXPECT_EQ(fake.wsPingsReceived(), 6);
}

TEST_F(BybitWsClientTest, FailedOpeningsWaitOneTwoFiveTenThirtyThenSixtySeconds) {
    make(refusedUrl());
    connect(keys());
    // Each failure takes the next wait from this list, and after 30 s the wait stays at 60 s.
    const std::vector<Duration> expected{1s, 2s, 5s, 10s, 30s, 60s, 60s, 60s};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(errors.size(), i + 1);
        EXPECT_EQ(errors.back().path(), "ws");
        EXPECT_EQ(errors.back().message().rfind("WS: ", 0), 0u);
        EXPECT_TRUE(ws->reconnectScheduled());
        EXPECT_EQ(nextWait(), expected[i]);
        clock.advance(expected[i]);
        // A refused opening fails as soon as the clock moves, adding exactly one error per wait.
        ASSERT_TRUE(spinUntil([&] { return errors.size() == i + 2; }));
    }
    EXPECT_EQ(ws->state(), ConnectionState::error);
}

TEST_F(BybitWsClientTest, SocketThatNeverOpensTimesOutAfterFifteenSeconds) {
    // Against this endpoint the socket does not open, so the only pending timer is the 15 s
    // opening limit.
    make(fake.blackholeWsUrl());
    // The task is kept rather than awaited so the clock can be advanced while it is still pending.
    auto connecting = ws->connect(keys());
    EXPECT_EQ(nextWait(), Duration(15s));
    clock.advance(15s);
    ASSERT_NO_THROW(testing::awaitTask(std::move(connecting), 15s));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message(), "WS: не удалось подключиться за 15 с");
    EXPECT_EQ(ws->state(), ConnectionState::error);
    EXPECT_TRUE(ws->reconnectScheduled());
}

TEST_F(BybitWsClientTest, RefusedAuthenticationIsRetriedWithTheBackOff) {
    struct Case { bool refuse; bool omitSuccess; const char* message; };
    // A login fails either when the fake refuses it, with its message shown after "WS: ", or when
    // it answers without success, which gives the fixed "auth failed" text.
    const Case cases[] = {{true, false, "WS: Params Error"}, {false, true, "WS: auth failed"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        errors.clear();
        states.clear();
        fake.refuseAuth = c.refuse;
        fake.omitAuthSuccess = c.omitSuccess;
        // Connections are counted from here because earlier cases already opened some on the same
        // fake.
        const int accepted = fake.wsConnectionsAccepted();
        make();
        connect(keys());
        ASSERT_TRUE(spinUntil([&] { return !errors.empty() && ws->reconnectScheduled(); }));
        EXPECT_EQ(errors[0].message(), c.message);
        EXPECT_EQ(errors[0].kind(), BybitErrorKind::auth);
        EXPECT_EQ(errors[0].path(), "ws/auth");
        EXPECT_EQ(ws->state(), ConnectionState::error);
        EXPECT_EQ(ws->authRefusalsInRow(), 1);
        EXPECT_EQ(nextWait(), 1s);
        clock.advance(1s);
        // A second refused login raises the in-a-row count to 2 and moves the next wait to 2 s.
        ASSERT_TRUE(spinUntil([&] { return ws->authRefusalsInRow() == 2 && ws->reconnectScheduled(); }));
        EXPECT_EQ(fake.wsConnectionsAccepted(), accepted + 2);
        EXPECT_EQ(nextWait(), 2s);
        fake.refuseAuth = false;
        fake.omitAuthSuccess = false;
        clock.advance(2s);
        ASSERT_TRUE(spinUntil([&] { return ws->state() == ConnectionState::connected; }));
        EXPECT_EQ(ws->authRefusalsInRow(), 0);
        // The client is destroyed before the next case so it cannot reconnect or report into the
        // cleared records.
        ws.reset();
    }
}

TEST_F(BybitWsClientTest, LoginsRefusedForFiveSecondsThenAcceptedBringPushesBack) {
    fake.refuseNextAuths = 3;  // 0 s, 1 s and 3 s; the fourth, at 8 s, is accepted
    make();
    connect(keys());
    std::vector<Json> logins;
    // Waits of 1, 2 and 5 s put the retries at 1, 3 and 8 s after the first login.
    for (const Duration wait : {1s, 2s, 5s}) {
        ASSERT_TRUE(spinUntil([&] { return ws->reconnectScheduled(); }));
        EXPECT_EQ(nextWait(), wait);
        clock.advance(wait);
    }
    ASSERT_TRUE(spinUntil([&] { return ws->state() == ConnectionState::connected; }));
    // There are four logins, three of them refused, and each refusal adds one error.
    EXPECT_EQ(fake.wsAuthRequests(), 4);
    EXPECT_EQ(errors.size(), 3u);
    // Each login carried its own expiry and signature.
    for (const auto& m : fake.wsMessagesReceived()) {
        if (m.is_object() && m.value("op", "") == "auth") logins.push_back(m["args"]);
    }
    ASSERT_EQ(logins.size(), 4u);
    // The expiry follows the clock, so each retry carries a larger expiry and a different
    // signature from the one before.
    for (std::size_t i = 1; i < logins.size(); ++i) {
        EXPECT_GT(logins[i][1].get<long long>(), logins[i - 1][1].get<long long>());
        EXPECT_NE(logins[i][2], logins[i - 1][2]);
    }
    fake.pushOrderRows(Json::array({Json{{"orderId", "o-1"}, {"symbol", "BTCUSDT"}, {"qty", "0.01"}}}));
    ASSERT_TRUE(spinUntil([&] { return orderBatches.size() == 1; }));
    EXPECT_EQ(orderBatches[0][0]["orderId"], "o-1");
}

TEST_F(BybitWsClientTest, UnansweredLoginClosesTheSocketAndCountsAsAFailedAttempt) {
    fake.swallowAuth = true;
    make();
    connect(keys());
    ASSERT_TRUE(spinUntil([&] { return fake.wsAuthRequests() == 1; }));
    // While the login waits for an answer, the client stays in the connecting state.
    EXPECT_EQ(ws->state(), ConnectionState::connecting);
    // At 4 s the login wait has not yet run out; it ends at 5 s.
    clock.advance(4s);
    EXPECT_TRUE(errors.empty());
    clock.advance(1s);
    // The unanswered login makes the client close its socket, which the fake sees as no open
    // streams.
    ASSERT_TRUE(spinUntil([&] { return ws->reconnectScheduled() && fake.openStreams() == 0; }));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message(), "WS: вход в поток без ответа");
    EXPECT_EQ(ws->state(), ConnectionState::error);
    // This counts as one failed attempt, so the next wait is 1 s.
    EXPECT_EQ(ws->attempt(), 1);
    fake.swallowAuth = false;
    clock.advance(1s);
    ASSERT_TRUE(spinUntil([&] { return ws->state() == ConnectionState::connected; }));
    EXPECT_EQ(fake.wsConnectionsAccepted(), 2);
}

TEST_F(BybitWsClientTest, SubscriptionAnswerWithoutSuccessCountsAsConfirmed) {
    fake.omitSubscribeSuccess = true;
    connectAndSubscribe();
    EXPECT_EQ(subscribed, 1);
}

TEST_F(BybitWsClientTest, RefusedSubscriptionReconnects) {
    fake.refuseSubscribe = true;
    make();
    connect(keys());
    ASSERT_TRUE(spinUntil([&] { return !errors.empty(); }));
    // This refusal is transient under the path ws/subscribe, unlike login refusals, whose kind is
    // auth.
    EXPECT_EQ(errors[0].message(), "WS: подписка отклонена (subscribe refused)");
    EXPECT_EQ(errors[0].path(), "ws/subscribe");
    EXPECT_EQ(errors[0].kind(), BybitErrorKind::transient);
    EXPECT_TRUE(ws->reconnectScheduled());
    fake.refuseSubscribe = false;
    clock.advance(1s);
    ASSERT_TRUE(spinUntil([&] { return ws->state() == ConnectionState::connected; }));
}

TEST_F(BybitWsClientTest, ClosedByExchangeReconnectsAndConfirmedSubscriptionResetsTheDelay) {
    connectAndSubscribe();
    fake.closeStreams();
    ASSERT_TRUE(spinUntil([&] { return errors.size() == 1; }));
    EXPECT_EQ(errors[0].message(), "WS: соединение закрыто биржей");
    EXPECT_EQ(nextWait(), Duration(1s));
    clock.advance(1s);
    ASSERT_TRUE(spinUntil([&] { return ws->state() == ConnectionState::connected; }));
    fake.closeStreams();
    ASSERT_TRUE(spinUntil([&] { return errors.size() == 2; }));
    EXPECT_EQ(nextWait(), Duration(1s));  // not 2 s: the subscription reset the attempts
}

TEST_F(BybitWsClientTest, DisconnectDuringReconnectWaitPreventsReopening) {
    connectAndSubscribe();
    fake.closeStreams();
    ASSERT_TRUE(spinUntil([&] { return ws->reconnectScheduled(); }));
    // A disconnect while a reconnect is pending cancels the timer.
    EXPECT_NO_THROW(testing::awaitTask(ws->disconnect(), 15s));
    EXPECT_EQ(ws->state(), ConnectionState::disconnected);
    EXPECT_FALSE(ws->reconnectScheduled());
    // 300 s is longer than any wait in the back-off list, so a surviving timer would have fired.
    clock.advance(300s);
    spinUntil([&] { return fake.openStreams() == 0; });
    // There is still one connection and one error, so nothing reopened or failed afterwards.
    EXPECT_EQ(fake.wsConnectionsAccepted(), 1);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(BybitWsClientTest, DisconnectClosesTheSocketAndReportsNothingLate) {
    connectAndSubscribe();
    EXPECT_NO_THROW(testing::awaitTask(ws->disconnect(), 15s));
    EXPECT_EQ(ws->state(), ConnectionState::disconnected);
    ASSERT_TRUE(spinUntil([&] { return fake.openStreams() == 0; }));
    // 120 s spans several 20 s ping ticks and the silence limit, so a live timer would show up as
    // pings or an error.
    clock.advance(120s);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(fake.wsPingsReceived(), 0);
}

TEST_F(BybitWsClientTest, CredentialsWithoutSecretOpenNothing) {
    make();
    // An empty secret makes connect return at once, with no socket opened and no state reported.
    connect(ExchangeCredentials{fake.apiKey, "", false});
    EXPECT_EQ(ws->state(), ConnectionState::disconnected);
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(fake.wsConnectionsAccepted(), 0);
}

TEST_F(BybitWsClientTest, DisposeIsFinalAndSilent) {
    connectAndSubscribe();
    states.clear();
    // After dispose, a close by the exchange, elapsed timers and a later connect produce no state,
    // error or connection.
    ws->dispose();
    fake.closeStreams();
    clock.advance(120s);
    spinUntil([&] { return fake.openStreams() == 0; });
    EXPECT_TRUE(states.empty());
    EXPECT_TRUE(errors.empty());
    // Connecting after dispose neither throws nor opens a socket.
    connect(keys());
    EXPECT_EQ(fake.wsConnectionsAccepted(), 1);
}

// A push is decoded without the members nothing reads; what is read must come through whole
// whatever stands around it: unread members holding nested objects and arrays (passed over,
// brackets counted), a read member holding an object, a repeated key (the last one wins, as in
// a full decode), and a malformed text still drops the whole message.
TEST_F(BybitWsClientTest, PushedRowsKeepEveryReadFieldAroundUnreadNestedMembers) {
    struct Case {
        const char* name;
        const char* text;
        const char* rows;  // the order rows delivered, or null for none
    };
    const Case cases[] = {
        {"unread nested members before and after",
         R"({"header":{"a":[1,{"b":[2,3]}],"c":{}},"topic":"order","data":[{"smp":{"x":[[],{}]},"orderId":"o-1","tags":[[1],[2]],"symbol":"BTCUSDT","qty":"0.5","orderStatus":"New"}],"creationTime":1})",
         R"([{"orderId":"o-1","symbol":"BTCUSDT","qty":"0.5","orderStatus":"New"}])"},
        {"numbers, booleans and null as the exchange may send them",
         R"({"topic":"order","data":[{"orderId":"o-2","symbol":"ETHUSDT","price":60500.5,"positionIdx":2,"reduceOnly":true,"triggerPrice":null,"unread":false}]})",
         R"([{"orderId":"o-2","symbol":"ETHUSDT","price":60500.5,"positionIdx":2,"reduceOnly":true,"triggerPrice":null}])"},
        {"a read field holding an object is kept whole",
         R"({"topic":"order","data":[{"orderId":{"inner":[1,{"deep":"x"}]},"symbol":"S"}]})",
         R"([{"orderId":{"inner":[1,{"deep":"x"}]},"symbol":"S"}])"},
        {"repeated keys: the last one wins",
         R"({"topic":"order","data":[{"orderId":"first","orderId":"second","symbol":"S"}],"data":[{"orderId":"third"}]})",
         R"([{"orderId":"third"}])"},
        {"rows that are not objects are no rows",
         R"({"topic":"order","data":[1,"x",[{"orderId":"nested"}],{"orderId":"o-3"}]})", R"([{"orderId":"o-3"}])"},
        {"malformed text", R"({"topic":"order","data":[{"orderId":"o-4"}])", nullptr},
        {"trailing text", R"({"topic":"order","data":[{"orderId":"o-5"}]} x)", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh client; no socket is opened because handleMessage is called
        // directly.
        make();
        orderBatches.clear();
        ws->handleMessage(c.text);
        if (!c.rows) {
            EXPECT_TRUE(orderBatches.empty());
            continue;
        }
        ASSERT_EQ(orderBatches.size(), 1u);
        // Comparing whole JSON also shows that unread members such as smp, tags and unread are
        // left out.
        EXPECT_EQ(orderBatches[0], Json::parse(c.rows));
    }
}

}  // namespace
}  // namespace veltrane
