// A hostile or broken peer: answers without end, JSON nested without end, refusals that echo
// the signed text. None may crash the program, fill its memory or leak a secret.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <iostream>

#include <QFile>

#include "data/bybit/bybit_rest_client.h"
#include "data/bybit/bybit_socket.h"
#include "data/bybit/bybit_ws_client.h"
#include "data/bybit/client_fixture.h"
#include "support/await_task.h"
#include "support/fake_bybit/fake_bybit.h"
#include "support/hostile_http.h"
#include "support/virtual_clock.h"

namespace veltrane {
namespace {

using namespace std::chrono_literals;
using testing::FakeBybit;
using testing::spinUntil;

// The brackets nest 100000 deep and are balanced, so only their depth, never their syntax, makes
// the JSON bad; the expected messages below name a limit of 64.
const std::string kNested = std::string(100000, '[') + std::string(100000, ']');

// A fake exchange and a REST client pointed at it; each test changes only the answers that follow
// the time sync.
class HostileRestTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fake.start());
        // A generous time limit: only the size cap may end these requests.
        rest = std::make_unique<BybitRestClient>(clock, BybitEndpoints::local(fake.restOrigin(), fake.wsUrl()), 30s);
        rest->setCredentials(ExchangeCredentials{fake.apiKey, fake.apiSecret, false});
        // Synced first, so that every failure below is the answer's own.
        ASSERT_NO_THROW(run(rest->ensureTimeSynced()));
    }

    // The task's result (or what it threw), with the virtual clock moved as the exchange's time
    // needs (retry waits, time-outs of held requests).
    template <typename T>
    T run(QCoro::Task<T> task, std::source_location where = std::source_location::current()) {
        // The 30s deadline and the exchange-time driver run on each turn of the wait, so retry
        // pauses and held requests move on virtual time rather than real time.
        testing::WaitOptions options;
        options.deadline = 30s;
        options.eachTurn = time.driver();
        return testing::awaitTask(std::move(task), options, where);
    }

    // The fake answers the next `times` position-list requests with HTTP 200 and this body. The
    // result is what the GET threw, or empty if it succeeded. The default of 3 covers every
    // attempt the client makes on a transient failure.
    std::optional<BybitException> failureOf(const std::string& body, int times = 3) {
        FakeBybit::Failure f;
        f.httpStatus = 200;
        f.httpBody = body;
        fake.failNext("/v5/position/list", f, times);
        return testing::errorOf<BybitException>([&] { run(rest->get("/v5/position/list", {})); });
    }

    testing::VirtualClock clock;
    // The fake reads the same virtual clock as the client, so their timestamps agree.
    FakeBybit fake{[this] { return testing::epochMs(clock.now()); }};
    std::unique_ptr<BybitRestClient> rest;
    // Members are built in declaration order, so `time` is built after `clock` and `fake` already
    // exist. It reaches the client only through the lambda, because `rest` is still null until
    // SetUp.
    testing::ExchangeTime time{clock, fake, [this] { return rest.get(); }, 30s};
};

TEST_F(HostileRestTest, AnAnswerOverTheCapIsRefusedNotReadWhole) {
    // The padding alone is exactly the cap, so the JSON wrapper around it pushes the body over.
    const std::string huge = R"({"retCode":0,"result":{"list":[],"pad":")" +
                             std::string(BybitRestClient::maxAnswerBytes, 'x') + "\"}}";
    const auto e = failureOf(huge);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->message(), "ответ биржи больше 8 МиБ");
    EXPECT_EQ(e->kind(), BybitErrorKind::transient);
    EXPECT_EQ(fake.requestsTo("/v5/position/list").size(), 3u) << "retried like any transient failure";

    // Just under the cap is an ordinary answer.
    const std::string fits = R"({"retCode":0,"result":{"list":[],"pad":")" +
                             std::string(BybitRestClient::maxAnswerBytes - 64, 'x') + "\"}}";
    FakeBybit::Failure f;
    f.httpStatus = 200;
    f.httpBody = fits;
    // Only one answer is replaced, because a body that fits succeeds on the first attempt.
    fake.failNext("/v5/position/list", f, 1);
    const auto answer = run(rest->get("/v5/position/list", {}));
    EXPECT_EQ(answer["retCode"], 0);
}

TEST_F(HostileRestTest, DeeplyNestedAnswersAreMalformedNotACrash) {
    // The same depth appears under three different fields, including retCode itself, and each time
    // it gives the same error. This shows the depth is checked wherever it occurs.
    for (const std::string& body : {R"({"retCode":0,"result":)" + kNested + "}",
                                    R"({"retCode":0,"retMsg":)" + kNested + "}",
                                    R"({"retCode":)" + kNested + "}"}) {
        const auto e = failureOf(body);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->message(), "битый ответ биржи: вложенность JSON глубже 64");
        EXPECT_EQ(e->kind(), BybitErrorKind::transient);
    }
}

// The process's resident memory now, in bytes.
qint64 residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * ::sysconf(_SC_PAGESIZE);
}

TEST(HostileRestPeerTest, AnEndlessAnswerIsCutAtTheCapWithoutHoldingMoreThanItInMemory) {
    testing::EndlessAnswerServer server;
    ASSERT_TRUE(server.listening);
    testing::VirtualClock clock;
    // The peer here never ends its answer, so only the size cap can stop the read.
    BybitRestClient rest(clock, BybitEndpoints::local(server.origin().toStdString(), "ws://127.0.0.1:1"), 30s);
    const qint64 before = residentBytes();
    qint64 peak = before;
    testing::WaitOptions options;
    options.deadline = 60s;
    // Sampled on every turn of the loop: the answer's memory can only grow while it is read.
    options.eachTurn = [&] {
        peak = std::max(peak, residentBytes());
        // Firing the next due timer within a second lets the pauses between the three attempts
        // pass.
        clock.advanceToNextDueWithin(1s);  // the pauses between attempts
    };
    const auto e = testing::errorOf<BybitException>(
        [&] { testing::awaitTask(rest.get("/v5/position/list", {}, false), options); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->message(), "ответ биржи больше 8 МиБ");
    const qint64 grown = peak - before;
    std::cout << "[ endless answer ] resident memory grew by " << grown / 1024 << " KiB; the peer sent "
              << server.sent / 1024 << " KiB over 3 attempts\n";
    // The limit of 50 MiB leaves room above the 8 MiB cap for one buffered answer and the
    // process's own overhead.
    EXPECT_LT(grown, 50LL * 1024 * 1024);
}

TEST(HostileRestPeerTest, ARedirectIsRefusedAndNoRequestReachesTheOtherAddress) {
    testing::CountingListener elsewhere;
    ASSERT_TRUE(elsewhere.listening);
    // Distinctive values, so that a search of the bytes the other listener received would find
    // them.
    const ExchangeCredentials keys{"redirectKey123", "redirectSecret456", false};
    for (const int status : {301, 302, 303, 307, 308}) {
        SCOPED_TRACE(status);
        // Each status is sent back with a Location that points at the counting listener, which
        // must never be contacted.
        testing::RedirectingServer server("http://127.0.0.1:" + QByteArray::number(elsewhere.port()), status);
        ASSERT_TRUE(server.listening);
        testing::VirtualClock clock;
        BybitRestClient rest(clock, BybitEndpoints::local(server.origin().toStdString(), "ws://127.0.0.1:1"), 10s);
        rest.setCredentials(keys);
        testing::WaitOptions options;
        options.deadline = 20s;
        options.eachTurn = [&] { clock.advanceToNextDueWithin(1s); };

        const auto got = testing::errorOf<BybitException>(
            [&] { testing::awaitTask(rest.get("/v5/position/list", {{"category", "linear"}}), options); });
        ASSERT_TRUE(got);
        EXPECT_EQ(got->httpStatus(), status);
        // The refusal names the full target, including the path and query that the client sent.
        EXPECT_EQ(got->message(), "the exchange answered with a redirect to http://127.0.0.1:" +
                                      std::to_string(elsewhere.port()) + "/v5/position/list?category=linear — refused");

        // A POST is tried too. It carries a body that 307 and 308 would replay, and it is an order
        // action.
        const auto posted = testing::errorOf<BybitException>([&] {
            testing::awaitTask(rest.post("/v5/order/cancel", nlohmann::ordered_json{{"orderId", "1"}}), options);
        });
        ASSERT_TRUE(posted);
        EXPECT_EQ(posted->httpStatus(), status);
        EXPECT_FALSE(posted->isUnanswered()) << "the exchange did not act on a request it sent away";
        // The redirecting server did see requests, so the failure came from its answer and not
        // from a failed connection.
        EXPECT_GT(server.requests, 0);
    }
    // Let anything that was going to follow a redirect arrive.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(elsewhere.connections, 0);
    EXPECT_FALSE(elsewhere.received.contains("redirectKey123"));
}

TEST(HostileStreamPeerTest, AHandshakeAnsweredWithARedirectFailsWithoutFollowingIt) {
    testing::CountingListener elsewhere;
    ASSERT_TRUE(elsewhere.listening);
    // Here the WebSocket handshake is answered with a redirect to the other listener.
    testing::RedirectingServer server("ws://127.0.0.1:" + QByteArray::number(elsewhere.port()));
    ASSERT_TRUE(server.listening);
    WebSocketChannelSocket socket(server.origin("ws").toStdString() + "/v5/private");
    bool failed = false;
    bool opened = false;
    // The coroutine records which way `ready()` ended, so the spin below can stop on either
    // outcome.
    auto waiting = [&]() -> QCoro::Task<void> {
        try {
            co_await socket.ready();
            opened = true;
        } catch (const std::exception&) {
            failed = true;
        }
    };
    auto task = waiting();
    ASSERT_TRUE(spinUntil([&] { return failed || opened; }, 15s));
    EXPECT_TRUE(failed);
    // Exactly one handshake reached the server, so the redirect led neither to a retry nor to a
    // follow.
    EXPECT_EQ(server.requests, 1);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(elsewhere.connections, 0);
}

// A fake exchange and a private stream client whose handlers count delivered rows and record every
// state change and error.
class HostileStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fake.start());
        BybitStreamHandlers h;
        h.onPositionRows = [this](const std::vector<const Json*>& rows) { positionRows += rows.size(); };
        h.onOrderRows = [this](const std::vector<const Json*>& rows) { orderRows += rows.size(); };
        h.onState = [this](ConnectionState s) { states.push_back(s); };
        h.onError = [this](const BybitException& e) { errors.push_back(e); };
        // The client takes both the virtual clock and an epoch-milliseconds function built from
        // it, matching the fake's own time.
        ws = std::make_unique<BybitPrivateWsClient>(
            clock, [this] { return testing::epochMs(clock.now()); },
            BybitEndpoints::local(fake.restOrigin(), fake.wsUrl()), BybitStreamSettings{}, h);
    }
    void connectAndSubscribe() {
        ASSERT_NO_THROW(testing::awaitTask(ws->connect({fake.apiKey, fake.apiSecret, false}), 15s));
        ASSERT_TRUE(spinUntil([&] { return ws->state() == ConnectionState::connected; }));
    }

    testing::VirtualClock clock;
    FakeBybit fake{[this] { return testing::epochMs(clock.now()); }};
    std::unique_ptr<BybitPrivateWsClient> ws;
    std::vector<ConnectionState> states;
    std::vector<BybitException> errors;
    std::size_t positionRows = 0, orderRows = 0;
};

// The three messages go out in order on one stream. So once the third message's row is counted,
// the two nested ones before it have already been handled, and no row was delivered for them.
TEST_F(HostileStreamTest, DeeplyNestedMessagesAreDroppedAndTheStreamGoesOn) {
    connectAndSubscribe();
    fake.pushRaw(R"({"topic":"position","data":)" + kNested + "}");
    fake.pushRaw(R"({"topic":"order","data":[{"orderId":"1","nested":)" + kNested + "}]}");
    fake.pushRaw(R"({"topic":"order","data":[{"orderId":"2","symbol":"BTCUSDT"}]})");
    ASSERT_TRUE(spinUntil([&] { return orderRows == 1; }));
    EXPECT_EQ(positionRows, 0u);
    EXPECT_EQ(ws->state(), ConnectionState::connected);
    // Dropping a nested message reports no error and keeps the connection up.
    EXPECT_TRUE(errors.empty());
}

TEST_F(HostileStreamTest, AMessageOverTheCapClosesTheStreamWhichReconnects) {
    connectAndSubscribe();
    // The padding alone equals the message cap, so the whole frame is over it.
    fake.pushRaw(R"({"topic":"order","data":[{"orderId":"1","pad":")" +
                 std::string(WebSocketChannelSocket::maxMessageBytes, 'x') + "\"}]}");
    ASSERT_TRUE(spinUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(orderRows, 0u) << "never delivered";
    EXPECT_EQ(errors[0].kind(), BybitErrorKind::transient);
    // The stream's errors carry "ws" as their path, not a REST path.
    EXPECT_EQ(errors[0].path(), "ws");
    EXPECT_EQ(ws->state(), ConnectionState::error);
    // Moving virtual time forward lets the scheduled reconnect run.
    clock.advance(1s);
    ASSERT_TRUE(spinUntil([&] { return ws->state() == ConnectionState::connected; })) << "reconnected";
}

TEST_F(HostileStreamTest, AnAuthenticationRefusalThatEchoesTheKeysIsRedacted) {
    // The fake refuses authentication with text that echoes both the key and the secret.
    fake.refuseAuth = true;
    fake.refuseAuthMessage = "error sign! origin_string[GET/realtime] key[" + fake.apiKey + "] secret[" +
                             fake.apiSecret + "]";
    ASSERT_NO_THROW(testing::awaitTask(ws->connect({fake.apiKey, fake.apiSecret, false}), 15s));
    ASSERT_TRUE(spinUntil([&] { return !errors.empty(); }));
    const BybitException& e = errors[0];
    EXPECT_EQ(e.kind(), BybitErrorKind::auth);
    // The key is shown only through maskApiKey and the secret is replaced outright, while the rest
    // of the refusal text is kept after the "WS: " prefix.
    EXPECT_EQ(e.message(), "WS: error sign! origin_string[GET/realtime] key[" + maskApiKey(fake.apiKey) +
                               "] secret[****]");
    // All three ways the error can be shown are checked for both raw values.
    for (const std::string& text : {e.message(), e.displayMessage(), std::string(e.what())}) {
        EXPECT_EQ(text.find(fake.apiKey), std::string::npos) << text;
        EXPECT_EQ(text.find(fake.apiSecret), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace veltrane
