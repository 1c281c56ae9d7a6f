// One account end to end on a virtual clock: the runtime with the real limit engine and journal,
// the exchange client, and the fake exchange over real sockets on 127.0.0.1. An answer held past
// the request limit costs no real time here, and the clock stands still while nothing is due.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "composition/engine_adapter.h"
#include "data/bybit/client_fixture.h"
#include "runtime/account_runtime.h"
#include "runtime/event_journal.h"
#include "support/fake_stores.h"

namespace veltrane {
namespace {

using namespace std::chrono_literals;
using testing::FakeBybit;
using testing::spinUntil;
using Json = FakeBybit::Json;

// The program's engine, counting its evaluations. Evaluations of an account run one at a time,
// so once the count moves past a later mark, every evaluation begun before the mark has ended,
// its actions included.
class CountingEngine final : public LimitEnginePort {
public:
    QCoro::Task<std::vector<EnforcementAction>> evaluate(runtime::AccountSnapshot snapshot) override {
        ++calls;
        return _adapter.evaluate(std::move(snapshot));
    }
    int calls = 0;

private:
    LimitEngineAdapter _adapter{std::make_shared<const LimitEngine>(Decimal::fromString("0.005"))};
};

Json orderRow(const std::string& id, const std::string& qty) {
    return {{"orderId", id}, {"orderLinkId", ""}, {"symbol", "BTCUSDT"}, {"side", "Buy"},
            {"orderType", "Limit"}, {"price", "30000"}, {"qty", qty}, {"cumExecQty", "0"},
            {"orderStatus", "New"}, {"stopOrderType", ""}, {"triggerPrice", ""},
            {"reduceOnly", false}, {"positionIdx", 0}};
}

// The parameter: how far the stream's rows run behind the REST answers.
class LostAmendEndToEnd : public ::testing::TestWithParam<std::chrono::milliseconds> {
protected:
    testing::VirtualClock clock;
    FakeBybit fake{[this] { return testing::epochMs(clock.now()); }};
    RuntimeConfig config;
    testing::MemorySecureStore secure;
    testing::MemoryAppendOnlyLog log;
    EventJournal journal{log, config};
    CountingEngine engine;
    BybitExchangeClient* client = nullptr;  // owned by the runtime
    std::unique_ptr<AccountRuntime> runtime;
    // Evaluations begun when the first "order shrunk" was published.
    int callsAtShrink = -1;
    testing::ExchangeTime time{clock, fake,
                               [this]() -> const BybitRestClient* { return client ? &client->rest() : nullptr; },
                               BybitSettings{}.requestTimeout};

    void SetUp() override {
        ASSERT_TRUE(fake.start());
        secure.values[AccountRuntime::apiKeyKey("a")] = fake.apiKey;
        secure.values[AccountRuntime::apiSecretKey("a")] = fake.apiSecret;
        AccountRuntime::Services s;
        s.clientFactory = [this](const std::string&, const ExchangeSite&) -> std::unique_ptr<ExchangeClient> {
            BybitSettings settings;
            settings.endpoints = BybitEndpoints::local(fake.restOrigin(), fake.wsUrl());
            auto made = std::make_unique<BybitExchangeClient>(clock, settings);
            client = made.get();
            return made;
        };
        s.config = &config;
        s.engine = &engine;
        s.journal = &journal;
        s.secure = &secure;
        s.clock = &clock;
        AccountRuntime::Meta meta;
        meta.id = "a";
        meta.label = "Main";
        meta.isDemo = false;
        meta.hasCredentials = true;
        meta.limits.maxEntryValue = Decimal::fromString("1000");
        runtime = std::make_unique<AccountRuntime>(meta, s, [this](const AccountView& v) {
            if (callsAtShrink >= 0) return;
            for (const auto& e : v.events) {
                if (e.kind == EnforcementKind::orderShrunk) callsAtShrink = engine.calls;
            }
        });
        AWAIT_TASK(runtime->start());
        ASSERT_TRUE(wait([&] { return fake.subscribedStreams() == 1; })) << "the stream is open";
    }

    void TearDown() override {
        if (runtime) AWAIT_TASK(runtime->dispose());
        runtime.reset();
        client = nullptr;
        // The released client goes through the event loop: gone before the clock and the fake.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Waits over real sockets while the virtual clock moves as the client's time would.
    bool wait(const std::function<bool()>& done) { return spinUntil(done, 15s, time.driver()); }

    std::vector<EnforcementEvent> journaled(EnforcementKind kind) const {
        std::vector<EnforcementEvent> out;
        for (const auto& line : log.lines) {
            if (auto e = decodeEvent(line); e && e->kind == kind) out.push_back(*e);
        }
        return out;
    }

    // Where the `nth` request to `path` whose query holds `queryPart` stands among all requests.
    std::size_t indexOfRequest(const std::string& path, std::size_t nth, const std::string& queryPart = {}) const {
        std::size_t seen = 0;
        for (std::size_t i = 0; i < fake.requests().size(); ++i) {
            const auto& r = fake.requests()[i];
            if (r.path == path && r.rawQuery.find(queryPart) != std::string::npos && seen++ == nth) return i;
        }
        return fake.requests().size();
    }
};

// The exchange never applies the first amend and holds its answer past the client's limit, then
// drops it. The look-up finds the old size and the client sends the amend once more; meanwhile
// the polls queued an evaluation that runs the moment the action ends, before or after the
// stream tells about the new size. It must find nothing left to do.
TEST_P(LostAmendEndToEnd, AmendLostUnappliedIsSentOnceMoreAndJournaledOnce) {
    fake.pushDelay = GetParam();
    fake.failNext("/v5/order/amend", FakeBybit::Failure{.stall = true});
    fake.putOrder(orderRow("o-1", "0.05"));
    fake.pushOrderRows(Json::array({orderRow("o-1", "0.05")}));
    const int pushesBefore = fake.pushesSent();

    ASSERT_TRUE(wait([&] { return fake.requestsTo("/v5/order/amend").size() >= 2 && callsAtShrink >= 0; }))
        << "amends sent: " << fake.requestsTo("/v5/order/amend").size();
    fake.releaseHeld();  // the first amend's connection, closed long after the client gave up on it
    ASSERT_TRUE(wait([&] { return engine.calls > callsAtShrink; })) << "the queued evaluation ran";
    // The amend's row has left the exchange (on time or late), and the stream has brought it:
    // a row pushed after it has arrived too.
    ASSERT_TRUE(wait([&] { return fake.pushesSent() > pushesBefore; }));
    fake.putOrder(orderRow("o-2", "0.001"));
    fake.pushOrderRows(Json::array({orderRow("o-2", "0.001")}));
    ASSERT_TRUE(wait([&] {
        const auto orders = client->currentOrders();
        return std::any_of(orders.begin(), orders.end(), [](const OpenOrder& o) { return o.orderId == "o-2"; });
    })) << "the stream's rows reached the client";
    // One more evaluation after all that: it begins only once every earlier one has ended.
    const int marked = engine.calls;
    clock.advance(config.pollInterval);
    ASSERT_TRUE(wait([&] { return engine.calls > marked; }));

    const auto amends = fake.requestsTo("/v5/order/amend");
    ASSERT_EQ(amends.size(), 2u) << "one amend and exactly one repeat";
    EXPECT_FALSE(amends[0].answeredRetCode) << "the first was never carried out";
    EXPECT_EQ(amends[1].answeredRetCode, 0);
    EXPECT_EQ(fake.findOrder("o-1")->at("qty"), "0.033");
    // The order was looked up between the lost amend and its repeat.
    const std::size_t lookup = indexOfRequest("/v5/order/realtime", 0, "orderId=o-1");
    EXPECT_LT(indexOfRequest("/v5/order/amend", 0), lookup);
    EXPECT_LT(lookup, indexOfRequest("/v5/order/amend", 1));

    ASSERT_TRUE(wait([&] { return !journaled(EnforcementKind::orderShrunk).empty(); }));
    const auto shrunk = journaled(EnforcementKind::orderShrunk);
    ASSERT_EQ(shrunk.size(), 1u) << "one shrink, one journal line";
    EXPECT_EQ(shrunk[0].message,
              "Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — уменьшаю ордер до 990.00 $ (0.033 BTC "
              "вместо 0.05 BTC)");
    EXPECT_TRUE(journaled(EnforcementKind::error).empty());
    EXPECT_TRUE(journaled(EnforcementKind::outcomeUnknown).empty());
}

INSTANTIATE_TEST_SUITE_P(StreamOnTimeAndLate, LostAmendEndToEnd, ::testing::Values(0ms, 300ms),
                         [](const auto& info) { return info.param.count() == 0 ? "PushesOnTime" : "Pushes300msLate"; });

}  // namespace
}  // namespace veltrane
