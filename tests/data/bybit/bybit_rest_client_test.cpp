/*
 * Drives BybitRestClient against FakeBybit, a local server that records every request, reports
 * whether its signature verified, applies order actions to its own book, and can be told to fail
 * its next answers. All time comes from a VirtualClock. Each test runs the client's coroutines
 * through awaitTask with an ExchangeTime driver that moves virtual time and sums it, so pauses and
 * time limits are measured exactly rather than slept. The tests cover query and body signing, a
 * single shared time sync, which failures are retried for GETs and for order POSTs, error kinds
 * and texts, the choice of endpoint, and dispose.
 */
#include <gtest/gtest.h>

#include "data/bybit/bybit_rest_client.h"
#include "data/bybit/client_fixture.h"
#include "data/bybit/fixture_files.h"
#include "support/await_task.h"
#include "support/fake_bybit/fake_bybit.h"
#include "support/virtual_clock.h"

namespace veltrane {
namespace {

using namespace std::chrono_literals;
using testing::FakeBybit;

class BybitRestClientTest : public ::testing::Test {
protected:
    // The fake must be listening before the client is built, because the client's endpoints are
    // taken from the fake's origins.
    void SetUp() override {
        ASSERT_TRUE(fake.start());
        rest = std::make_unique<BybitRestClient>(
            clock, BybitEndpoints::local(fake.restOrigin(), fake.wsUrl()), requestTimeout);
        rest->setCredentials(ExchangeCredentials{fake.apiKey, fake.apiSecret, false});
    }

    // The task's result (or what it threw); the virtual time that passed is added to `*waited`.
    template <typename T>
    T run(QCoro::Task<T> task, Duration* waited = nullptr,
          std::source_location where = std::source_location::current()) {
        testing::WaitOptions options;
        options.deadline = 15s;
        options.eachTurn = time.driver(waited);
        return testing::awaitTask(std::move(task), options, where);
    }

    // Signed GET shortcut. The caller's source location is passed on, so a wait that fails points
    // at the test line.
    Json get(std::string path, QueryParams q = {}, Duration* waited = nullptr,
             std::source_location where = std::source_location::current()) {
        return run(rest->get(std::move(path), std::move(q)), waited, where);
    }

    // The BybitException a call ended with, or none when it succeeded.
    static std::optional<BybitException> failureOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const BybitException& e) {
            return e;
        }
        return std::nullopt;
    }

    // The client's limit for each attempt; the timeout texts and the waited totals below follow
    // from it.
    static constexpr Duration requestTimeout = 10s;
    testing::VirtualClock clock;
    // The exchange's clock runs five minutes ahead of ours: only a working sync gets through.
    std::int64_t skewMs = 5 * 60 * 1000;
    // The fake's clock reads skewMs on every call, so a test can change the skew after
    // construction.
    FakeBybit fake{[this] { return testing::epochMs(clock.now()) + skewMs; }};
    std::unique_ptr<BybitRestClient> rest;
    // The client is reached through a lambda because rest is only created in SetUp, after these
    // members are built.
    testing::ExchangeTime time{clock, fake, [this] { return rest.get(); }, requestTimeout};
};

// Parameters with empty values are left out of both the query and the signed text, and the others
// keep the order given. The recv window sent is 20000 ms.
TEST_F(BybitRestClientTest, SignedGetDropsEmptyParametersFromUrlAndSignature) {
    auto answer = get("/v5/order/realtime", {{"category", "linear"},
                                                              {"settleCoin", "USDT"},
                                                              {"limit", "50"},
                                                              {"cursor", ""}});
    EXPECT_EQ(answer["retCode"], 0);
    const auto sent = fake.requestsTo("/v5/order/realtime");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].rawQuery, "category=linear&settleCoin=USDT&limit=50");
    EXPECT_TRUE(sent[0].signatureChecked);
    EXPECT_EQ(sent[0].headers.at("x-bapi-recv-window"), "20000");
    EXPECT_EQ(sent[0].headers.at("x-bapi-api-key"), fake.apiKey);
    EXPECT_EQ(sent[0].headers.at("content-type"), "application/json");
}

// The cursor is percent-encoded again as it is sent ('%' becomes %25, the space becomes '+'), and
// the signature must match that exact query.
TEST_F(BybitRestClientTest, EncodedCursorIsSentAsSigned) {
    get("/v5/position/list", {{"category", "linear"},
                                               {"cursor", "LTCUSDT%2C1699948800031%2C0 x"}});
    const auto sent = fake.requestsTo("/v5/position/list");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].rawQuery, "category=linear&cursor=LTCUSDT%252C1699948800031%252C0+x");
    EXPECT_TRUE(sent[0].signatureChecked);
}

// With no parameters the query is empty, and the signature over the empty payload still verifies.
TEST_F(BybitRestClientTest, SignedGetWithoutParametersSignsTheEmptyPayload) {
    auto answer = get("/v5/user/query-api");
    EXPECT_EQ(answer["result"]["userID"], 1448939);
    const auto sent = fake.requestsTo("/v5/user/query-api");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].rawQuery, "");
    EXPECT_TRUE(sent[0].signatureChecked);
}

// ordered_json keeps insertion order, and the body must arrive as exactly these bytes because the
// signature covers them. The fake applies the reduce-only sell of 0.1 to the 0.5 long, leaving
// 0.4.
TEST_F(BybitRestClientTest, PostBodyIsSentAndSignedInInsertionOrder) {
    fake.putPosition({{"symbol", "BTCUSDT"}, {"side", "Buy"}, {"size", "0.5"}, {"positionIdx", 0}});
    nlohmann::ordered_json body;
    body["category"] = "linear";
    body["symbol"] = "BTCUSDT";
    body["side"] = "Sell";
    body["orderType"] = "Market";
    body["qty"] = "0.1";
    body["reduceOnly"] = true;
    body["positionIdx"] = 0;
    body["orderLinkId"] = "mv-abc";
    auto answer = run(rest->post("/v5/order/create", body));
    EXPECT_EQ(answer["result"]["orderLinkId"], "mv-abc");
    const auto sent = fake.requestsTo("/v5/order/create");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body,
              R"({"category":"linear","symbol":"BTCUSDT","side":"Sell","orderType":"Market","qty":"0.1","reduceOnly":true,"positionIdx":0,"orderLinkId":"mv-abc"})");
    EXPECT_TRUE(sent[0].signatureChecked);
    EXPECT_EQ(fake.positions()[0]["size"], "0.4");
}

// The three requests start before any is awaited, so they meet the missing sync at once. Only one
// /v5/market/time request may be made for all of them.
TEST_F(BybitRestClientTest, ConcurrentCallersShareOneTimeSync) {
    EXPECT_FALSE(rest->isSynced());
    // All three start before any is awaited.
    auto a = rest->get("/v5/user/query-api");
    auto b = rest->get("/v5/account/wallet-balance", {{"accountType", "UNIFIED"}});
    auto c = rest->get("/v5/position/list", {{"category", "linear"}});
    EXPECT_NO_THROW(run(std::move(a)));
    EXPECT_NO_THROW(run(std::move(b)));
    EXPECT_NO_THROW(run(std::move(c)));
    EXPECT_EQ(fake.requestsTo("/v5/market/time").size(), 1u);
    EXPECT_TRUE(rest->isSynced());
    // The exchange answers whole seconds; the offset is the skew to within a second.
    EXPECT_NEAR(static_cast<double>(rest->timeOffsetMs()), static_cast<double>(skewMs), 1000.0);
}

// A time answer of zero seconds and zero ms counts as no time: the client stays unsynced with
// offset 0 and signs with the local clock. That is accepted only because skewMs is set to 0.
TEST_F(BybitRestClientTest, TimeAnswerWithoutTimeLeavesTheClientUnsynced) {
    fake.timeAnswer = FakeBybit::Json{{"retCode", 0}, {"retMsg", "OK"},
                                      {"result", {{"timeSecond", "0"}}}, {"time", 0}};
    skewMs = 0;  // so the unadjusted local clock is accepted
    get("/v5/user/query-api");
    EXPECT_FALSE(rest->isSynced());
    EXPECT_EQ(rest->timeOffsetMs(), 0);
    const auto sent = fake.requestsTo("/v5/user/query-api");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].headers.at("x-bapi-timestamp"), std::to_string(testing::epochMs(clock.now())));
    // Every signed request tries again while unsynced.
    get("/v5/user/query-api");
    EXPECT_EQ(fake.requestsTo("/v5/market/time").size(), 2u);
}

// The first call syncs. Then the wallet request is refused once with retCode 10002: the client
// syncs again, waits retryDelay(1) = 200ms, and signs a fresh request, so both its timestamp and
// signature differ from the first.
TEST_F(BybitRestClientTest, TimestampRefusalResyncsWaitsAndResignsOnce) {
    get("/v5/user/query-api");
    fake.clearRequests();
    fake.failNext("/v5/account/wallet-balance", FakeBybit::Failure{.retCode = 10002, .retMsg = "bad time"});
    Duration waited{};
    clock.advance(1ms);  // so the second attempt's timestamp can differ
    get("/v5/account/wallet-balance", {{"accountType", "UNIFIED"}}, &waited);
    EXPECT_EQ(waited, Duration(200ms));
    EXPECT_EQ(fake.requestsTo("/v5/market/time").size(), 1u);
    const auto sent = fake.requestsTo("/v5/account/wallet-balance");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[0].headers.at("x-bapi-timestamp"), sent[1].headers.at("x-bapi-timestamp"));
    EXPECT_NE(sent[0].headers.at("x-bapi-sign"), sent[1].headers.at("x-bapi-sign"));
    EXPECT_TRUE(sent[1].signatureChecked);
}

// Three 503 answers exhaust the attempts: pauses of 200ms and 800ms make 1000ms. The last failure
// is thrown as transient with the status and body in its message.
TEST_F(BybitRestClientTest, ThreeTransientFailuresWaitOneSecondThenFail) {
    fake.failNext("/v5/user/query-api", FakeBybit::Failure{.httpStatus = 503, .httpBody = "busy"}, 3);
    Duration waited{};
    auto e = testing::errorOf<BybitException>([&] { return get("/v5/user/query-api", {}, &waited); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->httpStatus(), 503);
    EXPECT_EQ(e->message(), "HTTP 503: busy");
    EXPECT_EQ(e->kind(), BybitErrorKind::transient);
    EXPECT_EQ(waited, Duration(1000ms));
    EXPECT_EQ(fake.requestsTo("/v5/user/query-api").size(), 3u);
}

// For a GET, 403, 429, 503, rate limit 10006, a malformed or dropped answer and a JSON array body
// are retried once and then succeed. 404, bad key 10003, order error 110001 and an object without
// retCode fail on the first attempt, with their kind and the request path.
TEST_F(BybitRestClientTest, RetryDecisionsByFailure) {
    struct Case {
        const char* name;
        FakeBybit::Failure failure;
        std::size_t requests;        // attempts made before the answer
        bool succeeds;
        std::optional<BybitErrorKind> kind;
    };
    const Case cases[] = {
        {"http 403", {.httpStatus = 403}, 2, true, {}},
        {"http 429", {.httpStatus = 429}, 2, true, {}},
        {"http 503", {.httpStatus = 503}, 2, true, {}},
        {"http 404", {.httpStatus = 404}, 1, false, BybitErrorKind::business},
        {"rate limit 10006", {.retCode = 10006}, 2, true, {}},
        {"bad key 10003", {.retCode = 10003}, 1, false, BybitErrorKind::auth},
        {"order gone 110001", {.retCode = 110001}, 1, false, BybitErrorKind::business},
        {"malformed", {.malformed = true}, 2, true, {}},
        {"dropped", {.drop = true}, 2, true, {}},
        {"no retCode", {.httpStatus = 200, .httpBody = "{}"}, 1, false, BybitErrorKind::business},
        {"json array", {.httpStatus = 200, .httpBody = "[1]"}, 2, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.clearRequests();
        fake.failNext("/v5/user/query-api", c.failure);
        const auto e = failureOf([&] { get("/v5/user/query-api"); });
        EXPECT_EQ(fake.requestsTo("/v5/user/query-api").size(), c.requests);
        if (c.succeeds) {
            EXPECT_FALSE(e) << e->toString();
        } else {
            ASSERT_TRUE(e);
            EXPECT_EQ(e->kind(), *c.kind);
            EXPECT_EQ(e->path(), "/v5/user/query-api");
        }
    }
}

// An order action whose request may have reached the exchange is never sent again here: neither
// Qt's HTTP layer (which replays a request whose connection closed) nor the retry loop. Only
// answered refusals, which prove nothing was done, are retried.
TEST_F(BybitRestClientTest, PostThatMayHaveReachedTheExchangeIsNotSentAgain) {
    struct Case {
        const char* name;
        FakeBybit::Failure failure;
        std::size_t requests;
        bool succeeds;
    };
    // Dropped, applied-then-closed and 503 answers are sent once and thrown, since the amend may
    // have been done. 429 and 10006 are retried once and succeed.
    const Case cases[] = {
        {"applied, connection closed", {.applyThenDrop = true}, 1, false},
        {"dropped", {.drop = true}, 1, false},
        {"http 503", {.httpStatus = 503}, 1, false},
        {"http 429", {.httpStatus = 429}, 2, true},
        {"rate limit 10006", {.retCode = 10006}, 2, true},
    };
    fake.putOrder(FakeBybit::Json{{"orderId", "o-1"}, {"symbol", "BTCUSDT"}, {"qty", "0.05"},
                                  {"orderStatus", "New"}, {"side", "Buy"}, {"positionIdx", 0}});
    // Each case amends to a different qty: "0.040", then "0.039", and so on.
    int qty = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.clearRequests();
        // Enough failures to meet any repeat; an answered refusal meets only one.
        fake.failNext("/v5/order/amend", c.failure, c.succeeds ? 1 : 5);
        nlohmann::ordered_json body;
        body["category"] = "linear";
        body["symbol"] = "BTCUSDT";
        body["orderId"] = "o-1";
        body["qty"] = "0.0" + std::to_string(qty--);
        const auto e = failureOf([&] { run(rest->post("/v5/order/amend", body)); });
        EXPECT_EQ(fake.requestsTo("/v5/order/amend").size(), c.requests);
        EXPECT_EQ(!e, c.succeeds) << (e ? e->toString() : "");
        // A failing case queued five failures but used only one, so the rest are cleared before
        // the next case.
        fake.clearFailures();
    }
}

// An HTTP 200 body without retCode is reported with retCode -1, and that number appears in the
// display text.
TEST_F(BybitRestClientTest, AnswerWithoutRetCodeShowsMinusOne) {
    fake.failNext("/v5/user/query-api", FakeBybit::Failure{.httpStatus = 200, .httpBody = R"({"result":{}})"});
    auto e = testing::errorOf<BybitException>([&] { return get("/v5/user/query-api"); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->retCode(), -1);
    EXPECT_EQ(e->displayMessage(), "Bybit error (retCode -1)");
}

// Three failures are queued for each kind so that every attempt fails, which makes six requests in
// all. The texts are the client's messages for a malformed answer and for a timeout that names the
// 10s limit.
TEST_F(BybitRestClientTest, MalformedAndTimedOutAnswersAreTransientWithTheirTexts) {
    fake.failNext("/v5/user/query-api", FakeBybit::Failure{.malformed = true}, 3);
    auto bad = testing::errorOf<BybitException>([&] { return get("/v5/user/query-api"); });
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->message(), "битый ответ биржи");
    EXPECT_EQ(bad->kind(), BybitErrorKind::transient);

    fake.failNext("/v5/user/query-api", FakeBybit::Failure{.noAnswer = true}, 3);
    Duration waited{};
    auto slow = testing::errorOf<BybitException>([&] { return get("/v5/user/query-api", {}, &waited); });
    ASSERT_TRUE(slow);
    EXPECT_EQ(slow->message(), "таймаут 10s");
    EXPECT_EQ(slow->kind(), BybitErrorKind::transient);
    EXPECT_TRUE(slow->isUnanswered());
    EXPECT_EQ(fake.requestsTo("/v5/user/query-api").size(), 6u);
    // Three limits and the two pauses between them, all on the client's clock.
    EXPECT_EQ(waited, Duration(3 * 10s + 200ms + 800ms));
}

// The limit is written in seconds without trailing zeros: 2500ms -> 2.5s, 3s -> 3s, 250ms ->
// 0.25s. Each client gets its own ExchangeTime, so its sync and its waits use its own limit.
TEST_F(BybitRestClientTest, TheTimeoutTextNamesTheConfiguredLimit) {
    struct Case { Duration limit; const char* text; };
    const Case cases[] = {{2500ms, "таймаут 2.5s"}, {3s, "таймаут 3s"}, {250ms, "таймаут 0.25s"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        BybitRestClient limited(clock, BybitEndpoints::local(fake.restOrigin(), fake.wsUrl()), c.limit);
        limited.setCredentials(ExchangeCredentials{fake.apiKey, fake.apiSecret, false});
        testing::ExchangeTime limitedTime{clock, fake, [&] { return &limited; }, c.limit};
        fake.failNext("/v5/user/query-api", FakeBybit::Failure{.noAnswer = true}, 3);
        testing::WaitOptions options;
        options.deadline = 15s;
        options.eachTurn = limitedTime.driver();
        auto e = testing::errorOf<BybitException>(
            [&] { return testing::awaitTask(limited.get("/v5/user/query-api"), options); });
        ASSERT_TRUE(e);
        EXPECT_EQ(e->message(), c.text);
        EXPECT_TRUE(e->isUnanswered());
    }
}

// An empty key is refused as auth before any request is sent, and clearing credentials also
// refuses signed calls. The instrument request passes false as its third argument and succeeds
// with no keys.
TEST_F(BybitRestClientTest, SignedRequestWithoutKeysIsRefusedLocally) {
    rest->setCredentials(ExchangeCredentials{"", fake.apiSecret, true});
    auto e = testing::errorOf<BybitException>([&] { return get("/v5/user/query-api"); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->message(), "API-ключ не задан");
    EXPECT_EQ(e->kind(), BybitErrorKind::auth);
    EXPECT_TRUE(fake.requestsTo("/v5/user/query-api").empty());

    rest->setCredentials(std::nullopt);
    EXPECT_TRUE(testing::errorOf<BybitException>([&] { return get("/v5/user/query-api"); }));
    // Public paths need no keys.
    const QueryParams instrument{{"category", "linear"}, {"symbol", "BTCUSDT"}};
    EXPECT_NO_THROW(run(rest->get("/v5/market/instruments-info", instrument, false)));
}

// Setting the same live credentials keeps the offset. Switching to demo resets it to 0 and
// unsyncs, so the next signed call requests the time again; clearing credentials also unsyncs.
TEST_F(BybitRestClientTest, SwitchingBetweenLiveAndDemoForcesANewSync) {
    get("/v5/user/query-api");
    ASSERT_TRUE(rest->isSynced());
    rest->setCredentials(ExchangeCredentials{fake.apiKey, fake.apiSecret, false});
    EXPECT_TRUE(rest->isSynced());  // same endpoint: offset kept
    rest->setCredentials(ExchangeCredentials{fake.apiKey, fake.apiSecret, true});
    EXPECT_FALSE(rest->isSynced());
    EXPECT_EQ(rest->timeOffsetMs(), 0);
    get("/v5/user/query-api");
    EXPECT_EQ(fake.requestsTo("/v5/market/time").size(), 2u);
    rest->setCredentials(std::nullopt);
    EXPECT_FALSE(rest->isSynced());
}

// Documented success answers come back unchanged. Documented errors are thrown with their retCode,
// their kind and retMsg as the message. Three copies are queued, so a retried code such as 10006
// still fails on every attempt.
TEST_F(BybitRestClientTest, DocumentedAnswersAreClassifiedByTheirRetCode) {
    struct Case { const char* file; std::optional<long long> retCode; BybitErrorKind kind; };
    const Case cases[] = {
        {"order_cancel.json", std::nullopt, {}},
        {"order_amend.json", std::nullopt, {}},
        {"order_create.json", std::nullopt, {}},
        {"error_10002_timestamp.json", 10002, BybitErrorKind::timestamp},
        {"error_10003_invalid_key.json", 10003, BybitErrorKind::auth},
        {"error_10006_rate_limit.json", 10006, BybitErrorKind::transient},
        {"error_110001_order_not_exists.json", 110001, BybitErrorKind::business},
        {"error_110072_duplicate_link_id.json", 110072, BybitErrorKind::business},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string body = testing::fixtureText(c.file);
        fake.clearFailures();
        fake.failNext("/v5/order/cancel", FakeBybit::Failure{.httpStatus = 200, .httpBody = body}, 3);
        std::optional<Json> answer;
        const auto e = failureOf([&] { answer = run(rest->post("/v5/order/cancel", nlohmann::ordered_json{{"category", "linear"}})); });
        if (!c.retCode) {
            EXPECT_FALSE(e);
            EXPECT_EQ(answer, Json::parse(body));
            continue;
        }
        ASSERT_TRUE(e);
        EXPECT_EQ(e->retCode(), c.retCode);
        EXPECT_EQ(e->kind(), c.kind);
        EXPECT_EQ(e->message(), Json::parse(body)["retMsg"].get<std::string>());
    }
}

// The offset is exchange time minus local time, and nowMs adds it back, giving exactly the
// exchange's 1688639403000.
TEST_F(BybitRestClientTest, DocumentedTimeAnswerSetsTheOffset) {
    fake.timeAnswer = testing::fixture("market_time.json");
    run(rest->syncTime());
    ASSERT_TRUE(rest->isSynced());
    // "timeSecond" 1688639403 wins over the envelope's "time".
    EXPECT_EQ(rest->timeOffsetMs(), 1688639403000LL - testing::epochMs(clock.now()));
    EXPECT_EQ(rest->nowMs(), 1688639403000LL);
}

// Without credentials, or with the demo flag, the client uses the demo host; live keys select the
// live host. Retry pauses grow from 200ms to 800ms.
TEST(BybitRestClientEndpointsTest, DemoWithoutCredentialsOrWhenAskedLiveOtherwise) {
    testing::VirtualClock clock;
    BybitRestClient rest(clock);
    EXPECT_EQ(rest.baseUrl(), "https://api-demo.bybit.com");
    rest.setCredentials(ExchangeCredentials{"k", "s", false});
    EXPECT_EQ(rest.baseUrl(), "https://api.bybit.com");
    rest.setCredentials(ExchangeCredentials{"k", "s", true});
    EXPECT_EQ(rest.baseUrl(), "https://api-demo.bybit.com");
    EXPECT_EQ(BybitRestClient::retryDelay(1), Duration(200ms));
    EXPECT_EQ(BybitRestClient::retryDelay(2), Duration(800ms));
}

// The fake never answers, and the test waits until the request has reached it before calling
// dispose.
TEST_F(BybitRestClientTest, DisposeAbortsRequestsInFlight) {
    fake.failNext("/v5/user/query-api", FakeBybit::Failure{.noAnswer = true});
    auto asking = rest->get("/v5/user/query-api");
    ASSERT_TRUE(testing::spinUntil([&] { return !fake.requestsTo("/v5/user/query-api").empty(); }));
    rest->dispose();
    // Ends without the clock moving: the abort, not the time limit, ends it.
    auto e = testing::errorOf<BybitException>([&] { return testing::awaitTask(std::move(asking), 15s); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind(), BybitErrorKind::transient);
    EXPECT_EQ(fake.requestsTo("/v5/user/query-api").size(), 1u);
}

}  // namespace
}  // namespace veltrane
